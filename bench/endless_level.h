#pragma once
// The endless level of the GamePlay scene of assets/, started for a benchmark with a wave of a
// given size: its wave manager given that many spawn slots on the farmyard's ground, a pool to
// match and its limit of a dozen out at a time lifted.
#include <string>

#include "enemies/character_health.h"
#include "enemies/enemy_manager.h"
#include "platform/engine/engine.h"
#include "platform/kit/third_person_input.h"

namespace outbreak {

// The manager once the level runs with its full first wave out; nullptr and the reason in
// *error otherwise. The engine's physics and navigation worlds must be in place.
EnemyManager* StartEndlessLevel(Engine& engine, int zombies, std::string* error);
// The first living zombie of the manager's list, or nullptr.
CharacterHealth* LivingZombie(const EnemyManager& manager);
int Living(const EnemyManager& manager);
// The endless level's hero made to walk on at half pace, unhurt, shooting only when told: what
// the benchmarks that play it steer.
ThirdPersonInput* WalkingUnhurtHero();

}  // namespace outbreak
