/*
 * A small component that gives engine self-tests something of each kind to act on: plain and
 * referenced fields, direct and delayed calls, a timed sequence and widget callbacks. Effects show
 * up either in a field or as a log line, so a scenario can check them from outside. Describe
 * publishes those fields and methods by name.
 */
#include "tests/scenarios/selftest/selftest_panel.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

// Ties each mode name to its number, so the mode field can be read and written as text.
OUTBREAK_ENUM(outbreak::SelfTestMode, {"Idle", 0}, {"Running", 1}, {"Done", 2})

namespace outbreak {

SelfTestPanel* SelfTestPanel::instance = nullptr;

void SelfTestRow::Describe(Reflect<SelfTestRow>& r) {
  r.field("name", &SelfTestRow::name);
  r.field("price", &SelfTestRow::price);
}

void SelfTestPanel::OnCreate() {
  instance = this;
}
// With two panels alive, the later one holds the pointer; removing the earlier must not clear it.
void SelfTestPanel::OnRemove() {
  if (instance == this) instance = nullptr;
}
void SelfTestPanel::OnFrame() {
  ++framesSeen;
}

void SelfTestPanel::Add(int amount) {
  count += amount;
}

// The title is kept even when no label is attached.
void SelfTestPanel::Rename(std::string text) {
  title = text;
  if (label) label->text = text;
}

void SelfTestPanel::ShowMenu(bool show) {
  if (SceneObject* object = menu.get()) object->SetActive(show);
}

// Runs up to the wait, then resumes about a second later, so callers see Running first and Done
// only after time has passed.
Sequence SelfTestPanel::Countdown() {
  mode = SelfTestMode::Running;
  co_await Wait(1.0f);
  mode = SelfTestMode::Done;
  Log::Write("countdown done");
}

// The method is named by a string, so renaming Reset means changing this line and its Describe
// entry together.
void SelfTestPanel::ResetLater() {
  CallLater("Reset", 0.5f);
}

// Clears the count alone; the other fields keep their values.
void SelfTestPanel::Reset() {
  count = 0;
  Log::Write("panel reset");
}

void SelfTestPanel::OnSoundToggled(bool on) {
  soundOn = on;
  Log::Write(on ? "sound on" : "sound off");
}

// Editing stores the name silently, while entering it below only logs.
void SelfTestPanel::OnNameChanged(std::string name) {
  playerName = name;
}
void SelfTestPanel::OnNameEntered(std::string name) {
  Log::Write("name entered: " + name);
}

void SelfTestPanel::ResetClassState() {
  instance = nullptr;
}

// Tests and stored data depend on these strings, so a new field or method stays out of their reach
// until it is listed here.
void SelfTestPanel::Describe(Reflect<SelfTestPanel>& r) {
  r.field("count", &SelfTestPanel::count);
  r.field("speed", &SelfTestPanel::speed);
  r.field("ready", &SelfTestPanel::ready);
  r.field("title", &SelfTestPanel::title);
  r.field("mode", &SelfTestPanel::mode);
  r.field("spawn", &SelfTestPanel::spawn);
  r.field("tint", &SelfTestPanel::tint);
  r.field("scores", &SelfTestPanel::scores);
  r.field("rows", &SelfTestPanel::rows);
  r.field("label", &SelfTestPanel::label);
  r.field("health", &SelfTestPanel::health);
  r.field("menu", &SelfTestPanel::menu);
  r.field("framesSeen", &SelfTestPanel::framesSeen);
  r.field("soundOn", &SelfTestPanel::soundOn);
  r.field("playerName", &SelfTestPanel::playerName);
  r.call("Add", &SelfTestPanel::Add);
  r.call("Rename", &SelfTestPanel::Rename);
  r.call("ShowMenu", &SelfTestPanel::ShowMenu);
  r.call("Countdown", &SelfTestPanel::Countdown);
  r.call("ResetLater", &SelfTestPanel::ResetLater);
  r.call("Reset", &SelfTestPanel::Reset);
  r.call("OnSoundToggled", &SelfTestPanel::OnSoundToggled);
  r.call("OnNameChanged", &SelfTestPanel::OnNameChanged);
  r.call("OnNameEntered", &SelfTestPanel::OnNameEntered);
}

OUTBREAK_RECORD(SelfTestRow)
OUTBREAK_COMPONENT(SelfTestPanel)

}  // namespace outbreak
