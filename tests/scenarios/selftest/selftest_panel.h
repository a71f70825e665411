#pragma once
// A component with a field of every kind the driver reads and writes, calls with and without an
// argument, a sequence, a delayed call and a shared instance, for the driver's own scenarios.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "tests/scenarios/selftest/selftest_widgets.h"

namespace outbreak {

enum class SelfTestMode { Idle = 0, Running = 1, Done = 2 };

struct SelfTestRow {
  std::string name;
  int price = 0;
  static void Describe(Reflect<SelfTestRow>& r);
};

class SelfTestPanel : public Component {
 public:
  static SelfTestPanel* instance;

  int count = 0;
  float speed = 1;
  bool ready = false;
  std::string title;
  SelfTestMode mode = SelfTestMode::Idle;
  Vec3 spawn{0, 0, 0};
  Color tint;
  std::vector<int> scores;
  std::vector<SelfTestRow> rows;
  Ref<SelfTestLabel> label;
  Ref<SelfTestImage> health;
  Ref<SceneObject> menu;
  int framesSeen = 0;
  bool soundOn = false;
  std::string playerName;

  void OnCreate() override;
  void OnRemove() override;
  void OnFrame() override;

  void Add(int amount);
  void Rename(std::string text);
  void ShowMenu(bool show);
  // Running for a second of game time, then Done.
  Sequence Countdown();
  // Reset, half a second of game time later.
  void ResetLater();
  void Reset();
  void OnSoundToggled(bool on);
  void OnNameChanged(std::string name);
  void OnNameEntered(std::string name);

  static void ResetClassState();
  static void Describe(Reflect<SelfTestPanel>& r);
};

}  // namespace outbreak
