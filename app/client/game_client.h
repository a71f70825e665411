#pragma once
// The window client of one game session: it draws what the engine holds in the engine's drawing
// phase and pushes the player's hands into the session's input queue. It holds no game rule.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/client/camera_view.h"
#include "app/client/character_tracker.h"
#include "app/client/desktop_controls.h"
#include "app/client/map_drawer.h"
#include "app/client/materials.h"
#include "app/client/mesh_library.h"
#include "app/client/mesh_renderer.h"
#include "app/client/scene_light.h"
#include "app/client/shadow_map.h"
#include "app/client/render_target.h"
#include "app/client/sound_output.h"
#include "app/client/stand_view.h"
#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "app/client/ui_renderer.h"
#include "app/client/window.h"
#include "app/client/world_effects.h"
#include "app/client/world_list.h"
#include "app/client/world_renderer.h"
#include "platform/input/key_bindings.h"
#include "platform/session/session_watch.h"

union SDL_Event;

namespace outbreak {

class DevOverlay;
class Engine;
class GameSession;
class SessionRecorder;

class GameClient {
 public:
  // A frame's real time is clamped to this, so that a stall (a breakpoint, a dragged window)
  // does not become one giant step of the game.
  static constexpr float kLongestFrame = 0.1f;

  // `models`: where artists' models lie (assets/models); empty: the generator's alone.
  GameClient(MaterialTable looks, Theme theme, KeyBindings keys, std::filesystem::path models = {});
  // The shipped key map it was made with.
  const KeyBindings& keys() const { return keys_; }
  ~GameClient();
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  // False, with the reason, when no window can be opened (no display, no GL 3.3). With a
  // `placementFile` the window opens as it was left and keeps there what the player changes.
  bool Open(std::string* error, std::optional<std::filesystem::path> placementFile = std::nullopt);
  // Draws every frame of the session's engine from now on, takes its sound and feeds its input.
  void Attach(GameSession& session);
  void Detach();
  // The client of the running launch, or null (headless runs).
  static GameClient* Current();

  // Frames in real time, with the player's hands on the controls, until the window closes.
  void Play();
  // One frame of the player's loop of `seconds`: the device's events in, the frame, the picture.
  // What Play runs each frame; a test that pushes device events into SDL's queue runs these.
  void PlayFrame(float seconds);
  // Shows a run the program plays itself (a replay, the bot) until the window closes or
  // `advance` returns false. Each real frame `advance` is told the real time since the last and
  // the names of the keys pressed ("Space", "Right"), plays the frames due and gives the line to
  // show over the picture; the window draws once a real frame, whatever the speed.
  void Watch(const WatchAdvance& advance);
  // For whoever pushes device events from another thread (the window tests, which must not race
  // a loaded machine's start): the frames the window has drawn and the frames the player's loop
  // has run, since the program started.
  static uint64_t FramesDrawn();
  static uint64_t FramesPlayed();
  // What F9 writes a bug report from: the recorder of the running game (null: none).
  void SetRecorder(const SessionRecorder* recorder) { recorder_ = recorder; }
  // F9: the bug report, written into the state folder; the log and the banner say where.
  void ReportBug();
  // The developer overlay (F3 in the window).
  void ToggleOverlay();

  // Draws the current state and writes it as PNG; false with the reason.
  bool Screenshot(const std::filesystem::path& file, std::string* error);

  // Drawing of one frame without presenting it; what the benchmark and the screenshot use.
  void DrawFrame();
  // Why a scripted run must stop now: the window was closed while a script, not the player,
  // ran the frames. Empty while it may go on.
  std::string Interruption() const;
  // The shake a buzz of the device gives the picture, in real time.
  static constexpr double kShakeSeconds = 0.25;
  const UiList& ui() const { return ui_; }
  // The interface as the last frame laid it out.
  const ScreenLayout& layout() const { return layout_; }
  int drawCalls() const { return drawCalls_; }

 private:
  void PumpEvents(bool playerHands);
  // Whether the event shows the player's hands on the touch screen or on keys, mouse or pad.
  void NoteHands(const SDL_Event& e);
  void OnDraw();
  void UpdateCapture();
  // The window's own requests of the key map (fullscreen, the overlay) and the text entry.
  void FollowInput();
  // The screen settings of the game: screen saver, cursor, quality of the drawing.
  void ApplyScreenSettings();
  // The camera's view, shaken while a buzz lasts.
  CameraView ShakenView(CameraView view) const;
  // A watched run's marks into this frame's world, while the overlay is open.
  void GatherMarks();
  // Real time since the last call, kept for the overlay's graph.
  float MeasureFrame();

  MaterialTable looks_;
  Theme theme_;
  const SpriteTints* tintsBefore_ = nullptr;  // the attached session's own, given back at Detach
  Window window_;
  // Writes how the window is now to the placement file, if it changed since last kept.
  void KeepPlacement();
  std::optional<std::filesystem::path> placementFile_;
  std::optional<WindowPlacement> keptPlacement_;
  double resizedAt_ = -1;  // a resize not yet kept: kept once the size has settled
  WorldRenderer world_;
  MeshRenderer meshRenderer_;
  MeshLibrary meshes_;
  StandView stands_{meshes_, looks_, meshRenderer_};
  MapDrawer maps_{world_, meshRenderer_};
  CharacterTracker characters_;
  SceneLight light_;
  ShadowMap shadows_;
  RenderTarget picture_;
  UiRenderer interface_;
  KeyBindings keys_;
  DesktopControls controls_;
  SoundOutput audio_;
  std::unique_ptr<DevOverlay> overlay_;
  WorldEffects effects_;
  WorldList worldList_;
  ScreenLayout layout_;
  UiList ui_;
  Engine* engine_ = nullptr;
  GameSession* session_ = nullptr;
  size_t hitWatch_ = 0;
  bool playing_ = false;
  bool watching_ = false;  // Watch draws each real frame itself
  const SessionRecorder* recorder_ = nullptr;
  std::vector<GroundMark> marks_;  // a watched run's, drawn while the overlay is open
  // A bug report's line shows this long over the game.
  static constexpr uint64_t kBannerMs = 6000;
  uint64_t bannerUntil_ = 0;
  bool closed_ = false;
  bool captured_ = false;
  bool audioOpen_ = false;
  int drawCalls_ = 0;
  bool touching_ = false;  // the player's last input came from the touch screen
  DrawQuality quality_;
  int samples_ = -1;  // the multisampling in use; changed only when the settings allow the cost
  int keptAwake_ = -1, cursorShown_ = -1;  // what was last told to SDL (-1: nothing yet)
  double shakeStart_ = -1;
  std::vector<float> frameSeconds_;  // real frame times, most recent last
  uint64_t lastFrame_ = 0;
};

}  // namespace outbreak
