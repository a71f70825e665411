/*
 * Buys from the shop, the gold exchange, the gold sink and the black market, and checks the
 * balances in Prefs before and after. A purchase goes through in full or leaves the balances
 * alone, so most tests try it just short of the condition and again with it met. ShopTest supplies
 * a shop wired to an information dialog, whose text shows whether a refusal was announced; tests
 * clear that text between attempts so that an old message cannot pass for a new one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frontend/blackmarket.h"
#include "frontend/buy_gold.h"
#include "frontend/shop_manager.h"
#include "frontend/shop_selection.h"
#include "levelplay/info_dialoge.h"
#include "platform/services/video_ad_network.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// The top of the 32-bit range, where a grant has to stop instead of wrapping to a negative
// balance.
constexpr int kMax = std::numeric_limits<int32_t>::max();

class ShopTest : public LaunchFixture {
 protected:
  // A shop of the given items, with an info dialog whose last message is `told()`.
  ShopSelection& Shop(std::vector<ShopChild> items) {
    SceneObject& panel = engine.CreateObject("Shop");
    auto& shop = panel.AddComponent<ShopSelection>();
    shop.ShopChildNew = std::move(items);
    shop.InformationPanel = Ref<InfoDialoge>(&Dialog());
    return shop;
  }
  // Made on first use and then shared, so whatever shop or exchange a test builds, told() reads
  // the one text they write to. Until then text_ is null and told() gives an empty string.
  InfoDialoge& Dialog() {
    if (!dialog_) {
      SceneObject& object = engine.CreateObject("Dialog");
      dialog_ = &object.AddComponent<InfoDialoge>();
      text_ = &engine.CreateObject("Text", &object).AddComponent<Text>();
      dialog_->infoText = Ref<Text>(text_);
    }
    return *dialog_;
  }
  std::string told() const { return text_ ? text_->text : ""; }

  InfoDialoge* dialog_ = nullptr;
  Text* text_ = nullptr;
};

// Every item name the shop knows, at exactly its price and one gold short.
TEST_F(ShopTest, EachKnownItemGrantsItsOwnAmountAtExactlyItsPriceAndNothingBelow) {
  struct Case {
    const char* name;
    std::string_view key;
    // Money packs grant the amount in the item, here 700. Health and bomb packs grant a fixed
    // number for their name, whatever the item's amount says.
    int granted;
  };
  const Case cases[] = {
      {"MoneyPack1", keys::Cash, 700},
      {"MoneyPack2", keys::Cash, 700},
      {"MoneyPack3", keys::Cash, 700},
      {"Health Pack 1", keys::HealthQuantity, 2},
      {"Health Pack 2", keys::HealthQuantity, 4},
      {"Health Pack 3", keys::HealthQuantity, 8},
      {"Bomb Pack 1", keys::BombQuantity, 8},
      {"Bomb Pack 2", keys::BombQuantity, 8},
      {"Bomb Pack 3", keys::BombQuantity, 6},
  };
  // Also creates the dialog, which has to exist before the loop clears text_.
  ShopSelection& shop = Shop({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One item in the table, so the pending index 0 set below always means this one.
    shop.ShopChildNew = {ShopChild{{}, c.name, 30, 700}};
    Prefs::SetInt(keys::BuyMoney, 0);
    // Starts above zero to show that a grant adds: Health Pack 2 goes from 10 to 14.
    Prefs::SetInt(c.key, 10);
    Prefs::SetInt(keys::Gold, 29);
    text_->text.clear();
    shop.BuyMoney();
    EXPECT_EQ(told(), "You Dont have Enough Gold");
    EXPECT_EQ(Prefs::GetInt(keys::Gold), 29);
    EXPECT_EQ(Prefs::GetInt(c.key), 10);

    Prefs::SetInt(keys::Gold, 30);
    shop.BuyMoney();
    EXPECT_EQ(Prefs::GetInt(keys::Gold), 0);
    EXPECT_EQ(Prefs::GetInt(c.key), 10 + c.granted);
  }
}

TEST_F(ShopTest, AnUnknownNameOrAPendingIndexPastTheTableTakesNoGold) {
  // The small "p" makes this an unknown name, since names are matched by exact case.
  ShopSelection& shop = Shop({ShopChild{{}, "Moneypack1", 10, 500}});
  Prefs::SetInt(keys::Gold, 100);
  // Index 0 reaches the unknown name; 1, 15 and -1 lie outside the table of one.
  for (int pending : {0, 1, 15, -1}) {
    SCOPED_TRACE(pending);
    Prefs::SetInt(keys::BuyMoney, pending);
    shop.BuyMoney();
    EXPECT_EQ(Prefs::GetInt(keys::Gold), 100);
    EXPECT_EQ(Prefs::GetInt(keys::Cash), 0);
    EXPECT_EQ(told(), "");
  }
}

TEST_F(ShopTest, AGrantStopsAtTheTopOfTheRange) {
  ShopSelection& shop = Shop({ShopChild{{}, "MoneyPack3", 1, 1000}});
  Prefs::SetInt(keys::Gold, 1);
  // Only 10 fit below the limit, so 990 of the 1000 are lost, while the full price is still taken.
  Prefs::SetInt(keys::Cash, kMax - 10);
  shop.BuyMoney();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), kMax);
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 0);
}

// Categories 1 and 4 have no buy button and leave the pending purchase alone; a category or
// item outside the tables changes nothing.
TEST_F(ShopTest, OnlyTheBuyableCategoriesSetThePendingItem) {
  // Five categories of three items each: category c holds items 3c to 3c + 2.
  ShopSelection& shop = Shop(std::vector<ShopChild>(15));
  SceneObject& buy = engine.CreateObject("Buy");
  shop.BuyButton = Ref<SceneObject>(&buy);
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::BuyMoney), 0);
  for (int c : {1, 4}) {
    SCOPED_TRACE(c);
    // Item 7 belongs to category 2, so neither selection below could have stored it.
    Prefs::SetInt(keys::BuyMoney, 7);
    shop.ShopselectionUI(c);
    EXPECT_FALSE(buy.activeSelf());
    // The middle item of the category: 4 for category 1 and 13 for category 4.
    shop.ChildselectionUI(3 * c + 1);
    EXPECT_EQ(Prefs::GetInt(keys::BuyMoney), 7);
  }
  // Choosing a buyable category makes its first item pending, 3 * 3 = 9, and brings the buy button
  // back.
  shop.ShopselectionUI(3);
  EXPECT_TRUE(buy.activeSelf());
  EXPECT_EQ(Prefs::GetInt(keys::BuyMoney), 9);
  for (int c : {-1, 5}) shop.ShopselectionUI(c);
  for (int i : {-1, 15, 99}) shop.ChildselectionUI(i);
  EXPECT_EQ(Prefs::GetInt(keys::BuyMoney), 9);
}

TEST_F(ShopTest, TheExchangePacksNeedAtLeastTheirChargeSoGoldNeverGoesNegative) {
  auto& exchange = engine.CreateObject("Exchange").AddComponent<ShopManager>();
  exchange.infoDialoge = Ref<InfoDialoge>(&Dialog());
  const struct { int pack, cash; } packs[] = {{50, 1000}, {150, 5000}, {300, 10000}};
  for (const auto& p : packs) {
    SCOPED_TRACE(p.pack);
    Prefs::SetInt(keys::Cash, 0);
    // One gold short of the charge, which must leave both balances as they are.
    Prefs::SetInt(keys::Gold, p.pack - 1);
    text_->text.clear();
    exchange.BuyMoney(p.pack);
    EXPECT_EQ(told(), "You Dont have Enough Cash");
    EXPECT_EQ(Prefs::GetInt(keys::Gold), p.pack - 1);
    EXPECT_EQ(Prefs::GetInt(keys::Cash), 0);
    Prefs::SetInt(keys::Gold, p.pack);
    exchange.BuyMoney(p.pack);
    EXPECT_EQ(Prefs::GetInt(keys::Gold), 0);
    EXPECT_EQ(Prefs::GetInt(keys::Cash), p.cash);
  }
  // Any other pack is refused; a balance already in debt only clicks.
  Prefs::SetInt(keys::Gold, 1000);
  text_->text.clear();
  exchange.BuyMoney(100);
  EXPECT_EQ(told(), "You Dont have Enough Cash");
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 1000);
  // The debt is checked ahead of the price, so not even the refusal is shown.
  Prefs::SetInt(keys::Gold, -5);
  text_->text.clear();
  exchange.BuyMoney(50);
  EXPECT_EQ(told(), "");
  EXPECT_EQ(Prefs::GetInt(keys::Gold), -5);
}

TEST_F(ShopTest, TheGoldSinkNeverTakesMoreThanThereIs) {
  auto& sink = engine.CreateObject("Sink").AddComponent<buyGold>();
  // Money packs priced like the first and the third button; none like the second.
  sink.shop = Ref<ShopSelection>(&Shop({{{}, "MoneyPack1", 20, 1000},
                                        {{}, "Health Pack 1", 50, 0},
                                        {{}, "MoneyPack3", 100, 7000}}));
  SceneObject& notice = engine.CreateObject("Notice");
  notice.SetActive(false);
  sink.notEnoughCash = Ref<SceneObject>(&notice);
  sink.Cash = {5, 50};  // a threshold below the amount taken, and no entry for the third button
  // 10 gold passes the threshold of 5 but not the 20 that would be taken, so the purchase must be
  // refused on the amount.
  Prefs::SetInt(keys::Gold, 10);
  sink.buyFrom20Gold();
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 10);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 0);
  EXPECT_TRUE(notice.activeSelf());
  // The notice hides itself after about a second.
  RunFor(1.05);
  EXPECT_FALSE(notice.activeSelf());
  Prefs::SetInt(keys::Gold, 100);
  // This button has no threshold entry, so its price of 100 alone decides, and the pack priced 100
  // supplies the 7000.
  sink.buyFrom100Gold();
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 0);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 7000);
  // No money pack costs 50: that button sells nothing and takes nothing.
  Prefs::SetInt(keys::Gold, 60);
  sink.buyFrom50Gold();
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 60);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 7000);
  // A button with no matching pack does not raise the notice either.
  EXPECT_FALSE(notice.activeSelf());
}

TEST_F(ShopTest, TheBlackMarketGrantsOnlyWithAnAdReady) {
  auto& market = engine.CreateObject("Market").AddComponent<Blackmarket>();
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  network.Initialize("test");
  // First with no ad ever ready: the purchases must grant nothing.
  network.SetReadiness("video", Readiness::Never());
  market.buyCash();
  market.buyHealth();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 0);
  EXPECT_EQ(Prefs::GetInt(keys::HealthQuantity), 0);

  const struct {
    void (Blackmarket::*buy)();
    std::string_view key;
    int granted;
  } grants[] = {{&Blackmarket::buyCash, keys::Cash, 250},
                {&Blackmarket::buyGold, keys::Gold, 5},
                {&Blackmarket::buyHealth, keys::HealthQuantity, 2},
                {&Blackmarket::buyHealth2, keys::HealthQuantity, 4},
                {&Blackmarket::buyBomb, keys::BombQuantity, 2}};
  for (const auto& g : grants) {
    SCOPED_TRACE(g.key);
    // Set again for each purchase, so that none depends on what the one before did to the network.
    network.SetReadiness("video", Readiness::Always());
    // Two of the grants add to the same health count, so each is measured from the value just
    // before it.
    const int before = Prefs::GetInt(g.key);
    (market.*g.buy)();
    EXPECT_EQ(Prefs::GetInt(g.key), before + g.granted);
  }
}

}  // namespace
}  // namespace outbreak
