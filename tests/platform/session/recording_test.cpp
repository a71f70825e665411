#include "platform/session/recording.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

Recording Sample() {
  Recording r;
  r.programVersion = "0.1.0";
  r.revision = "abc123";
  r.origin = "script menu.scn";
  r.seed = 4242;
  r.firstScene = "Splash";
  r.profile = {{"Cash", int32_t{-5}}, {"PlayerName", std::string("Ann \"quoted\"")}};
  RecordedFrame first;
  first.seconds = 1.0f / 60.0f;
  first.clockMs = 1'800'000'000'000;
  RecordedEntry press;
  press.event = InputEvent::Pointer(InputEvent::Kind::PointerDown, {640.5f, 360.25f}, 101);
  RecordedEntry key;
  key.event = InputEvent::Key({KeyTrigger::Kind::Wheel, -1}, true);
  RecordedEntry line;
  line.kind = RecordedEntry::Kind::DriverLine;
  line.line = {"profile.str", "Name", "\"two words"};
  RecordedEntry size;
  size.kind = RecordedEntry::Kind::ScreenSize;
  size.width = 2560;
  size.height = 1080;
  first.before = {press, key, line, size};
  RecordedFrame second;
  second.seconds = 0.05f;
  second.clockMs = first.clockMs - 3;  // a clock set back by the player
  r.frames = {first, second};
  r.trailing = {line};
  r.samples = {{60, 0xfedcba9876543210ull}};
  r.finished = true;
  r.worldHash = 1;
  r.profileHash = 0xffffffffffffffffull;
  return r;
}

TEST(RecordingTest, EveryFieldComesBackAsItWasWritten) {
  const Recording r = Sample();
  Recording back;
  std::string error;
  ASSERT_TRUE(DecodeRecording(EncodeRecording(r), &back, &error)) << error;
  EXPECT_EQ(back.revision, r.revision);
  EXPECT_EQ(back.origin, r.origin);
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.firstScene, r.firstScene);
  ASSERT_EQ(back.profile.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(back.profile[0].value), -5);
  EXPECT_EQ(std::get<std::string>(back.profile[1].value), "Ann \"quoted\"");
  ASSERT_EQ(back.frames.size(), 2u);
  EXPECT_EQ(back.frames[1].clockMs, r.frames[1].clockMs);
  EXPECT_FLOAT_EQ(back.frames[1].seconds, 0.05f);
  const auto& before = back.frames[0].before;
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(before[0].event.kind, InputEvent::Kind::PointerDown);
  EXPECT_EQ(before[0].event.finger, 101);
  EXPECT_EQ(before[0].event.point.x, 640.5f);
  EXPECT_EQ(before[1].event.trigger, (KeyTrigger{KeyTrigger::Kind::Wheel, -1}));
  EXPECT_TRUE(before[1].event.down);
  EXPECT_EQ(before[2].line, r.frames[0].before[2].line);
  EXPECT_EQ(before[3].width, 2560);
  EXPECT_EQ(back.trailing.size(), 1u);
  ASSERT_EQ(back.samples.size(), 1u);
  EXPECT_EQ(back.samples[0].hash, 0xfedcba9876543210ull);
  EXPECT_TRUE(back.finished);
  EXPECT_EQ(back.profileHash, 0xffffffffffffffffull);
}

TEST(RecordingTest, AMinuteOfPlayTakesAFewKilobytes) {
  Recording r = Sample();
  r.frames.clear();
  for (int i = 0; i < 3600; ++i) {
    RecordedFrame f;
    f.seconds = 1.0f / 60.0f;
    f.clockMs = 1'800'000'000'000 + i * 17;
    if (i % 30 == 0) f.before.push_back(Sample().frames[0].before[0]);
    r.frames.push_back(f);
  }
  EXPECT_LT(EncodeRecording(r).size(), 8000u);
}

TEST(RecordingTest, DamagedCutNewerAndForeignFilesAreRefusedSayingWhy) {
  const std::string good = EncodeRecording(Sample());
  std::string flipped = good;
  flipped[good.size() - 3] ^= 0x20;
  std::string newer = good;
  newer[8] = 2;
  std::string longer = good + "x";
  struct Case {
    std::string bytes;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"", "not a recording of this game"},
      {"SQLite format 3", "not a recording of this game"},
      {good.substr(0, 12), "cut short"},
      {good.substr(0, good.size() - 1), "cut short"},
      {good.substr(0, 30), "cut short"},
      {flipped, "does not match its checksum"},
      {newer, "by a newer program"},
      {longer, "bytes follow its body"},
  };
  for (const Case& c : cases) {
    Recording out;
    std::string error;
    EXPECT_FALSE(DecodeRecording(c.bytes, &out, &error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace outbreak
