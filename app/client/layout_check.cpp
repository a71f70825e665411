/*
 * Plays a scripted tour of the game and, at each screen it names, lays the live scene out at the
 * checked sizes and collects every broken rule as a line of text. RunLayoutCheck loads the theme,
 * font and keys, points `running` at its own run and starts the tour. The driver's `screen`
 * command then lands in CheckScreen, which hands a fresh layout per size to LayoutProblems. That
 * makes one Checker, whose passes walk the layout's placed objects and rely on their standing in
 * drawing order. `running` is the only link between command and run, so it is set before the tour
 * and cleared after it.
 */
#include "app/client/layout_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/program/headless_mode.h"
#include "platform/engine/engine.h"
#include "platform/input/key_bindings.h"
#include "platform/engine/launch.h"
#include "platform/session/game_session.h"
#include "platform/kit/camera.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_control.h"
#include "platform/ui/wheel_dial.h"

namespace outbreak {

namespace {

// Half a pixel of slack: rectangles that only touch do not overlap.
constexpr float kSlack = 0.5f;

// The overlap must exceed the slack on both axes: a box ending at x = 100 meets one starting at 99
// (99.5 < 100) but not one starting at 99.5.
bool Meet(const ScreenRect& a, const ScreenRect& b) {
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

// Here the slack works the other way: `inner` may stick out by half a pixel on any side and still
// count as held.
bool Holds(const ScreenRect& outer, const ScreenRect& inner) {
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
         outer.x + outer.w + kSlack >= inner.x + inner.w && outer.y + outer.h + kSlack >= inner.y + inner.h;
}

// An object counts as within itself, and a null `o` is within nothing.
bool Within(const SceneObject* o, const SceneObject* top) {
  for (; o; o = o->parent())
    if (o == top) return true;
  return false;
}

bool Related(const SceneObject* a, const SceneObject* b) {
  return Within(a, b) || Within(b, a);
}

// Null also for a text that is disabled, empty or fully transparent. Masks and covers are not
// looked at; callers add those tests themselves.
const Text* ShownText(const SceneObject& o) {
  const Text* t = o.GetComponent<Text>();
  return t && t->enabled() && !t->text.empty() && t->color.a > 0 ? t : nullptr;
}

// Pixels divided by the layout's scale, so that messages speak in layout units: at scale 1.5, 300
// pixels read as 200.
std::string Units(const ScreenLayout& layout, const ScreenRect& r) {
  auto n = [&](float px) { return std::to_string(static_cast<int>(std::lround(px / layout.scale()))); };
  return "(" + n(r.x) + ", " + n(r.y) + ", " + n(r.w) + "x" + n(r.h) + ")";
}

struct Checker {
  const ScreenLayout& layout;
  const Theme& theme;
  Fonts& fonts;
  std::vector<std::string> problems;

  const std::vector<PlacedObject>& placed() const { return layout.placed(); }

  // Hidden: something drawn later, not a part of it, that stops the pointer holds it whole (a
  // panel, a dialog's shade).
  bool Hidden(size_t i) const {
    const PlacedObject& p = placed()[i];
    const ScreenRect shown = p.visible;
    // Starting after i looks only at what is drawn over the object. One cover must hold all of it;
    // two that hide half each do not count.
    for (size_t j = i + 1; j < placed().size(); ++j) {
      const PlacedObject& q = placed()[j];
      if (q.catches && !Within(q.object, p.object) && Holds(q.visible, shown)) return true;
    }
    return false;
  }

  // Widgets, Edges and Panels share this test, so all three mean the same thing by a press.
  bool Pressable(const PlacedObject& p) const {
    return p.widget && !p.shade && TakesPresses(*p.widget) && layout.ReachOf(*p.object).reachable();
  }

  void Widgets() {
    std::vector<const PlacedObject*> pressable;
    for (const PlacedObject& p : placed())
      if (Pressable(p)) pressable.push_back(&p);
    // Each pair is met once, with b the one drawn later, so the message names b as lying on a.
    for (size_t i = 0; i < pressable.size(); ++i)
      for (size_t j = i + 1; j < pressable.size(); ++j) {
        const PlacedObject& a = *pressable[i];
        const PlacedObject& b = *pressable[j];
        // The look pad lies under the buttons on purpose: a finger off them turns the camera.
        if (a.object->GetComponent<TouchControl>() || b.object->GetComponent<TouchControl>()) continue;
        // A widget may overlap its own ancestor or descendant, as a button inside a pressable row
        // does.
        if (Meet(a.visible, b.visible) && !Related(a.object, b.object))
          problems.push_back(b.object->Path() + " lies on " + a.object->Path() + " at " +
                             Units(layout, a.visible.Within(b.visible)));
      }
  }

  void Texts() {
    // Indices, not pointers, because Hidden needs the place in the drawing order. A text that a
    // mask cuts even partly is left out, so a half-scrolled row raises nothing.
    std::vector<size_t> shown;
    for (size_t i = 0; i < placed().size(); ++i)
      if (!placed()[i].shade && ShownText(*placed()[i].object) && Holds(placed()[i].visible, placed()[i].rect) &&
          !Hidden(i))
        shown.push_back(i);
    for (size_t a = 0; a < shown.size(); ++a) {
      const PlacedObject& p = placed()[shown[a]];
      Fit(p);
      for (size_t b = a + 1; b < shown.size(); ++b) {
        const PlacedObject& q = placed()[shown[b]];
        if (Related(p.object, q.object)) continue;
        // Letters are compared, not rectangles: a left-aligned and a right-aligned text may share
        // one box as long as their words stay apart.
        const ScreenRect inkP = Ink(p), inkQ = Ink(q);
        if (Meet(inkP, inkQ))
          problems.push_back("the text \"" + ShownText(*q.object)->text + "\" of " + q.object->Path() +
                             " lies on \"" + ShownText(*p.object)->text + "\" of " + p.object->Path());
      }
    }
  }

  // Where a text's letters land: its measured size placed in its rectangle by its alignment.
  ScreenRect Ink(const PlacedObject& p) {
    // Dereferenced unchecked, so call this only for objects whose ShownText is not null.
    const Text& t = *ShownText(*p.object);
    const TextSize size = fonts.Measure(t.text, layout.TextPixels(t.fontSize), static_cast<int>(std::max(p.rect.w, 1.0f)));
    // Cut to the rectangle, so a text too large for its box is reported by Fit and not also as
    // lying on its neighbours.
    const float w = std::min(static_cast<float>(size.width), p.rect.w);
    const float h = std::min(static_cast<float>(size.height), p.rect.h);
    // The alignment counts row by row, three to a row: 5 gives column 2, row 1, the right of the
    // middle row. Column or row times 0.5 is then the share of spare room put before the text, so
    // 80 pixels centred in 200 start 60 in.
    const int column = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    return {p.rect.x + (p.rect.w - w) * 0.5f * static_cast<float>(column),
            p.rect.y + (p.rect.h - h) * 0.5f * static_cast<float>(row), w, h};
  }

  void Fit(const PlacedObject& p) {
    const Text& t = *ShownText(*p.object);
    Fit(t.text, t.fontSize, p.rect, p.object->Path());
  }

  // `owner`: who shows the text, for the message.
  void Fit(const std::string& text, int fontSize, const ScreenRect& rect, const std::string& owner) {
    const int pixels = layout.TextPixels(fontSize);
    const int wrap = static_cast<int>(std::max(rect.w, 1.0f));
    // With 20-pixel text in a box 24 high, a measured height of 29 passes and 30 is reported, the
    // limit being 24 + 5.
    const TextSize size = fonts.Measure(text, pixels, wrap);
    // A font's line is taller than its size; a line that only fills its box's height fits.
    const bool tall = static_cast<float>(size.height) > rect.h + 0.25f * static_cast<float>(pixels);
    bool wide = static_cast<float>(size.width) > rect.w + 1;
    // Each word is measured again with a huge wrap width, so a single word wider than the box is
    // caught whatever the wrapped measure says.
    std::istringstream words(text);
    for (std::string word; words >> word;)
      wide |= static_cast<float>(fonts.Measure(word, pixels, 100000).width) > rect.w + 1;
    if (wide || tall)
      problems.push_back("the text \"" + text + "\" of " + owner + " does not fit its " + Units(layout, rect) +
                         " at size " + std::to_string(fontSize));
  }

  // A wheel's captions, each in its place on its slice (the same wherever the wheel stands).
  void Wheels() {
    for (size_t i = 0; i < placed().size(); ++i) {
      const PlacedObject& p = placed()[i];
      const WheelDial* dial = p.shade ? nullptr : p.object->GetComponent<WheelDial>();
      if (!dial || !dial->enabled() || !Holds(p.visible, p.rect) || Hidden(i)) continue;
      // One caption box serves all the slices, since Fit compares a text only with its width and
      // height.
      const ScreenRect caption =
          PlaceOnWheel(p.rect, 0, WheelCaptionHeight(layout.TextPixels(dial->fontSize))).caption;
      for (size_t s = 0; s < dial->segments.size(); ++s)
        if (!dial->segments[s].label.empty())
          Fit(dial->segments[s].label, dial->fontSize, caption,
              p.object->Path() + "'s slice " + std::to_string(s));
    }
  }

  void Edges() {
    // On a screen 1280 wide, a button 100 wide at x = 1200 is reported, while one at x = 1300 is
    // wholly outside and passes.
    const ScreenRect screen = layout.screen();
    for (size_t i = 0; i < placed().size(); ++i) {
      const PlacedObject& p = placed()[i];
      // What a mask cuts is meant to be cut.
      if (p.shade || p.rect.Empty() || !Holds(p.visible, p.rect.Within(screen))) continue;
      // Objects that can be neither pressed nor read may run over the edge.
      const bool pressable = Pressable(p);
      if (!pressable && !(ShownText(*p.object) && !Hidden(i))) continue;
      // Wholly off the screen is out of sight (a page slid aside); partly is cut.
      if (Meet(screen, p.rect) && !Holds(screen, p.rect))
        problems.push_back(p.object->Path() + " lies partly off the screen at " + Units(layout, p.rect));
    }
  }

  void Panels() {
    for (size_t i = 0; i < placed().size(); ++i) {
      const PlacedObject& panel = placed()[i];
      const Image* image = panel.object->GetComponent<Image>();
      if (panel.shade || !panel.catches || !image || theme.Style(image->sprite).panel != PanelKind::Opaque) continue;
      // Only what was drawn before the panel can lie under it; widgets drawn later stand on top
      // and are left alone.
      for (size_t j = 0; j < i; ++j) {
        const PlacedObject& p = placed()[j];
        if (Pressable(p) && Meet(p.visible, panel.visible) && !Related(p.object, panel.object))
          problems.push_back(p.object->Path() + " can still be pressed from under the panel " + panel.object->Path());
      }
    }
  }
};

// The run `outbreak check --layout` is making; null at any other run.
struct LayoutRun {
  const Theme& theme;
  Fonts& fonts;
  std::ostream& out;
  // Counts a named screen once, while `problems` adds up over the sizes: one fault seen at four
  // sizes counts four.
  int screens = 0;
  size_t problems = 0;
};
LayoutRun* running = nullptr;

// Returns Ok even when problems are found, so the tour goes on and one run lists them all;
// RunLayoutCheck turns the count into the exit code.
StepResult CheckScreen(DriverCall& call) {
  if (!running) return StepResult::Ok();  // a tour shown in the window: nothing to check
  const std::string name = call.args[0].text;
  ++running->screens;
  for (const ScreenSize& size : kCheckedSizes) {
    // The heads-up display places its markers for the screen the player sees.
    Camera::SetScreenSize(size.width, size.height);
    // A new layout for each size, so no rectangle carries over from the last one.
    ScreenLayout layout;
    layout.Lay(call.session.engine(), size.width, size.height, &running->theme.tints());
    for (const std::string& problem : LayoutProblems(layout, running->theme, running->fonts)) {
      running->out << name << " at " << size.width << "x" << size.height << ": " << problem << '\n';
      ++running->problems;
    }
  }
  return StepResult::Ok();
}

// Initialising this constant registers the command; its value is never read. The command therefore
// exists in other runs too, which is why CheckScreen accepts a null `running`.
[[maybe_unused]] const bool added =
    DriverCommands::Add("screen", {1, 1, "screen NAME", CheckScreen});

}  // namespace

// The passes don't depend on each other; their order only sets the order of the messages. An
// object may be named by several, and an empty result means no rule was broken.
std::vector<std::string> LayoutProblems(const ScreenLayout& layout, const Theme& theme, Fonts& fonts) {
  Checker c{layout, theme, fonts, {}};
  c.Widgets();
  c.Texts();
  c.Wheels();
  c.Edges();
  c.Panels();
  return c.problems;
}

int RunLayoutCheck(const std::filesystem::path& assets, std::ostream& out, std::ostream& err) {
  Theme theme;
  std::string error;
  if (!theme.Load(assets / "config" / "theme.json", &error)) {
    err << "outbreak: " << error << '\n';
    return 1;
  }
  Fonts fonts;
  if (!fonts.Open(Fonts::kInterfaceFont, &error)) {
    err << "outbreak: " << error << '\n';
    return 1;
  }
  KeyBindings keys;  // the captions name the shipped keys
  if (!keys.Load(assets / "config" / "keys.json", &error)) {
    err << "outbreak: " << error << '\n';
    return 1;
  }
  LayoutRun run{theme, fonts, out};
  // `run` is a local, so the pointer must be cleared before this function returns; keep early
  // returns out of the stretch up to the reset.
  running = &run;
  HeadlessRun tour;
  tour.script = assets / "scripts" / "screens.scn";
  tour.assets = assets;
  tour.tints = &theme.tints();  // the tour presses through the screen the check lays out
  tour.keys = &keys;
  std::ostringstream said;  // the tour's own lines matter only when it fails
  const int code = RunHeadless(tour, said, err);
  running = nullptr;
  // A stopped tour fails the check even if no problem was found, since the screens after the stop
  // were not looked at.
  if (code != 0) {
    err << said.str() << "outbreak: the tour of the screens stopped (exit " << code << ")\n";
    return 1;
  }
  // CheckScreen has already printed the problems, so only the exit code is left to give.
  if (run.problems) return 1;
  out << tour.script.string() << ": " << run.screens << " screens at " << std::size(kCheckedSizes)
      << " sizes, no problems\n";
  return 0;
}

}  // namespace outbreak
