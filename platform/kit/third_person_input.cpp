/*
 * Holds one character's controls between whoever sets them and whoever reads them. Set checks a
 * named value and stores it as a stick axis, a camera angle or a button state, while the button
 * queries compare stamped frame numbers with the engine's current frame. MoveDirection turns the
 * stick by the camera angle, and one frame rule, shared by all instances, runs from OnFrame.
 */
#include "platform/kit/third_person_input.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace outbreak {

namespace {
// A function-local static is built on first use, so a rule can be set even while other globals are
// still being initialised.
std::function<void(ThirdPersonInput&)>& FrameRule() {
  static std::function<void(ThirdPersonInput&)> rule;
  return rule;
}

// Returning false lets a caller report and leave in one statement; a null error drops the text but
// still fails.
bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

// Names come from scripts; a runaway one must not flood the message.
std::string Quoted(std::string_view name) {
  // A name of 40 characters is quoted whole; one of 41 loses its last and gains dots.
  constexpr size_t kShown = 40;
  if (name.size() <= kShown) return "'" + std::string(name) + "'";
  return "'" + std::string(name.substr(0, kShown)) + "...'";
}
}  // namespace

void ThirdPersonInput::SetFrameRule(std::function<void(ThirdPersonInput&)> rule) {
  FrameRule() = std::move(rule);
}

void ThirdPersonInput::OnFrame() {
  // With no rule set, or an empty one, the frame passes without effect.
  if (auto& rule = FrameRule()) rule(*this);
}

bool ThirdPersonInput::Set(std::string_view name, float value, std::string* error) {
  // This comes before any clamp because std::clamp would let a NaN through; a rejected value
  // leaves every control as it was.
  if (!std::isfinite(value))
    return Fail(error, "input " + Quoted(name) + ": the value is not a number");
  if (name == "Horizontal" || name == "Vertical") {
    (name == "Horizontal" ? Horizontal : Vertical) = std::clamp(value, -1.0f, 1.0f);
    return true;
  }
  if (name == "CameraAngle") {
    // The angle is kept as given, without wrapping: 370 stays 370, which the sine and cosine in
    // MoveDirection treat like 10.
    CameraAngle = value;
    return true;
  }
  if (name == "CameraPitch") {
    CameraPitch = std::clamp(value, -kMaxPitch, kMaxPitch);
    return true;
  }
  auto it = std::find(kButtons.begin(), kButtons.end(), name);
  if (it == kButtons.end()) return Fail(error, "unknown input " + Quoted(name));
  // buttons_ runs parallel to kButtons, so a name's position there is also the index of its state.
  Button& b = buttons_[static_cast<size_t>(it - kButtons.begin())];
  bool held = value != 0;
  // Setting the same state again must not stamp a new frame, or a button held down by repeated
  // calls would count as pressed anew each time.
  if (held == b.held) return true;
  // The held state changes at once, but the edge is stamped for the next frame: a press set in
  // frame 10 is reported by GetButtonDown while the frame counter reads 11. A press and release
  // both set in frame 10 therefore still show both edges in frame 11, though held is already
  // false.
  b.held = held;
  (held ? b.downFrame : b.upFrame) = engine().time().frame + 1;
  return true;
}

// These names must stay in step with the ones Set accepts.
bool ThirdPersonInput::IsInputName(std::string_view name) {
  return name == "Horizontal" || name == "Vertical" || name == "CameraAngle" ||
         name == "CameraPitch" ||
         std::find(kButtons.begin(), kButtons.end(), name) != kButtons.end();
}

const ThirdPersonInput::Button* ThirdPersonInput::FindButton(std::string_view name) const {
  auto it = std::find(kButtons.begin(), kButtons.end(), name);
  return it == kButtons.end() ? nullptr : &buttons_[static_cast<size_t>(it - kButtons.begin())];
}

bool ThirdPersonInput::GetButton(std::string_view button) const {
  const Button* b = FindButton(button);
  return b && b->held;
}

bool ThirdPersonInput::GetButtonDown(std::string_view button) const {
  const Button* b = FindButton(button);
  // Asking does not use the press up, so several readers can see it in the same frame; an unknown
  // name gives false.
  return b && b->downFrame == engine().time().frame;
}

bool ThirdPersonInput::GetButtonUp(std::string_view button) const {
  const Button* b = FindButton(button);
  return b && b->upFrame == engine().time().frame;
}

// At angle 0 forward is +Z and right is +X; at 90 forward is +X and right is -Z. The result is
// level but not normalised: with both axes at 1 its length is about 1.41.
Vec3 ThirdPersonInput::MoveDirection() const {
  float yaw = glm::radians(CameraAngle);
  Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
  Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
  return right * Horizontal + forward * Vertical;
}

// The first active and enabled input on an object tagged "Player" wins; the result is null when
// there is none, so callers must check it.
ThirdPersonInput* ThirdPersonInput::Controlled(const Engine& engine) {
  for (SceneObject* player : engine.FindAllWithTag("Player"))
    for (ThirdPersonInput* input : player->GetComponents<ThirdPersonInput>())
      if (input->isActiveAndEnabled()) return input;
  return nullptr;
}

void ThirdPersonInput::Describe(Reflect<ThirdPersonInput>& r) {
  r.about("The touch controls of one character: the movement stick, the camera's horizontal angle "
          "and the named buttons, set from outside (the window's touch pad, the headless driver) "
          "and read by whatever moves and fights");
  r.field("Horizontal", &ThirdPersonInput::Horizontal, "stick, -1 (left) .. 1 (right)");
  r.field("Vertical", &ThirdPersonInput::Vertical, "stick, -1 (back) .. 1 (forward)");
  r.field("CameraAngle", &ThirdPersonInput::CameraAngle,
          "the camera's horizontal angle, degrees about the up axis");
  r.field("CameraPitch", &ThirdPersonInput::CameraPitch,
          "the camera's vertical angle, degrees, positive looking up");
  r.field("AutoShoot", &ThirdPersonInput::AutoShoot,
          "fire by itself at what the crosshair rests on");
  r.field("AlwaysAim", &ThirdPersonInput::AlwaysAim,
          "whether the character aims all the time, not only while firing");
  r.field("CamraHorizotalPositionPositiveX", &ThirdPersonInput::CamraHorizotalPositionPositiveX,
          "camera angles the game's rules compare against, taken once (isGetPosition)");
  r.field("CamraHorizotalPositionNagitiveX", &ThirdPersonInput::CamraHorizotalPositionNagitiveX,
          "camera angles the game's rules compare against, taken once (isGetPosition)");
  r.field("isGetPosition", &ThirdPersonInput::isGetPosition,
          "camera angles the game's rules compare against, taken once (isGetPosition)");
}

OUTBREAK_COMPONENT(ThirdPersonInput)

}  // namespace outbreak
