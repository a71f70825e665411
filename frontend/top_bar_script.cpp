/*
 * Shows the player's name and balances and answers the bar's buttons. The labels are copied from
 * the profile on enabling and again each frame, with nothing cached in between, so code that
 * changes a balance only has to write the profile. The buttons hand their work on to the settings
 * panel, the video ads or the web links. The shared instance pointer follows the bar enabled last.
 */
#include "frontend/top_bar_script.h"

#include <string>

#include "ads/video_ads.h"
#include "frontend/front_end_ui.h"
#include "platform/services/web_links.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

Ref<TopBarScript> TopBarScript::instance;

void TopBarScript::OnEnable() {
  // A bar enabled later replaces an earlier one without any check.
  instance = Ref<TopBarScript>(this);
  Initialization();
}

void TopBarScript::OnFrame() { Initialization(); }

void TopBarScript::OnRemove() {
  // Clears the pointer only if it still means this bar: when a second bar has been enabled since,
  // removing the first must not take the second one's entry away.
  if (instance.get() == this) instance.reset();
}

// Safe to repeat at any moment, since it only reads the profile and overwrites the labels. Each
// label is optional.
void TopBarScript::Initialization() {
  if (cashText) cashText->text = std::to_string(Prefs::GetInt(keys::Cash));
  if (GoldText) GoldText->text = std::to_string(Prefs::GetInt(keys::Gold));
  if (nameText) nameText->text = Prefs::GetString(keys::PlayerName);
}

void TopBarScript::SettingPanal() {
  front_end::Click(buttonAudioSource);
  SetActive(Setting, true);
}

void TopBarScript::GetMoreCoin() {
  front_end::Click(buttonAudioSource);
  // Nothing is credited here; a new balance appears once the Cash key changes. Without a VideoAds
  // instance the press makes its click and does nothing more.
  if (VideoAds::instance) VideoAds::instance->RewardedVideoForFreeCash();
}

void TopBarScript::RateUs() {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(WebLinks::StorePage(LinkSettings::Current().applicationId));
}

void TopBarScript::MoreGames() {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(LinkSettings::Current().developerPage);
}

// A non-empty PrivacyPolicyURL takes precedence over the link settings. Unlike the other buttons,
// this one plays no click.
void TopBarScript::OpenUrl() {
  WebLinks::Open(PrivacyPolicyURL.empty() ? LinkSettings::Current().privacyPolicy
                                          : PrivacyPolicyURL);
}

void TopBarScript::Describe(Reflect<TopBarScript>& r) {
  r.about("The bar above every front-end panel: the player's name and balances, the settings "
          "button, a rewarded video for more coins, and the store and privacy links");
  r.field("nameText", &TopBarScript::nameText, "the player's name");
  r.field("cashText", &TopBarScript::cashText, "the cash the player holds");
  r.field("GoldText", &TopBarScript::GoldText, "the gold the player holds");
  r.field("PrivacyPolicyURL", &TopBarScript::PrivacyPolicyURL,
          "empty: the privacy policy of the game's link settings");
  r.field("buttonAudioSource", &TopBarScript::buttonAudioSource,
          "empty: the privacy policy of the game's link settings");
  r.field("infoDialoge", &TopBarScript::infoDialoge,
          "empty: the privacy policy of the game's link settings");
  r.field("Setting", &TopBarScript::Setting,
          "empty: the privacy policy of the game's link settings");
  r.call("Initialization", &TopBarScript::Initialization);
  r.call("SettingPanal", &TopBarScript::SettingPanal);
  r.call("GetMoreCoin", &TopBarScript::GetMoreCoin);
  r.call("RateUs", &TopBarScript::RateUs);
  r.call("MoreGames", &TopBarScript::MoreGames);
  r.call("OpenUrl", &TopBarScript::OpenUrl);
}

OUTBREAK_COMPONENT(TopBarScript)

}  // namespace outbreak
