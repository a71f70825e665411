/*
 * Picks a starting quality level by timing real frames of a crowded scene, and remembers the
 * answer for the graphics renderer it was measured on. StartingQuality reads the stored level
 * first and falls back on MeasureQuality, which builds a throwaway session, attaches the client to
 * it and tries levels from the highest down. The fresh result is then stored if a file was given.
 * It needs a current GL context, both to name the renderer and to draw.
 */
#include "app/client/quality_pick.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "app/client/game_client.h"
#include "platform/engine/state_file.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/services/screen_settings.h"
#include "platform/session/game_session.h"

namespace outbreak {

namespace {

constexpr int kCrowd = 30;
// The warm frame is drawn but not counted, so one-time work at a new level, such as first uploads,
// stays out of the median.
constexpr int kWarmFrames = 1, kTimedFrames = 3;
constexpr double kHopeless = 3;  // a first frame this many budgets long ends the level's trial

void BuildCrowd(Engine& engine) {
  SceneObject& floor = engine.CreateObject("Floor");
  floor.tag = "Floor";
  floor.transform.localPosition = Vec3(0, -0.25f, 10);
  // Half a unit thick and centred at -0.25, so its top lies at y 0, where the zombies stand.
  floor.AddComponent<BoxCollider>().size = Vec3(40, 0.5f, 40);
  for (int side = -1; side <= 1; side += 2) {
    SceneObject& wall = engine.CreateObject("Wall");
    wall.transform.localPosition = Vec3(12.0f * static_cast<float>(side), 1.5f, 10);
    wall.AddComponent<BoxCollider>().size = Vec3(0.5f, 3, 40);
    wall.AddComponent<Renderer>().material = "Wall";
  }
  // Five rows of six: zombie 7 is second in the second row, at x -3 and z 6.5.
  for (int i = 0; i < kCrowd; ++i) {
    SceneObject& zombie = engine.CreateObject("Zombie");
    zombie.transform.localPosition =
        Vec3(static_cast<float>(i % 6) * 2.0f - 5.0f, 0, 4.0f + static_cast<float>(i / 6) * 2.5f);
    zombie.transform.localRotation = YawRotation(180);
    zombie.AddComponent<Model>().mesh = "Walker";
    zombie.AddComponent<Renderer>().material = "Zombie";
    zombie.AddComponent<CharacterMotor>().isEnemy = true;
  }
  SceneObject& eye = engine.CreateObject("Eye");
  eye.tag = "MainCamera";
  eye.transform.localPosition = Vec3(1, 1.75f, -3.3f);
  eye.AddComponent<Camera>();
}

// Takes a copy because it sorts. An even count gives the upper of the middle two, and an empty
// list gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

std::optional<int> StoredQuality(const std::filesystem::path& file, const std::string& renderer) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // With exceptions off, broken JSON yields a discarded value, which fails the is_object test
  // below and counts as nothing stored.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("renderer") || !doc.contains("quality") ||
      !doc["renderer"].is_string() || !doc["quality"].is_number_integer() ||
      doc["renderer"].get<std::string>() != renderer)
    return std::nullopt;
  // A whole number outside the known levels is pulled to the nearest one instead of being
  // rejected.
  return std::clamp(doc["quality"].get<int>(), ScreenSettings::kLowestQuality, ScreenSettings::kHighestQuality);
}

bool StoreQuality(const std::filesystem::path& file, const std::string& renderer, int level,
                  std::string* error) {
  return WriteStateFile(file, {{"renderer", renderer}, {"quality", level}}, error);
}

int MeasureQuality(GameClient& client) {
  // The client is attached to this local session, so Detach must come before the function returns
  // and destroys it.
  GameSession session;
  BuildCrowd(session.engine());
  client.Attach(session);
  session.launch().Frames(1);
  int chosen = ScreenSettings::kLowestQuality;
  // The lowest level is never timed: it is the answer when every level above it misses the budget.
  for (int level = ScreenSettings::kHighestQuality; level > ScreenSettings::kLowestQuality; --level) {
    ScreenSettings::SetQualityLevel(level, true);
    std::vector<double> seconds;
    for (int f = 0; f < kWarmFrames + kTimedFrames; ++f) {
      const Uint64 start = SDL_GetPerformanceCounter();
      client.DrawFrame();
      // Waits for the GPU to finish, or the clock would mostly measure how fast commands are
      // queued.
      glFinish();
      const double took = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
      if (f < kWarmFrames) continue;
      seconds.push_back(took);
      // Stopping after one or two samples still fails the level: with two, Median takes the
      // larger, which is the one that was over three budgets.
      if (took > kHopeless * kFrameBudgetSeconds) break;
    }
    if (Median(seconds) <= kFrameBudgetSeconds) {
      chosen = level;
      break;
    }
  }
  client.Detach();
  return chosen;
}

// A stored level counts only if it was measured on the same renderer, so a changed graphics card
// or driver name leads to a new trial. Without a file the trial runs on each call.
int StartingQuality(GameClient& client, const std::optional<std::filesystem::path>& file) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "unknown";
  if (file)
    if (std::optional<int> stored = StoredQuality(*file, renderer)) return *stored;
  const int level = MeasureQuality(client);
  Log::Write("client: " + renderer + " holds 60 frames a second at quality level " + std::to_string(level));
  std::string error;
  // A failed write is only logged; the measured level is still returned.
  if (file && !StoreQuality(*file, renderer, level, &error)) Log::Write("client: " + error);
  return level;
}

}  // namespace outbreak
