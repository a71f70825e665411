/*
 * Flattens the scene's widget tree into drawing and click lists for one frame. GatherInterface
 * clears the list, sets its scale and walks the roots, laying rectangles out in y-up units and
 * turning them into y-down pixels as each object is emitted. Quads and labels sit in separate
 * arrays, and `order` threads them together with parents ahead of their children. Click targets
 * are recorded during the same walk. GatherCrosshair uses the scale that GatherInterface sets, so
 * it has to run after it.
 */
#include "app/client/ui_list.h"

#include <algorithm>
#include <unordered_set>

#include "app/client/materials.h"
#include "app/client/camera_view.h"
#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace outbreak {

// `scale` is not reset here; GatherInterface sets it right after the call.
void UiList::Clear() {
  quads.clear();
  texts.clear();
  order.clear();
  targets.clear();
  placed.clear();
}

SceneObject* UiList::WidgetAt(float x, float y) const {
  // Later targets lie on top, so the search runs backwards. A null widget ends it too: a picture
  // hides whatever is under it.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (it->rect.Contains(x, y)) return it->widget;
  return nullptr;
}

bool UiList::RectOf(const SceneObject& object, ScreenRect* out) const {
  for (auto& [o, rect] : placed)
    if (o == &object) {
      *out = rect;
      return true;
    }
  return false;
}

namespace {

// A rectangle in layout units, y up, as the anchors work.
struct Area {
  Vec2 min{0.0f};
  Vec2 size{0.0f};
};

// Anchors are fractions of the parent, and sizeDelta is added to the span between them. In a
// 1920x1080 parent at the origin, anchors and pivot of 0.5, sizeDelta (200, 50) and
// anchoredPosition (0, 100) put the pivot at (960, 640) and the lower corner at (860, 615).
Area Place(const RectTransform& rt, const Area& parent) {
  const Vec2 lo = parent.min + rt.anchorMin * parent.size;
  const Vec2 hi = parent.min + rt.anchorMax * parent.size;
  const Vec2 size = glm::max(hi - lo + rt.sizeDelta, Vec2(0.0f));
  const Vec2 pivotAt = lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
  return {pivotAt - size * rt.pivot, size};
}

Color Dimmed(Color c) {
  c.a *= 0.5f;
  return c;
}

struct Gatherer {
  const MaterialTable& looks;
  UiList& out;
  float windowHeight;
  const SceneObject* focused;
  const std::string* editText;
  // Filled when an input field is visited and read when a Text is, so it works for a placeholder
  // that the walk reaches after its field.
  std::unordered_set<const Text*> hiddenPlaceholders;

  ScreenRect Pixels(const Area& a) const {
    const float s = out.scale;
    // Flips y: at scale 1 in a window 1080 high, an area from 615 to 665 starts at pixel row 415.
    return {a.min.x * s, windowHeight - (a.min.y + a.size.y) * s, a.size.x * s, a.size.y * s};
  }

  void Quad(ScreenRect r, Color c) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    // The index is taken before the push, so it is the slot the quad is about to fill.
    out.order.push_back({false, out.quads.size()});
    out.quads.push_back({r, c});
  }

  void Label(ScreenRect r, std::string text, Color c, int size, TextAlignment alignment) {
    if (text.empty() || c.a <= 0) return;
    out.order.push_back({true, out.texts.size()});
    out.texts.push_back({r, std::move(text), c,
                         std::max(1, static_cast<int>(static_cast<float>(size) * out.scale + 0.5f)),
                         alignment});
  }

  void Widgets(const SceneObject& o, const Area& area) {
    const ScreenRect r = Pixels(area);
    out.placed.emplace_back(&o, r);
    const Button* button = o.GetComponent<Button>();
    const Toggle* toggle = o.GetComponent<Toggle>();
    const InputField* input = o.GetComponent<InputField>();
    const bool locked = (button && !button->interactable) || (toggle && !toggle->interactable);
    if (const Image* image = o.GetComponent<Image>(); image && image->enabled()) {
      ScreenRect filled = r;
      filled.w *= image->fillAmount;
      const Color shown = looks.ImageColor(image->sprite, image->color);
      Quad(filled, locked ? Dimmed(shown) : shown);
      // Uses the whole rectangle, not the filled part, so a half-empty bar still stops presses
      // along its full width. A fully transparent picture lets them through.
      if (shown.a > 0) out.targets.push_back({r, nullptr});
    }
    if (const Slider* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
      const float span = slider->maxValue - slider->minValue;
      // An empty or reversed range shows an empty bar and avoids dividing by zero.
      const float part = span > 0 ? (slider->value() - slider->minValue) / span : 0.0f;
      ScreenRect bar = r;
      bar.w *= std::clamp(part, 0.0f, 1.0f);
      Quad(bar, {0.95f, 0.85f, 0.3f, 0.9f});
    }
    if (toggle && toggle->enabled()) {
      // For a row 40 pixels high the box is 24 wide and starts 8 in from the left and the top,
      // which centres it vertically.
      const float side = r.h * 0.6f;
      const ScreenRect box{r.x + r.h * 0.2f, r.y + r.h * 0.2f, side, side};
      Quad(box, {1, 1, 1, locked ? 0.4f : 0.9f});
      if (toggle->isOn())
        Quad({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f},
             {0.15f, 0.6f, 0.2f, 1});
    }
    if (input && input->enabled()) {
      const bool typing = &o == focused && editText;
      std::string shown = typing ? *editText : input->text();
      // An empty field hides its placeholder as soon as it is being typed into, leaving just the
      // caret.
      if (!shown.empty() || typing)
        if (const Text* placeholder = input->placeholder.get()) hiddenPlaceholders.insert(placeholder);
      if (typing) shown += "|";
      ScreenRect inner{r.x + 8 * out.scale, r.y, std::max(0.0f, r.w - 16 * out.scale), r.h};
      Label(inner, shown, {0.1f, 0.1f, 0.1f, 1}, 28, TextAlignment::MiddleLeft);
    }
    if (const Text* text = o.GetComponent<Text>();
        text && text->enabled() && !hiddenPlaceholders.contains(text))
      Label(r, text->text, text->color, text->fontSize, text->alignment);
    const bool reachable = (button && button->enabled() && button->interactable) ||
                           (toggle && toggle->enabled() && toggle->interactable) ||
                           (input && input->enabled());
    // Pushed after the object's own picture target, so the backwards search meets the widget
    // first. The pointer is not owned and is good only while the object lives.
    if (reachable) out.targets.push_back({r, const_cast<SceneObject*>(&o)});
  }

  // `parent`: the rectangle of the nearest object above with one; none outside every canvas.
  void Walk(const SceneObject& o, const Area* parent, const Area& screen) {
    if (!o.activeInHierarchy()) return;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    Area area;
    const Area* mine = nullptr;
    if (rt) {
      area = Place(*rt, parent ? *parent : screen);
      mine = &area;
    } else if (parent) {
      // A widget without a rectangle of its own fills its parent's.
      area = *parent;
      mine = &area;
    }
    // Without a rectangle here or above, nothing is emitted, but the children are still walked and
    // may start a layout of their own against the screen.
    if (mine) Widgets(o, *mine);
    for (auto& child : o.children()) Walk(*child, mine, screen);
  }
};

}  // namespace

void GatherInterface(const Engine& engine, const MaterialTable& looks, int windowWidth,
                     int windowHeight, UiList& out,
                     const SceneObject* focused, const std::string* editText) {
  out.Clear();
  // At least 1, because the scale derived from it is a divisor below.
  const float h = static_cast<float>(std::max(windowHeight, 1));
  out.scale = h / UiList::kReferenceHeight;
  // The height is fixed and the width follows the window's shape: 1280x720 gives scale 2/3 and a
  // screen of 1920x1080 units.
  const Area screen{{0, 0}, {static_cast<float>(windowWidth) / out.scale, UiList::kReferenceHeight}};
  Gatherer g{looks, out, h, focused, editText, {}};
  for (auto& root : engine.roots()) g.Walk(*root, nullptr, screen);
}

void GatherCrosshair(const Engine& engine, int windowWidth, int windowHeight, UiList& out) {
  const Camera* camera = ActiveCamera(engine);
  const ThirdPersonCamera* rig = camera ? camera->object().GetComponent<ThirdPersonCamera>() : nullptr;
  if (!rig || !rig->enabled() || !rig->CrosshairVisible || rig->CrosshairAlpha <= 0 || !rig->Target)
    return;
  const float cx = static_cast<float>(windowWidth) / 2, cy = static_cast<float>(windowHeight) / 2;
  // Lengths follow the interface scale, but the bars stay at least 2 pixels thick in small
  // windows.
  const float arm = 12 * out.scale, thick = std::max(2.0f, 3 * out.scale), gap = 4 * out.scale;
  const Color c{1, 1, 1, std::min(rig->CrosshairAlpha, 1.0f) * 0.9f};
  const UiQuad bars[] = {
      {{cx - gap - arm, cy - thick / 2, arm, thick}, c}, {{cx + gap, cy - thick / 2, arm, thick}, c},
      {{cx - thick / 2, cy - gap - arm, thick, arm}, c}, {{cx - thick / 2, cy + gap, thick, arm}, c}};
  std::vector<UiItem> first;
  for (const UiQuad& q : bars) {
    first.push_back({false, out.quads.size()});
    out.quads.push_back(q);
  }
  // Going first in `order` puts the bars beneath the widgets. The quads themselves were appended,
  // so the indices already stored in `order` stay right.
  out.order.insert(out.order.begin(), first.begin(), first.end());
}

}  // namespace outbreak
