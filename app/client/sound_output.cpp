/*
 * Plays synthesized clips through OpenAL, with one AL source per voice and one cached buffer per
 * clip name. Open must succeed first. Play and PlayAt get a voice from Start, set it up and set it
 * going; Sync then moves the listener, refreshes gain and position, and drops voices that have
 * ended. Release sets a voice's id to 0, and the callers erase such voices afterwards, so no loop
 * over voices_ removes entries while it runs. A voice keeps its AudioSource twice: as a Ref, which
 * shows whether it still exists, and as a bare address used only for comparing.
 */
#include "app/client/sound_output.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/client/sound_synth.h"
#include "platform/audio/sound_levels.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

namespace {

constexpr float kMasterGain = 0.6f;
constexpr float kNearMetres = 3;  // heard at full strength this near

// Our frame is left-handed, OpenAL's right-handed: the same place with Z turned round.
void ToAl(Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

// Is there a device to open? Asking the library with none makes the sound system underneath
// print its complaints to the terminal.
bool DeviceLikely() {
  // Any one sign will do: the kernel's sound devices, a named PulseAudio server, or its socket in
  // the user's runtime folder.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    if (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec)) return true;
  return false;
}

// An object counts as interface if it or any ancestor has a RectTransform, so a plain child of a
// panel does too.
bool Interface(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p->GetComponent<RectTransform>()) return true;
  return false;
}

}  // namespace

SoundOutput::~SoundOutput() {
  // The order matters: OpenAL will not delete a buffer still attached to a source, and a device
  // closes only after its contexts are gone.
  for (Voice& v : voices_) Release(v);
  for (auto& [clip, made] : buffers_) alDeleteBuffers(1, &made.buffer);
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

bool SoundOutput::Open(std::string* error) {
  // OpenAL Soft reports on stderr unless told otherwise; the game's log says what matters.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  const char* sdl = std::getenv("SDL_AUDIODRIVER");
  const bool silent = sdl && std::strcmp(sdl, "dummy") == 0;
  // SDL's dummy driver asks for silence, so OpenAL gets its null backend and needs no device. The
  // final 0 in setenv keeps a value that is already set, and this must happen before the library
  // first opens a device.
  if (silent)
    setenv("ALSOFT_DRIVERS", "null", 0);
  else if (!DeviceLikely()) {
    *error = "no sound device";
    return false;
  }
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    *error = "OpenAL opens no device";
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    *error = "OpenAL makes no context";
    return false;
  }
  // Beyond the reference distance, gain is 3 / distance with the values Start sets: full up to 3
  // m, half at 6 m, a quarter at 12 m.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

ALuint SoundOutput::Buffer(const std::string& clip, bool* music) {
  auto it = buffers_.find(clip);
  if (it == buffers_.end()) {
    const SoundClip made = SynthesizeClip(clip);
    std::vector<int16_t> pcm(made.samples.size());
    // Clamping comes before scaling, as a sample of 1.5 would otherwise overflow 16 bits; it
    // becomes 32767.
    for (size_t i = 0; i < pcm.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::clamp(made.samples[i], -1.0f, 1.0f) * 32767.0f);
    Made m;
    m.music = made.music;
    alGenBuffers(1, &m.buffer);
    // Mono because OpenAL gives a place only to single-channel buffers.
    alBufferData(m.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 kSoundRate);
    it = buffers_.emplace(clip, m).first;
  }
  *music = it->second.music;
  return it->second.buffer;
}

SoundOutput::Voice* SoundOutput::Start(const std::string& clip, bool* music) {
  if (!context_ || clip.empty()) return nullptr;
  const ALuint buffer = Buffer(clip, music);
  // At the limit the oldest voice gives way, playing or not; new voices join at the back, so the
  // front is the oldest.
  if (voices_.size() >= kMostVoices) {
    Release(voices_.front());
    voices_.erase(voices_.begin());
  }
  Voice v;
  alGenSources(1, &v.id);
  alSourcei(v.id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(v.id, AL_REFERENCE_DISTANCE, kNearMetres);
  alSourcef(v.id, AL_ROLLOFF_FACTOR, 1.0f);
  voices_.push_back(v);
  // The pointer is good only until voices_ next changes, so callers finish with it at once.
  return &voices_.back();
}

void SoundOutput::Place(const Voice& v) {
  const AudioSource* s = v.source.get();
  // A relative source at the origin sits on the listener, so music and interface sounds neither
  // fade nor pan.
  if (!v.placed || !s) {
    alSourcei(v.id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.id, AL_POSITION, 0, 0, 0);
    return;
  }
  ALfloat at[3];
  ToAl(s->object().transform.position(), at);
  alSourcei(v.id, AL_SOURCE_RELATIVE, AL_FALSE);
  alSourcefv(v.id, AL_POSITION, at);
}

float SoundOutput::Loudness(const Voice& v) {
  float own = v.gain;
  // A living source's mute and volume override the voice's own gain. A volume of 0.5 with a level
  // gain of 1 comes out at 0.5 * 1 * 0.6 = 0.3.
  if (const AudioSource* s = v.source.get())
    own = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);
  return own * SoundLevels::Gain(v.music) * kMasterGain;
}

void SoundOutput::Release(Voice& v) {
  if (!v.id) return;
  alSourceStop(v.id);
  alDeleteSources(1, &v.id);
  v.id = 0;
}

void SoundOutput::Play(const AudioSource& source, const std::string& clip, bool oneShot) {
  if (!context_) return;
  // A source's own clip replaces what it played before; its one-shots pile up.
  if (!oneShot)
    for (Voice& v : voices_)
      if (v.key == &source && !v.oneShot) Release(v);
  std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
  bool music = false;
  // An empty clip yields no voice, so playing one as a source's own clip just stops the previous
  // one.
  Voice* v = Start(clip, &music);
  if (!v) return;
  v->source = Ref<AudioSource>(const_cast<AudioSource*>(&source));
  v->key = &source;
  v->oneShot = oneShot;
  v->placed = !music && !Interface(source.object());
  alSourcei(v->id, AL_LOOPING, !oneShot && source.loop ? AL_TRUE : AL_FALSE);
  v->music = music;
  // Gain and place are set before the start, so that the first moment is not heard at the
  // defaults.
  alSourcef(v->id, AL_GAIN, Loudness(*v));
  Place(*v);
  alSourcePlay(v->id);
}

void SoundOutput::PlayAt(const std::string& clip, Vec3 at, float gain) {
  bool music = false;
  Voice* v = Start(clip, &music);
  if (!v) return;
  v->oneShot = true;
  v->music = music;
  v->gain = std::clamp(gain, 0.0f, 1.0f);
  // Placed by hand, since Place would put a voice without a source on the listener.
  ALfloat p[3];
  ToAl(at, p);
  alSourcefv(v->id, AL_POSITION, p);
  alSourcef(v->id, AL_GAIN, Loudness(*v));
  alSourcePlay(v->id);
}

// Silences the source's one-shots as well as its own clip.
void SoundOutput::Stop(const AudioSource& source) {
  for (Voice& v : voices_)
    if (v.key == &source) Release(v);
  std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void SoundOutput::Sync(Vec3 eye, Vec3 forward, Vec3 up) {
  if (!context_) return;
  ALfloat position[3], orientation[6];
  ToAl(eye, position);
  // OpenAL takes the orientation as six floats, forward and then up.
  ToAl(forward, orientation);
  ToAl(up, orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
  for (Voice& v : voices_) {
    // Starts as stopped, so a query that fails drops the voice.
    ALint state = AL_STOPPED;
    alGetSourcei(v.id, AL_SOURCE_STATE, &state);
    // A voice whose source is gone falls quiet, and one that has played out is dropped.
    if (state != AL_PLAYING || (v.key && !v.source)) {
      Release(v);
      continue;
    }
    alSourcef(v.id, AL_GAIN, Loudness(v));
    if (const AudioSource* s = v.source.get()) {
      // Loop is read again here, so switching it off lets a playing clip run to its end; one-shots
      // never loop.
      if (!v.oneShot) alSourcei(v.id, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
      Place(v);
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

}  // namespace outbreak
