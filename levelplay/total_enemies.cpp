/*
 * Recounts the objects tagged "Enemies" each frame, so nothing has to report a spawn or a death
 * here. HIDEARROW is switched off once, at start.
 */
#include "levelplay/total_enemies.h"

namespace outbreak {

void totalEnemies::OnStart() {
  if (HIDEARROW) HIDEARROW->SetActive(false);
}

void totalEnemies::OnFrame() {
  if (totalenemis) totalenemis->text = std::to_string(engine().CountWithTag("Enemies"));
}

void totalEnemies::Describe(Reflect<totalEnemies>& r) {
  r.about("The number of enemies left in the level, shown every frame");
  r.field("totalenemis", &totalEnemies::totalenemis, "the count of foes left");
  r.field("HIDEARROW", &totalEnemies::HIDEARROW, "hidden when the count starts");
}

OUTBREAK_COMPONENT(totalEnemies)

}  // namespace outbreak
