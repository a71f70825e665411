#pragma once
// The privacy screen: shows the agreement text of the scene data.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class PrivacyPolicy : public Component {
 public:
  Ref<Text> m_Text_privacyPolicy;
  std::string AgrementText;

  void OnEnable() override;

  static void Describe(Reflect<PrivacyPolicy>& r);
};

}  // namespace outbreak
