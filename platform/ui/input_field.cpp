#include "platform/ui/input_field.h"

#include <cstddef>

namespace outbreak {

std::string InputField::Cap(const Component& holder, const std::string& text) {
  return CutToCharacters(text, static_cast<const InputField&>(holder).characterLimit);
}

std::string InputField::CutToCharacters(const std::string& text, int limit) {
  if (limit <= 0) return text;
  int characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > limit) return text.substr(0, i);
  }
  return text;
}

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
