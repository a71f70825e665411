#pragma once
// A run the program plays itself (a replay, the bot), shown in the window: each real frame the
// window tells the run how much real time passed and which keys were pressed, and the run plays
// the frames due and says what to show over the picture.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

class GameSession;

// A spot on the ground drawn for whoever looks behind the scenes (F3): the bot's way and target.
struct GroundMark {
  Vec3 at{0.0f};
  Color color;
  float size = 0.3f;  // metres across
};

struct WatchView {
  std::string line;               // shown on top of the picture; empty: none
  std::vector<GroundMark> marks;  // shown while the developer overlay is open
};

// False ends the watch.
using WatchAdvance =
    std::function<bool(float realSeconds, const std::vector<std::string>& keys, WatchView* view)>;
// Shows `game` in a window until it closes or `advance` says stop; false, with the reason, when
// no window can be opened.
using WindowWatcher =
    std::function<bool(GameSession& game, const WatchAdvance& advance, std::string* noWindow)>;

}  // namespace outbreak
