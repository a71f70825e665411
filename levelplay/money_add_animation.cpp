/*
 * Toggles a single panel: enabling the component hides it and the exposed call shows it. Both
 * steps do nothing when no panel is set.
 */
#include "levelplay/money_add_animation.h"

namespace outbreak {

// Runs on every enable, so a notice left showing is hidden again.
void MoneyAddAnimation::OnEnable() {
  if (MoneyADDTextPanal) MoneyADDTextPanal->SetActive(false);
}

void MoneyAddAnimation::ShowMoneyText(int) {
  if (MoneyADDTextPanal) MoneyADDTextPanal->SetActive(true);
}

void MoneyAddAnimation::Describe(Reflect<MoneyAddAnimation>& r) {
  r.about("The money notice of the scene data: hidden when it comes on, shown on demand");
  r.field("MoneyADDTextPanal", &MoneyAddAnimation::MoneyADDTextPanal,
          "the notice of the cash added");
  r.field("MoneyText", &MoneyAddAnimation::MoneyText, "the amount added");
  r.call("ShowMoneyText", &MoneyAddAnimation::ShowMoneyText);
}

OUTBREAK_COMPONENT(MoneyAddAnimation)

}  // namespace outbreak
