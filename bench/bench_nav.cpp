// Navigation hot path: one crowd step of a level full of zombies.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_world.h"

namespace outbreak {
namespace {

// A 60 m square floor with a grid of pillars, and 200 agents in a block on its west side that
// walk to the mirror of where they stand across x = 0 and back, crossing the block coming the
// other way in the middle.
class CrowdedLevel {
 public:
  static constexpr int kAgents = 200;

  CrowdedLevel() {
    SceneObject& level = engine.CreateObject("Level");
    level.SetActive(false);
    level.AddComponent<NavMeshSurface>();
    Box(level, NavSourceKind::Walkable, Vec3(0, -0.1f, 0), Vec3(60, 0.2f, 60));
    for (int i = 0; i < 16; ++i)
      Box(level, NavSourceKind::Obstacle,
          Vec3(static_cast<float>(i % 4) * 12 - 18, 1, static_cast<float>(i / 4) * 12 - 18),
          Vec3(2, 2, 2));
    level.SetActive(true);
    for (int i = 0; i < kAgents; ++i) {
      SceneObject& o = engine.CreateObject("Zombie");
      const Vec3 at(static_cast<float>(i % 10) * 1.6f - 26, 0,
                    static_cast<float>(i / 10) * 1.6f - 15);
      o.transform.localPosition = at;
      agents.push_back(&o.AddComponent<NavMeshAgent>());
      goals.push_back(Vec3(-at.x, 0, at.z));
      agents.back()->SetDestination(goals.back());
    }
  }

  // Sends every agent that has arrived back the way it came.
  void Turn() {
    for (size_t i = 0; i < agents.size(); ++i) {
      if (agents[i]->pathPending() || agents[i]->hasPath()) continue;
      goals[i].x = -goals[i].x;
      agents[i]->SetDestination(goals[i]);
    }
  }

  Launch launch;
  Engine& engine = launch.engine();
  NavWorld world;
  std::vector<NavMeshAgent*> agents;
  std::vector<Vec3> goals;

 private:
  void Box(SceneObject& level, NavSourceKind kind, Vec3 center, Vec3 size) {
    SceneObject& o = engine.CreateObject("Box", &level);
    o.transform.localPosition = center;
    auto& source = o.AddComponent<NavMeshSource>();
    source.kind = kind;
    source.size = size;
  }
};

// Per step: NavWorld::Update of 200 moving agents at 60 frames a second.
void BM_CrowdStep200Agents(benchmark::State& state) {
  CrowdedLevel level;
  for (int i = 0; i < 60; ++i) level.world.Update(1.0f / 60);  // paths found, all under way
  for (auto _ : state) {
    level.world.Update(1.0f / 60);
    level.Turn();
  }
  state.SetItemsProcessed(state.iterations() * CrowdedLevel::kAgents);
  // Agents still walking at the end: the step measured is a crowd on the move.
  int moving = 0;
  for (NavMeshAgent* a : level.agents) moving += glm::length(a->velocity()) > 0.5f;
  state.counters["moving"] = moving;
}
BENCHMARK(BM_CrowdStep200Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
