#include "platform/ui/input_field.h"

#include "platform/engine/unicode_text.h"

namespace outbreak {

std::string InputField::Cap(const Component& holder, const std::string& text) {
  return CutToCharacters(text, static_cast<const InputField&>(holder).characterLimit);
}

std::string InputField::CutToCharacters(const std::string& text, int limit) {
  return unicode::CutToClusters(text, limit);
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
  r.field("characterLimit", &InputField::characterLimit);
  r.field("text", &InputField::text_);
  r.field("placeholder", &InputField::placeholder);
  r.field("onValueChanged", &InputField::onValueChanged);
  r.field("onEndEdit", &InputField::onEndEdit);
  r.call("SetText", &InputField::SetText);
  r.call("EndEdit", &InputField::EndEdit);
}

OUTBREAK_COMPONENT(InputField)

}  // namespace outbreak
