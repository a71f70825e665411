/*
 * Walks through the hint buttons with a press counter that starts at the first button.
 * DisableButtons starts the walk, PressFire moves it on, and the press after the last button ends
 * it. FireIndexNumber is separate from the counter and serves only EnableFirButton.
 */
#include "levelplay/test_behave.h"

namespace outbreak {

TestBehave* TestBehave::instence = nullptr;

void TestBehave::OnCreate() {
  instence = this;
}

void TestBehave::OnRemove() {
  if (instence == this) instence = nullptr;
}

void TestBehave::ShowOnly(size_t index) {
  // An index past the end would hide every button.
  for (size_t i = 0; i < buttons.size(); ++i) SetActive(buttons[i], i == index);
}

void TestBehave::DisableButtons() {
  ShowOnly(0);
  counter = 0;
}

void TestBehave::PressFire() {
  const int count = static_cast<int>(buttons.size());
  // With three buttons, presses one and two show buttons 1 and 2, and the third shows all. A
  // fourth only lifts the counter to 4, after which presses return here.
  if (counter > count) return;
  counter += 1;
  if (counter < count) {
    ShowOnly(static_cast<size_t>(counter));
  } else if (counter == count) {
    for (const Ref<SceneObject>& button : buttons) SetActive(button, true);
    // The lists keep their entries, so a walk restarted by DisableButtons comes through here
    // again; each reference is tested before removal.
    for (const auto* list : {&buttonDumy, &animation})
      for (const Ref<SceneObject>& object : *list)
        if (object) engine().Remove(*object);
  }
}

void TestBehave::EnableFirButton() {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (FireIndexNumber >= 0 && static_cast<size_t>(FireIndexNumber) < buttons.size())
    SetActive(buttons[static_cast<size_t>(FireIndexNumber)], true);
}

void TestBehave::Describe(Reflect<TestBehave>& r) {
  r.about("Steps through the fire and grenade hint buttons of the first levels: one button at a "
          "time, then all of them once the hints are done, when the dummies and their animations "
          "go");
  r.field("buttons", &TestBehave::buttons, "the hint buttons, in the order shown");
  r.field("buttonDumy", &TestBehave::buttonDumy, "the stand-ins shown while a button is hidden");
  r.field("animation", &TestBehave::animation, "the hint animations, one per button");
  r.field("FireIndexNumber", &TestBehave::FireIndexNumber, "the hint button shown now");
  r.call("DisableButtons", &TestBehave::DisableButtons);
  r.call("PressFire", &TestBehave::PressFire);
  r.call("EnableFirButton", &TestBehave::EnableFirButton);
}

OUTBREAK_COMPONENT(TestBehave)

}  // namespace outbreak
