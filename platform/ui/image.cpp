#include "platform/ui/image.h"

namespace outbreak {

void Image::Describe(Reflect<Image>& r) {
  r.about("A picture: a sprite by name, tinted by `color`, drawn up to `fillAmount` of its extent "
          "(the radial timers and progress bars)");
  r.field("sprite", &Image::sprite);
  r.field("color", &Image::color);
  r.field("fillAmount", &Image::fillAmount);
}

OUTBREAK_COMPONENT(Image)

}  // namespace outbreak
