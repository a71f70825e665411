/*
 * Draws developer panels with Dear ImGui, which builds its widgets anew on each drawn frame and
 * reports edits as return values. Events go to Handle, whose answer says whether the overlay took
 * them; Draw opens an ImGui frame, fills it from the running engine and renders it. Tree walks the
 * scene objects and hands their components to Fields, and edits made there are written straight
 * into the live objects. Nothing is drawn while started_ is false.
 */
#include "app/client/dev_overlay.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/client/window.h"
#include "platform/engine/reflect.h"

namespace outbreak {

DevOverlay::DevOverlay(Window& window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the player's folder
  ImGui::StyleColorsDark();
  started_ = ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext()) &&
             ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends go before the context they keep their data in, and the renderer's part frees GL
// objects, so the window's GL context must still exist here.
DevOverlay::~DevOverlay() {
  if (started_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  ImGui::DestroyContext();
}

bool DevOverlay::Handle(const SDL_Event& event) {
  if (!open_ || !started_) return false;
  // ImGui is fed even the events it does not claim, since it needs them to follow the mouse and to
  // decide what it wants to capture.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                     event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
  const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  // F3 always reaches the game's bindings, so the overlay can be closed again.
  if (keys && event.type != SDL_TEXTINPUT && event.key.keysym.sym == SDLK_F3) return false;
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

std::string FrameRateLabel(const std::vector<float>& frameSeconds) {
  if (frameSeconds.empty()) return "-";
  double seconds = 0;
  size_t frames = 0;
  // Walks back from the newest frame until a second is gathered: with ten frames of 0.25 s it
  // stops after four, and the label reads 250.0 ms, 4 fps.
  for (auto it = frameSeconds.rbegin(); it != frameSeconds.rend() && seconds < 1.0; ++it, ++frames)
    seconds += *it;
  char label[48];
  const double last = static_cast<double>(frameSeconds.back()) * 1000.0;
  if (seconds > 0)
    std::snprintf(label, sizeof label, "%.1f ms, %.0f fps", last, static_cast<double>(frames) / seconds);
  else
    std::snprintf(label, sizeof label, "%.1f ms, - fps", last);
  return label;
}

void DevOverlay::Timings(const Engine& engine, const std::vector<float>& frameSeconds) {
  if (!frameSeconds.empty()) {
    std::vector<float> ms(frameSeconds.size());
    for (size_t i = 0; i < ms.size(); ++i) ms[i] = frameSeconds[i] * 1000.0f;
    const std::string now = FrameRateLabel(frameSeconds);
    ImGui::PlotLines("frame", ms.data(), static_cast<int>(ms.size()), 0, now.c_str(), 0.0f, 50.0f,
                     ImVec2(0, 60));
  }
  const FrameTimings& t = engine.timings();
  // The engine's counters add up from the launch on; the graphs show each frame's share.
  if (last_.frames == 0 || t.frames < last_.frames) last_ = t;
  for (size_t p = 0; p < phases_.size(); ++p) {
    auto& history = phases_[p];
    const float ms = static_cast<float>((t.seconds[p] - last_.seconds[p]) * 1000.0);
    // Without a new engine frame since the last draw there is no share to plot; a zero here would
    // read as a very fast frame.
    if (t.frames != last_.frames) history.push_back(ms);
    if (history.size() > kHistory) history.erase(history.begin());
    if (history.empty()) continue;
    const char* name = FrameTimings::Name(static_cast<FramePhase>(p));
    // Five characters are kept of the six-decimal text: 1.234567 becomes 1.234.
    const std::string label = std::to_string(history.back()).substr(0, 5) + " ms";
    ImGui::PlotLines(name, history.data(), static_cast<int>(history.size()), 0, label.c_str(), 0.0f,
                     FLT_MAX, ImVec2(0, 30));
  }
  last_ = t;
}

void DevOverlay::Fields(Component& c) {
  const TypeInfo& type = c.type();
  void* owner = type.ownerOf(&c);
  bool enabled = c.enabled();
  if (ImGui::Checkbox("enabled", &enabled)) c.SetEnabled(enabled);
  // Each widget edits a local copy, and ft.set is called only when the widget reports a change, so
  // untouched fields are not written back.
  for (const FieldInfo& f : type.fields) {
    void* at = f.address(owner);
    const FieldType& ft = *f.type;
    const char* name = f.name.c_str();
    ImGui::PushID(name);
    const Value v = ft.get ? ft.get(at) : Value();
    switch (ft.kind) {
      case FieldKind::Bool: {
        bool b = false;
        v.ToBool(&b);
        if (ImGui::Checkbox(name, &b)) ft.set(at, Value(b));
        break;
      }
      case FieldKind::Int: {
        int i = 0;
        v.ToInt(&i);
        if (ImGui::DragInt(name, &i)) ft.set(at, Value(i));
        break;
      }
      case FieldKind::Float: {
        float x = 0;
        v.ToFloat(&x);
        if (ImGui::DragFloat(name, &x, 0.05f)) ft.set(at, Value(x));
        break;
      }
      case FieldKind::String: {
        // Zero-filled, and at most 511 bytes are copied in, so the text stays terminated.
        char buffer[512] = {};
        if (const std::string* s = v.as<std::string>())
          std::strncpy(buffer, s->c_str(), sizeof buffer - 1);
        // The text is committed on Enter, so the component does not see half-typed values.
        if (ImGui::InputText(name, buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue))
          ft.set(at, Value(std::string(buffer)));
        break;
      }
      case FieldKind::Vec2:
        if (const Vec2* p = v.as<Vec2>()) {
          Vec2 e = *p;
          // DragFloat2 takes a pointer to the first of two floats in a row, so x and y must be
          // adjacent members; the Vec3 and Color cases rely on the same kind of layout.
          if (ImGui::DragFloat2(name, &e.x, 0.05f)) ft.set(at, Value(e));
        }
        break;
      case FieldKind::Vec3:
        if (const Vec3* p = v.as<Vec3>()) {
          Vec3 e = *p;
          if (ImGui::DragFloat3(name, &e.x, 0.05f)) ft.set(at, Value(e));
        }
        break;
      case FieldKind::Color:
        if (const Color* p = v.as<Color>()) {
          Color e = *p;
          if (ImGui::ColorEdit4(name, &e.r)) ft.set(at, Value(e));
        }
        break;
      case FieldKind::Enum: {
        int current = 0;
        v.ToInt(&current);
        // A number without a name in the enum is shown as a question mark and can still be
        // replaced from the list.
        const std::string* shown = ft.enumInfo ? ft.enumInfo->NameOf(current) : nullptr;
        if (ft.enumInfo && ImGui::BeginCombo(name, shown ? shown->c_str() : "?")) {
          for (auto& [valueName, number] : ft.enumInfo->values)
            if (ImGui::Selectable(valueName.c_str(), number == current)) ft.set(at, Value(number));
          ImGui::EndCombo();
        }
        break;
      }
      default:
        // References, lists, records and click lists are shown, not edited here.
        ImGui::Text("%s: %s", name, ft.get ? v.ToString().c_str() : ft.Describe().c_str());
        break;
    }
    ImGui::PopID();
  }
}

void DevOverlay::Tree(SceneObject& o) {
  // The address serves as the ID, so siblings with the same name keep separate open states.
  ImGui::PushID(&o);
  const bool shown = ImGui::TreeNode(o.name.c_str());
  ImGui::SameLine();
  bool active = o.activeSelf();
  if (ImGui::Checkbox("##active", &active)) o.SetActive(active);
  if (shown) {
    ImGui::DragFloat3("position", &o.transform.localPosition.x, 0.05f);
    for (auto& c : o.components()) {
      ImGui::PushID(c.get());
      if (ImGui::TreeNode(c->type().name.c_str())) {
        Fields(*c);
        ImGui::TreePop();
      }
      ImGui::PopID();
    }
    // Reached only for an open node, so folded branches are not walked.
    for (size_t i = 0; i < o.childCount(); ++i) Tree(o.child(i));
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DevOverlay::Banner() {
  // The pivot of 0.5 keeps the window centred across the screen whatever the length of the line.
  ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x * 0.5f, 8), ImGuiCond_Always, ImVec2(0.5f, 0));
  ImGui::SetNextWindowBgAlpha(0.75f);
  const ImGuiWindowFlags still = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##banner", nullptr, still)) ImGui::TextUnformatted(banner_.c_str());
  ImGui::End();
}

void DevOverlay::Draw(Engine& engine, const std::vector<float>& frameSeconds) {
  if (!started_ || (!open_ && banner_.empty())) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (!banner_.empty()) Banner();
  // A frame begun with NewFrame has to be ended by Render, even when the banner is all it holds.
  if (!open_) {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return;
  }
  ImGui::SetNextWindowSize(ImVec2(460, 640), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Outbreak developer")) {
    ImGui::Text("scene %s, frame %lld, time scale %g", engine.sceneName().c_str(),
                static_cast<long long>(engine.time().frame), static_cast<double>(engine.time().timeScale));
    if (ImGui::CollapsingHeader("Timings", ImGuiTreeNodeFlags_DefaultOpen)) Timings(engine, frameSeconds);
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen))
      for (size_t i = 0; i < engine.roots().size(); ++i) Tree(*engine.roots()[i]);
  }
  // End is due even when Begin returns false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace outbreak
