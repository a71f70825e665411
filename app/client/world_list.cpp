#include "app/client/world_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/client/camera_view.h"
#include "app/client/character_tracker.h"
#include "app/client/hull_mesh.h"
#include "app/client/materials.h"
#include "app/client/mesh_library.h"
#include "app/client/surface_textures.h"
#include "app/client/worn_items.h"
#include "platform/effects/highlighter_controller.h"
#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/model_turntable.h"

namespace outbreak {

void WorldList::Clear() {
  for (auto& list : solid) list.clear();
  for (auto& list : seeThrough) list.clear();
  for (auto& list : glowing) list.clear();
  hulls.clear();
  seeThroughHulls.clear();
  outlines.clear();
  meshes.clear();
  bones.clear();
  muzzles.clear();
  sounds.clear();
}

size_t WorldList::Count() const {
  size_t n = 0;
  for (auto& list : solid) n += list.size();
  for (auto& list : seeThrough) n += list.size();
  for (auto& list : glowing) n += list.size();
  return n + hulls.size() + seeThroughHulls.size() + meshes.size();
}

namespace {

constexpr size_t kMostHullShapes = 256;
constexpr float kFadedAlpha = 0.3f;
constexpr float kFadeReach = 0.75f;   // how near the camera's line to the player a body fades
constexpr float kPlayerTooNear = 0.9f;  // the camera this close to the player's axis fades him
constexpr float kInsideReach = 0.45f;   // and this close, inside him, hides him
constexpr float kMarkerLift = 0.03f;  // a marker floats this far over the ground it marks

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Rotates first, then moves. Callers multiply a scale on the right, so it acts along the shape's
// own axes.
Mat4 Placed(Vec3 position, Quat rotation) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
}

struct Gatherer {
  const MaterialTable& materials;
  WorldList& out;
  MeshLibrary* library;
  CharacterTracker* characters;
  double now;
  // The outline of the nearest outlined object above, for everything under it; null: none.
  const HighlighterController* outline = nullptr;
  // The items held in posed hands this frame: where each is drawn, and whether it fired.
  struct Held {
    const SceneObject* item;
    Mat4 at;
    const SceneObject* shooter;  // who fired it this frame; null: nobody
  };
  std::vector<Held> held;
  // The camera's line to the player it follows, for fading what stands in it.
  Vec3 eye{0.0f}, focus{0.0f};
  const SceneObject* followed = nullptr;
  float surface = -1;  // what the colliders being added are made of

  void Add(Primitive p, const Mat4& model, Color color, bool seeThrough) {
    auto& lists = seeThrough ? out.seeThrough : out.solid;
    lists[static_cast<size_t>(p)].push_back({model, color, surface});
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
    std::vector<float> key;
    key.reserve(mesh.vertices.size() * 3);
    for (const Vec3& v : mesh.vertices) key.insert(key.end(), {v.x, v.y, v.z});
    auto it = out.hullShapes.find(key);
    if (it == out.hullShapes.end()) {
      // Props change shape seldom; a scene that keeps making new ones starts the cache afresh.
      if (out.hullShapes.size() >= kMostHullShapes) {
        out.hullShapes.clear();
        out.hulls.clear();
        out.seeThroughHulls.clear();
      }
      it = out.hullShapes.emplace(std::move(key), HullTriangles(mesh.vertices)).first;
    }
    if (it->second.empty()) return;
    (seeThrough ? out.seeThroughHulls : out.hulls).push_back({&it->second, model, color, surface});
  }

  // A trigger only serves the rules; one the material table marks (a checkpoint) shows its
  // marker on the ground it covers.
  void Marker(const SceneObject& o, const PhysicsCollider& trigger) {
    if (!library) return;
    for (auto& c : o.components()) {
      const std::string* name = materials.MarkerFor(c->type().name);
      if (!name) continue;
      const MeshData* mesh = library->Find(*name);
      if (!mesh) return;
      const ShapeFrame frame = trigger.WorldFrame();
      Vec3 across(1.0f), below(0.0f);
      if (auto* box = dynamic_cast<const BoxCollider*>(&trigger)) {
        across = glm::abs(box->size * frame.scale);
        below = Vec3(0, across.y * 0.5f, 0);
      } else if (auto* ball = dynamic_cast<const SphereCollider*>(&trigger)) {
        across = Vec3(std::abs(ball->radius * frame.scale.x) * 2);
        below = Vec3(0, across.y * 0.5f, 0);
      }
      const Vec3 ground = frame.position - frame.rotation * below + Vec3(0, kMarkerLift, 0);
      MeshInstance m;
      m.mesh = mesh;
      m.model = glm::scale(Placed(ground, frame.rotation), Vec3(across.x, 1, across.z));
      // It breathes, so the eye finds it.
      const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(now * 3.0));
      const Color c0 = materials.Find(*name);
      m.colors.fill(Color{c0.r * pulse, c0.g * pulse, c0.b * pulse, 1});
      m.glow = true;
      out.meshes.push_back(m);
      return;
    }
  }

  // A prop's mesh stretched over the box of its collider, in the collider's frame `at`.
  void AddProp(const MeshData& mesh, const Mat4& at, const PropBox& box, Color color) {
    auto bounds = out.propBounds.find(&mesh);
    if (bounds == out.propBounds.end()) bounds = out.propBounds.emplace(&mesh, BoundsOf(mesh)).first;
    MeshInstance m;
    m.mesh = &mesh;
    m.model = at * PropPlacement(bounds->second, box);
    m.colors.fill(materials.Has(mesh.name) ? materials.Find(mesh.name) : color);
    m.glow = mesh.glows;
    out.meshes.push_back(m);
  }

  // The mesh the table names for this prop; null when it is drawn as its colliders.
  const MeshData* PropMesh(const SceneObject& o) const {
    if (!library) return nullptr;
    const std::string* name = materials.PropFor(o.name);
    return name ? library->Find(*name) : nullptr;
  }

  void Colliders(const SceneObject& o, Color color, const MeshData* prop) {
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      auto* collider = dynamic_cast<const PhysicsCollider*>(c.get());
      if (!collider) continue;
      if (collider->isTrigger) {
        Marker(o, *collider);
        continue;
      }
      constexpr bool trigger = false;
      const Color shown = color;
      const ShapeFrame frame = collider->WorldFrame();
      const Mat4 at = Placed(frame.position, frame.rotation);
      if (auto* box = dynamic_cast<const BoxCollider*>(collider); box && prop) {
        AddProp(*prop, at, {Vec3(0.0f), glm::abs(box->size * frame.scale), 0}, color);
      } else if (auto* hull = dynamic_cast<const MeshCollider*>(collider); hull && prop) {
        std::vector<Vec3> points;
        points.reserve(hull->vertices.size());
        for (const Vec3& v : hull->vertices) points.push_back(v * frame.scale);
        AddProp(*prop, at, BoxAroundHull(points), color);
      } else if (auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        Add(Primitive::Box, glm::scale(at, glm::abs(box->size * frame.scale)), shown, trigger);
      } else if (auto* ball = dynamic_cast<const SphereCollider*>(collider)) {
        const float across =
            MaxAbs(MaxAbs(frame.scale.x, frame.scale.y), frame.scale.z) * std::abs(ball->radius);
        Add(Primitive::Sphere, glm::scale(at, Vec3(across * 2)), shown, trigger);
      } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        // The physics world's own reading of the capsule's size.
        const int axis = capsule->direction >= 0 && capsule->direction <= 2 ? capsule->direction : 1;
        const float across = MaxAbs(frame.scale[(axis + 1) % 3], frame.scale[(axis + 2) % 3]);
        const float r = std::abs(capsule->radius) * across;
        const float length = std::abs(capsule->height * frame.scale[axis]);
        AddCapsule(at, axis, r, std::max(0.0f, length * 0.5f - r), shown, trigger);
      } else if (auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
        AddHull(*mesh, glm::scale(at, frame.scale), shown, trigger);
      }
    }
  }

  const Held* HeldOf(const SceneObject& o) const {
    for (const Held& h : held)
      if (h.item == &o) return &h;
    return nullptr;
  }

  // How much of a character shows: faded where it stands between the camera and the player it
  // follows, or is that player with the camera pressed up against him; not at all with the camera
  // inside him.
  float Shown(const SceneObject& o) const {
    if (!followed) return 1;
    const Vec3 feet = o.transform.position();
    if (&o == followed) {
      const float across = glm::length(Vec3(eye.x - feet.x, 0, eye.z - feet.z));
      return across < kInsideReach ? 0 : across < kPlayerTooNear ? kFadedAlpha : 1;
    }
    const Vec3 chest = feet + Vec3(0, 1.1f, 0);
    const Vec3 line = focus - eye;
    const float length2 = glm::dot(line, line);
    if (length2 <= 0) return 1;
    const float t = glm::dot(chest - eye, line) / length2;
    if (t <= 0 || t >= 1) return 1;
    return glm::distance(eye + line * t, chest) < kFadeReach ? kFadedAlpha : 1;
  }

  // The outfit the customization chose: the look of its active character, if it names one.
  Color OutfitTop(const SceneObject& o, const CharacterMotor& motor, Color material) const {
    Color top = material;
    if (!motor.isEnemy)
      if (const SceneObject* looks = o.Find("Outfit/Characters"))
        for (auto& child : looks->children())
          if (child->activeSelf())
            if (const auto* r = child->GetComponent<Renderer>(); r && materials.Has(r->material))
              top = materials.Find(r->material);
    return top;
  }

  // The surface a character stands on, by name ("asphalt"), for the sound of its steps.
  std::string GroundUnder(const SceneObject& o) const {
    RaycastHit ground;
    const bool found = Physics::Raycast(
        o.transform.position() + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.0f, &ground,
        [](const RaycastHit& hit) { return IsScenery(*hit.collider); }, RaySolids::WithoutBodies);
    if (!found) return "asphalt";
    const SceneObject& floor = ground.collider->object();
    const auto* r = floor.GetComponent<Renderer>();
    const int layer = materials.SurfaceOf(r && r->enabled() ? r->material : std::string(), floor.tag);
    return layer >= 0 ? std::string(kSurfaceNames[static_cast<size_t>(layer)]) : "asphalt";
  }

  // What a character's doings sound like: its steps, blows, throws, reloads and, for a zombie,
  // its groans.
  void Listen(const SceneObject& o, const CharacterMotor& motor, CharacterTracker::Tracked& t) {
    const Vec3 at = o.transform.position() + Vec3(0, 1, 0);
    const AnimationCues& c = t.cues;
    if (c.strike == now) out.sounds.push_back({"ZombieStrike", at});
    if (c.swing == now) out.sounds.push_back({"AxeSwing", at});
    if (c.thrown == now) out.sounds.push_back({"ThrowWhoosh", at});
    if (c.reloading && !t.reloadHeard) out.sounds.push_back({"MagazineReload", at});
    t.reloadHeard = c.reloading;
    const int steps = t.animation.steps();
    if (steps != t.steps && c.alive && c.speed > 0.25f)
      out.sounds.push_back({(motor.isEnemy ? "ZombieStep" : "Footstep") + GroundUnder(o), o.transform.position()});
    t.steps = steps;
    if (motor.isEnemy && c.alive) {
      // Now and then, each on a beat of its own.
      const int beat = static_cast<int>((now + 9 * LookVariety(t.serial, 9)) / 7);
      if (beat != t.groans && t.groans >= 0)
        out.sounds.push_back({c.speed > 2.5f ? "ZombieAttackGroan" : "ZombieGroan", at + Vec3(0, 0.6f, 0)});
      t.groans = beat;
    }
  }

  void Character(const SceneObject& o, const Model& model, const MeshData& mesh,
                 const CharacterMotor& motor, Color color) {
    CharacterTracker::Tracked& t = characters->Track(o, motor, now);
    Listen(o, motor, t);
    MeshInstance m;
    m.mesh = &mesh;
    Mat4 at = glm::translate(o.transform.localToWorld(), model.center);
    if (motor.isEnemy) {
      // No two of a horde alike: a little taller or shorter, broader or leaner.
      const float tall = 0.93f + 0.12f * LookVariety(t.serial, 7);
      const float broad = 0.9f + 0.2f * LookVariety(t.serial, 8);
      at = glm::scale(at, Vec3(broad, tall, broad));
    }
    m.model = at;
    const Color top = OutfitTop(o, motor, color);
    m.colors = OutfitColours(motor.isEnemy, top, t.serial);
    m.alpha = Shown(o);
    m.boneBase = static_cast<int>(out.bones.size());
    static thread_local std::vector<Mat4> globals, skin;
    t.animation.Pose(mesh, globals, skin);
    out.bones.insert(out.bones.end(), skin.begin(), skin.end());
    out.meshes.push_back(m);
    // What it has on, on the same bones.
    static thread_local std::vector<WornItem> worn;
    worn.clear();
    GatherWorn(o, materials, *library, top, worn);
    if (!worn.empty()) {
      const int base = static_cast<int>(out.bones.size());
      AppendWornBones(mesh, *worn.front().mesh, globals, out.bones);
      for (const WornItem& item : worn) {
        MeshInstance piece = m;
        piece.mesh = item.mesh;
        piece.colors = item.colors;
        piece.boneBase = base;
        out.meshes.push_back(piece);
      }
    }
    // What the right hand holds is drawn in it, wherever the pose puts the hand.
    const int hand = mesh.FindBone(BoneName(BoneId::HandR));
    if (const SceneObject* item = motor.RightHandItem(); item && hand >= 0)
      held.push_back({item, at * globals[static_cast<size_t>(hand)] * mesh.grip,
                      t.cues.shot == now ? &o : nullptr});
  }

  void Models(const SceneObject& o, const Renderer* own, bool coloured, Color color, bool& meshed) {
    for (auto* model : o.GetComponents<Model>()) {
      if (!model->enabled()) continue;
      if (!model->mesh.empty() && library) {
        if (const MeshData* mesh = library->Find(model->mesh)) {
          meshed = true;
          if (mesh->worn) continue;  // its wearer draws it
          const auto* motor = o.GetComponent<CharacterMotor>();
          if (mesh->skinned() && motor && characters) {
            Character(o, *model, *mesh, *motor, color);
            continue;
          }
          MeshInstance m;
          m.mesh = mesh;
          const Held* hand = HeldOf(o);
          Mat4 at = hand ? hand->at : glm::translate(o.transform.localToWorld(), model->center);
          if (hand && hand->shooter) {
            const Vec3 muzzle(at * glm::vec4(mesh->muzzle, 1));
            out.muzzles.push_back({hand->shooter, muzzle});
            out.sounds.push_back({mesh->name + "Shot", muzzle});
          }
          if (mesh->bobs) {
            const float t = static_cast<float>(now);
            at = glm::rotate(glm::translate(at, Vec3(0, 0.12f + 0.1f * std::sin(t * 3), 0)), t * 1.5f,
                             Vec3(0, 1, 0));
          }
          m.model = at;
          // Its own material's colours part by part; with no material of its own or its parents',
          // a mesh the table has a colour for wears it.
          if (own)
            m.colors = materials.FinishOf(own->material);
          else if (!coloured && materials.Has(mesh->name))
            m.colors = materials.FinishOf(mesh->name);
          else
            m.colors.fill(color);
          m.glow = mesh->bobs || mesh->glows;
          out.meshes.push_back(m);
          continue;
        }
      }
      const Held* hand = HeldOf(o);
      const Mat4 at = hand ? hand->at : glm::translate(o.transform.localToWorld(), model->center);
      switch (model->shape) {
        case ModelShape::Box:
          Add(Primitive::Box, glm::scale(at, glm::abs(model->size)), color, false);
          break;
        case ModelShape::Sphere:
          Add(Primitive::Sphere, glm::scale(at, Vec3(std::abs(model->size.x))), color, false);
          break;
        case ModelShape::Capsule: {
          const float r = std::abs(model->size.x) * 0.5f;
          AddCapsule(at, 1, r, std::max(0.0f, std::abs(model->size.y) * 0.5f - r), color, false);
          break;
        }
      }
    }
  }

  // A Renderer colours its object and, until another Renderer says otherwise, its children. An
  // object drawn as a mesh stands for its children's colliders too.
  void Walk(const SceneObject& o, const Color* inherited, bool underMesh) {
    if (!o.activeInHierarchy()) return;
    // A stand in the interface shows its model in its own rectangle, drawn with the interface.
    if (const auto* stand = o.GetComponent<ModelTurntable>(); stand && stand->InInterface()) return;
    Color color;
    const Renderer* renderer = o.GetComponent<Renderer>();
    if (renderer && renderer->enabled())
      color = materials.Find(renderer->material);
    else if (inherited)
      color = *inherited;
    else
      color = materials.Find({}, o.tag);
    const HighlighterController* above = outline;
    if (const auto* h = o.GetComponent<HighlighterController>();
        h && h->enabled() && h->outlined() && h->width > 0)
      outline = h;
    bool meshed = underMesh;
    const Renderer* own = renderer && renderer->enabled() ? renderer : nullptr;
    Models(o, own, inherited || own, color, meshed);
    if (!meshed) {
      surface = static_cast<float>(
          materials.SurfaceOf(renderer && renderer->enabled() ? renderer->material : std::string(), o.tag));
      Colliders(o, color, PropMesh(o));
      surface = -1;
    }
    const bool passesOn = inherited || (renderer && renderer->enabled());
    for (auto& child : o.children()) Walk(*child, passesOn ? &color : nullptr, meshed);
    outline = above;
  }

  void FindFollowed(const Engine& engine) {
    const Camera* camera = ActiveCamera(engine);
    if (!camera) return;
    const auto* rig = camera->object().GetComponent<ThirdPersonCamera>();
    const CharacterMotor* target = rig && rig->enabled() ? rig->Target.get() : nullptr;
    if (!target) return;
    followed = &target->object();
    eye = camera->object().transform.position();
    focus = followed->transform.position() + Vec3(0, 1.1f, 0);
  }
};

}  // namespace

void GatherWorld(const Engine& engine, const MaterialTable& materials, WorldList& out,
                 MeshLibrary* meshes, CharacterTracker* characters) {
  out.Clear();
  Gatherer g{materials, out, meshes, characters, engine.time().time};
  g.FindFollowed(engine);
  for (auto& root : engine.roots()) g.Walk(*root, nullptr, false);
  if (characters) characters->Sweep();
}

}  // namespace outbreak
