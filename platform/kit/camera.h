#pragma once
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class SceneObject;

// The lens the scene is seen through: a perspective camera looking along its object's forward
// (+Z), with +X to the right of the picture and +Y up.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees

  // Where a world point falls in the picture: x and y from 0 (left, bottom) to 1 (right, top),
  // z its depth in metres along the view, negative behind the camera. A point behind the camera
  // comes out mirrored through the picture's centre, as a lens would turn it.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // The same in pixels of the screen.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // Whether a character stands where the player can see it: the point `height` / 2 above its feet
  // (the middle of a character that tall) is in front of the camera, inside the picture grown by
  // `border` on every side (a fraction of the picture; negative shrinks it), and no scenery stands
  // between the camera and that point.
  bool IsInSight(const SceneObject& target, float height, float border) const;

  // The screen the picture fills, in pixels. Headless it is 1280 x 720; a window sets its own.
  // Program-wide, not per launch: it belongs to the display.
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  static void Describe(Reflect<Camera>& r);
};

}  // namespace outbreak
