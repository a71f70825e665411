/*
 * Tests handing control between two characters: the switcher tags the controlled one "Player",
 * untags the other and points the HUD at it. Enabling the switcher applies its Active index, and
 * SwitchTo() changes it while enabled, refusing indexes that name nobody. The tests read the
 * result from tags, the HUD and a switch rule, and finally go through a portrait that calls the
 * switcher when pressed.
 */
#include <string>
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/actor_hud.h"
#include "platform/kit/character_selector_base.h"
#include "platform/kit/character_switcher.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class SwitcherTest : public LaunchFixture {
 protected:
  Actor& AddCharacter(const char* name) {
    SceneObject& o = engine.CreateObject(name);
    o.tag = "Player";  // both start tagged: the switcher must sort them out
    return o.AddComponent<Actor>();
  }
  CharacterSwitcher& AddSwitcher() {
    auto& s = engine.CreateObject("rig").AddComponent<CharacterSwitcher>();
    // Disabled while it is being filled in, so that its characters and HUD are in place when a
    // test enables it and the tags are applied.
    s.SetEnabled(false);
    s.Characters = {&player, &companion};
    s.HUD = &hud;
    return s;
  }
  // The rule is static, so without this it would carry over into the next test with references to
  // variables that are gone.
  void TearDown() override { CharacterSwitcher::SetSwitchRule(nullptr); }

  std::vector<std::string> Tags() const { return {player.object().tag, companion.object().tag}; }

  // Declaration order matters: AddSwitcher() takes the addresses of both characters and the HUD,
  // so they must be initialised before `switcher`.
  Actor& player = AddCharacter("player");
  Actor& companion = AddCharacter("companion");
  ActorHUD& hud = engine.CreateObject("hud").AddComponent<ActorHUD>();
  CharacterSwitcher& switcher = AddSwitcher();
};

TEST_F(SwitcherTest, ExactlyTheControlledCharacterIsTaggedPlayer) {
  struct Case {
    std::vector<int> switches;
    std::vector<std::string> tags;
  };
  const std::vector<Case> cases = {
      {{}, {"Player", "Untagged"}},      {{1}, {"Untagged", "Player"}},
      {{1, 0}, {"Player", "Untagged"}},  {{1, 2}, {"Untagged", "Player"}},  // past the end: refused
      {{1, -1}, {"Untagged", "Player"}},  // before the start: refused
  };
  for (const Case& c : cases) {
    // Puts both tags back and enables the switcher anew with Active at 0, so no case inherits the
    // control left by the one before.
    player.object().tag = companion.object().tag = "Player";
    switcher.SetEnabled(false);
    switcher.Active = 0;
    switcher.SetEnabled(true);
    for (int index : c.switches) switcher.SwitchTo(index);
    EXPECT_EQ(Tags(), c.tags) << "after " << c.switches.size() << " switches";
    EXPECT_EQ(hud.Player.get(), switcher.Controlled());
  }
}

TEST_F(SwitcherTest, AMissingCharacterNeverTakesControl) {
  switcher.SetEnabled(true);
  int rebinds = 0;
  // Set after enabling, so that it counts nothing but switches; a refused one must not run it.
  CharacterSwitcher::SetSwitchRule([&](CharacterSwitcher&) { ++rebinds; });
  engine.Remove(companion.object());
  Frames(1);
  EXPECT_FALSE(switcher.SwitchTo(1));
  // Makes index 2 a valid position in the list, so the refusal comes from the empty slot and not
  // from the range check.
  switcher.Characters.push_back({});  // a companion slot never filled
  EXPECT_FALSE(switcher.SwitchTo(2));
  EXPECT_EQ(player.object().tag, "Player");
  EXPECT_EQ(rebinds, 0);
}

TEST_F(SwitcherTest, DisabledSwitcherRefusesAndEnablingAppliesActive) {
  switcher.Active = 1;
  EXPECT_FALSE(switcher.SwitchTo(0));
  // The refused switch left both tags as they were and Active at 1, which is what enabling then
  // applies.
  EXPECT_EQ(Tags(), (std::vector<std::string>{"Player", "Player"}));
  switcher.SetEnabled(true);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"Untagged", "Player"}));

  switcher.SetEnabled(false);
  switcher.Characters[1] = {};
  player.object().tag = "Player";
  switcher.SetEnabled(true);
  EXPECT_EQ(player.object().tag, "Player") << "an Active that names nobody must not untag the rest";
}

TEST_F(SwitcherTest, SwitchRuleSeesTheNewCharacterInPlace) {
  switcher.SetEnabled(true);
  std::vector<std::string> seen;
  CharacterSwitcher::SetSwitchRule([&](CharacterSwitcher& s) {
    seen.push_back(s.Controlled()->object().name + ":" + s.Controlled()->object().tag.str() + ":" +
                   hud.Player->object().name);
  });
  switcher.SwitchTo(1);
  switcher.SwitchTo(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"companion:Player:companion", "player:Player:player"}));
}

class TestPortrait : public CharacterSelectorBase {
 public:
  std::vector<int> selectedWhileActive;
  static void Describe(Reflect<TestPortrait>& r) { r.base<CharacterSelectorBase>(); }

 protected:
  // Notes who is in control at the moment the portrait's rule runs. Getting 1 on the first press
  // shows that the switch comes before the rule.
  void OnSelected() override { selectedWhileActive.push_back(Switcher->Active); }
};
OUTBREAK_COMPONENT(TestPortrait)

TEST_F(SwitcherTest, PortraitSwitchesThenRunsItsRuleAndOpensTheDialogOnlyWhenAlreadyControlled) {
  switcher.SetEnabled(true);
  SceneObject& dialog = engine.CreateObject("dialog");
  dialog.SetActive(false);
  auto& portrait = engine.CreateObject("companionPortrait").AddComponent<TestPortrait>();
  portrait.Index = 1;
  portrait.Switcher = &switcher;
  portrait.Dialog = &dialog;

  portrait.Press();
  EXPECT_EQ(companion.object().tag, "Player");
  EXPECT_FALSE(dialog.activeSelf()) << "the first press only switches";
  // The companion is already controlled now, so this press opens the dialog; the rule runs again,
  // giving the second 1 in the list.
  portrait.Press();
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_EQ(portrait.selectedWhileActive, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace outbreak
