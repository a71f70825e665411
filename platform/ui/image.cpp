/*
 * Registers a picture's fields. ScreenLayout reads three of them, sprite, color and raycastTarget,
 * to decide whether the picture stops a finger.
 */
#include "platform/ui/image.h"

namespace outbreak {

void Image::Describe(Reflect<Image>& r) {
  r.about("A picture: a sprite by name, tinted by `color`, drawn up to `fillAmount` of its extent "
          "(the radial timers and progress bars)");
  r.field("sprite", &Image::sprite,
          "the picture drawn, by name; none for a plain rectangle of its colour");
  // Alpha matters to touch as well: a picture whose final alpha is 0 catches no finger.
  r.field("color", &Image::color, "the tint of the picture, or the colour of a plain rectangle");
  // Held as a Fraction, so writing 1.5 reads back as 1.
  r.field("fillAmount", &Image::fillAmount,
          "how much of the picture shows, 0 to 1: bars and radial read-outs");
  r.field("raycastTarget", &Image::raycastTarget,
          "whether it stops a finger from reaching what lies under it");
}

OUTBREAK_COMPONENT(Image)

}  // namespace outbreak
