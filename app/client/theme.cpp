/*
 * Turns JSON text into a theme and answers which style or colour a sprite name and a widget state
 * stand for. Load reads the text and hands it to Parse, which fills a fresh Theme through nested
 * tables of field readers and replaces the current object only when the whole document has been
 * accepted. The first problem ends the reading, and its message carries the path of the key at
 * fault. SetSprite writes each fill to both the style map and the tints, since Style reads the one
 * and ImageColor the other.
 */
#include "app/client/theme.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "platform/engine/settings_file.h"

namespace outbreak {

namespace {

using json_values::Json;

// Reads one file into a theme, stopping at the first problem.
struct ThemeReader {
  // Held by reference, so the string must outlive the reader; Parse keeps its reader on the stack.
  const std::string& file;
  // Null accepts any icon name.
  const std::vector<std::string>* knownIcons;
  std::string* error;

  // Returns false so that a reader can report and give up in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    *error = file + ": " + where + ": " + what;
    return false;
  }
  bool Colour(const Json& j, const std::string& where, Color* out) {
    if (json_values::ColorOf(j, out)) return true;
    return Fail(where, "expected a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\"), found " +
                           json_values::Shown(j));
  }
  // Both bounds are allowed. A number out of range is already in *out when this fails, which does
  // not matter to Parse: it reads into a theme it then drops.
  bool Number(const Json& j, const std::string& where, float* out, float lo, float hi) {
    if (json_values::Float(j, out) == json_values::Read::Ok && *out >= lo && *out <= hi) return true;
    return Fail(where, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                           ", found " + json_values::Shown(j));
  }
  // Drops the fraction after the range check: 28.9 gives 28, while 0.5 is refused rather than
  // becoming 0.
  bool Size(const Json& j, const std::string& where, int* out) {
    float v = 0;
    if (!Number(j, where, &v, 1, 400)) return false;
    *out = static_cast<int>(v);
    return true;
  }
  // An object whose every key is one of `fields`, each read by its reader.
  bool Fields(const Json& j, const std::string& where,
              const std::vector<std::pair<std::string, std::function<bool(const Json&, const std::string&)>>>& fields) {
    if (!j.is_object()) return Fail(where, "expected an object, found " + json_values::Shown(j));
    // Walks the keys of the document, not the table, so a field that is left out keeps the value
    // it had and an empty object is accepted.
    for (const auto& [key, value] : j.items()) {
      auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
      if (it == fields.end()) {
        std::string names;
        for (const auto& f : fields) names += (names.empty() ? "\"" : ", \"") + f.first + "\"";
        // The path grows by one key a level: the root passes "", so an unknown key "x" among the
        // colours is reported at /colors/x.
        return Fail(where + "/" + key, "unknown; expected one of " + names);
      }
      if (!it->second(value, where + "/" + key)) return false;
    }
    return true;
  }
  bool Sprite(const Json& j, const std::string& where, SpriteStyle* out) {
    // The short form sets the fill alone; icon, icon colour and panel stay as they were in *out.
    if (j.is_string() || j.is_array()) return Colour(j, where, &out->fill);
    return Fields(j, where,
                  {{"fill", [&](const Json& v, const std::string& w) { return Colour(v, w, &out->fill); }},
                   {"iconColor", [&](const Json& v, const std::string& w) { return Colour(v, w, &out->iconColor); }},
                   {"icon",
                    [&](const Json& v, const std::string& w) {
                      if (!v.is_string()) return Fail(w, "expected an icon name, found " + json_values::Shown(v));
                      out->icon = v.get<std::string>();
                      if (knownIcons && std::find(knownIcons->begin(), knownIcons->end(), out->icon) == knownIcons->end())
                        return Fail(w, "no icon is called \"" + out->icon + "\"");
                      return true;
                    }},
                   {"panel", [&](const Json& v, const std::string& w) {
                      // Anything but a string becomes "", which matches neither kind and ends in
                      // the same message.
                      const std::string kind = v.is_string() ? v.get<std::string>() : "";
                      if (kind == "opaque") out->panel = PanelKind::Opaque;
                      else if (kind == "modal") out->panel = PanelKind::Modal;
                      else return Fail(w, "expected \"opaque\" or \"modal\", found " + json_values::Shown(v));
                      return true;
                    }}});
  }
};

}  // namespace

bool Theme::Load(const std::filesystem::path& file, std::string* error,
                 const std::vector<std::string>* knownIcons) {
  std::string text;
  return ReadSettingsFile(file, "theme", &text, error) && Parse(text, file.string(), error, knownIcons);
}

bool Theme::Parse(std::string_view text, const std::string& file, std::string* error,
                  const std::vector<std::string>* knownIcons) {
  Json doc;
  if (!json_values::ParseObject(text, file, &doc, error)) return false;
  // Starts from the built-in defaults, not the current values: what an earlier theme set and this
  // text leaves out does not survive.
  Theme t;
  ThemeReader r{file, knownIcons, error};
  // The target pointer is captured by value because the returned reader outlives this lambda's
  // parameter; r and t live until Fields has returned.
  auto colour = [&](Color* c) { return [&r, c](const Json& v, const std::string& w) { return r.Colour(v, w, c); }; };
  auto number = [&](float* f, float lo, float hi) {
    return [&r, f, lo, hi](const Json& v, const std::string& w) { return r.Number(v, w, f, lo, hi); };
  };
  auto size = [&](int* s) { return [&r, s](const Json& v, const std::string& w) { return r.Size(v, w, s); }; };
  const bool ok = r.Fields(
      doc, "",
      {{"colors",
        [&](const Json& v, const std::string& w) {
          return r.Fields(v, w,
                          {{"focus", colour(&t.focusColor)}, {"shade", colour(&t.shadeColor)},
                           {"sliderFill", colour(&t.sliderFill)}, {"sliderTrack", colour(&t.sliderTrack)},
                           {"toggleBox", colour(&t.toggleBox)}, {"toggleMark", colour(&t.toggleMark)},
                           {"inputText", colour(&t.inputText)}, {"wheelRim", colour(&t.wheelRim)},
                           {"wheelHub", colour(&t.wheelHub)}, {"wheelText", colour(&t.wheelText)}});
        }},
       {"type",
        [&](const Json& v, const std::string& w) {
          return r.Fields(v, w, {{"input", size(&t.inputTextSize)}, {"minimum", size(&t.minimumTextSize)}});
        }},
       {"spacing",
        [&](const Json& v, const std::string& w) {
          // An inset of at most 0.45 on each side leaves an icon at least a tenth of the smaller
          // side: 1 - 2 * 0.45 = 0.1.
          return r.Fields(v, w, {{"focus", number(&t.focusWidth, 0, 40)}, {"iconInset", number(&t.iconInset, 0, 0.45f)}});
        }},
       {"button",
        [&](const Json& v, const std::string& w) {
          return r.Fields(v, w,
                          {{"hover", number(&t.hoverGain, 0, 4)}, {"pressed", number(&t.pressedGain, 0, 4)},
                           {"disabled", number(&t.disabledAlpha, 0, 1)}});
        }},
       {"sprite", [&](const Json& v, const std::string& w) { return r.Sprite(v, w, &t.unlisted); }},
       {"sprites", [&](const Json& v, const std::string& w) {
          if (!v.is_object()) return r.Fail(w, "expected an object of sprite names");
          for (const auto& [name, style] : v.items()) {
            // Begins anew for each name, so a style without a fill is white; it does not inherit
            // from "sprite".
            SpriteStyle s;
            if (!r.Sprite(style, w + "/" + name, &s)) return false;
            t.SetSprite(name, std::move(s));
          }
          return true;
        }}});
  if (!ok) return false;
  // The constructor copied the default fill, before the text could change it, so the copy is taken
  // again here.
  t.tints_.fallback = t.unlisted.fill;
  *this = std::move(t);
  return true;
}

// The reference points into this theme: do not keep it across a successful Load or Parse, which
// replaces the style map.
const SpriteStyle& Theme::Style(const std::string& sprite) const {
  if (sprite.empty()) return plain_;
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? unlisted : it->second;
}

void Theme::SetSprite(const std::string& name, SpriteStyle style) {
  // Reads the fill before style is moved from below.
  tints_.Set(name, style.fill);
  if (style.panel == PanelKind::Modal) tints_.SetShading(name);
  sprites_[name] = std::move(style);
}

Color Theme::InState(Color c, WidgetState state) const {
  // Caps each channel at 1 and leaves alpha alone: 0.9 at a gain of 1.2 stops at 1.
  auto gain = [](Color x, float g) {
    return Color{std::min(x.r * g, 1.0f), std::min(x.g * g, 1.0f), std::min(x.b * g, 1.0f), x.a};
  };
  switch (state) {
    case WidgetState::Hover:
    case WidgetState::Focus:
      return gain(c, hoverGain);
    case WidgetState::Pressed:
      return gain(c, pressedGain);
    case WidgetState::Disabled: {
      // Greyed as well as faded, so a locked button reads as locked on any background.
      const float grey = (c.r + c.g + c.b) / 3;
      // Halfway to grey: (0.9, 0.3, 0.3) has grey 0.5 and becomes (0.7, 0.4, 0.4).
      return {(c.r + grey) / 2, (c.g + grey) / 2, (c.b + grey) / 2, c.a * disabledAlpha};
    }
    case WidgetState::Normal:
      break;
  }
  return c;
}

}  // namespace outbreak
