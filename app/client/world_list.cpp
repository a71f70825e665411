/*
 * Flattens the scene tree into instance lists for one frame. GatherWorld empties the lists and
 * walks the roots; Walk settles an object's colour and outline, then Colliders and Models turn its
 * shapes into scaled unit primitives or cached hulls. Colour travels down the recursion as an
 * argument, while the outline is a member that Walk restores on its way out. Hull pieces point
 * into `hullShapes`, so its entries must outlive the pieces.
 */
#include "app/client/world_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/client/hull_mesh.h"
#include "app/client/materials.h"
#include "platform/effects/highlighter_controller.h"
#include "platform/engine/engine.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace outbreak {

void WorldList::Clear() {
  for (auto& list : solid) list.clear();
  for (auto& list : seeThrough) list.clear();
  hulls.clear();
  seeThroughHulls.clear();
  outlines.clear();
}

size_t WorldList::Count() const {
  size_t n = 0;
  for (auto& list : solid) n += list.size();
  for (auto& list : seeThrough) n += list.size();
  // Outlines are left out, being second copies of solid instances already counted.
  return n + hulls.size() + seeThroughHulls.size();
}

namespace {

constexpr const char* kTriggerMaterial = "Trigger";
constexpr size_t kMostHullShapes = 256;

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Rotates first, then moves. Callers multiply a scale on the right, so it acts along the shape's
// own axes.
Mat4 Placed(Vec3 position, Quat rotation) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
}

struct Gatherer {
  const MaterialTable& materials;
  WorldList& out;
  Color triggerColor;
  // The outline of the nearest outlined object above, for everything under it; null: none.
  const HighlighterController* outline = nullptr;

  // Only solid instances get an outline. Its alpha is multiplied by the intensity, so 0.8 at
  // intensity 0.5 fades to 0.4.
  void Add(Primitive p, const Mat4& model, Color color, bool seeThrough) {
    auto& lists = seeThrough ? out.seeThrough : out.solid;
    lists[static_cast<size_t>(p)].push_back({model, color});
    if (outline && !seeThrough) {
      Color c = outline->outlineColor();
      c.a *= outline->intensity();
      out.outlines.push_back({p, model, c, outline->width});
    }
  }

  // A capsule of `radius` whose cap centres lie `halfSegment` either side of the origin along
  // `axis` of the frame `at`.
  void AddCapsule(const Mat4& at, int axis, float radius, float halfSegment, Color color,
                  bool seeThrough) {
    // Turn the frame so that its Y runs along the capsule's axis.
    Mat4 along = at;
    // Minus 90 degrees about Z carries Y onto X; plus 90 about X carries it onto Z.
    if (axis == 0)
      along = at * glm::rotate(Mat4(1.0f), glm::radians(-90.0f), Vec3(0, 0, 1));
    else if (axis == 2)
      along = at * glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0));
    const float d = radius * 2;
    // With radius 0.5 and halfSegment 0.5 the cylinder is 1 long and the balls sit at -0.5 and
    // 0.5, 2 from tip to tip. At zero there is no cylinder and both balls sit at the centre.
    if (halfSegment > 0)
      Add(Primitive::Cylinder, glm::scale(along, Vec3(d, halfSegment * 2, d)), color, seeThrough);
    for (float end : {-halfSegment, halfSegment})
      Add(Primitive::Sphere, glm::scale(glm::translate(along, Vec3(0, end, 0)), Vec3(d)), color,
          seeThrough);
  }

  void AddHull(const MeshCollider& mesh, const Mat4& model, Color color, bool seeThrough) {
    // The key is the exact coordinates in order, so objects with identical points share one hull,
    // and the same points in another order make a new entry.
    std::vector<float> key;
    key.reserve(mesh.vertices.size() * 3);
    for (const Vec3& v : mesh.vertices) key.insert(key.end(), {v.x, v.y, v.z});
    auto it = out.hullShapes.find(key);
    if (it == out.hullShapes.end()) {
      // Props change shape seldom; a scene that keeps making new ones starts the cache afresh.
      if (out.hullShapes.size() >= kMostHullShapes) {
        // Pieces gathered so far point at the cached triangles, so they have to go along with the
        // cache or they would dangle.
        out.hullShapes.clear();
        out.hulls.clear();
        out.seeThroughHulls.clear();
      }
      // Map nodes stay where they are as others are added, which keeps the pointers in the pieces
      // valid. A container that moves its values would break them.
      it = out.hullShapes.emplace(std::move(key), HullTriangles(mesh.vertices)).first;
    }
    // An empty hull stays in the cache too, so it is not worked out again.
    if (it->second.empty()) return;
    (seeThrough ? out.seeThroughHulls : out.hulls).push_back({&it->second, model, color});
  }

  void Colliders(const SceneObject& o, Color color) {
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      auto* collider = dynamic_cast<const PhysicsCollider*>(c.get());
      if (!collider) continue;
      const bool trigger = collider->isTrigger;
      const Color shown = trigger ? triggerColor : color;
      const ShapeFrame frame = collider->WorldFrame();
      const Mat4 at = Placed(frame.position, frame.rotation);
      if (auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        Add(Primitive::Box, glm::scale(at, glm::abs(box->size * frame.scale)), shown, trigger);
      } else if (auto* ball = dynamic_cast<const SphereCollider*>(collider)) {
        // The largest scale wins and the ball stays round: scale (1, 3, 2) with radius 0.5 gives a
        // radius of 1.5.
        const float across =
            MaxAbs(MaxAbs(frame.scale.x, frame.scale.y), frame.scale.z) * std::abs(ball->radius);
        Add(Primitive::Sphere, glm::scale(at, Vec3(across * 2)), shown, trigger);
      } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        // The physics world's own reading of the capsule's size.
        const int axis = capsule->direction >= 0 && capsule->direction <= 2 ? capsule->direction : 1;
        const float across = MaxAbs(frame.scale[(axis + 1) % 3], frame.scale[(axis + 2) % 3]);
        const float r = std::abs(capsule->radius) * across;
        const float length = std::abs(capsule->height * frame.scale[axis]);
        // Height 2 and radius 0.5 under scale (1, 2, 1) along Y give a length of 4 and a half
        // segment of 1.5. A capsule shorter than its own diameter clamps to 0 and becomes a ball.
        AddCapsule(at, axis, r, std::max(0.0f, length * 0.5f - r), shown, trigger);
      } else if (auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
        // The scale keeps its sign here: unlike a box, a hull can differ from its mirror image.
        AddHull(*mesh, glm::scale(at, frame.scale), shown, trigger);
      }
    }
  }

  void Models(const SceneObject& o, Color color) {
    for (auto* model : o.GetComponents<Model>()) {
      if (!model->enabled()) continue;
      const Mat4 at = glm::translate(o.transform.localToWorld(), model->center);
      switch (model->shape) {
        case ModelShape::Box:
          Add(Primitive::Box, glm::scale(at, glm::abs(model->size)), color, false);
          break;
        case ModelShape::Sphere:
          Add(Primitive::Sphere, glm::scale(at, Vec3(std::abs(model->size.x))), color, false);
          break;
        case ModelShape::Capsule: {
          // Here size.x is the diameter and size.y the full height, so (1, 2) gives radius 0.5 and
          // half segment 0.5.
          const float r = std::abs(model->size.x) * 0.5f;
          AddCapsule(at, 1, r, std::max(0.0f, std::abs(model->size.y) * 0.5f - r), color, false);
          break;
        }
      }
    }
  }

  // A Renderer colours its object and, until another Renderer says otherwise, its children.
  void Walk(const SceneObject& o, const Color* inherited) {
    if (!o.activeInHierarchy()) return;
    Color color;
    const Renderer* renderer = o.GetComponent<Renderer>();
    if (renderer && renderer->enabled())
      color = materials.Find(renderer->material);
    else if (inherited)
      color = *inherited;
    else
      color = materials.Find({}, o.tag);
    // A live highlighter replaces the one above for this subtree; one that is off or has no width
    // leaves the outer outline in force.
    const HighlighterController* above = outline;
    if (const auto* h = o.GetComponent<HighlighterController>();
        h && h->enabled() && h->outlined() && h->width > 0)
      outline = h;
    Colliders(o, color);
    Models(o, color);
    // A colour found by tag is not handed down: a child with no Renderer above it looks up its own
    // tag.
    const bool passesOn = inherited || (renderer && renderer->enabled());
    for (auto& child : o.children()) Walk(*child, passesOn ? &color : nullptr);
    // Put back so that this object's siblings do not take on its outline.
    outline = above;
  }
};

}  // namespace

void GatherWorld(const Engine& engine, const MaterialTable& materials, WorldList& out) {
  out.Clear();
  Gatherer g{materials, out, materials.Find(kTriggerMaterial)};
  for (auto& root : engine.roots()) g.Walk(*root, nullptr);
}

}  // namespace outbreak
