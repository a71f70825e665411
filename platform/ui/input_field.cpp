/*
 * Keeps a text entry's content within its character limit and reports changes and the end of an
 * edit. The text sits in a Limited field that calls Cap on every read, so a changed limit takes
 * effect without a new write.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/unicode_text.h"

namespace outbreak {

// The cast holds because text_ is built with its own InputField as the holder.
std::string InputField::Cap(const Component& holder, const std::string& text) {
  return CutToCharacters(text, static_cast<const InputField&>(holder).characterLimit);
}

std::string InputField::CutToCharacters(const std::string& text, int limit) {
  return unicode::CutToClusters(text, limit);
}

// Compares the text as read before and after, so a change lost to the cap is silent: with a limit
// of 5 and "Hello" stored, setting "Hello you" invokes nothing.
void InputField::SetText(const std::string& text) {
  const std::string before = this->text();
  text_.set(Cap(*this, text));
  if (this->text() != before) onValueChanged.Invoke(Value(this->text()));
}

bool InputField::EndEdit() {
  if (!isActiveAndEnabled()) return false;
  onEndEdit.Invoke(Value(text()));
  return true;
}

void InputField::Describe(Reflect<InputField>& r) {
  r.about("A one-line text entry (the player's name). `characterLimit` above 0 caps the text at "
          "that many characters, counted as UTF-8 code points so a cut never splits one; 0 or "
          "less means no cap");
  r.field("characterLimit", &InputField::characterLimit,
          "the most characters it takes; 0 for no limit");
  // Registers the Limited field itself, so reads through reflection are capped too.
  r.field("text", &InputField::text_, "the text typed in");
  r.field("placeholder", &InputField::placeholder, "the label shown while nothing is typed");
  r.field("onValueChanged", &InputField::onValueChanged,
          "Hears every change made through SetText, with the new text");
  r.field("onEndEdit", &InputField::onEndEdit, "Hears the end of an edit, with the text");
  r.call("SetText", &InputField::SetText);
  r.call("EndEdit", &InputField::EndEdit);
}

OUTBREAK_COMPONENT(InputField)

}  // namespace outbreak
