/*
 * Builds a caption by replacing each {Action} in the format with a key's name and writes it into
 * the object's Text. OnEnable tries at once; OnFrame tries again until a caption was written, then
 * only when the revision of PlayerKeys differs from the one last shown.
 */
#include "platform/input/key_caption.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/input/player_keys.h"
#include "platform/ui/text.h"

namespace outbreak {

std::string KeyCaption::Filled(std::string_view format, const KeyBindings& keys,
                               std::string* unknown) {
  std::string out;
  size_t at = 0;
  while (at < format.size()) {
    const size_t open = format.find('{', at);
    // Without an opening brace `close` is npos too, so one test covers both cases, and a brace
    // never closed is copied as it stands.
    const size_t close = open == std::string_view::npos ? open : format.find('}', open);
    if (close == std::string_view::npos) {
      out += format.substr(at);
      break;
    }
    out += format.substr(at, open - at);
    const std::string_view action = format.substr(open + 1, close - open - 1);
    const std::vector<KeyTrigger> found = keys.KeysOf(action);
    if (found.empty()) {
      out += "?";
      if (unknown && unknown->empty()) *unknown = std::string(action);
    } else {
      out += ShownKeyName(found.front());
    }
    // In "Use {Fire} now", open is 4 and close 9: the action is the 4 characters from 5, and
    // reading goes on at 10.
    at = close + 1;
  }
  return out;
}

void KeyCaption::OnEnable() {
  Show();
}

void KeyCaption::OnFrame() {
  const PlayerKeys* keys = PlayerKeys::Running();
  if (keys && (!shown_ || keys->revision() != shownRevision_)) Show();
}

void KeyCaption::Show() {
  const PlayerKeys* keys = PlayerKeys::Running();
  auto* label = object().GetComponent<Text>();
  // Without the hands of a running game, or hands without keys (the bot's), the scene data's own
  // words stand.
  if (!keys || keys->bindings().bindings.empty() || !label) return;
  std::string unknown;
  label->text = Filled(format, keys->bindings(), &unknown);
  shown_ = true;
  shownRevision_ = keys->revision();
  // told_ stays set, so a later change of keys does not log again.
  if (!unknown.empty() && !told_) {
    told_ = true;
    Log::Write("keys: no action is named \"" + unknown + "\" (the caption of " + object().Path() +
               ")");
  }
}

void KeyCaption::Describe(Reflect<KeyCaption>& r) {
  r.field("format", &KeyCaption::format,
          "the label's words, with {Action} where the action's key goes");
}

OUTBREAK_COMPONENT(KeyCaption)

}  // namespace outbreak
