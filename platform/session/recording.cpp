/*
 * Turns a Recording into a compact file and back. EncodeRecording has EncodeBody write the fields
 * in a fixed order, packs them with zlib and puts a head in front; DecodeRecording checks the
 * head, unpacks the body and has DecodeBody read the same fields in the same order. The body does
 * not name its fields, so writer and reader must change together, and the layout number in the
 * head tells the reader which fields to expect. Decoding fills a Recording of its own and hands it
 * over only once the whole body has been read without a fault.
 */
#include "platform/session/recording.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace outbreak {

namespace {

// These are the 8 bytes that kHeadSize starts with; the other head fields then lie at 8, 10, 14
// and 18, and the packed body at 22.
constexpr std::string_view kMagic = "OBREPLAY";
// The fixed head: the magic, the layout, the body's size before and after packing, its CRC-32.
constexpr size_t kHeadSize = 8 + 2 + 4 + 4 + 4;
// Far beyond an hour of play; a head that claims more is damaged, not a long game.
constexpr uint32_t kLargestBody = 256u << 20;
constexpr size_t kLongestText = 1u << 20;

// Low byte first whatever the machine's own order, so 0x0102 is written as 02 01.
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// The caller must have checked that four bytes lie at `at`. The unsigned char cast keeps a byte
// such as 0xff from spreading its sign over the upper bits.
uint32_t GetU32(std::string_view in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// The body: numbers as variable-length integers (signed ones zigzagged), reals by their bits,
// texts by their length and bytes.
class BodyWriter {
 public:
  // Seven bits a byte, lowest first, the top bit saying that more follow: 300 becomes AC 02, and
  // anything below 128 takes one byte.
  void Unsigned(uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<char>((v & 0x7f) | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<char>(v));
  }
  // Zigzag keeps small numbers of either sign short: 0, -1, 1, -2 become 0, 1, 2, 3. A plain cast
  // would make -1 ten bytes long.
  void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Real(float v) { Fixed(std::bit_cast<uint32_t>(v), 4); }
  void Fixed(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  void Text(std::string_view text) {
    Unsigned(text.size());
    out_.append(text);
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Every read is checked against what is left; the first failure keeps its message and every
// later read answers zero, so a decoder reads on and reports the first fault only.
class BodyReader {
 public:
  explicit BodyReader(std::string_view in) : in_(in) {}

  uint64_t Unsigned(const char* what) {
    uint64_t v = 0;
    // Ten bytes at most, as shift runs from 0 to 63 in sevens; a tenth byte that still asks for
    // more is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      if (!Has(1, what)) return 0;
      const auto byte = static_cast<unsigned char>(in_[at_++]);
      v |= uint64_t(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
    Fail(std::string(what) + " is not a number");
    return 0;
  }
  int64_t Signed(const char* what) {
    const uint64_t v = Unsigned(what);
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  float Real(const char* what) { return std::bit_cast<float>(static_cast<uint32_t>(Fixed(4, what))); }
  uint64_t Fixed(int bytes, const char* what) {
    if (!Has(static_cast<size_t>(bytes), what)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t(static_cast<unsigned char>(in_[at_++])) << (8 * i);
    return v;
  }
  std::string Text(const char* what) {
    const uint64_t size = Unsigned(what);
    if (size > kLongestText) return Fail(std::string(what) + " is longer than any the game writes"), "";
    if (!Has(size, what)) return "";
    std::string text(in_.substr(at_, size));
    at_ += size;
    return text;
  }
  // A count of things each at least `least` bytes long, which the bytes left must be able to hold.
  uint64_t Count(const char* what, size_t least = 1) {
    const uint64_t n = Unsigned(what);
    // Dividing what is left avoids the overflow that n * least could have. With 60 bytes left and
    // a least of 6, a count of 10 passes and 11 fails, so the reserve in DecodeBody stays in
    // proportion to the input.
    if (ok() && n > (in_.size() - at_) / least)
      return Fail(std::string(what) + " counts more than the file holds"), 0;
    return n;
  }
  void Fail(const std::string& why) {
    if (!error_.empty()) return;
    error_ = "at byte " + std::to_string(at_) + " of the body";
    if (!where_.empty()) error_ += " (" + where_ + ")";
    error_ += ": " + why;
  }
  // What is being read, named in a failure: "frame 12".
  void Where(std::string where) { where_ = std::move(where); }
  bool ok() const { return error_.empty(); }
  bool atEnd() const { return at_ == in_.size(); }
  const std::string& error() const { return error_; }

 private:
  bool Has(size_t n, const char* what) {
    if (!ok()) return false;
    // The subtraction cannot wrap, since at_ never passes the end, whereas at_ + n could for a
    // huge n.
    if (in_.size() - at_ >= n) return true;
    Fail(std::string(what) + " runs past the end");
    return false;
  }

  std::string_view in_;
  size_t at_ = 0;
  std::string where_;
  std::string error_;
};

// The same fields are written whatever the kind, so GetEvent needs no case per kind, but it must
// read them in exactly this order.
void PutEvent(BodyWriter& w, const InputEvent& e) {
  w.Unsigned(static_cast<uint8_t>(e.kind));
  w.Signed(e.finger);
  w.Real(e.point.x);
  w.Real(e.point.y);
  w.Unsigned(static_cast<uint8_t>(e.trigger.kind));
  w.Signed(e.trigger.code);
  w.Unsigned(e.down ? 1 : 0);
  w.Text(e.text);
  w.Real(e.amount.x);
  w.Real(e.amount.y);
  w.Real(e.look.x);
  w.Real(e.look.y);
}

InputEvent GetEvent(BodyReader& r) {
  InputEvent e;
  const uint64_t kind = r.Unsigned("an event's kind");
  // The bound is the highest kind accepted; a kind added after it must move the bound, or
  // recordings that hold it are refused. The trigger below works alike. Reading goes on after a
  // fault, but DecodeBody then drops the whole recording.
  if (kind > static_cast<uint64_t>(InputEvent::Kind::PadSticks)) r.Fail("an event of an unknown kind");
  e.kind = static_cast<InputEvent::Kind>(kind);
  e.finger = static_cast<int>(r.Signed("an event's finger"));
  e.point.x = r.Real("an event's point");
  e.point.y = r.Real("an event's point");
  const uint64_t trigger = r.Unsigned("an event's trigger");
  if (trigger > static_cast<uint64_t>(KeyTrigger::Kind::PadTrigger)) r.Fail("a trigger of an unknown kind");
  e.trigger.kind = static_cast<KeyTrigger::Kind>(trigger);
  e.trigger.code = static_cast<int>(r.Signed("an event's trigger"));
  e.down = r.Unsigned("an event's state") != 0;
  e.text = r.Text("an event's text");
  e.amount.x = r.Real("an event's amount");
  e.amount.y = r.Real("an event's amount");
  e.look.x = r.Real("an event's look");
  e.look.y = r.Real("an event's look");
  return e;
}

void PutEntry(BodyWriter& w, const RecordedEntry& entry) {
  w.Unsigned(static_cast<uint8_t>(entry.kind));
  switch (entry.kind) {
    case RecordedEntry::Kind::Input:
      PutEvent(w, entry.event);
      break;
    case RecordedEntry::Kind::DriverLine:
      w.Unsigned(entry.line.size());
      for (const std::string& word : entry.line) w.Text(word);
      break;
    case RecordedEntry::Kind::ScreenSize:
      w.Unsigned(static_cast<uint64_t>(entry.width));
      w.Unsigned(static_cast<uint64_t>(entry.height));
      break;
  }
}

RecordedEntry GetEntry(BodyReader& r) {
  RecordedEntry entry;
  const uint64_t kind = r.Unsigned("an entry's kind");
  entry.kind = static_cast<RecordedEntry::Kind>(kind);
  switch (entry.kind) {
    case RecordedEntry::Kind::Input:
      entry.event = GetEvent(r);
      break;
    case RecordedEntry::Kind::DriverLine: {
      const uint64_t words = r.Count("a driver line's words");
      // Asking r.ok() ends the loop at the first fault; a failed reader would otherwise go on
      // handing out empty words.
      for (uint64_t i = 0; i < words && r.ok(); ++i) entry.line.push_back(r.Text("a driver line's word"));
      break;
    }
    case RecordedEntry::Kind::ScreenSize:
      // Masked to 16 bits, so a size lands in 0..65535: 1280 stays as it is, 65537 would come out
      // as 1.
      entry.width = static_cast<int>(r.Unsigned("a screen width") & 0xffff);
      entry.height = static_cast<int>(r.Unsigned("a screen height") & 0xffff);
      break;
    default:
      r.Fail("an entry of an unknown kind " + std::to_string(kind));
  }
  return entry;
}

std::string EncodeBody(const Recording& rec) {
  BodyWriter w;
  w.Text(rec.programVersion);
  w.Text(rec.revision);
  w.Text(rec.origin);
  w.Unsigned(rec.seed);
  w.Text(rec.firstScene);
  w.Text(rec.keys);
  w.Unsigned(rec.profile.size());
  for (const ProfileEntry& entry : rec.profile) {
    w.Text(entry.key);
    if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
      w.Unsigned(0);
      w.Signed(*number);
    } else {
      w.Unsigned(1);
      w.Text(std::get<std::string>(entry.value));
    }
  }
  w.Unsigned(rec.frames.size());
  // The first step counts from 0 and so holds the full time; later ones are usually short. Clocks
  // of 1000, 1016 and 1033 are written as 1000, 16 and 17. A clock set back gives a negative step,
  // hence Signed.
  int64_t clock = 0;  // each frame's clock as the step from the one before
  for (const RecordedFrame& frame : rec.frames) {
    w.Real(frame.seconds);
    w.Signed(frame.clockMs - clock);
    clock = frame.clockMs;
    w.Unsigned(frame.before.size());
    for (const RecordedEntry& entry : frame.before) PutEntry(w, entry);
  }
  w.Unsigned(rec.trailing.size());
  for (const RecordedEntry& entry : rec.trailing) PutEntry(w, entry);
  w.Unsigned(rec.samples.size());
  for (const HashSample& sample : rec.samples) {
    w.Unsigned(sample.frame);
    // A hash may use all of its 64 bits, so it takes eight plain bytes where the variable form
    // could need ten.
    w.Fixed(sample.hash, 8);
  }
  w.Unsigned(rec.finished ? 1 : 0);
  w.Fixed(rec.worldHash, 8);
  w.Fixed(rec.profileHash, 8);
  return std::move(w.bytes());
}

bool DecodeBody(std::string_view body, uint16_t format, Recording* out, std::string* error) {
  BodyReader r(body);
  Recording rec;
  rec.programVersion = r.Text("the program version");
  rec.revision = r.Text("the revision");
  rec.origin = r.Text("the origin");
  rec.seed = static_cast<uint32_t>(r.Unsigned("the seed"));
  rec.firstScene = r.Text("the first scene");
  // Layout 1 has no such field: reading one there would take the profile's count for a text length
  // and shift everything after it. rec.keys then keeps its default.
  if (format >= 2) rec.keys = r.Text("the player's keys");
  const uint64_t entries = r.Count("the profile's entries", 2);
  r.Where("the starting profile");
  for (uint64_t i = 0; i < entries && r.ok(); ++i) {
    ProfileEntry entry;
    entry.key = r.Text("a profile key");
    const uint64_t type = r.Unsigned("a profile entry's kind");
    if (type == 0)
      entry.value = static_cast<int32_t>(r.Signed("a profile number"));
    else if (type == 1)
      entry.value = r.Text("a profile text");
    else
      r.Fail("profile entry " + entry.key + " is of an unknown kind");
    rec.profile.push_back(std::move(entry));
  }
  // The smallest frame is 6 bytes: 4 for its time, 1 for the clock step and 1 for the count of
  // entries. The 9 for a fingerprint below is 1 for its frame and 8 for its hash.
  const uint64_t frames = r.Count("the frames", 6);
  rec.frames.reserve(frames);
  int64_t clock = 0;
  for (uint64_t i = 0; i < frames && r.ok(); ++i) {
    RecordedFrame frame;
    r.Where("frame " + std::to_string(i));
    frame.seconds = r.Real("a frame's time");
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // along with 0 and negative times.
    if (r.ok() && !(frame.seconds > 0 && frame.seconds <= 1))
      r.Fail("a frame lasts " + std::to_string(frame.seconds) + " s");
    clock += r.Signed("a frame's clock");
    frame.clockMs = clock;
    const uint64_t before = r.Count("a frame's entries");
    for (uint64_t j = 0; j < before && r.ok(); ++j) frame.before.push_back(GetEntry(r));
    rec.frames.push_back(std::move(frame));
  }
  r.Where("after the last frame");
  const uint64_t trailing = r.Count("the entries after the last frame");
  for (uint64_t j = 0; j < trailing && r.ok(); ++j) rec.trailing.push_back(GetEntry(r));
  r.Where("");
  const uint64_t samples = r.Count("the fingerprints", 9);
  for (uint64_t i = 0; i < samples && r.ok(); ++i) {
    HashSample sample;
    sample.frame = r.Unsigned("a fingerprint's frame");
    sample.hash = r.Fixed(8, "a fingerprint");
    rec.samples.push_back(sample);
  }
  rec.finished = r.Unsigned("the end mark") != 0;
  rec.worldHash = r.Fixed(8, "the final fingerprint");
  rec.profileHash = r.Fixed(8, "the final profile fingerprint");
  // Leftover bytes mean that the body does not follow this layout, so they are a fault even when
  // the fields themselves read well.
  if (r.ok() && !r.atEnd()) r.Fail("bytes follow the end");
  if (!r.ok()) return *error = r.error(), false;
  *out = std::move(rec);
  return true;
}

}  // namespace

std::string EncodeRecording(const Recording& recording) {
  const std::string body = EncodeBody(recording);
  // compressBound gives the worst case for the buffer; compress2 then puts the real length into
  // packedSize, and the string is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()),
            Z_BEST_COMPRESSION);
  packed.resize(packedSize);
  std::string out(kMagic);
  PutU16(out, kRecordingFormat);
  PutU32(out, static_cast<uint32_t>(body.size()));
  PutU32(out, static_cast<uint32_t>(packed.size()));
  PutU32(out, static_cast<uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size()))));
  return out + packed;
}

bool DecodeRecording(std::string_view bytes, Recording* out, std::string* error) {
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic)
    return *error = "not a recording of this game (it does not start with " +
                    std::string(kMagic) + ")",
           false;
  if (bytes.size() < kHeadSize)
    return *error = "cut short: " + std::to_string(bytes.size()) + " bytes, less than its head",
           false;
  const uint16_t format =
      static_cast<uint16_t>(static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8));
  if (format > kRecordingFormat)
    return *error = "written in layout " + std::to_string(format) +
                    " by a newer program; this one reads up to layout " +
                    std::to_string(kRecordingFormat),
           false;
  if (format == 0) return *error = "its head names layout 0, which no program writes", false;
  const uint32_t bodySize = GetU32(bytes, 10);
  const uint32_t packedSize = GetU32(bytes, 14);
  const uint32_t crc = GetU32(bytes, 18);
  // Asked before the body's buffer is made, so a damaged size cannot demand gigabytes of memory.
  if (bodySize > kLargestBody)
    return *error = "its head claims a body of " + std::to_string(bodySize) + " bytes", false;
  // The length check above has shown the head to be present, so taking kHeadSize off cannot wrap
  // below zero.
  if (bytes.size() - kHeadSize < packedSize)
    return *error = "cut short: its body should be " + std::to_string(packedSize) +
                    " bytes, the file holds " + std::to_string(bytes.size() - kHeadSize),
           false;
  if (bytes.size() - kHeadSize > packedSize)
    return *error = std::to_string(bytes.size() - kHeadSize - packedSize) +
                    " bytes follow its body",
           false;
  const std::string_view packed = bytes.substr(kHeadSize);
  if (crc32(0, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size())) != crc)
    return *error = "damaged: its body does not match its checksum", false;
  std::string body(bodySize, '\0');
  // On the way in this is the room in the buffer, on the way out the bytes unpacked. A body
  // shorter than claimed still gives Z_OK, so the size needs its own comparison.
  uLongf unpacked = bodySize;
  if (uncompress(reinterpret_cast<Bytef*>(body.data()), &unpacked,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK ||
      unpacked != bodySize)
    return *error = "damaged: its body does not unpack to the size its head names", false;
  return DecodeBody(body, format, out, error);
}

bool WriteRecording(const std::filesystem::path& file, const Recording& recording,
                    std::string* error) {
  const std::string bytes = EncodeRecording(recording);
  // Written beside and renamed over, so a recording is never left half written.
  std::filesystem::path partial = file;
  // Appended to the whole name, so x.rec is written as x.rec.partial in the same directory, where
  // the rename need not cross file systems.
  partial += ".partial";
  {
    // The enclosing block ends the stream's life, which closes the file before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write shows here too, as the stream keeps its error state through the
    // flush.
    if (!out.flush()) return *error = file.string() + ": cannot write the recording", false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) return *error = file.string() + ": cannot write the recording (" + ec.message() + ")", false;
  return true;
}

bool ReadRecording(const std::filesystem::path& file, Recording* out, std::string* error) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in) return *error = file.string() + ": cannot read the recording", false;
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return *error = file.string() + ": cannot read the recording", false;
  if (!DecodeRecording(bytes.str(), out, error)) return *error = file.string() + ": " + *error, false;
  return true;
}

}  // namespace outbreak
