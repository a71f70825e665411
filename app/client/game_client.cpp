#include "app/client/game_client.h"

#include <atomic>
#include <cmath>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/client/camera_view.h"
#include "app/client/dev_overlay.h"
#include "app/client/font_file.h"
#include "app/client/png_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/kit/camera.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_input.h"
#include "platform/services/application.h"
#include "platform/services/screen_settings.h"
#include "platform/services/vibration.h"
#include "platform/session/game_session.h"

namespace outbreak {

namespace {
GameClient* current = nullptr;
std::atomic<uint64_t> g_framesDrawn{0}, g_framesPlayed{0};
constexpr size_t kFramesKept = 240;
constexpr float kSky[4] = {0.55f, 0.62f, 0.70f, 1};
constexpr float kShakeMetres = 0.06f;
constexpr double kResizeSettleSeconds = 0.5;

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

GameClient::GameClient(MaterialTable looks, Theme theme, KeyBindings keys, std::filesystem::path models)
    : looks_(std::move(looks)),
      theme_(std::move(theme)),
      meshes_(std::move(models)),
      keys_(std::move(keys)) {}

GameClient::~GameClient() {
  Detach();
  if (resizedAt_ >= 0) KeepPlacement();
}

GameClient* GameClient::Current() {
  return current;
}

uint64_t GameClient::FramesDrawn() {
  return g_framesDrawn.load();
}

uint64_t GameClient::FramesPlayed() {
  return g_framesPlayed.load();
}

bool GameClient::Open(std::string* error, std::optional<std::filesystem::path> placementFile) {
  placementFile_ = std::move(placementFile);
  WindowPlacement placement;
  if (placementFile_) {
    std::string damaged;
    if (std::optional<WindowPlacement> kept = ReadPlacement(*placementFile_, &damaged)) placement = *kept;
    if (!damaged.empty()) Log::Write("client: " + damaged);
    else keptPlacement_ = placement;
  }
  if (!window_.Open("Outbreak", placement, error)) return false;
  if (!world_.Init() || !meshRenderer_.Init() || !interface_.Init(WindowFontFile())) {
    *error = "the shaders do not build (the engine log says why)";
    return false;
  }
  overlay_ = std::make_unique<DevOverlay>(window_);
  std::string why;
  audioOpen_ = audio_.Open(&why);
  if (!audioOpen_) Log::Write("client: no sound: " + why);
  return true;
}

void GameClient::Attach(GameSession& session) {
  session_ = &session;
  engine_ = &session.engine();
  current = this;
  // A session without keys of its own (the bot's, a replay's) plays with the window's.
  if (session.input().bindings().bindings.empty()) session.input().SetBindings(keys_);
  tintsBefore_ = session.input().tints();
  session.input().SetTints(&theme_.tints());
  engine_->onDraw = [this] { OnDraw(); };
  hitWatch_ = WatchHits([this](const Hit& hit) {
    effects_.Add(hit, engine_->time().unscaledTime);
    if (const char* sound = WorldEffects::SoundOf(hit); sound && audioOpen_) audio_.PlayAt(sound, hit.Position);
  });
  if (audioOpen_) AudioOutput::Install(&audio_);
  // A desktop has no motor to buzz: the picture shakes instead, and a plugged pad buzzes.
  Vibration::SetHandler([this] {
    shakeStart_ = Seconds();
    controls_.Rumble(static_cast<int>(kShakeSeconds * 1000));
  });
}

void GameClient::Detach() {
  if (!engine_) return;
  engine_->onDraw = nullptr;
  UnwatchHits(hitWatch_);
  Vibration::SetHandler({});
  if (AudioOutput::installed() == &audio_) AudioOutput::Install(nullptr);
  // A session played on after the window (what was not watched) keeps the tints it came with.
  session_->input().SetTints(tintsBefore_);
  engine_ = nullptr;
  session_ = nullptr;
  if (current == this) current = nullptr;
}

void GameClient::UpdateCapture() {
  bool want = playing_ && session_ && !(overlay_ && overlay_->open());
  if (want) {
    // The mouse aims while there is someone to control, the game runs and no cursor is asked for.
    const GameInput& input = session_->input();
    want = !input.cursorFree() && !input.editing() &&
           engine_->time().timeScale > kPausedTimeScale * 10 &&
           ThirdPersonInput::Controlled(*engine_);
  }
  if (want == captured_) return;
  captured_ = want;
  SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
  if (!want) session_->input().ReleaseMouse();
}

void GameClient::FollowInput() {
  GameInput& input = session_->input();
  for (const std::string& request : input.TakeWindowRequests()) {
    if (request == "fullscreen") {
      window_.ToggleFullscreen();
      KeepPlacement();
    }
    if (request == "overlay") ToggleOverlay();
    if (request == "bugreport") ReportBug();
  }
  const bool typing = input.editing() != nullptr;
  if (typing != static_cast<bool>(SDL_IsTextInputActive()))
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void GameClient::ToggleOverlay() {
  if (overlay_) overlay_->Toggle();
}

void GameClient::PumpEvents(bool playerHands) {
  SDL_Event e;
  bool focusHidden = false;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      window_.NoteResized();
      resizedAt_ = Seconds();
    }
    if (overlay_ && overlay_->Handle(e)) continue;
    NoteHands(e);
    // While a script drives the game the player only watches.
    if (!playerHands || !session_) continue;
    controls_.Handle(e, session_->input().queue(), captured_,
                     !session_->input().keys().listening().empty());
    // A free mouse that moves takes over from the keys: the focus they show hides. The game
    // hears only that move, not every one.
    if (e.type == SDL_MOUSEMOTION && !captured_ && !(e.motion.state & SDL_BUTTON_LMASK) &&
        session_->input().focused() && !focusHidden) {
      focusHidden = true;
      session_->input().queue().Push(InputEvent::Pointer(
          InputEvent::Kind::PointerMove,
          {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
    }
  }
  if (playerHands && session_) controls_.ReadPads(session_->input().queue());
  // A dragged edge resizes many times a second; the size is kept once it has rested.
  if (resizedAt_ >= 0 && Seconds() - resizedAt_ > kResizeSettleSeconds) KeepPlacement();
}

void GameClient::KeepPlacement() {
  resizedAt_ = -1;
  if (!placementFile_) return;
  const WindowPlacement now = window_.placement();
  if (keptPlacement_ == now) return;
  std::string error;
  if (!WritePlacement(*placementFile_, now, &error)) return Log::Write("client: " + error);
  keptPlacement_ = now;
}

void GameClient::NoteHands(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      touching_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
      touching_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
      // SDL turns a finger into a mouse as well; only a real mouse counts.
      if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) != SDL_TOUCH_MOUSEID)
        touching_ = false;
      break;
    default:
      break;
  }
}

std::string GameClient::Interruption() const {
  if (closed_ && !playing_) return "the window was closed while the script ran; the run ends here";
  return {};
}

void GameClient::ApplyScreenSettings() {
  // SDL cannot set the system's time-out: any setting but "never" leaves it to the system.
  const int awake = ScreenSettings::keepAwake() ? 1 : 0;
  // The remembered value starts at -1, which differs from both 0 and 1, so SDL is told at the
  // first frame and afterwards only on a change.
  if (awake != keptAwake_) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    keptAwake_ = awake;
  }
  // While the mouse aims the pointer is hidden whatever the setting.
  const int shown = ScreenSettings::cursorVisible() && !captured_ ? 1 : 0;
  if (shown != cursorShown_) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = shown;
  }
  const DrawQuality wanted = QualityFor(ScreenSettings::qualityLevel());
  // Smoother edges rebuild the picture's buffers: only when the settings allow the cost, and at
  // the first frame.
  if (samples_ < 0 || ScreenSettings::expensiveChangesApplied()) samples_ = wanted.samples;
  // Segments and haze follow the settings at once, but the samples stay at the kept count: going
  // from level 5 to 3 with costly changes not allowed gives 12 segments with 4 samples, not 2.
  quality_ = wanted;
  quality_.samples = samples_;
  world_.SetDetail(quality_.around, quality_.rings);
}

CameraView GameClient::ShakenView(CameraView view) const {
  if (shakeStart_ < 0) return view;
  const double age = Seconds() - shakeStart_;
  if (age < 0 || age > kShakeSeconds) return view;
  // Fades evenly to nothing: halfway, at 0.125 s, the swing is at most 0.03 m each way.
  const float fade = 1 - static_cast<float>(age / kShakeSeconds);
  const float t = static_cast<float>(age) * 90;
  const Vec3 offset(std::sin(t) * kShakeMetres * fade, std::cos(t * 1.3f) * kShakeMetres * fade, 0);
  // Multiplied from the left, the offset is in the camera's own axes, so the picture moves
  // sideways and up or down wherever the camera looks.
  view.view = glm::translate(Mat4(1.0f), offset) * view.view;
  return view;
}

void GameClient::DrawFrame() {
  const int w = window_.width(), h = window_.height();
  drawCalls_ = 0;
  // The HUD projects characters onto the screen the player sees.
  Camera::SetScreenSize(w, h);
  ApplyScreenSettings();
  const PixelSize window{w, h};
  const PixelSize drawing = DrawingSize(window, ScreenSettings::resolutionHeight());
  if (!engine_) {
    picture_.Begin(drawing, quality_.samples, window, kSky);
    picture_.End();
    return;
  }
  GatherWorld(*engine_, looks_, worldList_, &meshes_, &characters_);
  GatherMarks();
  const CameraView view = ShakenView(
      ViewFrom(ActiveCamera(*engine_), static_cast<float>(w) / static_cast<float>(std::max(h, 1))));
  const double now = engine_->time().unscaledTime;
  effects_.Fired(worldList_.muzzles, now);
  effects_.Gather(now, view.eye, worldList_);
  if (audioOpen_) {
    const Mat4 toWorld = glm::inverse(view.view);
    audio_.Sync(view.eye, Vec3(toWorld[2]), Vec3(toWorld[1]));
    for (const WorldList::Sound& s : worldList_.sounds) audio_.PlayAt(s.clip, s.at);
  }
  const glm::vec4 flash = effects_.Light(now);
  light_.flashAt = Vec3(flash);
  light_.flash = flash.w;
  meshRenderer_.Prepare(worldList_);
  Mat4 sun(1.0f);
  if (shadows_.Begin(quality_.shadow, view, light_, &sun)) {
    drawCalls_ += world_.DrawDepth(worldList_, sun) + meshRenderer_.DrawDepth(worldList_, sun);
    shadows_.End();
  }
  picture_.Begin(drawing, quality_.samples, window, kSky);
  world_.DrawSky(view, light_);
  // An outline's width is in pixels of the screen, whatever the size of the picture.
  drawCalls_ += world_.Draw(worldList_, view, h, quality_.haze, light_, [&] {
    return meshRenderer_.Draw(worldList_, view, light_, quality_.haze);
  });
  picture_.End();
  // The interface stays at the window's own size: sharp text, and presses land where they show.
  const GameInput* input = session_ ? &session_->input() : nullptr;
  UiPointer pointer{-1, -1, false, input ? input->editing() : nullptr,
                    input ? &input->editText() : nullptr, touching_,
                    input ? input->focused() : nullptr};
  // A captured mouse aims the camera: it points at nothing on the screen.
  if (!captured_) {
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    if (SDL_GetMouseFocus()) {
      pointer.x = static_cast<float>(x);
      pointer.y = static_cast<float>(y);
      pointer.down = (buttons & SDL_BUTTON_LMASK) != 0;
    }
  }
  LayAndGather(*engine_, theme_, w, h, layout_, ui_, pointer);
  GatherCrosshair(*engine_, layout_, ui_);
  drawCalls_ += interface_.Draw(ui_, w, h, [&](const UiItem& item) {
    return item.kind == UiItem::Kind::Map ? maps_.Draw(ui_.maps[item.index], worldList_, h, now)
                                          : stands_.Draw(ui_.stands[item.index], h, engine_->time().time);
  });
  if (overlay_) overlay_->Draw(*engine_, frameSeconds_);
  ++g_framesDrawn;
}

float GameClient::MeasureFrame() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const float seconds = lastFrame_
                            ? static_cast<float>(static_cast<double>(now - lastFrame_) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency()))
                            : 0.0f;
  lastFrame_ = now;
  frameSeconds_.push_back(seconds);
  if (frameSeconds_.size() > kFramesKept) frameSeconds_.erase(frameSeconds_.begin());
  return seconds;
}

void GameClient::OnDraw() {
  if (closed_ || watching_) return;
  if (!playing_) {
    // A script runs the frames; the window only shows them.
    MeasureFrame();
    PumpEvents(false);
  }
  DrawFrame();
  window_.Present();
}

void GameClient::Play() {
  if (!engine_) return;
  playing_ = true;
  MeasureFrame();
  while (!closed_ && !Application::quitRequested())
    PlayFrame(std::min(MeasureFrame(), kLongestFrame));
  playing_ = false;
  UpdateCapture();
}

void GameClient::PlayFrame(float seconds) {
  if (!session_) return;
  const bool wasPlaying = playing_;
  playing_ = true;
  PumpEvents(true);
  if (!closed_) {
    UpdateCapture();
    session_->input().Deliver();
    FollowInput();
    if (bannerUntil_ && SDL_GetTicks64() > bannerUntil_ && overlay_) {
      overlay_->SetBanner({});
      bannerUntil_ = 0;
    }
    session_->Frame(seconds);
    ++g_framesPlayed;
  }
  playing_ = wasPlaying;
}

bool GameClient::Screenshot(const std::filesystem::path& file, std::string* error) {
  // Left unpresented on purpose: the back buffer's content is undefined after a swap, so it is
  // read before one.
  DrawFrame();
  const int w = window_.width(), h = window_.height();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL returns the bottom row first, and WritePng receives the rows in that order.
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return WritePng(file, w, h, pixels, error);
}

}  // namespace outbreak
