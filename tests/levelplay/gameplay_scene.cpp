/*
 * Builds a complete gameplay scene in code and leaves pointers to its parts in the fixture, so
 * that tests can drive the real coordinator, loader and level managers. Build() takes one
 * LevelSpec per level, hangs everything under a switched-off root and switches that root on last.
 * Characters and camera rigs are made detached, outside that root, and handed to the coordinator
 * as templates. The canvas must exist before any label or button is made, and the other helpers
 * that read the coordinator need Build() to have run.
 */
#include "tests/levelplay/gameplay_scene.h"

#include <algorithm>

#include "levelplay/character_selector.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/actor.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_switcher.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/melee.h"
#include "platform/kit/renderer.h"
#include "platform/kit/strategy_input.h"
#include "platform/kit/third_person_camera.h"

namespace outbreak {

// Hangs the text under the canvas, which is null until Build() makes it. The engine holds the
// object, so the caller keeps just the reference.
Text& GameplayFixture::Label(const std::string& name) {
  return engine.CreateObject(name, canvas_).AddComponent<Text>();
}

// Counts lines equal to the given one as a whole; a line that merely contains the text does not
// count. The whole current log is searched, including what was written during start-up.
int GameplayFixture::LogCount(const std::string& line) const {
  const auto& lines = Log::Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Gives null while there is no current player, for instance before the first frame has made one.
// The coordinator itself must exist.
CharacterMotor* GameplayFixture::PlayerMotor() const {
  return gsm->currentPlayer ? gsm->currentPlayer->GetComponent<CharacterMotor>() : nullptr;
}

// Makes one armed character. Weapon slot 0 stays without an item, slot 1 is the axe, slot 2 the
// pistol, and slots 3 to 8 hold one gun for each of six families.
SceneObject& GameplayFixture::Character(const std::string& name) {
  SceneObject& c = engine.CreateDetached(name);
  // The companion goes without the tag, so a search for "Player" cannot return her.
  c.tag = name == "Woman" ? "Untagged" : "Player";
  c.AddComponent<Actor>();
  auto& health = c.AddComponent<HealthComponent>();
  health.healthparticle = Ref<SceneObject>(&engine.CreateObject("HealEffect", &c));
  health.healthparticle->SetActive(false);
  auto& inventory = c.AddComponent<CharacterInventory>();
  auto& motor = c.AddComponent<CharacterMotor>();
  motor.ArrowContainer = Ref<SceneObject>(&engine.CreateObject("Arrow", &c));
  // Sized before the slots are filled by index; 8 is the highest slot used below.
  inventory.Weapons.resize(9);
  SceneObject& axe = engine.CreateObject("Axe", &c);
  axe.AddComponent<Melee>();
  inventory.Weapons[1].RightItem = Ref<SceneObject>(&axe);
  for (int slot = 2; slot <= 8; ++slot) {
    SceneObject& gun = engine.CreateObject("Gun" + std::to_string(slot), &c);
    gun.AddComponent<Gun>();
    gun.AddComponent<Renderer>();
    inventory.Weapons[slot].RightItem = Ref<SceneObject>(&gun);
  }
  // Family f sits in slot f + 2, so family 1 is Gun3 and family 6 is Gun8. Each family takes two
  // entries in the list: family 3 has Gun5 at index 4 and an empty reference at index 5.
  for (int family = 1; family <= 6; ++family) {
    inventory.GunToChange.emplace_back(c.Find("Gun" + std::to_string(family + 2)));
    inventory.GunToChange.emplace_back();  // the game keeps a second model per family
  }
  for (int m = 0; m < 18; ++m) inventory.WeaponsMeterial.push_back("material" + std::to_string(m));
  return c;
}

// Both kinds of rig carry a camera tagged as the main one. Being detached, they stay out of the
// scene until the code under test uses them.
SceneObject& GameplayFixture::Rig(const std::string& name, bool withSwitcher) {
  SceneObject& rig = engine.CreateDetached(name);
  SceneObject& camera = engine.CreateObject("Camera", &rig);
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.AddComponent<ThirdPersonCamera>();
  if (withSwitcher) {
    // Input and switcher start disabled, so a test can see whether the game enables them.
    rig.AddComponent<StrategyInput>().SetEnabled(false);
    rig.AddComponent<CharacterSwitcher>().SetEnabled(false);
  }
  return rig;
}

void GameplayFixture::Build(const std::vector<LevelSpec>& levels) {
  // Built switched off and switched on at the end, as a loaded scene comes to life with its
  // data in place.
  SceneObject& scene = engine.CreateObject("Scene");
  scene.SetActive(false);
  // Made before the first Label() call, which needs it as the parent.
  canvas_ = &engine.CreateObject("Canvas", &scene);
  SceneObject& coordinator = engine.CreateObject("GameStateManager", &scene);
  coordinator.AddComponent<AudioSource>();
  gsm = &coordinator.AddComponent<GameStateManager>();
  gsm->alarm = "alarm";
  gsm->loseEffect = "lose";
  gsm->timeText = Ref<Text>(&Label("Time"));
  gsm->timeBar = Ref<SceneObject>(&engine.CreateObject("TimeBar", canvas_));
  gsm->HealthQuantity = Ref<Text>(&Label("HealthQuantity"));
  gsm->BombQuantity = Ref<Text>(&Label("BombQuantity"));
  gsm->MoneyADDTextPanal = Ref<SceneObject>(&engine.CreateObject("MoneyPanel", canvas_));
  gsm->MoneyText = Ref<Text>(&Label("MoneyText"));
  gsm->levelFailScreen = Ref<SceneObject>(&engine.CreateObject("LevelFail", canvas_));
  gsm->levelFailScreen->SetActive(false);
  gsm->timesUpText = Ref<Text>(&Label("TimesUp"));
  gsm->loadingRadial = Ref<Image>(&engine.CreateObject("Radial", canvas_).AddComponent<Image>());
  gsm->loadingText = Ref<Text>(&Label("LoadingText"));
  gsm->loadingScreen = Ref<SceneObject>(&engine.CreateObject("Loading", canvas_));

  // These five templates do not hang under the scene root, so the switch-on at the end does not
  // reach them.
  gsm->players = Ref<SceneObject>(&Character("Player"));
  gsm->PlayerAndCompanion.Player = Ref<SceneObject>(&Character("Man"));
  gsm->PlayerAndCompanion.Companion = Ref<SceneObject>(&Character("Woman"));
  gsm->PCamera = Ref<SceneObject>(&Rig("PCamera", false));
  gsm->PCCamera = Ref<SceneObject>(&Rig("PCCamera", true));

  auto button = [&](const std::string& name) -> SceneObject& {
    return engine.CreateObject(name, canvas_);
  };
  SceneObject& revolver = button("Revolver");
  pistolButton = &revolver.AddComponent<AmmoBar>();
  SceneObject& rifle = button("Rifle");
  gunButton = &rifle.AddComponent<AmmoBar>();
  // One icon for each of nineteen guns. The sprite carries the index, so gun 7 can be recognised
  // by "icon7".
  for (int i = 0; i < 19; ++i) {
    auto& icon = engine.CreateObject("Icon" + std::to_string(i), &rifle).AddComponent<Image>();
    icon.sprite = "icon" + std::to_string(i);
    gunButton->GunsImage.emplace_back(&icon);
  }
  gunButton->CurrnetGUnImage =
      Ref<Image>(&engine.CreateObject("Current", &rifle).AddComponent<Image>());
  SceneObject& melee = button("Melee");
  meleeButton = &melee.AddComponent<EquipBar>();
  SceneObject& grenade = button("Grenade");
  grenadeButton = &grenade.AddComponent<GrenadeBar>();
  gsm->Revolver = Ref<SceneObject>(&revolver);
  gsm->Rifle = Ref<SceneObject>(&rifle);
  gsm->Melee = Ref<SceneObject>(&melee);
  gsm->Grenade = Ref<SceneObject>(&grenade);
  gsm->PPortraitMask = Ref<SceneObject>(&button("PlayerPortrait"));
  gsm->PPortraitMask->AddComponent<CharacterSelector>();
  gsm->CPortraitMask = Ref<SceneObject>(&button("CompanionPortrait"));
  // Index 1 sets the companion's portrait apart from the player's, which keeps the default.
  gsm->CPortraitMask->AddComponent<CharacterSelector>().Index = 1;

  SceneObject& levelsRoot = engine.CreateObject("Levels", &scene);
  loader = &engine.CreateObject("LevelLoader", &scene).AddComponent<LevelLoader>();
  // The index is built into each level so a test can tell levels apart. Level2 has its spawn
  // points at x = 1, with the man at z = 5 and the woman at z = 7, and pays 200 on completion. An
  // empty list gives a loader without levels.
  for (size_t i = 0; i < levels.size(); ++i) {
    SceneObject& root = engine.CreateObject("Level" + std::to_string(i + 1), &levelsRoot);
    SceneObject& man = engine.CreateObject("ManSpawn", &root);
    man.transform.localPosition = Vec3(static_cast<float>(i), 0, 5);
    SceneObject& woman = engine.CreateObject("WomanSpawn", &root);
    woman.transform.localPosition = Vec3(static_cast<float>(i), 0, 7);
    auto& manager = root.AddComponent<LevelManager>();
    manager.gamePlayType = levels[i].type;
    manager.useTime = levels[i].useTime;
    manager.minutes = levels[i].minutes;
    manager.seconds = levels[i].seconds;
    manager.InstenceSpawnCompanion = levels[i].spawnCompanion;
    manager.onLevelCompleteCash = 100 * static_cast<int>(i + 1);
    manager.ManPlayer = Ref<SceneObject>(&man);
    manager.WomanPlayer = Ref<SceneObject>(&woman);
    loader->levels.emplace_back(&root);
    roots.push_back(&root);
  }
  // Must stay last: the components come to life here and read the references and level settings
  // assigned above.
  scene.SetActive(true);
}

}  // namespace outbreak
