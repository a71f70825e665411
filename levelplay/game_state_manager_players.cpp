// The coordinator's side of the characters: spawning the player and the companion, binding the
// weapon buttons, the status panels and the health pack.
#include "levelplay/ammo_bar.h"
#include "levelplay/character_selector.h"
#include "levelplay/equip_bar.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/grenade_bar.h"
#include "platform/kit/actor.h"
#include "platform/kit/actor_hud.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_bar.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/character_switcher.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/navigation_hud.h"
#include "platform/kit/strategy_input.h"
#include "platform/kit/third_person_camera.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

// A missing object and a missing component both come back as null, so one test on the result
// covers both at the call.
template <class T>
T* Find(const Ref<SceneObject>& object) {
  return object ? object->GetComponentInChildren<T>(true) : nullptr;
}


// Accepts a null motor, which lets SpawnPlayer pass the companion's motor without first asking
// whether there is a companion.
void ShowArrow(CharacterMotor* motor, bool show) {
  if (motor && motor->ArrowContainer) motor->ArrowContainer->SetActive(show);
}

// The bar holds the body it was given until the next call, so a newly made character has to be
// handed to its bars again.
void Follow(const Ref<SceneObject>& bar, const Ref<SceneObject>& character) {
  if (auto* b = Find<CharacterBar>(bar)) b->Target = character;
}

// A copy of a character template at a spawn point (the origin when the scene gives none).
Ref<SceneObject> SpawnAt(Engine& engine, const Ref<SceneObject>& original,
                         const Ref<SceneObject>& point) {
  // No template means no character: the empty reference goes back to the caller, whose later steps
  // test for it.
  if (!original) return {};
  Vec3 position = point ? point->transform.position() : Vec3(0.0f);
  Quat rotation = point ? point->transform.rotation() : IdentityRotation();
  return Ref<SceneObject>(&engine.Copy(*original, position, rotation));
}

// Grows the list when the slot is not there yet and never shrinks it. Index 1 on an empty list
// makes two slots and leaves slot 0 empty; on a list of two it only replaces the second entry.
void SetCharacter(CharacterSwitcher* switcher, size_t index, Actor* actor) {
  if (!switcher) return;
  if (switcher->Characters.size() <= index) switcher->Characters.resize(index + 1);
  switcher->Characters[index] = Ref<Actor>(actor);
}

}  // namespace

// A level that sends its objective again mid-level (a companion joining at a checkpoint) already
// has its player: that one goes to the new spawn point with its health and its weapons as they
// are, rather than a second body standing up beside it. So does a companion already there.
Ref<SceneObject> GameStateManager::PlaceCharacter(const Ref<SceneObject>& current,
                                                  const Ref<SceneObject>& original,
                                                  const Ref<SceneObject>& point) {
  // A body already marked for removal counts as gone, so it is replaced by a new copy and not
  // moved.
  if (!current || current->removing()) return SpawnAt(engine(), original, point);
  // Without a spawn point a living character stays where it stands, whereas a new copy would go to
  // the origin.
  if (point) {
    current->transform.SetPosition(point->transform.position());
    current->transform.SetRotation(point->transform.rotation());
  }
  return current;
}

// The follow camera's copy of a rig; the copy made for an earlier spawn goes, so that one camera
// follows the player.
Ref<SceneObject> GameStateManager::FreshCameraRig(const Ref<SceneObject>& rig,
                                                  const Ref<SceneObject>& old) {
  // The old copy goes even when there is no rig to copy; the caller then stores an empty reference
  // in place of the removed one. The removing() test keeps a copy from being removed twice.
  if (old && !old->removing()) engine().Remove(*old);
  return rig ? Ref<SceneObject>(&engine().Copy(*rig)) : Ref<SceneObject>();
}

// Characters are placed first, because the camera, the switcher and the bars all take their
// references from them. Then the rig template is filled in and copied, and what needs the running
// camera is bound to the copy. The arrow and the weapon buttons come last, shared by both play
// types.
void GameStateManager::SpawnPlayer() {
  if (gamePlayType == GamePlayType::PlayerWithCompanion) {
    currentPlayer = PlaceCharacter(currentPlayer, PlayerAndCompanion.Player, playerSpawnPoint);
    // SpawnCompanion sets this flag, so a companion who joined mid-level is moved along at the
    // next spawn. With the flag off, CurrentCompanion keeps whatever it held.
    if (InstenceSpawnCompanion)
      CurrentCompanion =
          PlaceCharacter(CurrentCompanion, PlayerAndCompanion.Companion, companionSpawnPoint);
    ShowArrow(Find<CharacterMotor>(currentPlayer), true);
    ShowArrow(Find<CharacterMotor>(CurrentCompanion), false);

    // The rig template is prepared first, so that its copy starts with these settings.
    if (auto* camera = Find<ThirdPersonCamera>(PCCamera))
      camera->Target = Ref<CharacterMotor>(Find<CharacterMotor>(currentPlayer));
    // Slot 0 is the player and slot 1 the companion, the same numbering
    // EnableCurrentPlayerDirectionArrow uses. Without a companion, slot 1 of the template is not
    // touched.
    auto* switcher = Find<CharacterSwitcher>(PCCamera);
    SetCharacter(switcher, 0, Find<Actor>(currentPlayer));
    if (CurrentCompanion) SetCharacter(switcher, 1, Find<Actor>(CurrentCompanion));
    if (switcher) switcher->HUD = Ref<outbreak::ActorHUD>(Find<outbreak::ActorHUD>(ActorHUD));

    // Settings written to PCCamera after this line would not reach the running camera. The ones
    // below go to the copy alone and leave the template's own values as they are.
    PCCameraClone = FreshCameraRig(PCCamera, PCCameraClone);
    if (auto* camera = Find<ThirdPersonCamera>(PCCameraClone)) camera->CrosshairAlpha = 1;
    if (auto* input = Find<StrategyInput>(PCCameraClone)) input->SetEnabled(true);
    // The portraits need the copy's switcher, not the template's, and need it at every spawn,
    // since the copy they held before has just been removed.
    auto* cloneSwitcher = Find<CharacterSwitcher>(PCCameraClone);
    if (cloneSwitcher) cloneSwitcher->SetEnabled(true);

    if (auto* portrait = Find<CharacterSelector>(PPortraitMask))
      portrait->Switcher = Ref<CharacterSwitcher>(cloneSwitcher);
    if (CurrentCompanion)
      if (auto* portrait = Find<CharacterSelector>(CPortraitMask))
        portrait->Switcher = Ref<CharacterSwitcher>(cloneSwitcher);
    Follow(PHealth, currentPlayer);
    Follow(PStemina, currentPlayer);
    if (CurrentCompanion) {
      Follow(CHealth, CurrentCompanion);
      Follow(CStemina, CurrentCompanion);
    }
  } else if (gamePlayType == GamePlayType::Player) {
    currentPlayer = PlaceCharacter(currentPlayer, players, playerSpawnPoint);
    ShowArrow(Find<CharacterMotor>(currentPlayer), true);
    // The target goes into the template before FreshCameraRig copies it, as in the other play
    // type.
    if (auto* camera = Find<ThirdPersonCamera>(PCamera))
      camera->Target = Ref<CharacterMotor>(Find<CharacterMotor>(currentPlayer));
    Follow(PModeHealth, currentPlayer);
    Follow(PModeStemina, currentPlayer);
    PCameraClone = FreshCameraRig(PCamera, PCameraClone);
    if (auto* camera = Find<ThirdPersonCamera>(PCameraClone)) camera->CrosshairAlpha = 1;
    // Has to follow FreshCameraRig: the camera wanted here is the one inside the new copy.
    if (auto* hud = Find<NavigationHUD>(currentPlayer))
      hud->Camera = Ref<outbreak::Camera>(Find<outbreak::Camera>(PCameraClone));
    // With a single character there is no switcher to hold the HUD, so the HUD is given its player
    // directly.
    if (auto* hud = Find<outbreak::ActorHUD>(ActorHUD))
      hud->Player = Ref<Actor>(Find<Actor>(currentPlayer));
  } else {
    // Any other play type spawns nothing and keeps the arrow and button bindings it had.
    return;
  }
  if (auto* motor = Find<CharacterMotor>(currentPlayer)) PlayerArrow = motor->PlayerArrow;
  SetPlayerToButton(currentPlayer.get());
}

// Gives the weapon controls the motor and items of this body, so it must run again whenever the
// player's body is replaced. A null player leaves the earlier bindings in place.
void GameStateManager::SetPlayerToButton(SceneObject* Player) {
  if (!Player) return;
  auto* motor = Player->GetComponentInChildren<CharacterMotor>(true);
  CharacterInventory* inventory = motor ? motor->inventory() : nullptr;
  // An empty slot or a missing inventory gives an empty reference, which clears the button's old
  // target.
  auto gunObject = [&](int slot) -> Ref<SceneObject> {
    Gun* gun = inventory ? inventory->GunInSlot(slot) : nullptr;
    return Ref<SceneObject>(gun ? &gun->object() : nullptr);
  };
  if (auto* pistol = Find<AmmoBar>(Revolver)) {
    pistol->Target = gunObject(2);
    pistol->Motor = Ref<CharacterMotor>(motor);
  }
  if (auto* gun = Find<AmmoBar>(Rifle)) {
    // Slot 2 is the pistol's, so the other guns start at 3: a stored 1 gives slot 3 and a stored 2
    // gives slot 4. Zero or less, with no gun chosen, falls back to slot 3.
    int family = Prefs::GetInt(keys::CurrentlySelectedGun);
    gun->Target = gunObject(family > 0 ? family + 2 : 3);
    gun->Motor = Ref<CharacterMotor>(motor);
  }
  if (auto* melee = Find<EquipBar>(Melee)) {
    melee->Target = Ref<SceneObject>(inventory ? inventory->RightItem(1) : nullptr);
    melee->Motor = Ref<CharacterMotor>(motor);
  }
  if (auto* grenade = Find<GrenadeBar>(Grenade)) grenade->Motor = Ref<CharacterMotor>(motor);
}

// Only makes the copy and stores it; the arrow, switcher slot, portrait and bars are wired in
// SpawnCompanion.
void GameStateManager::spwnMyCOmpanion() {
  CurrentCompanion = SpawnAt(engine(), PlayerAndCompanion.Companion, companionSpawnPoint);
}

void GameStateManager::SpawnCompanion() {
  CurrentCompanion = SpawnAt(engine(), PlayerAndCompanion.Companion, companionSpawnPoint);
  ShowArrow(Find<CharacterMotor>(CurrentCompanion), false);
  // The level is already running, so the companion is entered in the live camera's switcher;
  // changing the template would not reach it.
  auto* switcher = Find<CharacterSwitcher>(PCCameraClone);
  SetCharacter(switcher, 1, Find<Actor>(CurrentCompanion));
  if (auto* portrait = Find<CharacterSelector>(CPortraitMask))
    portrait->Switcher = Ref<CharacterSwitcher>(switcher);
  Follow(CHealth, CurrentCompanion);
  Follow(CStemina, CurrentCompanion);
  if (auto* motor = Find<CharacterMotor>(currentPlayer)) PlayerArrow = motor->PlayerArrow;
  // Must come after CurrentCompanion is set, because ShowHudView chooses its panels by that
  // reference.
  ShowHudView();
  InstenceSpawnCompanion = true;
  SetActive(PlayerButton, true);
  SetActive(CompanionButton, true);
}

void GameStateManager::ShowHudView() {
  if (gamePlayType == GamePlayType::PlayerWithCompanion) {
    bool withCompanion = static_cast<bool>(CurrentCompanion);
    SetActive(PMode, withCompanion);
    SetActive(PCMode, !withCompanion);
  } else {
    SetActive(PMode, true);
    SetActive(PCMode, false);
  }
  SetActive(PlayerArrowRedrerViewPort, true);
  SetActive(ActorHUD, true);
}

// Lights one arrow and puts out the other. An index other than 0 or 1 changes neither.
void GameStateManager::EnableCurrentPlayerDirectionArrow(int index) {
  if (gamePlayType != GamePlayType::PlayerWithCompanion) return;
  if (index != 0 && index != 1) return;
  ShowArrow(Find<CharacterMotor>(currentPlayer), index == 0);
  ShowArrow(Find<CharacterMotor>(CurrentCompanion), index == 1);
}

void GameStateManager::healthFull() {
  int packs = Prefs::GetInt(keys::HealthQuantity);
  // With no packs left nothing is healed and the stored count cannot go below zero here.
  if (packs <= 0) return;
  if (auto* health = Find<HealthComponent>(PlayerForHealth)) health->Health += 10;
  // The label shows the count after this pack is taken: from 3 stored packs it reads 2.
  const int left = Prefs::AddInt(keys::HealthQuantity, -1);
  if (HealthQuantity) HealthQuantity->text = std::to_string(left);
  if (SceneObject* player = engine().FindWithTag("Player"))
    if (auto* health = player->GetComponentInChildren<HealthComponent>(true))
      health->healthparticleFunction();
}

// Finds the camera by tag, so it need not know which play type's rig is running. Both result
// stages use it to hide the crosshair, which is a separate setting from the CrosshairAlpha set at
// spawn.
void GameStateManager::SetCrosshairVisible(bool visible) {
  if (SceneObject* camera = engine().FindWithTag("MainCamera"))
    if (auto* follow = camera->GetComponentInChildren<ThirdPersonCamera>(true))
      follow->CrosshairVisible = visible;
}

}  // namespace outbreak
