/*
 * Runs a gun store over the guns table, with ownership marks and the current weapon kept through
 * PrefsManager. LeftFun(), RightFun() and GunClick() choose an index and pass it to ShowGun(),
 * which records it in CurrentGun and redraws lock, price, sliders and model. BuyButton() and
 * SelectGun() take no index and act on CurrentGun, so a gun has to be shown before it can be
 * bought or selected. OnEnable() begins with the current weapon.
 */
#include "frontend/bus_selection.h"

#include <string>

#include "frontend/panel_helpers.h"
#include "frontend/purchase.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "profile/prefs_manager.h"

namespace outbreak {
namespace {

constexpr int kOwned = 1;
constexpr int kNotOwned = 0;
constexpr const char* kPurchased = "Purchased";
constexpr const char* kEquipped = "EQUIPIED";

// The store hands the gun index over as its decimal text.
int GunsLock(int i) {
  return PrefsManager::GetGunsLock(std::to_string(i));
}
void SetGunsLock(int value, int i) {
  PrefsManager::SetGunsLock(value, std::to_string(i));
}

}  // namespace

int BusSelection::CurrentGun = 0;

// The current weapon always counts as owned, so a new profile starts with gun 0 in hand.
void BusSelection::OnEnable() {
  CurrentGun = activeObjectIdx = PrefsManager::GetCurrentWeapon();
  // Marked before ShowGun() reads the mark, so the current weapon shows as purchased and not with
  // a price.
  SetGunsLock(kOwned, CurrentGun);
  ShowGun(CurrentGun);
}

void BusSelection::LeftFun() {
  if (guns.empty()) return;
  const int count = static_cast<int>(guns.size());
  // Adding count keeps the left operand from going negative, as % would then give a negative
  // index: from 0 in a table of 5, (0 - 1 + 5) % 5 is 4, the last gun.
  activeObjectIdx = (activeObjectIdx - 1 + count) % count;
  ShowGun(activeObjectIdx);
}

void BusSelection::RightFun() {
  if (guns.empty()) return;
  activeObjectIdx = (activeObjectIdx + 1) % static_cast<int>(guns.size());
  ShowGun(activeObjectIdx);
}

void BusSelection::GunClick(int val) {
  if (!IsGun(val)) return;
  activeObjectIdx = val;
  ShowGun(val);
}

void BusSelection::ShowGun(int i) {
  CurrentGun = i;
  ShowLockState(i);
  ShowSpecifications(i);
  ShowModel(i);
}

// Marks other than 1 and 0 are nobody's: they leave the view as it was.
void BusSelection::ShowLockState(int i) {
  const int lock = GunsLock(i);
  // An owned gun needs no table entry here, since its price is not read; an index outside the
  // table with mark 0 changes nothing.
  if (lock == kOwned) {
    SetActive(m_Lock, false);
    SetActive(buyButton, false);
    SetText(price, kPurchased);
  } else if (lock == kNotOwned && IsGun(i)) {
    SetText(price, std::to_string(guns[i].Price));
    SetActive(m_Lock, true);
    SetActive(buyButton, true);
  }
}

void BusSelection::ShowSpecifications(int i) {
  const int lock = GunsLock(i);
  if (!IsGun(i) || (lock != kOwned && lock != kNotOwned)) return;
  const Guns& gun = guns[i];
  SetText(GunSpec.GunName, gun.Name);
  SetText(price, lock == kOwned ? std::string(kPurchased) : std::to_string(gun.Price));
  GunSpec.ShowSliders(gun);
}

void BusSelection::ShowModel(int i) {
  // All models go off first, so an index outside the table leaves none showing.
  for (Guns& gun : guns) SetActive(gun.m_Gun, false);
  if (!IsGun(i)) return;
  SetActive(guns[i].m_Gun, true);
  if (GunRedrer) GunRedrer->Show(guns[i].m_Gun.get());
}

void BusSelection::BuyButton() {
  const int i = CurrentGun;
  if (!IsGun(i)) return;
  const Guns& gun = guns[i];
  // A gun already owned is refused too, so its price is not taken twice.
  if (!CanAfford(keys::Cash, gun.Price) || GunsLock(i) != kNotOwned) {
    SetActive(nocashPanal, true);
    SetText(requiredmoney, std::to_string(gun.Price));
    return;
  }
  SetActive(buyButton, false);
  Pay(keys::Cash, gun.Price);
  SetGunsLock(kOwned, i);
  // Read back after Pay(), so the label shows what is left.
  SetText(money, std::to_string(Prefs::GetInt(keys::Cash)));
  PrefsManager::SetCurrentWeapon(i);  // a bought gun is the current weapon at once
  // Redrawn once the mark is set, so that the price gives way to "Purchased".
  ShowLockState(i);
}

void BusSelection::SelectGun() {
  if (GunsLock(CurrentGun) != kOwned) return;
  PrefsManager::SetCurrentWeapon(CurrentGun);
  // This text lasts until ShowGun() next runs for an owned gun, which writes "Purchased" again.
  SetText(price, kEquipped);
}

void BusSelection::Describe(Reflect<BusSelection>& r) {
  r.about("The second gun store: a table of its own, its own ownership marks (\"GunsLock\" + "
          "index) and its own current weapon, apart from the weapon screen");
  r.field("m_Lock", &BusSelection::m_Lock, "over a gun not owned");
  r.field("guns", &BusSelection::guns,
          "this store's guns table: model, name, price, specification values");
  r.field("GunSpec", &BusSelection::GunSpec, "name label and seven sliders");
  r.field("GunRedrer", &BusSelection::GunRedrer, "the view carrying the model turntable");
  r.field("buyButton", &BusSelection::buyButton, "buy button");
  r.field("price", &BusSelection::price, "the price, or \"Purchased\" / \"EQUIPIED\"");
  r.field("activeObjectIdx", &BusSelection::activeObjectIdx,
          "the same index, stepped by the arrows");
  r.field("money", &BusSelection::money, "cash label of the store");
  r.field("nocashPanal", &BusSelection::nocashPanal, "panel shown when a purchase is refused");
  r.field("requiredmoney", &BusSelection::requiredmoney, "price shown on that panel");
  r.call("LeftFun", &BusSelection::LeftFun);
  r.call("RightFun", &BusSelection::RightFun);
  r.call("GunClick", &BusSelection::GunClick);
  r.call("BuyButton", &BusSelection::BuyButton);
  r.call("SelectGun", &BusSelection::SelectGun);
  r.call("BackButton", &BusSelection::BackButton);
}

OUTBREAK_COMPONENT(BusSelection)

}  // namespace outbreak
