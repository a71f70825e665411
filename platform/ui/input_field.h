#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/ref.h"
#include "platform/engine/reflect.h"
#include "platform/ui/limited.h"
#include "platform/ui/text.h"

namespace outbreak {

// A one-line text entry (the player's name). `characterLimit` above 0 caps the text at that many
// characters as a player counts them, grapheme clusters (an accented letter, a flag, a joined
// emoji), so a cut never splits one; 0 or less means no cap.
// SetText stores the capped text; text written as a field (scene data, the driver) is kept as
// given and reads capped, whatever order the limit arrives in. The window client shows
// `placeholder` while the text is empty.
class InputField : public Component {
 public:
  Ref<Text> placeholder;
  int characterLimit = 0;
  // Hears every change made through SetText, with the new text.
  EventList onValueChanged;
  // Hears the end of an edit, with the text.
  EventList onEndEdit;

  std::string text() const { return text_.get(); }
  void SetText(const std::string& text);
  // The player is done typing (focus left the field). A field the player cannot reach (disabled,
  // or on an inactive object) ends no edit. Returns whether it did.
  bool EndEdit();

  static void Describe(Reflect<InputField>& r);

  // The first `limit` characters (all of them for 0 or less), never cutting one.
  static std::string CutToCharacters(const std::string& text, int limit);

 private:
  static std::string Cap(const Component& holder, const std::string& text);
  Limited<std::string> text_{*this, &InputField::Cap};
};

}  // namespace outbreak
