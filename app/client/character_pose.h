#pragma once
// How a character moves on screen, chosen from what the kit says of it: the alive flag, how fast
// it goes over the ground, whether it aims or crouches, and the one-shot events it has been through (a shot,
// a swing, a throw, a trigger of its Animator). The pose is built from procedural clips blended
// by weight, as bone matrices for the GPU.
#include <array>
#include <vector>

#include "app/client/mesh_data.h"

namespace outbreak {

enum class Locomotion { Idle, Walk, Run, Shamble };
enum class Action { None, Fire, Reload, Swing, Throw, Hit, Strike, Death };
enum class Held { Nothing, Gun, Blade };

// What the kit says of a character this frame. The times are game seconds of the latest start of
// each event, negative for never.
struct AnimationCues {
  bool alive = true;
  bool zombie = false;
  float speed = 0;  // metres per second over the ground
  bool aiming = false;
  bool crouching = false;
  bool reloading = false;
  Held held = Held::Nothing;
  double shot = -1, swing = -1, thrown = -1, hit = -1, strike = -1, died = -1;
};

struct AnimationState {
  Locomotion move = Locomotion::Idle;
  Action action = Action::None;
  float actionAge = 0;  // seconds since the action began
  bool aim = false;     // the gun raised to the shoulder
};

// How long each one-shot action plays.
float ActionSeconds(Action action);
// The latest action still playing at `now` wins; death outlasts everything.
AnimationState ChooseAnimation(const AnimationCues& cues, double now);

// One character's animation over time: its walk cycle, and the weights that blend one state
// into the next instead of snapping.
class CharacterAnimation {
 public:
  // Advances to `now` (game seconds; `seconds` since the last call) and writes the skin matrices
  // (bone's animated place times its inverse bind) into `skin`, and each bone's animated place in
  // the mesh's frame into `globals`. `variety` in 0..1 changes the gait a little per character.
  void Update(const AnimationCues& cues, double now, float seconds, float variety);
  void Pose(const MeshData& mesh, std::vector<Mat4>& globals, std::vector<Mat4>& skin) const;
  const AnimationState& state() const { return state_; }
  // Footfalls so far: one each half of the stride cycle.
  int steps() const { return steps_; }

 private:
  struct Angles {
    std::array<Vec3, kHumanBones> bones{};  // degrees about X, Y, Z, on top of the rest pose
    Vec3 root{0.0f};                        // the hips moved from rest
    float lean = 0;                         // the whole body turned about X (falling)
  };
  Angles Compute() const;

  AnimationState state_;
  AnimationCues cues_;
  float phase_ = 0;       // radians of the stride cycle
  int steps_ = 0;
  float speed_ = 0;       // smoothed
  float aim_ = 0;         // 0 lowered .. 1 raised
  float crouch_ = 0;      // 0 standing .. 1 down on bent knees
  float fall_ = 0;        // 0 standing .. 1 lying
  float fallSide_ = 1;    // 1 backwards, -1 forwards
  float variety_ = 0;
  double now_ = 0;
};

}  // namespace outbreak
