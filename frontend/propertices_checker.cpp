#include "frontend/propertices_checker.h"

namespace outbreak {

void ProperticesChecker::Describe(Reflect<ProperticesChecker>& r) {
  r.about("The accessory table of one character model on the customization screen: per category "
          "the accessory objects, indexed like the screen's item sprites");
  r.field("Cloths", &ProperticesChecker::Cloths);
  r.field("Glasses", &ProperticesChecker::Glasses);
  r.field("Hat", &ProperticesChecker::Hat);
  r.field("Mask", &ProperticesChecker::Mask);
  r.field("Pants", &ProperticesChecker::Pants);
  r.field("Shoes", &ProperticesChecker::Shoes);
}

OUTBREAK_COMPONENT(ProperticesChecker)

}  // namespace outbreak
