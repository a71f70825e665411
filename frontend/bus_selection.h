#pragma once
// The second gun store: a table of its own, its own ownership marks ("GunsLock" + index) and its
// own current weapon, apart from the weapon screen. The player steps through the guns with the
// arrows or picks one, buys it with cash and marks it as the current weapon.
#include <vector>

#include "frontend/guns.h"
#include "platform/engine/engine.h"
#include "platform/ui/model_turntable.h"
#include "platform/ui/text.h"

namespace outbreak {

class BusSelection : public Component {
 public:
  // The gun shown, shared by every store in the scene.
  static int CurrentGun;

  Ref<SceneObject> m_Lock;  // over a gun not owned
  std::vector<Guns> guns;
  DisplayGunsSpecification GunSpec;
  Ref<ModelTurntable> GunRedrer;
  Ref<SceneObject> buyButton;
  Ref<Text> price;  // the price, or "Purchased" / "EQUIPIED"
  int activeObjectIdx = 0;
  Ref<Text> money;
  Ref<SceneObject> nocashPanal;
  Ref<Text> requiredmoney;

  void OnEnable() override;

  void LeftFun();
  void RightFun();
  void GunClick(int val);
  void BuyButton();
  void SelectGun();
  // Leaving the store is bound in scene data.
  void BackButton() {}

  static void Describe(Reflect<BusSelection>& r);
  static void ResetClassState() { CurrentGun = 0; }

 private:
  bool IsGun(int i) const { return i >= 0 && static_cast<size_t>(i) < guns.size(); }
  void ShowGun(int i);
  void ShowLockState(int i);
  void ShowSpecifications(int i);
  void ShowModel(int i);
};

}  // namespace outbreak
