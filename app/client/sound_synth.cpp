/*
 * Turns a clip name into samples with no state kept between calls, so a name gives the same sound
 * on each call. The lowercased name is tested against groups of words in a fixed order, and the
 * first group that matches picks the recipe. Most recipes lay noise bursts and gliding tones over
 * one another in a Canvas, where each layer adds to what is already there; a few write the samples
 * directly. A hash of the name seeds the noise and varies some pitches and lengths. The finished
 * mix passes through Normalise last, so recipes may add up to more than the peak.
 */
#include "app/client/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace outbreak {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPeak = 0.9f;

// FNV-1a over the bytes. Reading them as unsigned char gives the same hash whether or not the
// platform's char is signed.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Finds a word anywhere in the text, even inside a longer word, so a short entry in a list reaches
// many names. The text must already be in lower case.
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// Sound made sample by sample into a buffer of a length.
struct Canvas {
  std::vector<float> s;
  uint32_t noise;
  // The buffer never gets shorter than a hundredth of a second. Setting the lowest bit of the seed
  // keeps the noise state from being zero, a value the xorshift in Noise could never leave.
  explicit Canvas(float seconds, uint32_t seed)
      : s(static_cast<size_t>(std::max(seconds, 0.01f) * kSoundRate), 0.0f), noise(seed | 1) {}
  // One xorshift step, scaled to -1..1. All layers of a canvas draw from this one state, so adding
  // or reordering bursts changes the noise of those after them.
  float Noise() {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
  static float T(size_t i) { return static_cast<float>(i) / kSoundRate; }
  // A burst of noise from `start`, dying away over `decay` seconds, darkened by a one-pole filter
  // (`bright` 0..1).
  void Burst(float start, float decay, float gain, float bright) {
    float low = 0;
    for (size_t i = static_cast<size_t>(start * kSoundRate); i < s.size(); ++i) {
      const float t = T(i) - start;
      // Moves `low` by the share `bright` of its distance to the new noise value: near 1 it
      // follows the noise and hisses, near 0 it lags and only a rumble is left.
      low += (Noise() - low) * bright;
      // The last factor fades the burst in over half a millisecond, so that it does not start with
      // a click.
      s[i] += low * gain * std::exp(-t / decay) * std::min(1.0f, t * 2000);
    }
  }
  // A tone sliding from `from` to `to` Hz over its life, dying away over `decay`.
  void Tone(float start, float length, float from, float to, float gain, float decay, float edge = 0) {
    // The phase is summed sample by sample because the frequency changes on the way; working it
    // out afresh from the time would bend the pitch of a slide.
    float phase = 0;
    const size_t first = static_cast<size_t>(start * kSoundRate);
    const size_t last = std::min(s.size(), first + static_cast<size_t>(length * kSoundRate));
    for (size_t i = first; i < last; ++i) {
      const float u = static_cast<float>(i - first) / static_cast<float>(std::max<size_t>(1, last - first));
      const float f = from + (to - from) * u;
      phase += 2 * kPi * f / kSoundRate;
      const float t = T(i) - start;
      float wave = std::sin(phase);
      // tanh flattens the peaks of the boosted sine, which adds overtones but stays within ±1. An
      // edge of 0.5 boosts it fourfold.
      if (edge > 0) wave = std::tanh(wave * (1 + edge * 6));  // a rasp
      // Besides the decay, the tone fades in over about 3 ms and out over its last 10 ms, so
      // neither end clicks.
      s[i] += wave * gain * std::exp(-t / decay) * std::min(1.0f, t * 300) * std::min(1.0f, (length - t) * 100);
    }
  }
};

// Only ever turns a clip down: a peak of 1.8 halves every sample, while a clip below kPeak keeps
// its loudness. Values that are not finite are zeroed first, since one infinity would make the
// scale zero and silence the rest.
void Normalise(std::vector<float>& s) {
  float peak = 0;
  for (float& v : s) {
    if (!std::isfinite(v)) v = 0;
    peak = std::max(peak, std::abs(v));
  }
  if (peak > kPeak) for (float& v : s) v *= kPeak / peak;
}

std::vector<float> Shot(const std::string& n, uint32_t seed) {
  // The family by its name: heavier guns boom lower and longer.
  float decay = 0.07f, bright = 0.55f, thump = 110, length = 0.35f;
  // The first family that matches wins, so a "sniper rifle" takes the sniper's values and not the
  // rifle's.
  if (Has(n, {"shotgun"})) decay = 0.16f, bright = 0.35f, thump = 70, length = 0.6f;
  else if (Has(n, {"sniper"})) decay = 0.2f, bright = 0.6f, thump = 60, length = 0.8f;
  else if (Has(n, {"machine", "m249"})) decay = 0.09f, bright = 0.45f, thump = 80;
  else if (Has(n, {"rifle", "ak", "m4", "famas"})) decay = 0.09f, bright = 0.5f, thump = 90;
  else if (Has(n, {"smg", "mp5", "kriss", "submachine"})) decay = 0.05f, bright = 0.6f, thump = 120, length = 0.25f;
  else if (Has(n, {"revolver"})) decay = 0.12f, bright = 0.45f, thump = 95, length = 0.45f;
  Canvas c(length, seed);
  c.Burst(0, decay, 0.9f, bright);
  // The boom slides down around `thump`: a shotgun's 70 goes from 112 to 42 Hz.
  c.Tone(0, length, thump * 1.6f, thump * 0.6f, 0.7f, decay * 1.5f);
  c.Burst(0.01f, decay * 3, 0.12f, 0.08f);  // the room's answer
  return c.s;
}

std::vector<float> Blast(uint32_t seed) {
  Canvas c(2.2f, seed);
  // A long dark rumble, a short bright crack and a sinking bass all start together; their gains
  // sum well past kPeak and rely on Normalise.
  c.Burst(0, 0.45f, 1.0f, 0.12f);
  c.Burst(0, 0.06f, 0.6f, 0.7f);
  c.Tone(0, 1.5f, 70, 28, 0.9f, 0.5f);
  for (int k = 0; k < 6; ++k) c.Burst(0.3f + 0.15f * static_cast<float>(k), 0.05f, 0.15f, 0.5f);  // debris
  return c.s;
}

std::vector<float> Groan(const std::string& n, uint32_t seed) {
  const bool angry = Has(n, {"attack", "chase", "angry", "scream"});
  // The seed gives each name its own voice: 80 to 119 Hz when calm, 120 to 159 when angry.
  const float base = 80.0f + static_cast<float>(seed % 40) + (angry ? 40 : 0);
  Canvas c(angry ? 0.8f : 1.3f, seed);
  c.Tone(0, angry ? 0.8f : 1.3f, base * 1.3f, base, 0.6f, angry ? 0.6f : 1.0f, 0.5f);
  // A second voice slightly off the octave above, which roughens the first.
  c.Tone(0.05f, 1.0f, base * 2.02f, base * 1.7f, 0.2f, 0.8f, 0.3f);
  c.Burst(0, 0.6f, 0.12f, 0.15f);  // breath
  return c.s;
}

std::vector<float> Step(const std::string& n, uint32_t seed) {
  float bright = 0.3f, decay = 0.03f;
  if (Has(n, {"metal"})) bright = 0.7f, decay = 0.05f;
  else if (Has(n, {"grass", "dirt"})) bright = 0.12f, decay = 0.05f;
  else if (Has(n, {"wood"})) bright = 0.25f, decay = 0.04f;
  Canvas c(0.2f, seed);
  c.Burst(0, decay, 0.7f, bright);
  c.Tone(0, 0.08f, 120, 60, 0.3f, 0.03f);
  return c.s;
}

// A few bars of generated music: a chord each bar over a pulse, in a mood's key and pace.
std::vector<float> Music(const std::string& n, uint32_t seed) {
  float tempo = 100, root = 110;
  bool minor = true;
  if (Has(n, {"menu", "calm", "main"})) tempo = 84, root = 130.8f, minor = false;
  // Not an else: a name with words of both moods takes this pace and root but keeps `minor` false.
  if (Has(n, {"boss", "fight", "action"})) tempo = 132, root = 98;
  const float beat = 60 / tempo;
  const int bars = 4;
  // The length follows from the tempo: at 100 beats a minute a beat is 0.6 s and the four bars
  // last 9.6 s.
  Canvas c(beat * 4 * bars, seed);
  // Semitones from the root, one chord a row; an odd seed starts from the second row.
  const int progression[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}};
  for (int bar = 0; bar < bars; ++bar) {
    for (int note = 0; note < 3; ++note) {
      int step = progression[(bar + static_cast<int>(seed % 2)) % 4][note];
      // Raises the middle note by a semitone, which turns the first chord 0, 3, 7 from minor to
      // major.
      if (!minor && note == 1) step += 1;
      // Twelve semitones double the frequency: 3 steps above 110 Hz is about 130.8 Hz.
      const float f = root * std::pow(2.0f, static_cast<float>(step) / 12.0f);
      // The decay is longer than the bar, so the chord still sounds when the next takes over.
      c.Tone(static_cast<float>(bar) * beat * 4, beat * 4, f, f, 0.13f, beat * 5);
    }
    for (int b = 0; b < 4; ++b) {
      const float at = (static_cast<float>(bar) * 4 + static_cast<float>(b)) * beat;
      c.Tone(at, beat * 0.5f, root / 2, root / 2.2f, 0.35f, beat * 0.25f);
      if (b % 2) c.Burst(at, 0.04f, 0.12f, 0.6f);
    }
  }
  return c.s;
}

}  // namespace

SoundClip SynthesizeClip(const std::string& name) {
  std::string n(name);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // Hashed from the name as given, not the lowercased one: names that differ only in case share a
  // recipe but not a seed.
  const uint32_t seed = Hash(name);
  SoundClip clip;
  // The order of these tests is part of the result: "zombie_walk" is a footstep because the
  // walking words come before the zombie ones. Moving a group can change the sound of existing
  // names.
  if (Has(n, {"music", "background", "ambient"})) {
    clip.samples = Music(n, seed);
    clip.music = true;
  } else if (Has(n, {"explo", "blast", "bomb", "grenade", "airstrike"})) {
    clip.samples = Blast(seed);
  } else if (Has(n, {"jet", "fly", "plane"})) {
    Canvas c(3.0f, seed);
    float low = 0;
    for (size_t i = 0; i < c.s.size(); ++i) {
      const float t = Canvas::T(i);
      // The filter opens and closes with the same half sine that shapes the loudness, so the pass
      // grows brighter as it nears. The 3.0 must match the canvas length for the sound to end in
      // silence.
      low += (c.Noise() - low) * (0.05f + 0.25f * std::sin(kPi * t / 3.0f));
      c.s[i] = low * std::sin(kPi * t / 3.0f);
    }
    clip.samples = c.s;
  } else if (Has(n, {"door", "gate", "creak"})) {
    Canvas c(0.9f, seed);
    c.Tone(0, 0.7f, 180, 140, 0.4f, 0.5f, 0.8f);
    c.Burst(0.7f, 0.05f, 0.7f, 0.2f);
    clip.samples = c.s;
  } else if (Has(n, {"alarm", "siren"})) {
    Canvas c(1.2f, seed);
    // Each tone fills 0.28 s of a 0.3 s slot, which leaves a short gap; the last ends at 1.18 s,
    // inside the canvas.
    for (int k = 0; k < 4; ++k) c.Tone(0.3f * static_cast<float>(k), 0.28f, k % 2 ? 660 : 880, k % 2 ? 660 : 880, 0.35f, 1.0f, 0.3f);
    clip.samples = c.s;
  } else if (Has(n, {"laugh", "skull"})) {
    Canvas c(1.0f, seed);
    for (int k = 0; k < 4; ++k) c.Tone(0.22f * static_cast<float>(k), 0.18f, 150, 120, 0.5f, 0.15f, 0.6f);
    clip.samples = c.s;
  } else if (Has(n, {"shot", "fire", "gun", "pistol", "rifle", "revolver", "sniper"}) && !Has(n, {"head"})) {
    clip.samples = Shot(n, seed);
  } else if (Has(n, {"reload", "magazine"})) {
    Canvas c(0.7f, seed);
    c.Burst(0, 0.02f, 0.6f, 0.8f);
    c.Burst(0.35f, 0.03f, 0.8f, 0.7f);
    c.Tone(0.35f, 0.05f, 1800, 1500, 0.2f, 0.02f);
    clip.samples = c.s;
  } else if (Has(n, {"axe", "swing", "machete", "melee", "whoosh"})) {
    Canvas c(0.35f, seed);
    for (size_t i = 0; i < c.s.size(); ++i) {
      const float t = Canvas::T(i);
      // The squared sine starts and ends at zero over the canvas's 0.35 s; change the two lengths
      // together.
      c.s[i] = c.Noise() * 0.5f * std::sin(kPi * t / 0.35f) * std::sin(kPi * t / 0.35f);
    }
    clip.samples = c.s;
  } else if (Has(n, {"step", "foot", "walk"})) {
    clip.samples = Step(n, seed);
  } else if (Has(n, {"strike", "bite", "claw", "punch"})) {
    Canvas c(0.3f, seed);
    c.Burst(0, 0.05f, 0.8f, 0.25f);
    c.Tone(0, 0.2f, 160, 70, 0.5f, 0.08f, 0.4f);
    clip.samples = c.s;
  } else if (Has(n, {"zombie", "groan", "mutant", "growl"})) {
    clip.samples = Groan(n, seed);
  } else if (Has(n, {"hit", "head", "hurt", "damage", "impact"})) {
    Canvas c(0.25f, seed);
    c.Burst(0, 0.04f, 0.7f, 0.35f);
    // "headshot" arrives here because the gunshot test turns away names with "head", and it gets
    // the high 900 Hz ping.
    c.Tone(0, 0.15f, Has(n, {"head"}) ? 900 : 200, 120, 0.4f, 0.05f);
    clip.samples = c.s;
  } else if (Has(n, {"coin", "cash", "money", "pick", "health", "ammo", "bullet", "reward", "checkpoint"})) {
    Canvas c(0.35f, seed);
    c.Tone(0, 0.12f, 988, 988, 0.4f, 0.1f);
    c.Tone(0.08f, 0.27f, 1319, 1319, 0.4f, 0.12f);
    clip.samples = c.s;
  } else if (Has(n, {"click", "button", "tap", "ui"})) {
    Canvas c(0.06f, seed);
    c.Tone(0, 0.06f, 1400, 900, 0.5f, 0.015f);
    c.Burst(0, 0.004f, 0.3f, 0.9f);
    clip.samples = c.s;
  } else {
    // A tone of its own for any other name: two octaves from A3, a length of its own.
    const float f = 220.0f * std::pow(2.0f, static_cast<float>(seed % 24) / 12.0f);
    // Uses the hash shifted by eight bits so that the length does not simply follow the pitch; it
    // runs from 0.08 to 0.32 s.
    const float seconds = 0.08f + static_cast<float>((seed >> 8) % 5) * 0.06f;
    Canvas c(seconds, seed);
    c.Tone(0, seconds, f, f, 0.5f, seconds / 4);
    clip.samples = c.s;
  }
  Normalise(clip.samples);
  return clip;
}

}  // namespace outbreak
