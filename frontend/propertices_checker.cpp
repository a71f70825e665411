/*
 * Lets scene data fill six lists of accessory objects; the component has no behaviour of its own
 * and only holds them for other code to index.
 */
#include "frontend/propertices_checker.h"

namespace outbreak {

void ProperticesChecker::Describe(Reflect<ProperticesChecker>& r) {
  r.about("The accessory table of one character model on the customization screen: per category "
          "the accessory objects, indexed like the screen's item sprites");
  // Position is the only link between an object and its item, so inserting or removing an entry
  // shifts all the later ones onto other items.
  r.field("Cloths", &ProperticesChecker::Cloths,
          "the clothes, one object per item of the category");
  r.field("Glasses", &ProperticesChecker::Glasses,
          "the glasses, one object per item of the category");
  r.field("Hat", &ProperticesChecker::Hat, "the hats, one object per item of the category");
  r.field("Mask", &ProperticesChecker::Mask, "the masks, one object per item of the category");
  r.field("Pants", &ProperticesChecker::Pants, "the trousers, one object per item of the category");
  r.field("Shoes", &ProperticesChecker::Shoes, "the shoes, one object per item of the category");
}

OUTBREAK_COMPONENT(ProperticesChecker)

}  // namespace outbreak
