/*
 * Walks two box lists with one shared counter. A pick-up hides the box at the counter without
 * moving it; the drop hides the matching place and then advances. Each pick-up therefore has to
 * come before its drop.
 */
#include "scripting/level18_controller.h"

#include <limits>
#include "scripting/scene_beats.h"

namespace outbreak {

level18Controller* level18Controller::instance = nullptr;

void level18Controller::OnRemove() {
  if (instance == this) instance = nullptr;
}

void level18Controller::PickboxesFunction() {
  SetActive(PickBoxes, static_cast<size_t>(counter_), false);
}

void level18Controller::DropboxesFunction() {
  SetActive(DropBoxes, static_cast<size_t>(counter_), false);
  // With counter_ at 0 the drop hides DropBoxes[0] and the next pick-up uses PickBoxes[1].
  // Stopping at the largest int avoids signed overflow.
  if (counter_ < std::numeric_limits<int>::max()) counter_ += 1;
}

void level18Controller::Describe(Reflect<level18Controller>& r) {
  r.about("Level 17's boxes, hidden one by one as scene events pick them up and drop them");
  r.field("PickBoxes", &level18Controller::PickBoxes,
          "the boxes, hidden one by one as they are picked up");
  r.field("DropBoxes", &level18Controller::DropBoxes,
          "the boxes' drop places, hidden one by one as boxes are dropped");
  r.call("PickboxesFunction", &level18Controller::PickboxesFunction);
  r.call("DropboxesFunction", &level18Controller::DropboxesFunction);
}

OUTBREAK_COMPONENT(level18Controller)

}  // namespace outbreak
