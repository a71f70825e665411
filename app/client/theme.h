#pragma once
// The interface's one visual language, from assets/config/theme.json: the colours every widget
// is drawn in, the type sizes, the spacing, how a button shows its states, and what each sprite
// name of the scene data looks like (a fill colour, an icon drawn by our own code, and whether it
// is the background of a panel that replaces the menu or of a modal that dims what lies behind).
//
//   {"colors": {"focus": "#F0C020", ...}, "type": {"input": 28, "minimum": 16},
//    "spacing": {"focus": 4, "iconInset": 0.12}, "button": {"hover": 1.2, "pressed": 0.75,
//    "disabled": 0.45}, "sprite": "#2A303AC8",
//    "sprites": {"ButtonFrame": "#3C4654E8", "ShopPanel": {"fill": "#1B2027", "panel": "opaque"},
//                "Lock": {"fill": "#00000000", "icon": "lock"}}}
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/sprite_tints.h"

namespace outbreak {

enum class PanelKind {
  None,
  Opaque,  // replaces what lies under it; presses stop at it
  Modal,   // dims the whole screen behind it; presses anywhere outside its widgets stop
};

struct SpriteStyle {
  Color fill{1, 1, 1, 1};
  std::string icon;  // a name of the icon set, drawn over the fill; empty for none
  Color iconColor{1, 1, 1, 1};
  PanelKind panel = PanelKind::None;
};

// How a pressable widget shows what a pointer, a key or a finger does to it.
enum class WidgetState { Normal, Hover, Pressed, Disabled, Focus };

class Theme {
 public:
  Color focusColor{0.94f, 0.75f, 0.13f, 1};
  Color shadeColor{0, 0, 0, 0.69f};  // what a modal lays over the screen behind it
  Color sliderFill{0.94f, 0.75f, 0.13f, 1};
  Color sliderTrack{0.07f, 0.08f, 0.1f, 0.9f};
  Color toggleBox{0.95f, 0.95f, 0.93f, 1};
  Color toggleMark{0.18f, 0.54f, 0.24f, 1};
  Color inputText{0.1f, 0.1f, 0.1f, 1};
  Color wheelRim{0.85f, 0.65f, 0.17f, 1};  // a wheel's rim, the lines between its slices, its studs
  Color wheelHub{0.12f, 0.15f, 0.19f, 1};
  Color wheelText{1, 1, 1, 1};  // the captions on its slices
  int inputTextSize = 28;
  int minimumTextSize = 16;  // the smallest caption a screen may use, in layout units
  float focusWidth = 4;      // layout units
  float iconInset = 0.12f;   // of the smaller side, left clear round an icon
  float hoverGain = 1.2f, pressedGain = 0.75f, disabledAlpha = 0.45f;
  SpriteStyle unlisted{{0.16f, 0.19f, 0.23f, 0.78f}, {}, {1, 1, 1, 1}, PanelKind::None};

  Theme() { tints_.fallback = unlisted.fill; }

  // False, with "FILE: /sprites/Lock/icon: ..." in *error, for a file that is not a theme; the
  // theme is then left as it was. `knownIcons` (when given) is the icon set an icon must name.
  bool Load(const std::filesystem::path& file, std::string* error,
            const std::vector<std::string>* knownIcons = nullptr);
  bool Parse(std::string_view text, const std::string& file, std::string* error,
             const std::vector<std::string>* knownIcons = nullptr);

  void SetSprite(const std::string& name, SpriteStyle style);
  bool Knows(const std::string& sprite) const { return sprites_.contains(sprite); }
  // The style of a sprite name: its own, the unlisted one for a name the theme does not know,
  // plain white (the image's own colour) for no sprite at all.
  const SpriteStyle& Style(const std::string& sprite) const;
  // An image's fill on screen: its colour times its sprite's fill.
  Color ImageColor(const std::string& sprite, Color color) const { return tints_.ImageColor(sprite, color); }
  // The fills (and the dialogs' shading) as the screen layout reads them to tell what shows.
  const SpriteTints& tints() const { return tints_; }
  // A pressable widget's colour in a state.
  Color InState(Color c, WidgetState state) const;

 private:
  std::unordered_map<std::string, SpriteStyle> sprites_;
  SpriteTints tints_;
  SpriteStyle plain_;
};

}  // namespace outbreak
