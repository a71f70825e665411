/*
 * Reads ad settings from JSON text and holds the one set in use by the process. Load fetches the
 * text and hands it to Parse, which walks the document with a SettingsReader into an AdSettings
 * that starts from the built-in defaults. An unknown key, a wrong type or a time out of range ends
 * the reading with one message that names the place. Parsing leaves the set in use alone; that
 * changes only through Use.
 */
#include "platform/services/ad_settings.h"

#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/json_pointer.h"
#include "platform/engine/json_values.h"
#include "platform/engine/settings_file.h"

namespace outbreak {

namespace {

using Json = json_values::Json;

AdSettings& CurrentSettings() {
  static AdSettings settings;
  return settings;
}

// Reads one document, stopping at the first problem: a settings file is small, and one clear
// message is more use than a list that follows from the first mistake.
class SettingsReader {
 public:
  SettingsReader(const std::string& file, std::string* error) : file_(file), error_(error) {}

  bool Read(const Json& doc, AdSettings* out) {
    return Object(doc, [&](const std::string& key, const Json& value) {
      if (key == "bannerNetwork") return Banner(value, &out->bannerNetwork);
      if (key == "videoNetwork") return Video(value, &out->videoNetwork);
      return Unknown(key);
    });
  }

  // Returns false so that a reader can report and give up in one statement. A bad second device
  // reads "FILE: /bannerNetwork/testDevices/1: expected a text, ..."; at the root the path part is
  // dropped.
  bool Problem(const std::string& reason) {
    *error_ = file_ + ": " + (at_.str().empty() ? "" : at_.str() + ": ") + reason;
    return false;
  }

 private:
  // `each` gets every key with its value and returns false to stop the walk. `step` has to stay in
  // scope while the value is read, so that a Problem raised inside names this key.
  template <class Fn>
  bool Object(const Json& j, Fn&& each) {
    if (!j.is_object()) return Problem("expected an object, found " + json_values::Shown(j));
    for (auto& item : j.items()) {
      auto step = at_.Enter(item.key());
      if (!each(item.key(), item.value())) return false;
    }
    return true;
  }

  bool Unknown(const std::string& key) { return Problem("unknown key \"" + key + "\""); }

  bool Seconds(const Json& j, double* out) {
    if (!j.is_number())
      return Problem("expected a number of seconds, found " + json_values::Shown(j));
    const double seconds = j.get<double>();
    // Both ends are allowed: 0 and 86400 pass, -1 and 86401 do not. The message spells the limit
    // out, so it has to change together with kMaxAdSeconds.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxAdSeconds)
      return Problem("expected seconds from 0 to 86400, found " + json_values::Shown(j));
    *out = seconds;
    return true;
  }

  bool Text(const Json& j, std::string* out) {
    if (!j.is_string()) return Problem("expected a text, found " + json_values::Shown(j));
    *out = j.get<std::string>();
    return true;
  }

  bool Placement(const Json& j, PlacementSettings* out) {
    return Object(j, [&](const std::string& key, const Json& value) {
      if (key == "ready") {
        if (value.is_boolean()) {
          out->ready = value.get<bool>() ? Readiness::Always() : Readiness::Never();
          return true;
        }
        // The type is checked here, ahead of Seconds, so that the message can offer true and false
        // as well. A 0 becomes After(0), which is a different kind from Always.
        double seconds = 0;
        if (!value.is_number())
          return Problem("expected true, false or a number of seconds, found " +
                         json_values::Shown(value));
        if (!Seconds(value, &seconds)) return false;
        out->ready = Readiness::After(seconds);
        return true;
      }
      if (key == "outcome") {
        std::string text;
        if (!Text(value, &text)) return false;
        if (!ParseAdOutcome(text, &out->outcome))
          return Problem("expected \"finish\", \"skip\" or \"fail\", found " +
                         json_values::Shown(value));
        return true;
      }
      return Unknown(key);
    });
  }

  bool Banner(const Json& j, BannerNetworkSettings* out) {
    return Object(j, [&](const std::string& key, const Json& value) {
      if (key == "adSeconds") return Seconds(value, &out->adSeconds);
      if (key == "interstitial") return Placement(value, &out->interstitial);
      if (key == "rewardedVideo") return Placement(value, &out->rewardedVideo);
      if (key == "testDevices") {
        if (!value.is_array())
          return Problem("expected an array of device ids, found " + json_values::Shown(value));
        out->testDevices.clear();
        for (size_t i = 0; i < value.size(); ++i) {
          auto step = at_.Enter(i);
          std::string device;
          if (!Text(value[i], &device)) return false;
          out->testDevices.push_back(std::move(device));
        }
        return true;
      }
      return Unknown(key);
    });
  }

  bool Video(const Json& j, VideoNetworkSettings* out) {
    return Object(j, [&](const std::string& key, const Json& value) {
      if (key == "adSeconds") return Seconds(value, &out->adSeconds);
      if (key == "defaultPlacement") return Text(value, &out->defaultPlacement);
      if (key == "placements") {
        // The file lists the network's placements in full: one it leaves out does not exist.
        out->placements.clear();
        return Object(value, [&](const std::string& name, const Json& placement) {
          return Placement(placement, &out->placements[name]);
        });
      }
      return Unknown(key);
    });
  }

  // Borrowed, not copied: the reader is a local of Parse, and the temporary name Load passes lasts
  // until Parse returns.
  const std::string& file_;
  std::string* error_;
  JsonPointer at_;
};

}  // namespace

const AdSettings& AdSettings::Current() {
  return CurrentSettings();
}

// Assigns into the one shared object, so a reference obtained earlier from Current shows the new
// values too.
void AdSettings::Use(AdSettings settings) {
  CurrentSettings() = std::move(settings);
}

// Matches exact lower-case words; for anything else *out keeps its value.
bool ParseAdOutcome(std::string_view text, AdOutcome* out) {
  if (text == "finish") return *out = AdOutcome::Finish, true;
  if (text == "skip") return *out = AdOutcome::Skip, true;
  if (text == "fail") return *out = AdOutcome::Fail, true;
  return false;
}

bool AdSettings::Parse(std::string_view text, const std::string& file, AdSettings* out,
                       std::string* error) {
  SettingsReader reader(file, error);
  Json doc;
  std::string problem;
  if (!json_values::Parse(text, &doc, &problem)) return reader.Problem(problem);
  // Filled apart from *out, so a failure halfway leaves the caller's settings as they were.
  AdSettings settings;
  if (!reader.Read(doc, &settings)) return false;
  const auto& placements = settings.videoNetwork.placements;
  // Checked once everything is read, since it spans two keys. A file that lists only "bonus" and
  // names no default fails, because the default is still "video".
  if (!placements.contains(settings.videoNetwork.defaultPlacement))
    return reader.Problem("the video network's default placement \"" +
                          settings.videoNetwork.defaultPlacement +
                          "\" is not one of its placements");
  *out = std::move(settings);
  return true;
}

bool AdSettings::Load(const std::filesystem::path& file, AdSettings* out, std::string* error) {
  std::string text;
  return ReadSettingsFile(file, "ad settings", &text, error) && Parse(text, file.string(), out, error);
}

}  // namespace outbreak
