#include "app/client/ui_list.h"

#include <algorithm>
#include <unordered_set>

#include "app/client/camera_view.h"
#include "app/client/materials.h"
#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace outbreak {

void UiList::Clear() {
  quads.clear();
  texts.clear();
  order.clear();
}

namespace {

Color Dimmed(Color c) {
  c.a *= 0.5f;
  return c;
}

struct Gatherer {
  const ScreenLayout& layout;
  const MaterialTable& looks;
  UiList& out;
  const SceneObject* focused;
  const std::string* editText;
  std::unordered_set<const Text*> hiddenPlaceholders;

  void Quad(ScreenRect r, Color c) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    out.order.push_back({false, out.quads.size()});
    out.quads.push_back({r, c});
  }

  void Label(ScreenRect r, std::string text, Color c, int size, TextAlignment alignment) {
    if (text.empty() || c.a <= 0) return;
    out.order.push_back({true, out.texts.size()});
    out.texts.push_back({r, std::move(text), c, layout.TextPixels(size), alignment});
  }

  void Widgets(const SceneObject& o, const ScreenRect& r) {
    const float scale = layout.scale();
    const Button* button = o.GetComponent<Button>();
    const Toggle* toggle = o.GetComponent<Toggle>();
    const InputField* input = o.GetComponent<InputField>();
    const bool locked = (button && !button->interactable) || (toggle && !toggle->interactable);
    if (const Image* image = o.GetComponent<Image>(); image && image->enabled()) {
      ScreenRect filled = r;
      filled.w *= image->fillAmount;
      const Color shown = looks.ImageColor(image->sprite, image->color);
      Quad(filled, locked ? Dimmed(shown) : shown);
    }
    if (const Slider* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
      const float span = slider->maxValue - slider->minValue;
      const float part = span > 0 ? (slider->value() - slider->minValue) / span : 0.0f;
      ScreenRect bar = r;
      bar.w *= std::clamp(part, 0.0f, 1.0f);
      Quad(bar, {0.95f, 0.85f, 0.3f, 0.9f});
    }
    if (toggle && toggle->enabled()) {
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
      if (!shown.empty() || typing)
        if (const Text* placeholder = input->placeholder.get())
          hiddenPlaceholders.insert(placeholder);
      if (typing) shown += "|";
      ScreenRect inner{r.x + 8 * scale, r.y, std::max(0.0f, r.w - 16 * scale), r.h};
      Label(inner, shown, {0.1f, 0.1f, 0.1f, 1}, 28, TextAlignment::MiddleLeft);
    }
    if (const Text* text = o.GetComponent<Text>();
        text && text->enabled() && !hiddenPlaceholders.contains(text))
      Label(r, text->text, text->color, text->fontSize, text->alignment);
  }
};

}  // namespace

void GatherInterface(const ScreenLayout& layout, const MaterialTable& looks, UiList& out,
                     const SceneObject* focused, const std::string* editText) {
  out.Clear();
  Gatherer g{layout, looks, out, focused, editText, {}};
  for (const PlacedObject& p : layout.placed()) g.Widgets(*p.object, p.rect);
}

void LayAndGather(const Engine& engine, const MaterialTable& looks, int windowWidth,
                  int windowHeight, ScreenLayout& layout, UiList& out, const SceneObject* focused,
                  const std::string* editText) {
  layout.Lay(engine, windowWidth, windowHeight, &looks.sprites);
  GatherInterface(layout, looks, out, focused, editText);
}

void GatherCrosshair(const Engine& engine, const ScreenLayout& layout, UiList& out) {
  const Camera* camera = ActiveCamera(engine);
  const ThirdPersonCamera* rig =
      camera ? camera->object().GetComponent<ThirdPersonCamera>() : nullptr;
  if (!rig || !rig->enabled() || !rig->CrosshairVisible || rig->CrosshairAlpha <= 0 || !rig->Target)
    return;
  const Vec2 middle = layout.screen().Centre();
  const float cx = middle.x, cy = middle.y, s = layout.scale();
  const float arm = 12 * s, thick = std::max(2.0f, 3 * s), gap = 4 * s;
  const Color c{1, 1, 1, std::min(rig->CrosshairAlpha, 1.0f) * 0.9f};
  const UiQuad bars[] = {{{cx - gap - arm, cy - thick / 2, arm, thick}, c},
                         {{cx + gap, cy - thick / 2, arm, thick}, c},
                         {{cx - thick / 2, cy - gap - arm, thick, arm}, c},
                         {{cx - thick / 2, cy + gap, thick, arm}, c}};
  std::vector<UiItem> first;
  for (const UiQuad& q : bars) {
    first.push_back({false, out.quads.size()});
    out.quads.push_back(q);
  }
  out.order.insert(out.order.begin(), first.begin(), first.end());
}

}  // namespace outbreak
