#pragma once
// The air-strike finale: an aircraft flies over, bombs the zombies, and the level is won.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace outbreak {

class Airstrike : public Component {
 public:
  Ref<SceneObject> jahaz;  // the aircraft
  Ref<Rigidbody> jahaz_Rigidbody;
  float speed = 110;  // metres per second along the strike's backward direction
  Ref<SceneObject> EnablePlayer, AnimatedCamea, BombZombies, Gernade, OffZombies;
  Ref<AudioSource> JahazSound;
  std::vector<Ref<SceneObject>> enimes;  // the enemies alive when the bombs fall

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void getEnimes();
  void enableJahaz();
  void animatedcam();
  void jahazSound();
  void Gernadeon();
  void dies();
  void DestoryAll();

  static void Describe(Reflect<Airstrike>& r);

 private:
  bool completed_ = false;
};

}  // namespace outbreak
