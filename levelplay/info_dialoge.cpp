/*
 * Opens and closes one message panel and remembers what else must close with it. The Show variants
 * fill the label directly or through its typer, and two of them also record extra objects.
 * HideDialoges hides the panel together with those objects. While the panel is visible,
 * OnAfterFrame keeps hiding the reward timers.
 */
#include "levelplay/info_dialoge.h"

#include "ads/video_ads.h"
#include "levelplay/text_typer.h"
#include "retention/reward_timers.h"

namespace outbreak {

void InfoDialoge::Show() {
  SetActive(infoDialogeMenu, true);
}

void InfoDialoge::ShowInformation(const std::string& msg) {
  if (infoText) infoText->text = msg;
  Show();
}

// There is a single slot for the extra object, so a later call replaces the one before, and
// passing null empties it.
void InfoDialoge::ShowInformation(const std::string& msg, SceneObject* extraObj) {
  ShowInformation(msg);
  extraDialogeToHide = Ref<SceneObject>(extraObj);
}

// Only the address of the caller's list is kept, so objects added after this call are hidden as
// well. The owner reference is what tells later whether that address may still be used.
void InfoDialoge::ShowInformation(const std::string& msg, std::vector<Ref<SceneObject>>& extraObjs,
                                  Component& owner) {
  ShowInformation(msg);
  extraDialogesToHide = &extraObjs;
  extraDialogesOwner = Ref<Component>(&owner);
}

std::vector<Ref<SceneObject>>* InfoDialoge::RememberedList() const {
  // The list lives inside its owner; a removed owner took the list with it.
  return extraDialogesOwner ? extraDialogesToHide : nullptr;
}

// The panel opens first because the typer sits on the label's object inside it, which is inactive
// while the panel is hidden. Without a label or typer the panel still opens, with its text
// unchanged.
void InfoDialoge::ShowInformationWithTyping(const std::string& msg) {
  Show();
  if (infoText)
    if (auto* typer = infoText->object().GetComponent<TextTyper>()) typer->StartTexting(msg);
}

void InfoDialoge::ShowInformationWithTypingForRewardedProperty(const std::string& msg) {
  Show();
  if (infoText)
    if (auto* typer = infoText->object().GetComponent<TextTyper>())
      typer->StartTextingForRewardedProperty(msg);
}

void InfoDialoge::HideDialoges() {
  SetActive(infoDialogeMenu, false);
  SetActive(extraDialogeToHide, false);
  // Go through RememberedList rather than the raw pointer, which dangles once the owner is
  // removed.
  if (std::vector<Ref<SceneObject>>* list = RememberedList()) {
    for (const Ref<SceneObject>& object : *list) SetActive(object, false);
    list->clear();
  }
  // The list itself stays remembered, emptied: what its owner puts in it later goes with the
  // next close.
  extraDialogeToHide.reset();
}

void InfoDialoge::OnAfterFrame() {
  if (!infoDialogeMenu || !infoDialogeMenu->activeInHierarchy()) return;
  HideRewardTimers();
}

void InfoDialoge::ShowAds() {
  if (VideoAds* ads = VideoAds::instance.get()) ads->RewardedVideoForFreeCash();
}

void InfoDialoge::Describe(Reflect<InfoDialoge>& r) {
  r.about("The modal message panel every screen tells the player things through: refusals, "
          "rewards, mission texts");
  r.field("infoText", &InfoDialoge::infoText,
          "the message; its object carries the dialog's `TextTyper`");
  r.field("infoDialogeMenu", &InfoDialoge::infoDialogeMenu, "the panel that is shown and hidden");
  // The cast selects the one-argument overload, since the bare name is ambiguous among three.
  r.call("ShowInformation",
         static_cast<void (InfoDialoge::*)(const std::string&)>(&InfoDialoge::ShowInformation));
  r.call("ShowInformationWithTyping", &InfoDialoge::ShowInformationWithTyping);
  r.call("ShowInformationWithTypingForRewardedProperty",
         &InfoDialoge::ShowInformationWithTypingForRewardedProperty);
  r.call("HideDialoges", &InfoDialoge::HideDialoges);
  r.call("ShowAds", &InfoDialoge::ShowAds);
}

OUTBREAK_COMPONENT(InfoDialoge)

}  // namespace outbreak
