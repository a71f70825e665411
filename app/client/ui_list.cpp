#include "app/client/ui_list.h"

#include <algorithm>
#include <unordered_set>

#include "app/client/camera_view.h"
#include "app/client/icons.h"
#include "app/client/theme.h"
#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace outbreak {

void UiList::Clear() {
  quads.clear();
  texts.clear();
  order.clear();
  targets.clear();
  placed.clear();
}

SceneObject* UiList::WidgetAt(float x, float y) const {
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

Area Place(const RectTransform& rt, const Area& parent) {
  const Vec2 lo = parent.min + rt.anchorMin * parent.size;
  const Vec2 hi = parent.min + rt.anchorMax * parent.size;
  const Vec2 size = glm::max(hi - lo + rt.sizeDelta, Vec2(0.0f));
  const Vec2 pivotAt = lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
  return {pivotAt - size * rt.pivot, size};
}

int IconIndex(const std::string& name) {
  const auto& names = IconAtlas::Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

Color Times(Color c, Color t) {
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

struct Gatherer {
  const Theme& theme;
  UiList& out;
  float windowWidth, windowHeight;
  const UiPointer& pointer;
  const SceneObject* hovered;  // the widget under the pointer, as last laid out
  std::unordered_set<const Text*> hiddenPlaceholders;

  ScreenRect Pixels(const Area& a) const {
    const float s = out.scale;
    return {a.min.x * s, windowHeight - (a.min.y + a.size.y) * s, a.size.x * s, a.size.y * s};
  }

  void Quad(ScreenRect r, Color c, int icon = -1) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    out.order.push_back({false, out.quads.size()});
    out.quads.push_back({r, c, icon});
  }

  void Frame(ScreenRect r, float width, Color c) {
    Quad({r.x - width, r.y - width, r.w + 2 * width, width}, c);
    Quad({r.x - width, r.y + r.h, r.w + 2 * width, width}, c);
    Quad({r.x - width, r.y, width, r.h}, c);
    Quad({r.x + r.w, r.y, width, r.h}, c);
  }

  void Label(ScreenRect r, std::string text, Color c, int size, TextAlignment alignment) {
    if (text.empty() || c.a <= 0) return;
    out.order.push_back({true, out.texts.size()});
    out.texts.push_back({r, std::move(text), c,
                         std::max(1, static_cast<int>(static_cast<float>(size) * out.scale + 0.5f)),
                         alignment});
  }

  WidgetState StateOf(const SceneObject& o, bool pressable, bool locked) const {
    if (locked) return WidgetState::Disabled;
    if (&o == pointer.focused) return WidgetState::Focus;
    if (!pressable || &o != hovered) return WidgetState::Normal;
    return pointer.down ? WidgetState::Pressed : WidgetState::Hover;
  }

  void Picture(const Image& image, const ScreenRect& r, WidgetState state) {
    const SpriteStyle& style = theme.Style(image.sprite);
    if (style.panel == PanelKind::Modal) {
      // Everything behind a dialog is dimmed and out of reach until it closes.
      const ScreenRect screen{0, 0, windowWidth, windowHeight};
      Quad(screen, theme.shadeColor);
      out.targets.push_back({screen, nullptr});
    }
    ScreenRect filled = r;
    filled.w *= image.fillAmount;
    Color shown = theme.InState(Times(image.color, style.fill), state);
    // A panel that replaces the menu hides it wholly, whatever its colour says.
    if (style.panel == PanelKind::Opaque && shown.a > 0) shown.a = 1;
    Quad(filled, shown);
    if (shown.a > 0) out.targets.push_back({r, nullptr});
    if (const int icon = style.icon.empty() ? -1 : IconIndex(style.icon); icon >= 0) {
      const float side = std::min(r.w, r.h) * (1 - 2 * theme.iconInset);
      Quad({r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side},
           theme.InState(Times(image.color, style.iconColor), state == WidgetState::Disabled ? state : WidgetState::Normal),
           icon);
    }
  }

  void Widgets(const SceneObject& o, const Area& area) {
    const ScreenRect r = Pixels(area);
    out.placed.emplace_back(&o, r);
    const Button* button = o.GetComponent<Button>();
    const Toggle* toggle = o.GetComponent<Toggle>();
    const InputField* input = o.GetComponent<InputField>();
    const bool locked = (button && !button->interactable) || (toggle && !toggle->interactable);
    const bool reachable = (button && button->enabled() && button->interactable) ||
                           (toggle && toggle->enabled() && toggle->interactable) ||
                           (input && input->enabled());
    const WidgetState state = StateOf(o, reachable, locked);
    if (const Image* image = o.GetComponent<Image>(); image && image->enabled()) Picture(*image, r, state);
    if (const Slider* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
      const float span = slider->maxValue - slider->minValue;
      const float part = span > 0 ? (slider->value() - slider->minValue) / span : 0.0f;
      Quad(r, theme.sliderTrack);
      ScreenRect bar = r;
      bar.w *= std::clamp(part, 0.0f, 1.0f);
      Quad(bar, theme.sliderFill);
    }
    if (toggle && toggle->enabled()) {
      const float side = r.h * 0.6f;
      const ScreenRect box{r.x + r.h * 0.2f, r.y + r.h * 0.2f, side, side};
      Quad(box, theme.InState(theme.toggleBox, state));
      if (toggle->isOn())
        Quad({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, theme.toggleMark);
    }
    if (input && input->enabled()) {
      const bool typing = &o == pointer.focused && pointer.editText;
      std::string shown = typing ? *pointer.editText : input->text();
      if (!shown.empty() || typing)
        if (const Text* placeholder = input->placeholder.get()) hiddenPlaceholders.insert(placeholder);
      if (typing) {
        shown += "|";
        Frame(r, std::max(1.0f, theme.focusWidth * out.scale), theme.focusColor);
      }
      ScreenRect inner{r.x + 8 * out.scale, r.y, std::max(0.0f, r.w - 16 * out.scale), r.h};
      Label(inner, shown, theme.inputText, theme.inputTextSize, TextAlignment::MiddleLeft);
    }
    if (const Text* text = o.GetComponent<Text>();
        text && text->enabled() && !hiddenPlaceholders.contains(text))
      Label(r, text->text, text->color, text->fontSize, text->alignment);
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
    if (mine) Widgets(o, *mine);
    for (auto& child : o.children()) Walk(*child, mine, screen);
  }
};

}  // namespace

void GatherInterface(const Engine& engine, const Theme& theme, int windowWidth, int windowHeight,
                     UiList& out, const UiPointer& pointer) {
  const SceneObject* hovered = out.WidgetAt(pointer.x, pointer.y);
  out.Clear();
  const float h = static_cast<float>(std::max(windowHeight, 1));
  out.scale = h / UiList::kReferenceHeight;
  const Area screen{{0, 0}, {static_cast<float>(windowWidth) / out.scale, UiList::kReferenceHeight}};
  Gatherer g{theme, out, static_cast<float>(std::max(windowWidth, 1)), h, pointer, hovered, {}};
  std::vector<const SceneObject*> roots;
  for (auto& root : engine.roots()) roots.push_back(root.get());
  auto order = [](const SceneObject* o) {
    const Canvas* canvas = o->GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
  };
  std::stable_sort(roots.begin(), roots.end(),
                   [&](const SceneObject* a, const SceneObject* b) { return order(a) < order(b); });
  for (const SceneObject* root : roots) g.Walk(*root, nullptr, screen);
}

void GatherCrosshair(const Engine& engine, int windowWidth, int windowHeight, UiList& out) {
  const Camera* camera = ActiveCamera(engine);
  const ThirdPersonCamera* rig = camera ? camera->object().GetComponent<ThirdPersonCamera>() : nullptr;
  if (!rig || !rig->enabled() || !rig->CrosshairVisible || rig->CrosshairAlpha <= 0 || !rig->Target)
    return;
  const float cx = static_cast<float>(windowWidth) / 2, cy = static_cast<float>(windowHeight) / 2;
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
  out.order.insert(out.order.begin(), first.begin(), first.end());
}

}  // namespace outbreak
