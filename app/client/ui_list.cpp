/*
 * Turns the placed widgets of a frame into one flat drawing list in window pixels. LayAndGather
 * lays out the screen and then calls GatherInterface, which empties the list and walks the placed
 * objects in order, letting a Gatherer append what each one shows. Quads, texts, stands and wheels
 * go into vectors of their own, while `order` records kind and index and so alone decides what
 * lies over what. GatherCrosshair adds to the list without clearing it and puts its bars at the
 * front of `order`, so it has to run after the gathering.
 */
#include "app/client/ui_list.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "app/client/camera_view.h"
#include "app/client/icons.h"
#include "app/client/map_marks.h"
#include "app/client/theme.h"
#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/map_view.h"
#include "platform/ui/model_turntable.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/wheel_dial.h"

namespace outbreak {

// All six go together, because the entries of `order` are indices into the other five.
void UiList::Clear() {
  quads.clear();
  texts.clear();
  stands.clear();
  maps.clear();
  wheels.clear();
  order.clear();
}

namespace {

Color Times(Color c, Color t) {
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// Lives for one GatherInterface call, so the placeholders it collects are forgotten by the next
// frame.
struct Gatherer {
  const ScreenLayout& layout;
  const Theme& theme;
  UiList& out;
  const UiPointer& pointer;
  const Component* hovered;  // the widget a press at the pointer would reach
  // A field adds its placeholder here when it is drawn, and the placeholder's own turn finds it;
  // this relies on the field being placed before its placeholder.
  std::unordered_set<const Text*> hiddenPlaceholders;

  // Widgets sets this for each placed object before drawing, and the helpers below read it.
  ScreenRect clip;  // what the masks above the widget being drawn let show

  void Quad(ScreenRect r, Color c, int icon = -1) {
    // Also keeps the divisions below from a zero width or height.
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const ScreenRect shown = r.Within(clip);
    if (shown.Empty()) return;
    UiQuad q{shown, c, icon};
    // An icon cut by a mask shows the matching part of its picture.
    q.from = {(shown.x - r.x) / r.w, (shown.y - r.y) / r.h};
    // An icon 100 wide at x 50, cut to x 75 to 150, gets from.x = 0.25 and to.x = 1.
    q.to = {(shown.x + shown.w - r.x) / r.w, (shown.y + shown.h - r.y) / r.h};
    // Size is read before the push, so it is the index the new quad will have.
    out.order.push_back({UiItem::Kind::Quad, out.quads.size()});
    out.quads.push_back(q);
  }

  // Inside the rectangle's edges: what lies outside them belongs to the neighbours and the masks.
  void Frame(ScreenRect r, float width, Color c) {
    // Capped at half of each side so that opposite bars cannot cross: in a 100 by 6 rectangle a
    // width of 4 becomes 3, and the side bars, now of height 0, are dropped by Quad.
    width = std::min({width, r.w / 2, r.h / 2});
    Quad({r.x, r.y, r.w, width}, c);
    Quad({r.x, r.y + r.h - width, r.w, width}, c);
    // The side bars run between the top and bottom ones; overlapping corners would show darker in
    // a translucent colour.
    Quad({r.x, r.y + width, width, r.h - 2 * width}, c);
    Quad({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c);
  }

  // Up to half a pixel may be lost in width or height before the text is dropped. `size` is in
  // layout units and is stored as pixels.
  void Label(ScreenRect r, std::string text, Color c, int size, TextAlignment alignment) {
    // A text is not cut: one a mask does not show whole is not drawn.
    if (text.empty() || c.a <= 0 || r.Within(clip).w < r.w - 0.5f || r.Within(clip).h < r.h - 0.5f) return;
    out.order.push_back({UiItem::Kind::Text, out.texts.size()});
    out.texts.push_back({r, std::move(text), c, layout.TextPixels(size), alignment});
  }

  // The order of the tests ranks the states: a widget that takes no presses is disabled even when
  // focused, and a focused one stays in Focus while it is held down.
  WidgetState StateOf(const PlacedObject& p) const {
    if (!p.widget) return WidgetState::Normal;
    if (!TakesPresses(*p.widget)) return WidgetState::Disabled;
    if (p.object == pointer.focused || p.object == pointer.keyFocus) return WidgetState::Focus;
    if (p.widget != hovered) return WidgetState::Normal;
    return pointer.down ? WidgetState::Pressed : WidgetState::Hover;
  }

  void Picture(const Image& image, const ScreenRect& r, WidgetState state) {
    const SpriteStyle& style = theme.Style(image.sprite);
    ScreenRect filled = r;
    // Only the fill is scaled, keeping its left edge; the icon below is centred in the whole of r.
    filled.w *= image.fillAmount;
    Color shown = theme.InState(Times(image.color, style.fill), state);
    // A panel that replaces the menu hides it wholly, whatever its colour says.
    if (style.panel == PanelKind::Opaque && shown.a > 0) shown.a = 1;
    Quad(filled, shown);
    if (const int icon = style.icon.empty() ? -1 : IconAtlas::IndexOf(style.icon); icon >= 0) {
      // With an inset of 0.12, a 100 by 40 rectangle gets an icon of 40 * 0.76 = 30.4 pixels a
      // side.
      const float side = std::min(r.w, r.h) * (1 - 2 * theme.iconInset);
      // Hover, press and focus show in the fill alone; only the disabled look reaches the icon.
      const WidgetState iconState = state == WidgetState::Disabled ? state : WidgetState::Normal;
      Quad({r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side},
           theme.InState(Times(image.color, style.iconColor), iconState), icon);
    }
  }

  // The wheel's slices in their sprites' colours, then on each slice its icon over its caption,
  // both upright wherever the turn has carried the slice.
  void Wheel(const WheelDial& dial, const ScreenRect& r) {
    // An empty wheel must leave here, since the slice's share is a division by the number of
    // segments.
    if (dial.segments.empty() || r.Within(clip).Empty()) return;
    UiWheel wheel{r, r.Within(clip), dial.angle, {}, theme.wheelRim, theme.wheelHub};
    for (const WheelSegment& segment : dial.segments) wheel.slices.push_back(theme.Style(segment.sprite).fill);
    // Listed before the icons and captions, so they are drawn over the slices.
    out.order.push_back({UiItem::Kind::Wheel, out.wheels.size()});
    out.wheels.push_back(std::move(wheel));
    const float share = 360.0f / static_cast<float>(dial.segments.size());
    const float captionHeight = WheelCaptionHeight(layout.TextPixels(dial.fontSize));
    for (size_t i = 0; i < dial.segments.size(); ++i) {
      const WheelSegment& segment = dial.segments[i];
      // With 8 segments the share is 45 degrees, so at a dial angle of 10 segment 2 sits 100
      // degrees clockwise of the top.
      const WheelSlicePlace place = PlaceOnWheel(r, dial.angle + static_cast<float>(i) * share, captionHeight);
      const SpriteStyle& style = theme.Style(segment.sprite);
      if (const int icon = style.icon.empty() ? -1 : IconAtlas::IndexOf(style.icon); icon >= 0)
        Quad(place.icon, style.iconColor, icon);
      Label(place.caption, segment.label, theme.wheelText, dial.fontSize, TextAlignment::MiddleCenter);
    }
  }

  // One object may carry several widgets, and the order of the blocks is their stacking: image,
  // focus frame, slider, toggle, field, stand, map, wheel, then text on top.
  void Widgets(const PlacedObject& p) {
    // A shade entry only darkens a rectangle and returns before p.object is read.
    if (p.shade) {
      clip = p.visible;
      // Everything behind a dialog is dimmed until it closes.
      Quad(p.rect, theme.shadeColor);
      return;
    }
    const SceneObject& o = *p.object;
    const ScreenRect& r = p.rect;
    clip = p.visible;
    const float scale = layout.scale();
    const Toggle* toggle = o.GetComponent<Toggle>();
    const InputField* input = o.GetComponent<InputField>();
    const WidgetState state = StateOf(p);
    if (const Image* image = o.GetComponent<Image>(); image && image->enabled()) Picture(*image, r, state);
    // A field being typed into and the keys' focus wear the focus frame.
    if (state == WidgetState::Focus && (&o == pointer.keyFocus || (input && pointer.editText))) {
      // A dark line inside the frame keeps it readable on a button of the frame's own colour.
      const float width = std::max(1.0f, theme.focusWidth * scale);
      Frame(r, width, theme.focusColor);
      // A third of the frame but no less than a pixel: a 6 pixel frame gets a line of 2.
      const float edge = std::max(1.0f, width / 3);
      Frame({r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width}, edge, {0, 0, 0, 0.75f});
    }
    if (const Slider* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
      const float span = slider->maxValue - slider->minValue;
      // A range of 0 to 10 at value 4 gives 0.4; an empty or reversed range gives 0 instead of a
      // division by zero.
      const float part = span > 0 ? (slider->value() - slider->minValue) / span : 0.0f;
      Quad(r, theme.sliderTrack);
      ScreenRect bar = r;
      bar.w *= std::clamp(part, 0.0f, 1.0f);
      Quad(bar, theme.sliderFill);
    }
    if (toggle && toggle->enabled()) {
      const float side = r.h * 0.6f;
      // A square at the left end with equal margins: in a row 50 high the box is 30 wide, 10 from
      // the left and top, and its mark is 18 wide.
      const ScreenRect box{r.x + r.h * 0.2f, r.y + r.h * 0.2f, side, side};
      Quad(box, theme.InState(theme.toggleBox, state));
      if (toggle->isOn())
        Quad({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, theme.toggleMark);
    }
    if (input && input->enabled()) {
      const bool typing = &o == pointer.focused && pointer.editText;
      std::string shown = typing ? *pointer.editText : input->text();
      // The placeholder goes as soon as typing starts, even while the text is still empty.
      if (!shown.empty() || typing)
        if (const Text* placeholder = input->placeholder.get()) hiddenPlaceholders.insert(placeholder);
      // The caret also makes an empty field's text non-empty, which Label would otherwise skip.
      if (typing) shown += "|";
      ScreenRect inner{r.x + 8 * scale, r.y, std::max(0.0f, r.w - 16 * scale), r.h};
      Label(inner, shown, theme.inputText, theme.inputTextSize, TextAlignment::MiddleLeft);
    }
    if (const auto* stand = o.GetComponent<ModelTurntable>();
        stand && stand->enabled() && stand->InInterface() && stand->target &&
        stand->target->activeInHierarchy() && !r.Within(clip).Empty()) {
      out.order.push_back({UiItem::Kind::Stand, out.stands.size()});
      // Both the whole and the cut rectangle are passed on. The model is a bare pointer, so the
      // list must not be drawn once that object is gone.
      out.stands.push_back({r, r.Within(clip), stand->target.get()});
    }
    // A map slid off the screen costs nothing.
    if (const auto* map = o.GetComponent<MapView>();
        map && map->enabled() && !r.Within(clip).Within(layout.screen()).Empty())
      GatherMap(*map, r, r.Within(clip), scale, out);
    if (const WheelDial* dial = o.GetComponent<WheelDial>(); dial && dial->enabled()) Wheel(*dial, r);
    if (const Text* text = o.GetComponent<Text>();
        text && text->enabled() && !hiddenPlaceholders.contains(text))
      Label(r, text->text, text->color, text->fontSize, text->alignment);
  }
};

}  // namespace

WheelSlicePlace PlaceOnWheel(const ScreenRect& wheel, float turn, float captionHeight) {
  // For a 200 by 200 wheel the radius is 100, the icon 30 a side, and its anchor 58 from the
  // centre; a turn of 90 puts that anchor straight to the right.
  const float radius = std::min(wheel.w, wheel.h) / 2, side = radius * 0.3f;
  const float a = glm::radians(turn);
  // Clockwise from the top, with y growing down the screen.
  const Vec2 at = wheel.Centre() + Vec2(std::sin(a), -std::cos(a)) * (radius * 0.58f);
  // Three quarters of the icon lie above the anchor and one quarter below, so the caption's top
  // meets the icon's bottom edge.
  return {{at.x - side / 2, at.y - side * 0.75f, side, side},
          {at.x - radius * 0.3f, at.y + side * 0.25f, radius * 0.6f, captionHeight}};
}

void GatherInterface(const ScreenLayout& layout, const Theme& theme, UiList& out,
                     const UiPointer& pointer) {
  out.Clear();
  // The widget under the pointer is looked up once for all states, in the layout as last laid.
  Gatherer g{layout, theme, out, pointer, layout.WidgetAt(pointer.x, pointer.y), {}};
  for (const PlacedObject& p : layout.placed()) g.Widgets(p);
}

void LayAndGather(const Engine& engine, const Theme& theme, int windowWidth, int windowHeight,
                  ScreenLayout& layout, UiList& out, const UiPointer& pointer) {
  // Must come first: the gathering reads the placed objects, the scale and the hit test from this
  // result.
  layout.Lay(engine, windowWidth, windowHeight, &theme.tints(), pointer.touch);
  GatherInterface(layout, theme, out, pointer);
}

void GatherCrosshair(const Engine& engine, const ScreenLayout& layout, UiList& out) {
  const Camera* camera = ActiveCamera(engine);
  const ThirdPersonCamera* rig =
      camera ? camera->object().GetComponent<ThirdPersonCamera>() : nullptr;
  if (!rig || !rig->enabled() || !rig->CrosshairVisible || rig->CrosshairAlpha <= 0 || !rig->Target)
    return;
  const Vec2 middle = layout.screen().Centre();
  const float cx = middle.x, cy = middle.y, s = layout.scale();
  // At scale 0.5 the arms are 6 long and the gap 2, while the thickness stops at 2 instead of
  // falling to 1.5.
  const float arm = 12 * s, thick = std::max(2.0f, 3 * s), gap = 4 * s;
  const Color c{1, 1, 1, std::min(rig->CrosshairAlpha, 1.0f) * 0.9f};
  const UiQuad bars[] = {{{cx - gap - arm, cy - thick / 2, arm, thick}, c},
                         {{cx + gap, cy - thick / 2, arm, thick}, c},
                         {{cx - thick / 2, cy - gap - arm, thick, arm}, c},
                         {{cx - thick / 2, cy + gap, thick, arm}, c}};
  std::vector<UiItem> first;
  for (const UiQuad& q : bars) {
    first.push_back({UiItem::Kind::Quad, out.quads.size()});
    out.quads.push_back(q);
  }
  // Only the order entries go to the front; the quads themselves were appended, so the indices
  // already in the list still hold.
  out.order.insert(out.order.begin(), first.begin(), first.end());
}

}  // namespace outbreak
