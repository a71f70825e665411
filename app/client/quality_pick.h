#pragma once
// The quality level a machine starts at: at the first start on a renderer the window draws a
// crowd of thirty zombies at every level from the highest down and keeps the highest whose frame
// fits 16.7 ms (software GL ends low), in a small file beside the log, named with the renderer so
// that a new graphics card is measured again. The settings panel's choice, once made, wins.
#include <filesystem>
#include <optional>
#include <string>

namespace outbreak {

class GameClient;

inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The level stored for `renderer` in `file`, none when the file is missing, damaged or measured
// another renderer.
std::optional<int> StoredQuality(const std::filesystem::path& file, const std::string& renderer);
// Writes it; false with the reason.
bool StoreQuality(const std::filesystem::path& file, const std::string& renderer, int level,
                  std::string* error);
// Draws the test crowd in the open client at each level and returns the highest that fits the
// budget (the lowest when none does). Leaves the client detached.
int MeasureQuality(GameClient& client);
// The stored level for this client's renderer, else a measured one, which is then stored.
int StartingQuality(GameClient& client, const std::optional<std::filesystem::path>& file);

}  // namespace outbreak
