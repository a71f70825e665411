#pragma once
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/ui/text.h"

namespace outbreak {

// The level list's summary of the equipped guns: their icons, their power, and the power the
// next gated level asks for.
class levelSelectionGuns : public Component {
 public:
  std::vector<Ref<SceneObject>> optionalGunsPrimary, optionalGunsSecondary;  // icons by gun
  Ref<Text> PowerText1, PowerText2, Recommended, Current_Power;

  void OnStart() override;
  void OnFrame() override;
  void openweapon();

  static void Describe(Reflect<levelSelectionGuns>& r);

 private:
  void ShowEquippedIcons();
};

}  // namespace outbreak
