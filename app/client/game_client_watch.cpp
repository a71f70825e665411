// The window showing a run the program plays itself: a replay, or the bot at work.
#include <SDL2/SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/client/dev_overlay.h"
#include "app/client/game_client.h"
#include "app/program/bug_report.h"
#include "platform/engine/log.h"
#include "platform/services/application.h"

namespace outbreak {

void GameClient::Watch(const WatchAdvance& advance) {
  if (!engine_) return;
  // OnDraw returns at once while this is set, so the frames `advance` plays draw nothing
  // themselves and the loop draws once per round.
  watching_ = true;
  // Restarts the clock: the time before the watch began is not counted in the first step.
  MeasureFrame();
  std::vector<std::string> keys;
  WatchView view;
  while (!closed_ && !Application::quitRequested()) {
    keys.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) closed_ = true;
      // An event the overlay takes is not reported to `advance` as a key; a quit has been noted by
      // then.
      if (overlay_ && overlay_->Handle(e)) continue;
      if (e.type == SDL_KEYDOWN) {
        if (e.key.keysym.sym == SDLK_F3) ToggleOverlay();
        keys.emplace_back(SDL_GetKeyName(e.key.keysym.sym));
      }
    }
    if (closed_) break;
    const float real = std::min(MeasureFrame(), kLongestFrame);
    // Only the marks start empty each round; the banner line stays until `advance` changes it.
    view.marks.clear();
    if (!engine_ || !advance(real, keys, &view)) break;
    if (overlay_) overlay_->SetBanner(view.line);
    marks_ = view.marks;
    DrawFrame();
    window_.Present();
  }
  if (overlay_) overlay_->SetBanner({});
  marks_.clear();
  watching_ = false;
}

void GameClient::GatherMarks() {
  // Runs after GatherWorld in DrawFrame, since it adds to the list gathered for this frame.
  if (marks_.empty() || !overlay_ || !overlay_->open()) return;
  auto& balls = worldList_.seeThrough[static_cast<size_t>(Primitive::Sphere)];
  for (const GroundMark& mark : marks_)
    balls.push_back({glm::scale(glm::translate(Mat4(1.0f), mark.at), Vec3(mark.size)), mark.color});
}

void GameClient::ReportBug() {
  std::string said;
  if (!recorder_) {
    said = "bug report: this run keeps no recording to report";
  } else {
    std::string error;
    const std::filesystem::path folder = WriteBugReport(*recorder_, BugReportsFolder(), &error);
    said = folder.empty() ? "bug report: not written: " + error
                          : "bug report written to " + folder.string();
  }
  Log::Write(said);
  if (overlay_) overlay_->SetBanner(said);
  // PlayFrame takes the banner down once this time has passed, 6000 ms from now.
  bannerUntil_ = SDL_GetTicks64() + kBannerMs;
}

}  // namespace outbreak
