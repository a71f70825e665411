/*
 * Gives typed access to the profile store by pairing each getter and setter with the same key
 * constant. Single entries use a constant as it stands, while per-item entries build their key
 * with FamilyKey from a fixed text and an index. Values pass through unchanged: no setter here
 * checks a range or updates a related entry, so a caller that changes two linked entries must
 * write both. DeductGold is the one method that adjusts a stored number instead of replacing it.
 */
#include "profile/prefs_manager.h"

#include <cstdint>

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

// Uses FirstRun, not firstrun: the two keys differ only in case and are separate entries, so
// swapping the constants would read the wrong flag.
int PrefsManager::GetFirstRun() {
  return Prefs::GetInt(keys::FirstRun);
}
void PrefsManager::SetFirstRun(int value) {
  Prefs::SetInt(keys::FirstRun, value);
}

// The stored key ends in a blank that the constant's name does not show. Going through the
// constant in both methods keeps them on the same entry; a retyped "IsTutorial" would address
// another one.
int PrefsManager::GetTutorial() {
  return Prefs::GetInt(keys::IsTutorial);
}
void PrefsManager::SetTutorial(int value) {
  Prefs::SetInt(keys::IsTutorial, value);
}

// Whether an answer was given and what it was are two entries. Writing GDPRValue does not mark the
// answer as set, so the caller writes both.
int PrefsManager::GetIsGDPRSet() {
  return Prefs::GetInt(keys::IsGDPRSet);
}
void PrefsManager::SetIsGDPRSet(int value) {
  Prefs::SetInt(keys::IsGDPRSet, value);
}

int PrefsManager::GetGDPRValue() {
  return Prefs::GetInt(keys::GDPRValue);
}
void PrefsManager::SetGDPRValue(int value) {
  Prefs::SetInt(keys::GDPRValue, value);
}

int PrefsManager::GetAmbientSound() {
  return Prefs::GetInt(keys::AmbientSound);
}
void PrefsManager::SetAmbientSound(int value) {
  Prefs::SetInt(keys::AmbientSound, value);
}

int PrefsManager::GetAmbientMusic() {
  return Prefs::GetInt(keys::AmbientMusic);
}
void PrefsManager::SetAmbientMusic(int value) {
  Prefs::SetInt(keys::AmbientMusic, value);
}

int PrefsManager::GetAmbientColor() {
  return Prefs::GetInt(keys::AmbientColor);
}
void PrefsManager::SetAmbientColor(int value) {
  Prefs::SetInt(keys::AmbientColor, value);
}

int PrefsManager::GetQuality() {
  return Prefs::GetInt(keys::Quality);
}
void PrefsManager::SetQuality(int value) {
  Prefs::SetInt(keys::Quality, value);
}

int PrefsManager::GetResolution() {
  return Prefs::GetInt(keys::Resolution);
}
void PrefsManager::SetResolution(int value) {
  Prefs::SetInt(keys::Resolution, value);
}

int PrefsManager::GetIsPlayerNameSet() {
  return Prefs::GetInt(keys::IsPlayerNameSet);
}
void PrefsManager::SetIsPlayerNameSet(int value) {
  Prefs::SetInt(keys::IsPlayerNameSet, value);
}

// Kept as a string, unlike the flag above. SetPlayerName leaves IsPlayerNameSet alone, so storing
// a name does not by itself mark it as set.
std::string PrefsManager::GetPlayerName() {
  return Prefs::GetString(keys::PlayerName);
}
void PrefsManager::SetPlayerName(std::string_view value) {
  Prefs::SetString(keys::PlayerName, value);
}

int PrefsManager::GetCash() {
  return Prefs::GetInt(keys::Cash);
}
void PrefsManager::SetCash(int value) {
  Prefs::SetInt(keys::Cash, value);
}

int PrefsManager::GetGold() {
  return Prefs::GetInt(keys::Gold);
}
// Replaces the whole balance. To add to it, a caller reads first and writes the sum: with 20
// stored, earning 30 means SetGold(50), not SetGold(30).
void PrefsManager::SetGold(int value) {
  Prefs::SetInt(keys::Gold, value);
}

// The value is widened to 64 bits before the minus sign, because negating the smallest int would
// overflow in 32 bits. A negative value adds gold: -5 raises 20 to 25.
void PrefsManager::DeductGold(int value) {
  // Unchecked, as callers expect: 30 from 20 leaves -10. Only the ends of the integer range
  // stop it, so a huge price cannot wrap a debt round into a fortune.
  Prefs::AddInt(keys::Gold, -static_cast<int64_t>(value));
}

int PrefsManager::GetCurrentLevelOfStoryOne() {
  return Prefs::GetInt(keys::CurrentLevelOfStoryOne);
}
void PrefsManager::SetCurrentLevelOfStoryOne(int value) {
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, value);
}

// A different entry from CurrentLevelOfStoryOne above; writing one leaves the other as it was.
int PrefsManager::GetCurrentSelectedLevel() {
  return Prefs::GetInt(keys::CurrentSelectedLevel);
}
void PrefsManager::SetCurrentSelectedLevel(int value) {
  Prefs::SetInt(keys::CurrentSelectedLevel, value);
}

// One of several similar gun keys. This entry is separate from currentEquippedGun, currentWeaspon
// and CurrentGunForUpdate, and setting it changes none of them.
int PrefsManager::GetCurrentlySelectedGun() {
  return Prefs::GetInt(keys::CurrentlySelectedGun);
}
void PrefsManager::SetCurrentlySelectedGun(int value) {
  Prefs::SetInt(keys::CurrentlySelectedGun, value);
}

// Each gun has its own entry, with the index appended in decimal: index 3 reads "UnlockGun3". The
// number becomes part of the stored name, so renumbering the guns would attach saved unlocks to
// different guns.
int PrefsManager::GetUnlockGun(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::UnlockGun, index));
}
void PrefsManager::SetUnlockGun(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::UnlockGun, index), value);
}

// Reads the per-gun GunPower family, so index 2 gives "GunPower2"; primaryGunPower and
// SecondaryGunPower are single entries apart from it.
int PrefsManager::GetPowerOfGun(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::GunPower, index));
}
void PrefsManager::SetPowerOfGun(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::GunPower, index), value);
}

// The suffix is appended exactly as given, so "4" and "04" name different entries. Reader and
// writer must spell the index alike.
int PrefsManager::GetGunsLock(std::string_view Cout) {
  return Prefs::GetInt(keys::FamilyKey(keys::GunsLock, Cout));
}
void PrefsManager::SetGunsLock(int set, std::string_view Cout) {
  Prefs::SetInt(keys::FamilyKey(keys::GunsLock, Cout), set);
}

// The key's spelling differs from the method's name; correcting the constant would lose the saved
// weapon.
int PrefsManager::GetCurrentWeapon() {
  return Prefs::GetInt(keys::currentWeaspon);
}
void PrefsManager::SetCurrentWeapon(int value) {
  Prefs::SetInt(keys::currentWeaspon, value);
}

int PrefsManager::GetGoToWeaponsStore() {
  return Prefs::GetInt(keys::GoToWeaponsStore);
}
void PrefsManager::SetGoToWeaponsStore(int value) {
  Prefs::SetInt(keys::GoToWeaponsStore, value);
}

int PrefsManager::GetRateGame() {
  return Prefs::GetInt(keys::RateGame);
}
void PrefsManager::SetRateGame(int value) {
  Prefs::SetInt(keys::RateGame, value);
}

// The getter and setter differ in the case of one letter but share the AxePress key.
int PrefsManager::GetAxepress() {
  return Prefs::GetInt(keys::AxePress);
}
void PrefsManager::SetAxePress(int value) {
  Prefs::SetInt(keys::AxePress, value);
}

int PrefsManager::GetLastProgression() {
  return Prefs::GetInt(keys::LastProgression);
}
void PrefsManager::SetLastProgression(int value) {
  Prefs::SetInt(keys::LastProgression, value);
}

int PrefsManager::GetMenuTutorial() {
  return Prefs::GetInt(keys::MenuTutorial);
}
void PrefsManager::SetMenuTutorial(int value) {
  Prefs::SetInt(keys::MenuTutorial, value);
}

// The method says Currently, but the key is CurrentSelectedPlayer, so search for the key when
// tracing this entry.
int PrefsManager::GetCurrentlySelectedPlayer() {
  return Prefs::GetInt(keys::CurrentSelectedPlayer);
}
void PrefsManager::SetCurrentlySelectedPlayer(int value) {
  Prefs::SetInt(keys::CurrentSelectedPlayer, value);
}

int PrefsManager::GetUnlockPlayer(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::UnlockPlayer, index));
}
void PrefsManager::SetUnlockPlayer(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::UnlockPlayer, index), value);
}

// These per-item entries, down to the shoes, use the Buy families: item 2 of the cloths is
// "BuyCloths2". They are separate from the Current entries further down, which hold one value per
// category.
int PrefsManager::GetCloths(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyCloths, index));
}
void PrefsManager::SetCloths(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyCloths, index), value);
}

int PrefsManager::GetGlasses(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyGlasses, index));
}
void PrefsManager::SetGlasses(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyGlasses, index), value);
}

int PrefsManager::GetHat(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyHat, index));
}
void PrefsManager::SetHat(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyHat, index), value);
}

int PrefsManager::GetMask(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyMask, index));
}
void PrefsManager::SetMask(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyMask, index), value);
}

int PrefsManager::GetPants(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyPants, index));
}
void PrefsManager::SetPants(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyPants, index), value);
}

int PrefsManager::GetShoes(int index) {
  return Prefs::GetInt(keys::FamilyKey(keys::BuyShoes, index));
}
void PrefsManager::SetShoes(int index, int value) {
  Prefs::SetInt(keys::FamilyKey(keys::BuyShoes, index), value);
}

int PrefsManager::GetCurrentCloths() {
  return Prefs::GetInt(keys::CurrentCloths);
}
// Writes the choice without looking at the matching BuyCloths entry, so any ownership check
// belongs to the caller. The other Current setters below work the same way.
void PrefsManager::SetCurrentCloths(int value) {
  Prefs::SetInt(keys::CurrentCloths, value);
}

int PrefsManager::GetCurrentGlasses() {
  return Prefs::GetInt(keys::CurrentGlasses);
}
void PrefsManager::SetCurrentGlasses(int value) {
  Prefs::SetInt(keys::CurrentGlasses, value);
}

int PrefsManager::GetCurrentHat() {
  return Prefs::GetInt(keys::CurrentHat);
}
void PrefsManager::SetCurrentHat(int value) {
  Prefs::SetInt(keys::CurrentHat, value);
}

int PrefsManager::GetCurrentMask() {
  return Prefs::GetInt(keys::CurrentMask);
}
void PrefsManager::SetCurrentMask(int value) {
  Prefs::SetInt(keys::CurrentMask, value);
}

int PrefsManager::GetCurrentPants() {
  return Prefs::GetInt(keys::CurrentPants);
}
void PrefsManager::SetCurrentPants(int value) {
  Prefs::SetInt(keys::CurrentPants, value);
}

int PrefsManager::GetCurrentShoes() {
  return Prefs::GetInt(keys::CurrentShoes);
}
void PrefsManager::SetCurrentShoes(int value) {
  Prefs::SetInt(keys::CurrentShoes, value);
}

int PrefsManager::GetSpin() {
  return Prefs::GetInt(keys::spin);
}
void PrefsManager::SetSpin(int set) {
  Prefs::SetInt(keys::spin, set);
}
// Returned as the stored text without parsing, so the caller that writes it also decides its
// format. SetSpin does not touch this entry.
std::string PrefsManager::GetLastSpinClick() {
  return Prefs::GetString(keys::LastSpinClick);
}
void PrefsManager::SetLastSpinClick(std::string_view set) {
  Prefs::SetString(keys::LastSpinClick, set);
}

void PrefsManager::DeleteAllData() {
  Prefs::DeleteAll();
}

}  // namespace outbreak
