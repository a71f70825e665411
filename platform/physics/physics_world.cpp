#include "platform/physics/physics_world.h"

#include "platform/engine/engine.h"
#include "platform/physics/simulation.h"

namespace outbreak {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components still in the world forget it, and the running engine stops stepping it.
  simulation_.reset();
  if (Engine* engine = Engine::CurrentOrNull(); engine && engine->physics() == this)
    engine->SetPhysics(nullptr);
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
  return dynamic_cast<PhysicsWorld*>(engine.physics());
}

void PhysicsWorld::Step(float seconds) {
  simulation_->Step(seconds);
}

void PhysicsWorld::DeliverEvents() {
  simulation_->events().Deliver();
}

}  // namespace outbreak
