/*
 * Tests the information dialog together with the typer that writes its text letter by letter. A
 * show call switches the panel on and either sets the text at once or lets the typer fill the
 * label, close the dialog and later switch itself off. RunFor moves the time, with checks just
 * before and after the expected moments. The remaining tests follow what a close does to objects
 * and lists handed over earlier, and when a video is asked for.
 */
#include <string>
#include <vector>

#include "ads/video_ads.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/text_typer.h"
#include "platform/services/video_ad_network.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Something of a screen that hands its own list of panels to the dialog.
class PanelGroup : public Component {
 public:
  // The dialog works on this vector itself and not on a copy: a close empties it, and entries
  // added afterwards go with the next close.
  std::vector<Ref<SceneObject>> panels;
};

// A dialog laid out as the scenes have it: the dialog's object stays up, its panel comes and
// goes, and the label with the typer sits in the panel.
class InfoDialogTest : public LaunchFixture {
 protected:
  void SetUp() override {
    SceneObject& root = engine.CreateObject("InfoDialog");
    dialog = &root.AddComponent<InfoDialoge>();
    SceneObject& menu = engine.CreateObject("Menu", &root);
    menu.SetActive(false);
    SceneObject& label = engine.CreateObject("InfoText", &menu);
    text = &label.AddComponent<Text>();
    typer = &label.AddComponent<TextTyper>();
    // This lets the typer close the dialog when it is done; the objective typer in the level end
    // tests goes without it and leaves its panel up.
    typer->useInfoDialog = true;
    typer->textt = Ref<Text>(text);
    rewardText = &engine.CreateObject("RewardText", &menu).AddComponent<Text>();
    typer->texttForRewardedProperty = Ref<Text>(rewardText);
    dialog->infoText = Ref<Text>(text);
    dialog->infoDialogeMenu = Ref<SceneObject>(&menu);
    Frames(1);
  }
  bool Shown() const { return dialog->infoDialogeMenu->activeSelf(); }
  SceneObject& Panel(const std::string& name) { return engine.CreateObject(name); }

  InfoDialoge* dialog = nullptr;
  Text* text = nullptr;
  Text* rewardText = nullptr;
  TextTyper* typer = nullptr;
};

TEST_F(InfoDialogTest, TypedTextShowsThenClosesItsDialogThenSwitchesTheTyperOff) {
  dialog->ShowInformationWithTyping("ABCDEFGHIJ");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->text, "");
  RunFor(0.45);
  EXPECT_EQ(text->text, "") << "typing starts after 0.5 s";
  RunFor(1.75);  // 2.2 s: letters at 0.5, 0.7, ... 2.1
  EXPECT_EQ(text->text, "ABCDEFGHI");
  RunFor(0.3);  // 2.5 s
  EXPECT_EQ(text->text, "ABCDEFGHIJ");
  EXPECT_TRUE(Shown());
  RunFor(0.7);  // 3.2 s: the last letter came at 2.3, the close is a second after it
  EXPECT_TRUE(Shown());
  RunFor(0.3);  // 3.5 s
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(typer->enabled());
  RunFor(0.7);  // 4.2 s
  EXPECT_TRUE(typer->enabled());
  RunFor(0.3);  // 4.5 s
  EXPECT_FALSE(typer->enabled());
}

TEST_F(InfoDialogTest, ATyperThatClosedOnceLeavesLaterTextsUp) {
  dialog->ShowInformationWithTyping("Go");
  // The second letter comes at 0.7 s, so the close and the switch-off, each about a second further
  // on, are both over by 3.5 s.
  RunFor(3.5);
  ASSERT_FALSE(typer->enabled());
  ASSERT_FALSE(Shown());

  dialog->ShowInformationWithTyping("Pick the Gun");
  RunFor(10);
  EXPECT_EQ(text->text, "Pick the Gun") << "a typer that is off still types";
  EXPECT_TRUE(Shown()) << "but no longer closes the dialog";
  dialog->HideDialoges();  // the close button
  EXPECT_FALSE(Shown());
}

TEST_F(InfoDialogTest, SecondModeClosesAtOnceAfterTheLastLetter) {
  dialog->ShowInformationWithTypingForRewardedProperty("ABCDE");
  RunFor(1.4);  // letters at 0.5 ... 1.3, the last pause ends at 1.5
  EXPECT_EQ(rewardText->text, "ABCDE");
  EXPECT_TRUE(Shown()) << "an empty first label is no finished text";
  // In this mode the close comes with the end of the last pause at 1.5 s, without the extra second
  // of the first mode.
  RunFor(0.2);
  EXPECT_FALSE(Shown());
  RunFor(1.8);  // 3.4 s
  EXPECT_TRUE(typer->enabled());
  RunFor(0.2);
  EXPECT_FALSE(typer->enabled());
}

// There is no letter to count from, yet the dialog still stays up for about a second: the close
// falls between 0.9 and 1.1 s after the call.
TEST_F(InfoDialogTest, EmptyTextClosesTheDialogAtOnce) {
  dialog->ShowInformationWithTyping("");
  RunFor(0.9);
  EXPECT_TRUE(Shown());
  RunFor(0.2);
  EXPECT_FALSE(Shown());
}

TEST_F(InfoDialogTest, TypesWholeCharactersOfANonAsciiText) {
  // The two escaped bytes are one character in UTF-8, so these five bytes take four steps; typing
  // by bytes would show half a character in the third sample.
  dialog->ShowInformationWithTyping("Zo\xC3\xAB!");
  std::vector<std::string> seen;
  for (int step = 0; step < 4; ++step) {
    RunFor(step == 0 ? 0.55 : 0.2);
    seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Z", "Zo", "Zo\xC3\xAB", "Zo\xC3\xAB!"}));
}

TEST_F(InfoDialogTest, ClosingHidesTheRememberedObjects) {
  SceneObject& skip = Panel("Skip");
  SceneObject& other = Panel("Other");
  dialog->ShowInformation("Rewarded video can not loaded", &skip);
  EXPECT_EQ(text->text, "Rewarded video can not loaded");
  EXPECT_TRUE(Shown());
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(skip.activeSelf());

  skip.SetActive(true);
  dialog->ShowInformation("Not enough cash");
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(skip.activeSelf()) << "a close forgets the object it hid";
  EXPECT_TRUE(other.activeSelf());
}

TEST_F(InfoDialogTest, ClosingEmptiesTheCallersOwnList) {
  auto& group = engine.CreateObject("Shop").AddComponent<PanelGroup>();
  SceneObject& a = Panel("A");
  SceneObject& b = Panel("B");
  group.panels = {Ref<SceneObject>(&a), Ref<SceneObject>(&b)};
  dialog->ShowInformation("Not enough gold", group.panels, group);
  dialog->HideDialoges();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(group.panels.empty());

  // The list stays remembered: what its owner puts in later goes with the next close.
  a.SetActive(true);
  group.panels.emplace_back(&a);
  dialog->ShowInformation("Again");
  dialog->HideDialoges();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(group.panels.empty());
}

TEST_F(InfoDialogTest, AListWhoseOwnerIsGoneCountsAsEmpty) {
  SceneObject& shop = engine.CreateObject("Shop");
  auto& group = shop.AddComponent<PanelGroup>();
  SceneObject& a = Panel("A");
  group.panels = {Ref<SceneObject>(&a)};
  dialog->ShowInformation("Not enough gold", group.panels, group);
  // The list is a member of the component being removed, so the dialog may read it at the close
  // only while its owner still exists. The panel staying up shows that the list was not walked.
  engine.Remove(shop);
  Frames(1);
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(a.activeSelf());
}

TEST_F(InfoDialogTest, ShowAdsAsksForTheFreeCashVideoWhenThereIsAFacade) {
  const std::string shown = "ads: video network shows \"rewardedVideo\"";
  dialog->ShowAds();
  EXPECT_FALSE(Logged(shown));
  engine.CreateObject("Ads").AddComponent<VideoAds>();
  Frames(1);
  ASSERT_TRUE(VideoAdNetwork::Instance().SetReadiness("rewardedVideo", Readiness::Always()));
  dialog->ShowAds();
  EXPECT_TRUE(Logged(shown));
}

}  // namespace
}  // namespace outbreak
