#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A sound emitter on a scene object: its own clip (music, a click) and one-shots laid over it.
// A source sounds only while it is enabled on an object active in the scene: a play on a source
// switched off does nothing, and switching it off stops it. `playOnAwake` plays the clip each
// time the source comes on.
//
// Every play that starts is one line of the engine log, which is what scenario scripts match:
//   audio: play "<clip>" on <object path>
//   audio: one-shot "<clip>" on <object path>
// e.g. `audio: play "click" on /Canvas/ButtonSound`; a muted source's line ends in " (muted)".
// A play without a clip starts nothing and writes nothing.
//
// There are no clip lengths here, so a source counts as playing from Play until Stop or until
// it is switched off.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  void PlayOneShot(const std::string& oneShotClip);
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Reflect<AudioSource>& r);

 private:
  // False when nothing can sound: no clip, or a source switched off.
  bool Start(const std::string& what, const std::string& startClip, bool oneShot);
  bool playing_ = false;
};

}  // namespace outbreak
