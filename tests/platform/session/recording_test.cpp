/*
 * These tests carry a Recording through EncodeRecording and DecodeRecording and check both the
 * values that return and the reasons given on refusal. Sample builds the shared starting
 * recording, and each test changes a copy of it or of its encoded bytes. The encoded form is a
 * 22-byte header followed by a zlib-packed body. The header holds the layout number at byte 8, the
 * unpacked size at 10, the packed size at 14 and the packed body's CRC-32 at 18, all low byte
 * first.
 */
#include "platform/session/recording.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace outbreak {
namespace {

// Reads from the highest byte down, so bytes 10 27 00 00 (hex) give 0x2710, or 10000. The cast to
// unsigned char matters where char is signed: a byte of 0x80 or more would otherwise smear ones
// over the higher bits.
uint32_t GetLittle32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

// Overwrites four bytes in place and never grows the string, so the string must already reach at +
// 4.
void PutLittle32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The values sit at awkward edges on purpose: a negative number, quotes inside texts, a space in
// an argument, a clock that runs backwards and hashes with the top bit set. The first-layout test
// also relies on the lengths of the texts and of the seed.
Recording Sample() {
  Recording r;
  r.programVersion = "0.1.0";
  r.revision = "abc123";
  r.origin = "script menu.scn";
  r.seed = 4242;
  r.firstScene = "Splash";
  r.keys = R"({"keys":{"Pause":["P"]}})";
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
  EXPECT_EQ(back.keys, r.keys);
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
  // Exact comparison works because 640.5 has an exact float form; 0.05 has none, hence the
  // tolerant check above.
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

// A recording of the first layout, from before the keys were kept, still plays: on the shipped
// keys.
TEST(RecordingTest, AFirstLayoutFileReadsWithTheShippedKeys) {
  Recording r = Sample();
  r.keys.clear();
  const std::string two = EncodeRecording(r);
  // The body again without its keys field: every text before it is short, one byte of length.
  std::string body(GetLittle32(two, 10), '\0');
  // On input size is the room in body, and uncompress replaces it with the length it wrote.
  uLongf size = body.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(body.data()), &size,
                       reinterpret_cast<const Bytef*>(two.data() + 22), two.size() - 22),
            Z_OK);
  size_t at = 0;
  // Each text is a length byte plus its characters. The texts of 5, 6 and 15 characters take 6 + 7
  // + 16 = 29 bytes, the seed moves at to 31 and "Splash" to 38, where the keys' length byte
  // stands.
  for (int field = 0; field < 3; ++field) at += 1 + static_cast<unsigned char>(body[at]);
  at += 2;                                              // the seed, 4242, is two bytes
  at += 1 + static_cast<unsigned char>(body[at]);      // the first scene
  // Guards the erase: if the layout or Sample changes, the test stops here instead of cutting out
  // some other byte.
  ASSERT_EQ(body[at], 0) << "an empty keys text";
  body.erase(at, 1);
  uLongf packedSize = compressBound(body.size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(body.data()), body.size(), Z_BEST_COMPRESSION);
  // compressBound gave the worst case and compress2 lowered packedSize to the real length. Without
  // the trim, the unused tail would count in the packed size and the checksum.
  packed.resize(packedSize);
  // The first eight bytes stay as they were; the layout number, both sizes and the checksum must
  // all be rewritten to match the shorter body.
  std::string one = two.substr(0, 22);
  one[8] = 1;
  one[9] = 0;
  PutLittle32(one, 10, static_cast<uint32_t>(body.size()));
  PutLittle32(one, 14, static_cast<uint32_t>(packed.size()));
  PutLittle32(one, 18, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(packed.data()),
                                                   static_cast<uInt>(packed.size()))));
  Recording back;
  std::string error;
  ASSERT_TRUE(DecodeRecording(one + packed, &back, &error)) << error;
  EXPECT_EQ(back.keys, "");
  EXPECT_EQ(back.firstScene, "Splash");
  EXPECT_EQ(back.frames.size(), 2u);
}

TEST(RecordingTest, AMinuteOfPlayTakesAFewKilobytes) {
  Recording r = Sample();
  r.frames.clear();
  // 3600 frames at 1/60 second make the minute, with a press every 30 frames, 120 in all. The
  // limit of 8000 bytes leaves little more than two bytes a frame.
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
  // The flipped bit lies in the packed body, so the header and sizes still agree and only the
  // checksum can tell.
  flipped[good.size() - 3] ^= 0x20;
  std::string newer = good;
  // The checksum covers the packed body alone, so it still holds here and the layout number is the
  // only difference.
  newer[8] = static_cast<char>(kRecordingFormat + 1);
  std::string longer = good + "x";
  struct Case {
    std::string bytes;
    const char* says;
  };
  // The short cases end at different places: 12 bytes stop inside the unpacked size, 30 stop eight
  // bytes into the body, and the last lacks a single byte.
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
