#pragma once

#include <string>
#include <string_view>

namespace outbreak {

// Getter and setter pairs for the most used profile entries. Every call goes straight to the
// current store (Prefs), so a value written anywhere is seen by the next read, and nothing here
// holds state of its own.
class PrefsManager {
 public:
  PrefsManager() = delete;

  static int GetFirstRun();
  static void SetFirstRun(int value);
  static int GetTutorial();
  static void SetTutorial(int value);
  static int GetIsGDPRSet();
  static void SetIsGDPRSet(int value);
  static int GetGDPRValue();
  static void SetGDPRValue(int value);

  static int GetAmbientSound();
  static void SetAmbientSound(int value);
  static int GetAmbientMusic();
  static void SetAmbientMusic(int value);
  static int GetAmbientColor();
  static void SetAmbientColor(int value);
  static int GetQuality();
  static void SetQuality(int value);
  static int GetResolution();
  static void SetResolution(int value);

  static int GetIsPlayerNameSet();
  static void SetIsPlayerNameSet(int value);
  static std::string GetPlayerName();
  static void SetPlayerName(std::string_view value);

  static int GetCash();
  static void SetCash(int value);
  static int GetGold();
  static void SetGold(int value);
  // Takes `value` from "Gold" without looking at the balance: callers check first, and an
  // unchecked call may leave it below zero.
  static void DeductGold(int value);

  static int GetCurrentLevelOfStoryOne();
  static void SetCurrentLevelOfStoryOne(int value);
  static int GetCurrentSelectedLevel();
  static void SetCurrentSelectedLevel(int value);

  static int GetCurrentlySelectedGun();
  static void SetCurrentlySelectedGun(int value);
  static int GetUnlockGun(int index);
  static void SetUnlockGun(int index, int value);
  static int GetPowerOfGun(int index);
  static void SetPowerOfGun(int index, int value);
  // The gun store passes the gun index already written as text; the setter takes the value first.
  static int GetGunsLock(std::string_view Cout);
  static void SetGunsLock(int set, std::string_view Cout);
  static int GetCurrentWeapon();
  static void SetCurrentWeapon(int value);

  static int GetGoToWeaponsStore();
  static void SetGoToWeaponsStore(int value);
  static int GetRateGame();
  static void SetRateGame(int value);
  static int GetAxepress();
  static void SetAxePress(int value);
  static int GetLastProgression();
  static void SetLastProgression(int value);
  static int GetMenuTutorial();
  static void SetMenuTutorial(int value);

  static int GetCurrentlySelectedPlayer();
  static void SetCurrentlySelectedPlayer(int value);
  static int GetUnlockPlayer(int index);
  static void SetUnlockPlayer(int index, int value);

  static int GetCloths(int index);
  static void SetCloths(int index, int value);
  static int GetGlasses(int index);
  static void SetGlasses(int index, int value);
  static int GetHat(int index);
  static void SetHat(int index, int value);
  static int GetMask(int index);
  static void SetMask(int index, int value);
  static int GetPants(int index);
  static void SetPants(int index, int value);
  static int GetShoes(int index);
  static void SetShoes(int index, int value);

  static int GetCurrentCloths();
  static void SetCurrentCloths(int value);
  static int GetCurrentGlasses();
  static void SetCurrentGlasses(int value);
  static int GetCurrentHat();
  static void SetCurrentHat(int value);
  static int GetCurrentMask();
  static void SetCurrentMask(int value);
  static int GetCurrentPants();
  static void SetCurrentPants(int value);
  static int GetCurrentShoes();
  static void SetCurrentShoes(int value);

  static int GetSpin();
  static void SetSpin(int set);
  static std::string GetLastSpinClick();
  static void SetLastSpinClick(std::string_view set);

  // Erases every entry of the profile, not only those above: the next launch is a first run.
  static void DeleteAllData();
};

}  // namespace outbreak
