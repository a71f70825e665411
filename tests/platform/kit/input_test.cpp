/*
 * Tests a character's input component: values set by name with their limits and errors, which
 * input counts as the controlled one, button edges seen by readers within a frame, and the stick
 * turned by the camera angle. Tests write through Set() or the fields, and let frames pass where
 * edges matter, because a press or release becomes visible at the next frame step and lasts for
 * that one frame.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/kit/third_person_input.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class InputTest : public LaunchFixture {
 protected:
  ThirdPersonInput& Input() {
    SceneObject& o = engine.CreateObject("player");
    o.tag = "Player";
    return o.AddComponent<ThirdPersonInput>();
  }
  // The rule is static and would outlive the test, still holding references to its local
  // variables.
  void TearDown() override { ThirdPersonInput::SetFrameRule(nullptr); }

  ThirdPersonInput& input = Input();
};

TEST_F(InputTest, SetByName) {
  struct Case {
    std::string name;
    float value;
    bool ok;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"Horizontal", 0.5f, true, ""},
      {"Horizontal", 3, true, ""},  // a stick goes no further than 1
      {"Vertical", -2, true, ""},
      {"CameraAngle", 200, true, ""},
      {"CameraPitch", -120, true, ""},  // no further down than 80 degrees
      {"Fire", 1, true, ""},
      {"Shoot", 1, false, "unknown input 'Shoot'"},
      {"Vertical", NAN, false, "input 'Vertical': the value is not a number"},
      {std::string(5000, 'x'), 1, false, "unknown input '" + std::string(40, 'x') + "...'"},
  };
  // The cases run in order on one input, so the values checked afterwards are the last accepted
  // ones: Vertical stays at -1 because the NAN is refused without touching it.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(input.Set(c.name, c.value, &error), c.ok) << c.name.substr(0, 20);
    EXPECT_EQ(error, c.error);
  }
  EXPECT_FLOAT_EQ(input.Horizontal, 1);
  EXPECT_FLOAT_EQ(input.Vertical, -1);
  EXPECT_FLOAT_EQ(input.CameraAngle, 200);
  EXPECT_FLOAT_EQ(input.CameraPitch, -80);
  EXPECT_TRUE(input.GetButton("Fire"));
}

TEST_F(InputTest, OnlyTheEnabledInputOfTheCharacterTaggedPlayerIsControlled) {
  EXPECT_EQ(ThirdPersonInput::Controlled(engine), &input);
  input.object().tag = "Untagged";
  EXPECT_EQ(ThirdPersonInput::Controlled(engine), nullptr);
  input.object().tag = "Player";
  // The tag is put back first, so that being disabled is the sole reason for the null result.
  input.SetEnabled(false);
  EXPECT_EQ(ThirdPersonInput::Controlled(engine), nullptr);
}

// Reads the fire button in its frame step, wherever it stands in the order.
class FireReader : public Component {
 public:
  std::vector<int64_t> downs, ups;
  ThirdPersonInput* input = nullptr;
  void OnFrame() override {
    if (input->GetButtonDown("Fire")) downs.push_back(engine().time().frame);
    if (input->GetButtonUp("Fire")) ups.push_back(engine().time().frame);
  }
};

// Presses fire from inside a frame step, as a widget would.
class FirePresser : public Component {
 public:
  ThirdPersonInput* input = nullptr;
  int64_t atFrame = 0;
  void OnFrame() override {
    if (engine().time().frame == atFrame) input->Set("Fire", 1);
  }
};

TEST_F(InputTest, EveryReaderSeesAPressOrReleaseInExactlyOneFrame) {
  // One reader is created ahead of the presser and one behind it, so a press made in the middle of
  // a frame would reach them in different frames if it took effect at once.
  auto& before = engine.CreateObject("before").AddComponent<FireReader>();
  auto& presser = engine.CreateObject("presser").AddComponent<FirePresser>();
  auto& after = engine.CreateObject("after").AddComponent<FireReader>();
  before.input = after.input = presser.input = &input;
  presser.atFrame = 3;
  Frames(5);  // pressed during frame 3: seen in frame 4
  input.Set("Fire", 0);
  input.Set("Fire", 1);
  input.Set("Fire", 0);  // a tap between two frames: both edges in frame 6
  // Two frames: the edges show in frame 6, and frame 7 proves that they do not repeat. Fire was
  // still held from frame 3, yet its two releases before frame 6 count as one.
  Frames(2);
  for (FireReader* reader : {&before, &after}) {
    EXPECT_EQ(reader->downs, (std::vector<int64_t>{4, 6})) << reader->object().name;
    EXPECT_EQ(reader->ups, (std::vector<int64_t>{6})) << reader->object().name;
  }
  EXPECT_FALSE(input.GetButton("Fire"));
}

TEST_F(InputTest, FrameRuleReadsTheControlsEveryFrame) {
  int releases = 0;
  ThirdPersonInput::SetFrameRule([&](ThirdPersonInput& in) { releases += in.GetButtonUp("Fire"); });
  input.Set("Fire", 1);
  Frames(1);
  input.Set("Fire", 0);
  // The release shows in the first of these frames; the other two would raise the count if the
  // edge lasted or the rule saw it twice.
  Frames(3);
  EXPECT_EQ(releases, 1);
}

TEST_F(InputTest, StickIsTurnedByTheCameraAngle) {
  struct Case {
    float angle, horizontal, vertical;
    Vec3 expected;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, {1, 0, 0}},   {0, 0, 1, {0, 0, 1}},    {90, 0, 1, {1, 0, 0}},
      {90, 1, 0, {0, 0, -1}}, {180, 0, 1, {0, 0, -1}}, {-90, 0.5f, 0, {0, 0, 0.5f}},
  };
  // At 90 degrees, pushing forward (+Z) gives +X and pushing right (+X) gives -Z. A half push
  // gives a vector of length 0.5, so the direction keeps the stick's strength and is not
  // normalised.
  for (const Case& c : cases) {
    input.CameraAngle = c.angle;
    input.Horizontal = c.horizontal;
    input.Vertical = c.vertical;
    Vec3 d = input.MoveDirection();
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(d[i], c.expected[i], 1e-5) << "angle " << c.angle << " axis " << i;
  }
}

}  // namespace
}  // namespace outbreak
