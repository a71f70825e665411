/*
 * Gives other code one shared place to write the arrow's two labels. PointArrow sends the
 * descriptions through Instence; each call replaces the whole text of its label, and a label that
 * is not set is skipped.
 */
#include "levelplay/show_distence.h"

namespace outbreak {

ShowDistence* ShowDistence::Instence = nullptr;

void ShowDistence::OnCreate() {
  // The first one created keeps the place; another can take it only if created after that one is
  // removed.
  if (!Instence) Instence = this;
}

// The labels go with their scene; a later scene must not write into them.
void ShowDistence::OnRemove() {
  if (Instence == this) Instence = nullptr;
}

void ShowDistence::Show(int Distence) {
  if (DistenceText) DistenceText->text = std::to_string(Distence) + "m";
}

void ShowDistence::showDiscription(const std::string& a) {
  if (ArrowDiscription) ArrowDiscription->text = a;
}

void ShowDistence::Describe(Reflect<ShowDistence>& r) {
  r.about("The distance and description labels under the checkpoint arrow");
  r.field("DistenceText", &ShowDistence::DistenceText, "the metres left to where the arrow points");
  r.field("ArrowDiscription", &ShowDistence::ArrowDiscription,
          "the description of where the arrow points");
  r.call("Show", &ShowDistence::Show);
  r.call("showDiscription", &ShowDistence::showDiscription);
}

OUTBREAK_COMPONENT(ShowDistence)

}  // namespace outbreak
