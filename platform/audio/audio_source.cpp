/*
 * Sends both kinds of sound through Start, which checks, logs and then hands the clip to the
 * installed output, if there is one. Only the source's own clip sets playing_. Enabling may start
 * that clip, and disabling stops everything.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

bool AudioSource::Start(const std::string& what, const std::string& startClip, bool oneShot) {
  // A refused start leaves no log line.
  if (startClip.empty() || !isActiveAndEnabled()) return false;
  Log::Write("audio: " + what + " \"" + startClip + "\" on " + object().Path() +
             (mute ? " (muted)" : ""));
  if (AudioOutput* output = AudioOutput::installed()) output->Play(*this, startClip, oneShot);
  // True even without an output, so playing_ is set in headless runs too. A muted source also gets
  // this far.
  return true;
}

void AudioSource::Play() {
  // A refused start leaves playing_ as it was.
  if (Start("play", clip, false)) playing_ = true;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) { Start("one-shot", oneShotClip, true); }

void AudioSource::Stop() {
  playing_ = false;
  // Sent whatever playing_ says, because one-shots sound without setting it.
  if (AudioOutput* output = AudioOutput::installed()) output->Stop(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(Reflect<AudioSource>& r) {
  r.about("A sound emitter on a scene object: its own clip (music, a click) and one-shots laid "
          "over it");
  r.field("clip", &AudioSource::clip, "the sound it plays, by name");
  r.field("volume", &AudioSource::volume, "loudness, 0 to 1");
  r.field("loop", &AudioSource::loop, "whether the sound starts again when it ends");
  r.field("mute", &AudioSource::mute, "whether it is silenced");
  r.field("playOnAwake", &AudioSource::playOnAwake,
          "whether it plays as soon as its object is active");
  r.call("Play", &AudioSource::Play);
  r.call("Stop", &AudioSource::Stop);
  r.call("PlayOneShot", &AudioSource::PlayOneShot);
}

OUTBREAK_COMPONENT(AudioSource)

}  // namespace outbreak
