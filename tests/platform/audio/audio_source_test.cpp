/*
 * Checks when an AudioSource makes a sound and what it then asks of the output device. Results are
 * read in two places: the log lines that start with "audio: ", and the calls noted by a recording
 * device. The sources hang under one canvas, so switching the canvas switches them all through
 * their parent.
 */
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/scene_object.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// A device that writes down what it is asked to do; it uninstalls itself before it goes.
class RecordingOutput : public AudioOutput {
 public:
  RecordingOutput() { Install(this); }
  // The fixture outlives a recorder that is local to a test, so the pointer has to be cleared
  // before sources could reach a destroyed device.
  ~RecordingOutput() override { Install(nullptr); }
  void Play(const AudioSource& source, const std::string& clip, bool oneShot) override {
    // Uses the object's bare name, while the log gives its whole path: bgMusic here,
    // /Canvas/bgMusic there.
    asked.push_back((oneShot ? "one-shot " : "play ") + clip + " on " + source.object().name);
  }
  void Stop(const AudioSource& source) override { asked.push_back("stop " + source.object().name); }
  std::vector<std::string> asked;
};

class AudioSourceTest : public LaunchFixture {
 protected:
  SceneObject& canvas = engine.CreateObject("Canvas");
  // Makes a new object on each call, even when the name has been used before.
  AudioSource& Source(const char* name, const char* clip) {
    AudioSource& source = engine.CreateObject(name, &canvas).AddComponent<AudioSource>();
    source.clip = clip;
    return source;
  }
  static std::vector<std::string> AudioLines() {
    std::vector<std::string> out;
    for (const std::string& line : Log::Lines())
      if (line.starts_with("audio: ")) out.push_back(line);
    return out;
  }
};

struct PlayCase {
  const char* name;
  // False switches off the canvas above the source, not the source's own object.
  bool parentActive;
  bool enabled;
  const char* clip;
  bool mute;
  std::vector<std::string> lines;
};

TEST_F(AudioSourceTest, PlaysSoundOnlyFromAnEnabledSourceOnAnActiveObject) {
  const PlayCase cases[] = {
      {"active and enabled", true, true, "click", false,
       {"audio: play \"click\" on /Canvas/ButtonSound",
        "audio: one-shot \"alarm\" on /Canvas/ButtonSound"}},
      {"muted", true, true, "click", true,
       {"audio: play \"click\" on /Canvas/ButtonSound (muted)",
        "audio: one-shot \"alarm\" on /Canvas/ButtonSound (muted)"}},
      {"under an inactive parent", false, true, "click", false, {}},
      {"disabled", true, false, "click", false, {}},
      {"without a clip", true, true, "", false,
       {"audio: one-shot \"alarm\" on /Canvas/ButtonSound"}},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines of the previous case would otherwise count towards this one.
    Log::Clear();
    AudioSource& source = Source("ButtonSound", c.clip);
    source.mute = c.mute;
    source.SetEnabled(c.enabled);
    canvas.SetActive(c.parentActive);

    source.Play();
    source.PlayOneShot("alarm");
    EXPECT_EQ(AudioLines(), c.lines);
    // A muted source still counts as playing. A one-shot does not: the source without a clip logs
    // its alarm, yet isPlaying stays false.
    EXPECT_EQ(source.isPlaying(), c.parentActive && c.enabled && *c.clip != '\0');
    canvas.SetActive(true);
  }
}

TEST_F(AudioSourceTest, SwitchingTheSourceOffStopsItAndPlayOnAwakePlaysEachTimeItComesOn) {
  RecordingOutput output;
  // The canvas stays off while the sources are set up, so playOnAwake is already in place when
  // they first come on.
  canvas.SetActive(false);
  AudioSource& music = Source("bgMusic", "theme");
  music.loop = true;
  music.playOnAwake = true;
  AudioSource& click = Source("ButtonSound", "click");

  canvas.SetActive(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(click.isPlaying()) << "a source without playOnAwake waits for Play";
  music.SetEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  music.SetEnabled(true);
  canvas.SetActive(false);
  EXPECT_FALSE(music.isPlaying());
  canvas.SetActive(true);

  const std::string played = "audio: play \"theme\" on /Canvas/bgMusic";
  EXPECT_EQ(AudioLines(), (std::vector<std::string>{played, played, played}));
  // ButtonSound gets a stop although it never played, since switching off tells the device
  // regardless. Stops leave no audio line in the log, which therefore holds just the three plays.
  EXPECT_EQ(output.asked,
            (std::vector<std::string>{"play theme on bgMusic", "stop bgMusic", "play theme on bgMusic",
                                      "stop bgMusic", "stop ButtonSound", "play theme on bgMusic"}))
      << "every switch-off stops what the source plays";
}

}  // namespace
}  // namespace outbreak
