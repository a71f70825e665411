#pragma once
// The modal message panel every screen tells the player things through: refusals, rewards,
// mission texts. A message is set at once or typed by the TextTyper on the label's object.
//
// Layout: the component sits on an object that stays active; `infoDialogeMenu` is a child panel
// holding `infoText`. The typer's closing steps run on this component, so hiding the panel
// (which deactivates the typer's object) does not cut them short.
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class InfoDialoge : public Component {
 public:
  Ref<Text> infoText;
  Ref<SceneObject> infoDialogeMenu;

  void ShowInformation(const std::string& msg);
  // `extraObj` is hidden as well when the dialog closes.
  void ShowInformation(const std::string& msg, SceneObject* extraObj);
  // Every object of the caller's own list is hidden when the dialog closes, and the list is
  // emptied then. The list must be a member of `owner`: once `owner` is removed the list is
  // gone with it and counts as empty.
  void ShowInformation(const std::string& msg, std::vector<Ref<SceneObject>>& extraObjs,
                       Component& owner);
  void ShowInformationWithTyping(const std::string& msg);
  void ShowInformationWithTypingForRewardedProperty(const std::string& msg);
  void HideDialoges();
  // While the dialog is shown the reward timers keep out of its way: after every frame, so that
  // the dialog wins over the screens that show a timer in their frame.
  void OnAfterFrame() override;
  // The free-cash rewarded video.
  void ShowAds();

  static void Describe(Reflect<InfoDialoge>& r);

 private:
  void Show();
  std::vector<Ref<SceneObject>>* RememberedList() const;

  Ref<SceneObject> extraDialogeToHide;
  std::vector<Ref<SceneObject>>* extraDialogesToHide = nullptr;
  Ref<Component> extraDialogesOwner;
};

}  // namespace outbreak
