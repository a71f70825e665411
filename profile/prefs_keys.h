#pragma once

#include <string>
#include <string_view>

// Every key of the player's profile, spelled exactly as the profile stores it: the odd spellings,
// the case and the trailing blank of "IsTutorial " are part of the keys, and changing any of them
// would orphan what players already have saved.
namespace outbreak::keys {

// Level progress and level flow.
inline constexpr std::string_view CurrentSelectedLevel = "CurrentSelectedLevel";
inline constexpr std::string_view CurrentLevelOfStoryOne = "CurrentLevelOfStoryOne";
inline constexpr std::string_view myCurrentlevel = "myCurrentlevel";
inline constexpr std::string_view UnlimitedLevel = "UnlimitedLevel";
inline constexpr std::string_view comming_From_Pause = "comming_From_Pause";
inline constexpr std::string_view openlevelSelection = "openlevelSelection";
inline constexpr std::string_view LastProgression = "LastProgression";

// Currency and consumables.
inline constexpr std::string_view Cash = "Cash";
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view HealthQuantity = "HealthQuantity";
inline constexpr std::string_view BombQuantity = "BombQuantity";
inline constexpr std::string_view BuyMoney = "BuyMoney";

// Weapons. UnlockGun, GunPower and GunsLock are families: the gun's index follows the text.
inline constexpr std::string_view UnlockGun = "UnlockGun";
inline constexpr std::string_view GunPower = "GunPower";
inline constexpr std::string_view firstrun = "firstrun";  // gun-power seeding, not FirstRun
inline constexpr std::string_view optionalGunPrimary = "optionalGunPrimary";
inline constexpr std::string_view optionalGunSecondary = "optionalGunSecondary";
inline constexpr std::string_view primaryGunPower = "primaryGunPower";
inline constexpr std::string_view SecondaryGunPower = "SecondaryGunPower";
inline constexpr std::string_view CurrntPowerofGun = "CurrntPowerofGun";
inline constexpr std::string_view CurrentGunForUpdate = "CurrentGunForUpdate";
inline constexpr std::string_view IsUpdated = "IsUpdated";
inline constexpr std::string_view currentEquippedGun = "currentEquippedGun";
inline constexpr std::string_view CurrentlySelectedGun = "CurrentlySelectedGun";
inline constexpr std::string_view myGuns = "myGuns";
inline constexpr std::string_view currentWeaspon = "currentWeaspon";
inline constexpr std::string_view GunsLock = "GunsLock";

// Character and customization. UnlockPlayer and the Buy* keys are families by item index.
inline constexpr std::string_view CurrentSelectedPlayer = "CurrentSelectedPlayer";
inline constexpr std::string_view UnlockPlayer = "UnlockPlayer";
inline constexpr std::string_view BuyCloths = "BuyCloths";
inline constexpr std::string_view BuyGlasses = "BuyGlasses";
inline constexpr std::string_view BuyHat = "BuyHat";
inline constexpr std::string_view BuyMask = "BuyMask";
inline constexpr std::string_view BuyPants = "BuyPants";
inline constexpr std::string_view BuyShoes = "BuyShoes";
inline constexpr std::string_view CurrentCloths = "CurrentCloths";
inline constexpr std::string_view CurrentGlasses = "CurrentGlasses";
inline constexpr std::string_view CurrentHat = "CurrentHat";
inline constexpr std::string_view CurrentMask = "CurrentMask";
inline constexpr std::string_view CurrentPants = "CurrentPants";
inline constexpr std::string_view CurrentShoes = "CurrentShoes";
inline constexpr std::string_view PlayerName = "PlayerName";  // string
inline constexpr std::string_view IsPlayerNameSet = "IsPlayerNameSet";

// Tutorials and guided steps.
inline constexpr std::string_view IsTutorial = "IsTutorial ";  // the trailing blank is the key's
inline constexpr std::string_view AxePress = "AxePress";
inline constexpr std::string_view gernadeTutorial = "gernadeTutorial";
inline constexpr std::string_view MenuTutorial = "MenuTutorial";
inline constexpr std::string_view GoToWeaponsStore = "GoToWeaponsStore";
inline constexpr std::string_view weaponsTutorial = "weaponsTutorial";
inline constexpr std::string_view levelSelectionTutorial = "levelSelectionTutorial";
inline constexpr std::string_view Selectable = "Selectable";
inline constexpr std::string_view tutorialoff = "tutorialoff";
inline constexpr std::string_view FirstRun = "FirstRun";  // consent prompt, not firstrun

// Settings, consent, retention.
inline constexpr std::string_view AmbientSound = "AmbientSound";
inline constexpr std::string_view AmbientMusic = "AmbientMusic";
inline constexpr std::string_view AmbientColor = "AmbientColor";
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Resolution = "Resolution";
// A desktop player's look: the mouse's speed in percent (never written: 100) and up-down
// inversion (3 on, 0 off).
inline constexpr std::string_view LookSpeed = "LookSpeed";
inline constexpr std::string_view InvertLook = "InvertLook";
// How loud the game plays, in percent 0 to 100 (never written: 100): all of it, the music, the
// sound effects.
inline constexpr std::string_view MasterVolume = "MasterVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view IsGDPRSet = "IsGDPRSet";
inline constexpr std::string_view GDPRValue = "GDPRValue";
inline constexpr std::string_view RateGame = "RateGame";
inline constexpr std::string_view TimerFirstRun = "TimerFirstRun";
inline constexpr std::string_view spin = "spin";
inline constexpr std::string_view LastSpinClick = "LastSpinClick";  // string
// The prize of the last spin still to be claimed: its sector + 1 ("Gold1" 1, "Fuel1" 2, "Gold2"
// 3), 0 once claimed.
inline constexpr std::string_view SpinToClaim = "SpinToClaim";
inline constexpr std::string_view backBtnAdCounter = "backBtnAdCounter";
// The local-clock time (milliseconds since 1970, decimal) at which the paid upgrade of gun
// "CurrentGunForUpdate" is due; empty while no upgrade waits.
inline constexpr std::string_view UpgradeDue = "UpgradeDue";  // string

// A family key: the fixed text followed by the index in plain decimal ("UnlockGun", 7 gives
// "UnlockGun7"; 10 gives "UnlockGun10", never a padded form).
inline std::string FamilyKey(std::string_view family, int index) {
  return std::string(family) + std::to_string(index);
}

// A family key whose suffix the caller already holds as text (the gun store's "GunsLock" + "4").
inline std::string FamilyKey(std::string_view family, std::string_view suffix) {
  return std::string(family) + std::string(suffix);
}

}  // namespace outbreak::keys
