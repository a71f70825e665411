/*
 * Lets a weapon tile repaint its model and tell the weapon screen which gun is viewed. The two
 * handlers are independent: OnclickChange touches only the renderer, CurrentIndex only the shared
 * CharacterSelection instance.
 */
#include "frontend/change_meterial_weapon.h"

#include "frontend/character_selection.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/renderer.h"

namespace outbreak {
namespace {

Renderer* RendererOf(const Ref<SceneObject>& model) {
  return model ? model->GetComponentInChildren<Renderer>(true) : nullptr;
}

}  // namespace

void ChangeMeterialWeapon::OnclickChange() {
  if (Renderer* renderer = RendererOf(mats)) renderer->material = NewMaterial;
}

void ChangeMeterialWeapon::CurrentIndex(int i) {
  CharacterSelection* screen = CharacterSelection::instance;
  // The screen clears its instance when removed, and an index outside its guns table is dropped.
  if (!screen || !screen->IsGun(i)) return;
  // The index must be set first, because SetSpecsAndGUn reads ownership from it and only name,
  // price and figures from its argument.
  screen->currentCharacterIndex = i;
  screen->SetSpecsAndGUn(i);
}

void ChangeMeterialWeapon::Describe(Reflect<ChangeMeterialWeapon>& r) {
  r.about("On each tier tile's model of the weapon screen: marks the tile with a material of its "
          "own and makes the tile's gun the one being looked at");
  r.field("mats", &ChangeMeterialWeapon::mats, "the model whose look changes");
  r.field("NewMaterial", &ChangeMeterialWeapon::NewMaterial, "the look the weapon takes");
  r.call("OnclickChange", &ChangeMeterialWeapon::OnclickChange);
  r.call("CurrentIndex", &ChangeMeterialWeapon::CurrentIndex);
}

OUTBREAK_COMPONENT(ChangeMeterialWeapon)

}  // namespace outbreak
