#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace outbreak {

// The settings screen's row of volumes: the whole game, the music and the sound effects, each
// changed in steps and shown in percent. Kept in the profile ("MasterVolume", "MusicVolume",
// "EffectsVolume") and handed to the sound output at once and at every start of the game. The
// channel a button names is 0 master, 1 music, 2 effects.
class SoundVolumes : public Component {
 public:
  Ref<Text> masterText, musicText, effectsText;
  int step = 10;  // percent per press

  void OnEnable() override;

  void Louder(int channel);
  void Quieter(int channel);

  // What the profile holds, handed to the sound output; a level never chosen stays full.
  static void ApplyStored();

  static void Describe(Reflect<SoundVolumes>& r);

 private:
  void Change(int channel, int by);
  void Show();
};

}  // namespace outbreak
