#include "platform/ui/wheel_dial.h"

#include <algorithm>
#include <cmath>

namespace outbreak {

namespace {
constexpr float kWholeTurn = 360;

// `degrees` brought into 0 up to a whole turn.
float WithinOneTurn(float degrees) {
  const float d = std::fmod(degrees, kWholeTurn);
  return d < 0 ? d + kWholeTurn : d;
}
}  // namespace

int WheelDial::SegmentAt(float degrees) const {
  if (segments.empty()) return -1;
  const float share = kWholeTurn / static_cast<float>(segments.size());
  // Turned clockwise by `degrees`, the wheel brings under the pointer the point that lay that far
  // anticlockwise of it; slice 0 reaches half a share either side of the top.
  const int i = static_cast<int>(WithinOneTurn(share / 2 - degrees) / share);
  return std::min(i, static_cast<int>(segments.size()) - 1);
}

float WheelDial::RestAngle(int segment) const {
  if (segments.empty()) return 0;
  const float share = kWholeTurn / static_cast<float>(segments.size());
  return WithinOneTurn(-static_cast<float>(segment) * share);
}

bool WheelDial::TurnToRestOn(const std::string& name, float from, int turns, float* out) const {
  const float least = from + static_cast<float>(turns) * kWholeTurn;
  bool found = false;
  float best = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].name != name) continue;
    // The slice's rest, a whole number of turns on, at or past the least turn.
    const float rest = RestAngle(static_cast<int>(i));
    const float turn = rest + std::ceil((least - rest) / kWholeTurn) * kWholeTurn;
    if (!found || turn < best) best = turn;
    found = true;
  }
  if (found) *out = best;
  return found;
}

void WheelSegment::Describe(Reflect<WheelSegment>& r) {
  r.field("name", &WheelSegment::name, "what the wheel's owner calls this slice");
  r.field("sprite", &WheelSegment::sprite, "the slice's look: its colour and the icon on it");
  r.field("label", &WheelSegment::label, "the caption written on the slice");
}

void WheelDial::Describe(Reflect<WheelDial>& r) {
  r.about("A round wheel of equal slices under a pointer fixed at the top, turned by its owner; "
          "the window draws it in its rectangle");
  r.field("segments", &WheelDial::segments, "the slices, clockwise from the top");
  r.field("angle", &WheelDial::angle, "how far the wheel is turned, in degrees clockwise");
  r.field("fontSize", &WheelDial::fontSize, "the size of the slices' captions");
}

OUTBREAK_RECORD(WheelSegment)
OUTBREAK_COMPONENT(WheelDial)

}  // namespace outbreak
