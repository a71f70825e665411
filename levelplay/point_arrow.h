#pragma once
// The arrow that points the player to the next checkpoint, with its description text.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class PointArrow : public Component {
 public:
  static PointArrow* instance;
  // How long after the player shows up the arrow starts to follow the checkpoint list.
  static constexpr float kFollowDelay = 1.5f;

  Ref<SceneObject> Player;
  Ref<SceneObject> playerArrow;
  Ref<SceneObject> ArrowCanvas;
  Ref<SceneObject> Destination;
  std::vector<Ref<SceneObject>> CheckPointForArrow;
  std::vector<std::string> arrowtext;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnRemove() override;

  void updateArrowDestination();
  void updatearrowText();
  void OffArrow();
  void spawn();

  // The step of the level the arrow is at.
  int step() const { return i; }

  static void Describe(Reflect<PointArrow>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  // Every frame with a player starts a wait of kFollowDelay that then points the arrow at
  // entry `i`. Each such wait only reads `i` when it ends, so waits started in a row of frames
  // are kept as one run of start times, and a frame points the arrow when a start of some run
  // falls due in it: the same frames as one sequence per frame, in constant room.
  struct Run {
    double first;
    double last;
  };
  Sequence FollowRuns();
  Sequence SpawnBehindFade();
  void Follow();
  // The turner on the player's arrow faces the given checkpoint.
  void AimTurner(const Ref<SceneObject>& target);
  // Entry `i` of a list, the last one past its end; none for an empty list.
  template <class T>
  const T* Entry(const std::vector<T>& list) const;

  int i = 0;
  Run current_{};
  bool running_ = false;  // the player was there in the last frame: `current_` grows
  Run previous_{};        // the run before, while its waits are still falling due
  bool hasPrevious_ = false;
  double checked_ = -1;  // game time of the last look at due waits
};

}  // namespace outbreak
