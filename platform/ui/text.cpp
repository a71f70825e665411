#include "platform/ui/text.h"

namespace outbreak {

void Text::Describe(Reflect<Text>& r) {
  r.about("A text label");
  r.field("text", &Text::text);
  r.field("color", &Text::color);
  r.field("fontSize", &Text::fontSize);
  r.field("alignment", &Text::alignment);
}

OUTBREAK_COMPONENT(Text)

}  // namespace outbreak
