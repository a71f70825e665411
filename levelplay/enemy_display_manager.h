#pragma once
// Screen markers for the other side's characters: a health bar over each one in sight, and an
// arrow at the screen's edge toward each one out of it. One marker per character at most; a
// marker goes on the first frame its character no longer qualifies. A marker is placed both by its
// world position, in pixels of the camera's screen, and by its RectTransform: its anchors are set
// to its place as fractions of this object's rectangle, which is to span the screen.
#include <unordered_map>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/kit/actor.h"
#include "platform/kit/camera.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

class EnemyDisplayManager : public Component {
 public:
  // The line-of-sight test's arguments: a character this tall, in a picture shrunk by 1 %.
  static constexpr float kSightHeight = 2.0f;
  static constexpr float kSightBorder = -0.01f;
  // Past these fractions of the screen a character counts as off to that side.
  static constexpr float kEdgeLow = 0.05f;
  static constexpr float kEdgeHigh = 0.95f;

  Ref<RectTransform> HealthPrototype;
  Ref<RectTransform> ArrowPrototype;
  Ref<Actor> Player;
  Vec2 Offset{0.0f, 0.1f};

  void OnAfterFrame() override;
  void OnRemove() override;

  // The arrow's turn about the screen axis for a point on the screen (fractions, already
  // clamped or not).
  static float ArrowRotation(float x, float y);

  // The marker shown for a character now, if any.
  SceneObject* BarOf(const SceneObject& character) const;
  SceneObject* ArrowOf(const SceneObject& character) const;

  static void Describe(Reflect<EnemyDisplayManager>& r);

 private:
  struct Marker {
    Ref<SceneObject> character;  // guards against a new character at a removed one's address
    Ref<SceneObject> marker;
    int64_t kept = -1;  // the frame it last qualified
  };
  using Markers = std::unordered_map<const SceneObject*, Marker>;

  Camera* FollowCamera();
  bool IsFoe(const Actor& actor, const Actor* player) const;
  SceneObject* MarkerFor(Markers& markers, SceneObject& character, const RectTransform& prototype,
                         int64_t frame, bool* created);
  void Sweep(Markers& markers, int64_t frame);
  // (x, y): fractions of the screen; W x H: the screen in pixels.
  static void PlaceAt(SceneObject& marker, float x, float y, float W, float H);
  static SceneObject* Shown(const Markers& markers, const SceneObject& character);

  Markers bars_;
  Markers arrows_;
  Ref<Camera> camera_;
  std::vector<Actor*> living_;  // buffers kept from frame to frame
  std::vector<Actor*> foes_;
};

}  // namespace outbreak
