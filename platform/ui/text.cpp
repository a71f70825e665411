/*
 * Publishes the label's fields by name through reflection and registers the component; nothing
 * here draws, measures or checks the words.
 */
#include "platform/ui/text.h"

namespace outbreak {

void Text::Describe(Reflect<Text>& r) {
  r.about("A text label");
  r.field("text", &Text::text, "the words shown");
  r.field("color", &Text::color, "the colour the words are drawn in");
  r.field("fontSize", &Text::fontSize,
          "the size of the letters, in pixels of the reference screen");
  r.field("alignment", &Text::alignment, "where the words sit in the label's rectangle");
}

OUTBREAK_COMPONENT(Text)

}  // namespace outbreak
