/*
 * Loads and saves the window's placement as a small JSON object. Reading starts from the defaults
 * and replaces only values that pass their checks, so damage to one setting does not cost the
 * other; writing hands the same three keys to WriteStateFile.
 */
#include "app/client/window_placement.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/state_file.h"

namespace outbreak {

namespace {
bool InRange(const nlohmann::json& value) {
  // Both ends count, so 320 and 16384 pass; 1280.0 or "1280" fails the integer test before get is
  // reached.
  return value.is_number_integer() && value.get<long long>() >= WindowPlacement::kSmallest &&
         value.get<long long>() <= WindowPlacement::kLargest;
}
}  // namespace

std::optional<WindowPlacement> ReadPlacement(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file);
  // With exceptions off, a parse failure gives a discarded value, which is no object, so an empty
  // or broken file takes the branch below.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  WindowPlacement placement;
  if (!doc.is_object()) {
    *error = file.string() + ": not a JSON object; the window opens at " +
             std::to_string(placement.width) + "x" + std::to_string(placement.height);
    return placement;
  }
  if (doc.contains("fullscreen")) {
    if (doc["fullscreen"].is_boolean())
      placement.fullscreen = doc["fullscreen"].get<bool>();
    else
      *error = file.string() + ": \"fullscreen\" is not true or false; the window opens in a window";
  }
  const bool hasSize = doc.contains("width") || doc.contains("height");
  // The sides are taken as a pair: a width of 800 alone leaves 1280x720 and sets the error. The
  // contains tests come first because [] on a const object must not be given a missing key.
  if (hasSize && doc.contains("width") && doc.contains("height") && InRange(doc["width"]) &&
      InRange(doc["height"])) {
    placement.width = doc["width"].get<int>();
    placement.height = doc["height"].get<int>();
  } else if (hasSize) {
    *error = file.string() + ": \"width\" and \"height\" must both be whole numbers from " +
             std::to_string(WindowPlacement::kSmallest) + " to " +
             std::to_string(WindowPlacement::kLargest) + "; the window opens at " +
             std::to_string(placement.width) + "x" + std::to_string(placement.height);
  }
  return placement;
}

bool WritePlacement(const std::filesystem::path& file, const WindowPlacement& placement,
                    std::string* error) {
  return WriteStateFile(
      file, {{"fullscreen", placement.fullscreen}, {"width", placement.width}, {"height", placement.height}},
      error);
}

}  // namespace outbreak
