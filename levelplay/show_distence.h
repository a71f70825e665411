#pragma once
#include <string>

#include "platform/engine/reflect.h"
#include "platform/ui/text.h"

namespace outbreak {

// The distance and description labels under the checkpoint arrow.
class ShowDistence : public Component {
 public:
  static ShowDistence* Instence;

  Ref<Text> DistenceText;
  Ref<Text> ArrowDiscription;

  void OnCreate() override;
  void OnRemove() override;

  // "12m" for 12.
  void Show(int Distence);
  void showDiscription(const std::string& a);

  static void Describe(Reflect<ShowDistence>& r);
  static void ResetClassState() { Instence = nullptr; }
};

}  // namespace outbreak
