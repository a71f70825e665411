#include "platform/ui/image.h"

namespace outbreak {

void Image::Describe(Reflect<Image>& r) {
  r.field("sprite", &Image::sprite);
  r.field("color", &Image::color);
  r.field("fillAmount", &Image::fillAmount);
  r.field("raycastTarget", &Image::raycastTarget);
}

OUTBREAK_COMPONENT(Image)

}  // namespace outbreak
