/*
 * Keeps a marker on screen for each living foe: a bar over those in sight, an arrow at the edge
 * toward the rest. Each pass collects the foes, places the bars and then gives arrows to the foes
 * left without one, so the order of the two halves matters. Markers live in two maps keyed by
 * character and are stamped with the frame in which they were last wanted. Sweep removes those
 * with an older stamp, so a foe that dies, changes sides or crosses the edge of view needs no
 * handling of its own.
 */
#include "levelplay/enemy_display_manager.h"

#include <algorithm>

#include "platform/kit/character_bar.h"

namespace outbreak {

// Takes viewport fractions, with y growing upwards, and returns degrees: 0 for the top edge, 90
// for the left, -90 for the right, 180 for the bottom, and the diagonals between them in the
// corners. A point within both limits also gets 0.
float EnemyDisplayManager::ArrowRotation(float x, float y) {
  const bool left = x < kEdgeLow;
  const bool right = x > kEdgeHigh;
  if (y > kEdgeHigh) return left ? 45.0f : right ? -45.0f : 0.0f;
  if (y < kEdgeLow) return left ? 135.0f : right ? -135.0f : 180.0f;
  return left ? 90.0f : right ? -90.0f : 0.0f;
}

Camera* EnemyDisplayManager::FollowCamera() {
  // The camera found last is reused while it is active and enabled; otherwise the tag is searched
  // again, and the result may be null.
  if (Camera* camera = camera_.get(); camera && camera->isActiveAndEnabled()) return camera;
  camera_ = {};
  if (SceneObject* rig = engine().FindWithTag("MainCamera"))
    camera_ = Ref<Camera>(rig->GetComponentInChildren<Camera>());
  return camera_.get();
}

bool EnemyDisplayManager::IsFoe(const Actor& actor, const Actor* player) const {
  // With no player known, each living actor counts as a foe.
  return !player || actor.Side != player->Side;
}

SceneObject* EnemyDisplayManager::MarkerFor(Markers& markers, SceneObject& character,
                                            const RectTransform& prototype, int64_t frame,
                                            bool* created) {
  // Adds an empty entry for a character not seen before, which then fails the test below and is
  // filled in.
  Marker& m = markers[&character];
  *created = false;
  // The key is a bare address, which a new character can take over once the old one is gone.
  // Comparing the stored Ref as well keeps the newcomer from inheriting a marker bound to its
  // predecessor.
  if (m.character.get() != &character || !m.marker) {
    if (m.marker) engine().Remove(*m.marker);
    m.character = Ref<SceneObject>(&character);
    m.marker = Ref<SceneObject>(&engine().Copy(prototype.object(), &object()));
    *created = true;
  }
  // Without this stamp the Sweep at the end of the same pass would remove the marker again.
  m.kept = frame;
  m.marker->SetActive(true);
  return m.marker.get();
}

void EnemyDisplayManager::Sweep(Markers& markers, int64_t frame) {
  for (auto it = markers.begin(); it != markers.end();) {
    if (it->second.kept == frame) {
      ++it;
      continue;
    }
    if (SceneObject* marker = it->second.marker.get()) engine().Remove(*marker);
    // erase returns the next entry, so the loop steps forward by itself only for entries it keeps.
    it = markers.erase(it);
  }
}

void EnemyDisplayManager::PlaceAt(SceneObject& marker, float x, float y, float W, float H) {
  Transform& t = marker.transform;
  // Turns fractions into pixels: x 0.5 on a screen 1920 wide gives 960. The depth stays as it was.
  t.SetPosition(Vec3(x * W, y * H, t.position().z));
  // What the interface is laid out from: anchors at that fraction of this object's rectangle,
  // which spans the screen, so the marker lands there at any window size.
  if (RectTransform* rect = marker.GetComponent<RectTransform>()) {
    rect->anchorMin = rect->anchorMax = Vec2(x, y);
    rect->anchoredPosition = Vec2(0.0f);
  }
}

SceneObject* EnemyDisplayManager::Shown(const Markers& markers, const SceneObject& character) {
  auto it = markers.find(&character);
  // Makes the same check as MarkerFor, so a reused address is not answered with another
  // character's marker.
  if (it == markers.end() || it->second.character.get() != &character) return nullptr;
  return it->second.marker.get();
}

SceneObject* EnemyDisplayManager::BarOf(const SceneObject& character) const {
  return Shown(bars_, character);
}
SceneObject* EnemyDisplayManager::ArrowOf(const SceneObject& character) const {
  return Shown(arrows_, character);
}

void EnemyDisplayManager::OnAfterFrame() {
  Camera* camera = FollowCamera();
  const int64_t frame = engine().time().frame;
  // Without a follow camera there is nothing to place markers on: every marker goes.
  if (!camera) {
    Sweep(bars_, frame);
    Sweep(arrows_, frame);
    return;
  }
  // The player's side is that of the character tagged "Player" when the scene names no actor:
  // the player spawns at run time, and marking its own side would put a foe's bar on it.
  const Actor* player = Player.get();
  if (!player)
    if (SceneObject* p = engine().FindWithTag("Player")) player = p->GetComponent<Actor>();

  Actor::Living(living_);
  // Filled afresh each pass; the pointers are not used beyond it.
  foes_.clear();
  for (Actor* actor : living_)
    if (IsFoe(*actor, player)) foes_.push_back(actor);

  const float W = static_cast<float>(Camera::ScreenWidth());
  const float H = static_cast<float>(Camera::ScreenHeight());
  bool created = false;
  if (const RectTransform* prototype = HealthPrototype.get()) {
    for (Actor* actor : foes_) {
      SceneObject& character = actor->object();
      if (!camera->IsInSight(character, kSightHeight, kSightBorder)) continue;
      const Vec3 v = camera->WorldToViewportPoint(character.transform.position());
      SceneObject* bar = MarkerFor(bars_, character, *prototype, frame, &created);
      // Only a new copy needs its Target set; a kept bar already follows this character.
      if (created)
        if (auto* health = bar->GetComponentInChildren<CharacterBar>(true))
          health->Target = Ref<SceneObject>(&character);
      // Offset.x is a fraction of the screen's height, like Offset.y, and H / W converts it to one
      // of the width. At 1920 by 1080, 0.1 becomes 0.05625 of the width, which is 108 pixels, the
      // same as 0.1 of the height.
      PlaceAt(*bar, v.x + Offset.x * H / W, v.y + Offset.y, W, H);
    }
  }
  // Must come before the arrows: a bar left from the last frame would still be found by BarOf and
  // deny its foe an arrow. If HealthPrototype is not set there are no bars, and foes in sight get
  // arrows too.
  Sweep(bars_, frame);

  if (const RectTransform* prototype = ArrowPrototype.get()) {
    for (Actor* actor : foes_) {
      SceneObject& character = actor->object();
      if (BarOf(character)) continue;
      Vec3 v = camera->WorldToViewportPoint(character.transform.position());
      // Behind the camera the projection comes out mirrored, so both axes are turned back: (0.3,
      // 0.8) becomes (0.7, 0.2).
      if (v.z < 0) {
        v.x = 1 - v.x;
        v.y = 1 - v.y;
      }
      // Uses the values before clamping. A clamped x is never below kEdgeLow or above kEdgeHigh,
      // so the angle would be 0 for every foe.
      const float angle = ArrowRotation(v.x, v.y);
      const float x = std::clamp(v.x, kEdgeLow, kEdgeHigh);
      const float y = std::clamp(v.y, kEdgeLow, kEdgeHigh);
      SceneObject* arrow = MarkerFor(arrows_, character, *prototype, frame, &created);
      PlaceAt(*arrow, x, y, W, H);
      Transform& t = arrow->transform;
      const Vec3 euler = t.eulerAngles();
      // Only the turn in the screen's plane changes; the other two angles stay as the prototype
      // has them.
      t.SetEulerAngles(Vec3(euler.x, euler.y, angle));
    }
  }
  Sweep(arrows_, frame);
}

// Markers are children of this object and go with it.
void EnemyDisplayManager::OnRemove() {
  bars_.clear();
  arrows_.clear();
}

void EnemyDisplayManager::Describe(Reflect<EnemyDisplayManager>& r) {
  r.about("Screen markers for the other side's characters: a health bar over each one in sight, "
          "and an arrow at the screen's edge toward each one out of it");
  r.field("HealthPrototype", &EnemyDisplayManager::HealthPrototype,
          "copied as the health bar over each foe");
  r.field("ArrowPrototype", &EnemyDisplayManager::ArrowPrototype,
          "copied as the arrow over each foe");
  r.field("Player", &EnemyDisplayManager::Player, "the player, whose foes are shown");
  r.field("Offset", &EnemyDisplayManager::Offset, "where the bar and arrow sit above a foe");
}

OUTBREAK_COMPONENT(EnemyDisplayManager)

}  // namespace outbreak
