/*
 * Runs a weapon button that works one step ahead: a press equips the gun in Target, which was
 * chosen earlier, and then chooses the Target and icon for the following press. The first Target
 * comes from callno, run with a delay after the start. From then on type says whether a press
 * prepares a carried gun or the pistol, and a says which of the two carried guns was selected
 * last. CurrentlySelectedGun in the profile links the steps: ApplyGun writes the family there and
 * callno turns it into a slot.
 */
#include "levelplay/ammo_bar.h"

#include "levelplay/game_state_manager.h"
#include "levelplay/gun_numbering.h"
#include "platform/engine/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/renderer.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kPistolSlot = 2;
constexpr int kPistolIcon = 0;
constexpr int kNoSecondaryIcon = 18;

SceneObject* GunObject(CharacterInventory* inventory, int slot) {
  Gun* gun = inventory ? inventory->GunInSlot(slot) : nullptr;
  return gun ? &gun->object() : nullptr;
}
}  // namespace

CharacterInventory* AmmoBar::inventory() const { return Motor ? Motor->inventory() : nullptr; }

void AmmoBar::ShowIcon(int index) {
  // An index outside the list leaves the present icon standing, as does an entry that is not set.
  if (index < 0 || static_cast<size_t>(index) >= GunsImage.size()) return;
  if (CurrnetGUnImage && GunsImage[index]) CurrnetGUnImage->sprite = GunsImage[index]->sprite;
}

void AmmoBar::OnStart() {
  z = false;
  a = true;
  y = true;
  CallLater("callno", 4);
  int primary = Prefs::GetInt(keys::optionalGunPrimary);
  // Gun numbers start at 1 and icons at 0, so gun 5 has entry 4.
  if (IsGunIndex(primary)) ShowIcon(primary - 1);
}

void AmmoBar::callno() {
  int family = Prefs::GetInt(keys::CurrentlySelectedGun);
  // Outside the families 1 to 6 the old Target is kept, so a press can equip the same item again.
  if (family < 1 || family > 6) return;
  if (CharacterInventory* inv = inventory())
    Target = Ref<SceneObject>(GunObject(inv, SlotOfFamily(family)));
}

// Gives gun g's material to its family's model, shows its icon and records its family. The caller
// must have checked g with IsGunIndex, as it is split here without a test.
void AmmoBar::ApplyGun(int g) {
  GunNumber gun = SplitGunIndex(g);
  if (CharacterInventory* inv = inventory()) {
    int model = ModelOfFamily(gun.family);
    int material = MaterialOf(gun);
    // The casts turn a negative number into a huge one, so this one comparison rejects both ends
    // of the range.
    if (static_cast<size_t>(model) < inv->GunToChange.size() &&
        static_cast<size_t>(material) < inv->WeaponsMeterial.size())
      if (SceneObject* m = inv->GunToChange[model].get())
        if (auto* renderer = m->GetComponentInChildren<Renderer>(true))
          renderer->material = inv->WeaponsMeterial[material];
  }
  ShowIcon(g - 1);
  Prefs::SetInt(keys::CurrentlySelectedGun, gun.family);
}

void AmmoBar::OnPress() {
  CharacterMotor* motor = Motor.get();
  if (!motor) return;
  CharacterInventory* inv = inventory();
  int slot = inv ? inv->FindSlotWithItem(Target.get()) : -1;
  // Leaves before any of the flags change, so a press that finds nothing to equip does not advance
  // the sequence.
  if (slot < 0) return;
  motor->InputCancelGrenade();
  motor->Equip(slot);

  // Forces a carried gun on the press after the deciding one, whatever type was left behind. With
  // no gun selected and no secondary, for example, the deciding press ends with type 2, and this
  // puts it back to 1.
  if (z) {
    type = 1;
    z = false;
  }
  // With a gun selected and no secondary, the first press equips that gun and prepares the pistol.
  // With both guns carried nothing is decided: y stays true, type stays 1, and presses swap
  // between primary and secondary.
  if (y) {
    bool decided = true;
    if (Prefs::GetInt(keys::CurrentlySelectedGun) == 0)
      type = 1;
    else if (Prefs::GetInt(keys::optionalGunSecondary) == 0)
      type = 2;
    else
      decided = false;
    if (decided) {
      y = false;
      z = true;
    }
  }
  if (type == 2) {
    Target = Ref<SceneObject>(GunObject(inv, kPistolSlot));
    ShowIcon(kPistolIcon);
    type = 1;
    // The pistol lesson of the in-level tutorial lays its controls out again.
    if (Prefs::GetInt(keys::IsTutorial) == 4)
      if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
    return;
  }
  if (type == 1) {
    if (SceneObject* click = engine().FindWithTag("SoundClick"))
      if (auto* sound = click->GetComponent<AudioSource>()) sound->Play();
    if (!a) {
      int g = Prefs::GetInt(keys::optionalGunPrimary);
      if (IsGunIndex(g)) {
        a = true;
        ApplyGun(g);
      }
    } else {
      int g = Prefs::GetInt(keys::optionalGunSecondary);
      if (g == 0) {
        a = false;
        type = 2;
        ShowIcon(kNoSecondaryIcon);
      } else if (IsGunIndex(g)) {
        a = false;
        ApplyGun(g);
      }
    }
    // Has to follow ApplyGun, whose stored family it reads. Where there is no secondary the family
    // is unchanged, so Target returns to the gun selected last.
    callno();
  }
}

void AmmoBar::Describe(Reflect<AmmoBar>& r) {
  r.about("The gun and pistol buttons: a press equips the targeted gun, then prepares the next "
          "press's target and icon, alternating between the carried guns and the pistol");
  r.base<PressButtonBar>();
  r.field("type", &AmmoBar::type, "1: the next press selects a carried gun; 2: the pistol");
  r.field("a", &AmmoBar::a, "the primary gun is the one last selected");
  r.field("y", &AmmoBar::y, "the first press is yet to come: it decides what the presses take");
  r.field("z", &AmmoBar::z, "the first press is just past: the next one takes a carried gun");
  r.field("GunsImage", &AmmoBar::GunsImage, "entry g-1: icon of gun g; 18: no secondary gun");
  r.field("CurrnetGUnImage", &AmmoBar::CurrnetGUnImage, "the icon of what the next press takes");
  r.call("callno", &AmmoBar::callno);
}

OUTBREAK_COMPONENT(AmmoBar)

}  // namespace outbreak
