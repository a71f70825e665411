/*
 * Turns a character's cues into bone matrices, in two calls per frame. Update comes first: it
 * picks the state with ChooseAnimation and moves on the values that last between frames, such as
 * smoothed speed, stride phase, aim, crouch and fall. Pose then asks Compute for joint angles and
 * walks the skeleton from parent to child. Compute works in layers whose order matters: legs,
 * crouch, the arms and trunk of a zombie or a human, then the action on top. Pose changes no state
 * of the animation, so it can be repeated for the same frame.
 */
#include "app/client/character_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

namespace {

constexpr float kStrideWalk = 1.5f;  // metres per full cycle
constexpr float kStrideRun = 2.4f;
constexpr float kAimPerSecond = 8;    // how fast the gun comes up
constexpr float kCrouchPerSecond = 6;  // how fast the knees bend and straighten
constexpr float kCrouchDrop = 0.3f;    // metres the hips come down, crouched
constexpr float kFallSeconds = 0.75f;
constexpr float kLyingHips = 0.14f;   // how high the hips lie off the ground, as a share of rest

// Smoothstep: 0 and 1 map to themselves with no slope there, so a move starts and stops softly;
// 0.25 gives about 0.16.
float Ease(float t) { return t * t * (3 - 2 * t); }

// Rises over the first moments of an action and dies away over its last.
float Envelope(float age, float length) {
  if (age < 0 || age > length) return 0;
  // A swing of 0.45 s reaches full weight at 0.06 s, holds it until 0.30 s and is back at 0 by
  // 0.45 s.
  return std::min({1.0f, age / 0.06f, (length - age) / 0.15f});
}

Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// A blend of two keys across a span of an action: from `a` to `b` while t runs over [t0, t1].
Vec3 Key(float t, float t0, float t1, Vec3 a, Vec3 b) {
  // The clamp holds `a` before the span and `b` after it, which lets keys be chained. The span
  // must not be empty, because its length is the divisor.
  return Mix(a, b, Ease(std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f)));
}

}  // namespace

float ActionSeconds(Action action) {
  switch (action) {
    case Action::Fire: return 0.12f;
    case Action::Swing: return 0.45f;
    case Action::Throw: return 0.6f;
    case Action::Hit: return 0.3f;
    case Action::Strike: return 0.55f;
    // No fixed length: a reload and a death last as long as their cues say, so neither goes
    // through the timed list in ChooseAnimation.
    case Action::Reload:
    case Action::Death:
    case Action::None: return 0;
  }
  return 0;
}

AnimationState ChooseAnimation(const AnimationCues& cues, double now) {
  AnimationState s;
  if (!cues.alive) {
    s.action = Action::Death;
    // With no recorded time of death the age is that of a completed fall, so the body lies flat at
    // once instead of toppling.
    s.actionAge = cues.died >= 0 ? static_cast<float>(now - cues.died) : kFallSeconds;
    return s;
  }
  if (cues.zombie)
    s.move = cues.speed > 3.2f ? Locomotion::Run : cues.speed > 0.25f ? Locomotion::Shamble : Locomotion::Idle;
  else
    s.move = cues.speed > 3.2f ? Locomotion::Run : cues.speed > 0.25f ? Locomotion::Walk : Locomotion::Idle;
  // A shot without aiming also raises the gun and keeps it up for a while: fired at 10.0, it stays
  // raised until 10.6, though the Fire action ends at 10.12.
  s.aim = cues.held == Held::Gun && (cues.aiming || (cues.shot >= 0 && now - cues.shot < 0.6));
  // The latest one-shot still playing; a reload goes on for as long as the gun says.
  double latest = -1;
  const std::pair<Action, double> shots[] = {{Action::Fire, cues.shot},   {Action::Swing, cues.swing},
                                             {Action::Throw, cues.thrown}, {Action::Hit, cues.hit},
                                             {Action::Strike, cues.strike}};
  for (const auto& [action, start] : shots) {
    // Skips events that never happened, have run out or began before the best so far. With a shot
    // at 10.00 and a hit at 10.10, at 10.11 both still play and Hit wins. On equal starts the
    // later entry in the list wins.
    if (start < 0 || now - start > ActionSeconds(action) || start < latest) continue;
    latest = start;
    s.action = action;
    s.actionAge = static_cast<float>(now - start);
  }
  if (cues.reloading && (s.action == Action::None || s.action == Action::Fire)) {
    s.action = Action::Reload;
    // Not the time since the reload began but game time wrapped at ten seconds; it only drives the
    // repeating motion of the left forearm.
    s.actionAge = static_cast<float>(std::fmod(now, 10.0));
  }
  return s;
}

void CharacterAnimation::Update(const AnimationCues& cues, double now, float seconds, float variety) {
  // Read before cues_ is overwritten, because the fall's direction is chosen only on the step from
  // alive to dead.
  const bool wasAlive = cues_.alive;
  cues_ = cues;
  now_ = now;
  variety_ = variety;
  state_ = ChooseAnimation(cues, now);
  seconds = std::clamp(seconds, 0.0f, 0.25f);
  // Exponential smoothing, so the result hardly depends on the frame rate: a step of 0.1 s closes
  // about 63% of the gap to the new speed.
  const float follow = 1 - std::exp(-10 * seconds);
  speed_ += (std::min(cues.speed, 8.0f) - speed_) * follow;
  const float stride = speed_ > 3.2f ? kStrideRun : kStrideWalk;
  const float before = phase_;
  // Speed over stride length gives cycles per second: at 3 m/s with the 1.5 m stride and variety
  // 0.5, two. The phase wraps at a full turn, and both passing pi and wrapping to 0 change the
  // half that the next test compares.
  phase_ = std::fmod(phase_ + 6.2831853f * speed_ * seconds / stride * (0.9f + 0.2f * variety), 6.2831853f);
  // A foot lands as the stride passes each half of its cycle.
  if (static_cast<int>(before / 3.1415927f) != static_cast<int>(phase_ / 3.1415927f)) ++steps_;
  const float aimTarget = state_.aim ? 1.0f : 0.0f;
  // A linear approach that cannot overshoot: at 8 per second the gun takes 0.125 s from lowered to
  // raised.
  aim_ += std::clamp(aimTarget - aim_, -kAimPerSecond * seconds, kAimPerSecond * seconds);
  const float crouchTarget = cues.crouching && cues.alive ? 1.0f : 0.0f;
  crouch_ += std::clamp(crouchTarget - crouch_, -kCrouchPerSecond * seconds,
                        kCrouchPerSecond * seconds);
  if (state_.action == Action::Death) {
    if (wasAlive) fallSide_ = cues.zombie && variety > 0.5f ? -1.0f : 1.0f;
    const float t = std::clamp(state_.actionAge / kFallSeconds, 0.0f, 1.0f);
    // Squaring makes the fall speed up: halfway through its time it is a quarter done. The maximum
    // keeps a dead body from rising again if the age drops.
    fall_ = std::max(fall_, t * t);
  } else {
    fall_ = 0;
  }
}

CharacterAnimation::Angles CharacterAnimation::Compute() const {
  Angles a;
  auto bone = [&a](BoneId b) -> Vec3& { return a.bones[static_cast<size_t>(b)]; };
  const float s = std::sin(phase_), c = std::cos(phase_);
  const float walk = std::clamp(speed_ / 1.5f, 0.0f, 1.0f);
  // Starts at 2.6 m/s and is full at 4.1, so the gait blends across the speed where Locomotion
  // switches to Run.
  const float run = std::clamp((speed_ - 2.6f) / 1.5f, 0.0f, 1.0f);
  // Wrapped before the sines use it, since a float loses fine steps of time as the game clock
  // grows.
  const float t = static_cast<float>(std::fmod(now_, 1000.0));
  const bool zombie = cues_.zombie;
  // Legs: a stride whose reach grows with the pace.
  const float thigh = zombie ? 20 + 30 * run : 28 + 24 * run;
  const float knee = zombie ? 18 + 60 * run : 35 + 45 * run;
  bone(BoneId::ThighL).x = -thigh * s * walk;
  bone(BoneId::ThighR).x = thigh * s * walk;
  // Negative thigh angles point forward, so each knee bends while its own leg swings forward; the
  // maximum with 0 keeps it from bending the wrong way.
  bone(BoneId::ShinL).x = knee * std::max(0.0f, c) * walk;
  bone(BoneId::ShinR).x = knee * std::max(0.0f, -c) * walk;
  a.root.y = -0.025f * std::abs(c) * walk * (1 + run);
  bone(BoneId::Spine).x = 1.5f * std::sin(t * 1.7f) + 12 * run;
  // Crouched: thighs forward, knees folded back under the hips, the back bent over them; the
  // stride goes on on top of it.
  const float down = Ease(crouch_);
  // Added to the stride rather than assigned, so this has to follow the assignments above.
  for (BoneId leg : {BoneId::ThighL, BoneId::ThighR}) bone(leg).x -= 60 * down;
  for (BoneId leg : {BoneId::ShinL, BoneId::ShinR}) bone(leg).x += 100 * down;
  bone(BoneId::Spine).x += 25 * down;
  a.root.y -= kCrouchDrop * down;
  if (zombie) {
    // The shamble: arms reaching for the living, the body lurching from foot to foot.
    const float sway = std::sin(t * 1.3f + variety_ * 6);
    for (BoneId arm : {BoneId::UpperArmL, BoneId::UpperArmR})
      bone(arm) = Vec3(-78 + 6 * std::sin(t * 2.1f + (arm == BoneId::UpperArmL ? 0 : 1.5f)), 0,
                       arm == BoneId::UpperArmL ? 8 : -8);
    bone(BoneId::ForeArmL).x = bone(BoneId::ForeArmR).x = -12;
    bone(BoneId::Chest).x = 16 + 4 * sway;
    bone(BoneId::Head) = Vec3(-14, 0, 10 * sway);
    a.root.x = 0.04f * s * walk;
    bone(BoneId::Hips).z = 6 * s * walk;
  } else {
    const float swing = (22 + 18 * run) * walk;
    // Each arm swings against the leg on its own side. A held gun or blade then replaces the right
    // arm's angles.
    bone(BoneId::UpperArmL) = Vec3(swing * s, 0, -6);
    bone(BoneId::UpperArmR) = Vec3(-swing * s, 0, 6);
    bone(BoneId::ForeArmL).x = bone(BoneId::ForeArmR).x = -12 - 55 * run;
    bone(BoneId::Chest).x = 1.5f * std::sin(t * 1.7f);
    if (cues_.held == Held::Gun) {
      // Carried: the gun hangs forward and down, ready.
      bone(BoneId::UpperArmR) = Vec3(-25 - 10 * run, -10, 4);
      bone(BoneId::ForeArmR) = Vec3(-50, 0, 0);
    } else if (cues_.held == Held::Blade) {
      bone(BoneId::UpperArmR) = Vec3(-15 - swing * s * 0.5f, 0, 10);
      bone(BoneId::ForeArmR) = Vec3(-35, 0, 0);
    }
    // Raised to the shoulder: both hands on the gun, pointing where the camera looks.
    const float up = aim_;
    // Blends from whatever the carrying pose left, so it must come after it; at 0 the arms stay as
    // they are.
    bone(BoneId::UpperArmR) = Mix(bone(BoneId::UpperArmR), Vec3(-84, -16, 0), up);
    bone(BoneId::ForeArmR) = Mix(bone(BoneId::ForeArmR), Vec3(-6, 0, 0), up);
    bone(BoneId::UpperArmL) = Mix(bone(BoneId::UpperArmL), Vec3(-72, 42, 0), up);
    bone(BoneId::ForeArmL) = Mix(bone(BoneId::ForeArmL), Vec3(-38, 0, 0), up);
    bone(BoneId::Chest).y += 8 * up;
  }
  const float age = state_.actionAge;
  const float e = Envelope(age, ActionSeconds(state_.action));
  switch (state_.action) {
    case Action::Fire: {
      // Full at the shot and gone after 0.12 s, without the envelope's rise, so the recoil is felt
      // at once.
      const float kick = 1 - std::clamp(age / ActionSeconds(Action::Fire), 0.0f, 1.0f);
      bone(BoneId::UpperArmR).x -= 9 * kick;
      bone(BoneId::UpperArmL).x -= 6 * kick;
      bone(BoneId::Chest).x -= 3 * kick;
      break;
    }
    case Action::Reload:
      bone(BoneId::UpperArmR) = Vec3(-50, -12, 0);
      bone(BoneId::ForeArmR) = Vec3(-35, 0, 0);
      bone(BoneId::UpperArmL) = Vec3(-45, 35, 0);
      bone(BoneId::ForeArmL) = Vec3(-85 + 20 * std::sin(age * 11), 0, 0);
      break;
    case Action::Swing: {
      const float u = age / ActionSeconds(Action::Swing);
      // Until u reaches 0.4 (0.18 s) the second key just returns this one, so the wind-up runs
      // into the blow without a jump. The envelope then lets the arm back into the pose beneath.
      const Vec3 wound = Key(u, 0, 0.4f, bone(BoneId::UpperArmR), Vec3(-150, 0, 35));
      bone(BoneId::UpperArmR) = Mix(bone(BoneId::UpperArmR), Key(u, 0.4f, 0.8f, wound, Vec3(-25, -30, -25)), e);
      bone(BoneId::Chest).y += (u < 0.4f ? 20 * u / 0.4f : 20 - 45 * std::min(1.0f, (u - 0.4f) / 0.4f)) * e;
      break;
    }
    case Action::Throw: {
      const float u = age / ActionSeconds(Action::Throw);
      const Vec3 back = Key(u, 0, 0.35f, bone(BoneId::UpperArmR), Vec3(40, 0, 25));
      const Vec3 over = Key(u, 0.35f, 0.6f, back, Vec3(-160, 0, 10));
      bone(BoneId::UpperArmR) = Mix(bone(BoneId::UpperArmR), Key(u, 0.6f, 1, over, Vec3(-60, 0, 0)), e);
      bone(BoneId::Chest).y += (u < 0.35f ? 25 : 25 - 50 * std::min(1.0f, (u - 0.35f) / 0.3f)) * e;
      break;
    }
    case Action::Hit:
      bone(BoneId::Chest).x -= 18 * e;
      bone(BoneId::Head).x -= 14 * e;
      bone(BoneId::UpperArmL).z -= 12 * e;
      bone(BoneId::UpperArmR).z += 12 * e;
      break;
    case Action::Strike: {
      const float u = age / ActionSeconds(Action::Strike);
      for (BoneId arm : {BoneId::UpperArmL, BoneId::UpperArmR}) {
        const Vec3 raised = Key(u, 0, 0.4f, bone(arm), Vec3(-145, 0, 0));
        bone(arm) = Mix(bone(arm), Key(u, 0.4f, 0.75f, raised, Vec3(-40, 0, 0)), e);
      }
      bone(BoneId::Chest).x += (u < 0.4f ? -8 : 30) * e;
      break;
    }
    case Action::Death: {
      // The body topples and lies: arms flung out, the legs slack.
      const float f = fall_;
      // The living pose fades out first; the lines below then write the lying pose, weighted by
      // the same share. The other way round they would be faded too.
      for (auto& b : a.bones) b *= 1 - f;
      a.lean = -88 * fallSide_ * f;
      a.root = Vec3(0, -1, 0) * f;  // a share of the hips' height, taken in Pose
      bone(BoneId::UpperArmL) = Vec3(-20 * fallSide_, 0, -75) * f;
      bone(BoneId::UpperArmR) = Vec3(-20 * fallSide_, 0, 80) * f;
      bone(BoneId::ThighL) = Vec3(-12, 0, -8) * f;
      bone(BoneId::ShinR) = Vec3(20, 0, 0) * f;
      bone(BoneId::Head) = Vec3(0, 30 * (variety_ - 0.5f), 0) * f;
      break;
    }
    case Action::None: break;
  }
  return a;
}

void CharacterAnimation::Pose(const MeshData& mesh, std::vector<Mat4>& globals,
                              std::vector<Mat4>& skin) const {
  const Angles a = Compute();
  const size_t n = mesh.bones.size();
  globals.resize(n);
  skin.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Bone& b = mesh.bones[i];
    // The bone's index in the human skeleton; a bone without one keeps its rest rotation and just
    // follows its parent.
    const int h = i < mesh.human.size() ? mesh.human[i] : -1;
    Vec3 at = b.translation;
    Mat4 turn(1.0f);
    if (b.parent < 0) {
      const float hips = b.translation.y;
      // In death root.y is a share, not metres: hips resting at 1 m come down 0.86 m and lie at
      // 0.14 m. Alive, root is a plain offset.
      at += state_.action == Action::Death ? Vec3(0, a.root.y * hips * (1 - kLyingHips), 0) : a.root;
      turn = glm::rotate(Mat4(1.0f), glm::radians(a.lean), Vec3(1, 0, 0));
    }
    if (h >= 0) {
      const Vec3 d = glm::radians(a.bones[static_cast<size_t>(h)]);
      turn = turn * glm::rotate(Mat4(1.0f), d.y, Vec3(0, 1, 0)) *
             glm::rotate(Mat4(1.0f), d.x, Vec3(1, 0, 0)) * glm::rotate(Mat4(1.0f), d.z, Vec3(0, 0, 1));
    }
    const Mat4 local = glm::translate(Mat4(1.0f), at) * glm::mat4_cast(b.rotation) * turn;
    // Reads the parent's finished matrix, so parents must come before their children in
    // mesh.bones.
    globals[i] = b.parent >= 0 ? globals[static_cast<size_t>(b.parent)] * local : local;
    skin[i] = i < mesh.inverseBind.size() ? globals[i] * mesh.inverseBind[i] : globals[i];
  }
}

}  // namespace outbreak
