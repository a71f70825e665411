#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// One slice of a wheel: what it is called by whoever turns the wheel, its look (a sprite name:
// the slice's colour and its icon) and the caption written on it.
struct WheelSegment {
  std::string name;
  std::string sprite;
  std::string label;

  static void Describe(Reflect<WheelSegment>& r);
};

// A round wheel of equal slices, laid out in its rectangle, under a pointer fixed at the top. It
// only holds its turn; whoever spins it sets `angle`, and the window draws the slices turned by
// it. Standing at 0, the wheel has the middle of slice 0 under the pointer and the others follow
// clockwise.
class WheelDial : public Component {
 public:
  std::vector<WheelSegment> segments;
  float angle = 0;  // degrees clockwise; any size, whole turns included
  int fontSize = 28;  // the captions', in layout units

  // The slice under the pointer with the wheel turned to `degrees`; -1 for a wheel of none.
  int SegmentAt(float degrees) const;
  int SegmentUnderPointer() const { return SegmentAt(angle); }
  // The turn, from 0 up to a whole turn, that rests the middle of slice `segment` under the
  // pointer.
  float RestAngle(int segment) const;
  // The first turn at least `turns` whole turns past `from` that rests a slice called `name`
  // under the pointer; false, leaving *out alone, when no slice is called so.
  bool TurnToRestOn(const std::string& name, float from, int turns, float* out) const;

  static void Describe(Reflect<WheelDial>& r);
};

}  // namespace outbreak
