/*
 * Holds no logic of its own: it only registers the six accessory lists by name, so the objects in
 * them come from outside this class.
 */
#include "frontend/propertices_checker.h"

namespace outbreak {

void ProperticesChecker::Describe(Reflect<ProperticesChecker>& r) {
  r.field("Cloths", &ProperticesChecker::Cloths);
  r.field("Glasses", &ProperticesChecker::Glasses);
  r.field("Hat", &ProperticesChecker::Hat);
  r.field("Mask", &ProperticesChecker::Mask);
  r.field("Pants", &ProperticesChecker::Pants);
  r.field("Shoes", &ProperticesChecker::Shoes);
}

OUTBREAK_COMPONENT(ProperticesChecker)

}  // namespace outbreak
