#include "enemies/reward_pickup.h"

#include "enemies/object_pool.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace outbreak {

namespace {
constexpr float kLiesFor = 15;  // seconds on the floor before it goes back to the pool
}  // namespace

void RewardPickup::OnCreate() {
  if (auto* body = object().GetComponent<Rigidbody>()) {
    fallsWithGravity_ = body->useGravity;
    kinematic_ = body->isKinematic;
  }
  if (auto* sphere = object().GetComponent<SphereCollider>()) trigger_ = sphere->isTrigger;
}

void RewardPickup::OnEnable() {
  if (auto* body = object().GetComponent<Rigidbody>()) {
    body->useGravity = fallsWithGravity_;
    body->isKinematic = kinematic_;
    body->SetVelocity(Vec3(0.0f));
  }
  if (auto* sphere = object().GetComponent<SphereCollider>()) sphere->isTrigger = trigger_;
}

void RewardPickup::OnCollisionEnter(Collision& collision) {
  if (!collision.object || !collision.object->CompareTag("Floor")) return;
  if (auto* body = object().GetComponent<Rigidbody>()) {
    body->useGravity = false;
    body->isKinematic = true;
  }
  if (auto* sphere = object().GetComponent<SphereCollider>()) sphere->isTrigger = true;
  StartSequence(Expire());
}

Sequence RewardPickup::Expire() {
  co_await Wait(kLiesFor);
  object().SetActive(false);
  BackToPool();
}

void RewardPickup::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  BackToPool();
  PickedUp();
}

void RewardPickup::BackToPool() {
  // Without a pool the reward is still gone once it is taken or has lain its time.
  object().SetActive(false);
  if (ObjectPool* pool = ObjectPool::instance) pool->PoolObject(&object());
}

}  // namespace outbreak
