/*
 * Turns the words after the bot command into one BotOptions, or into an error message. A single
 * pass over the arguments fills a local BotOptions, reading numbers through two strict parsers;
 * after the loop come the rules that span several flags. The caller's struct is assigned after the
 * last check, so a failed parse leaves it as it was and sets *error instead.
 */
#include "bot/bot_options.h"

#include <charconv>
#include <cmath>

namespace outbreak {

namespace {

constexpr int kStoryLevels = 20;
constexpr float kLongestFrame = 0.1f;
// The endless level is played by a player who has just been offered it, four levels cleared: the
// level selected is the fifth. On levels 9 and 19 the 105th death would end it; here it goes on
// until the player falls or the bot's span is held.
constexpr int kEndlessSelectedLevel = 4;

template <class T>
bool Whole(const std::string& text, T* value) {
  // from_chars skips no spaces and takes no plus sign, and a number too large for T is an error.
  // Stopping early fails as well: 12x stores 12 in *value, yet returns false.
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && p == end;
}

bool Fraction(const std::string& text, float* value) {
  try {
    size_t used = 0;
    *value = std::stof(text, &used);
    // stof accepts a numeric prefix and also reads inf and nan, hence both tests: 0.05s uses 4 of
    // its 5 characters and is refused.
    return used == text.size() && std::isfinite(*value);
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ParseBotArguments(const std::vector<std::string>& args, BotOptions* out, std::string* error) {
  BotOptions options;
  bool chosen = false;
  bool frameGiven = false;
  // A second choice of levels is refused even when it repeats the first flag: --level 2 --level 3
  // is an error.
  auto choose = [&](const std::string& flag) {
    if (!chosen) return chosen = true;
    *error = flag + ": only one of --level, --all and --endless";
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    const bool hasValue = i + 1 < args.size();
    // Moves the loop's index onto the value, so call it once per flag and after checking hasValue;
    // flag still refers to the earlier argument.
    auto value = [&]() -> const std::string& { return args[++i]; };
    if (flag == "--all") {
      if (!choose(flag)) return false;
      for (int level = 0; level < kStoryLevels; ++level) options.levels.push_back({level, false});
      options.levels.push_back({kEndlessSelectedLevel, true});
      options.campaign = true;
    } else if (flag == "--endless") {
      if (!choose(flag)) return false;
      options.levels.push_back({kEndlessSelectedLevel, true});
    } else if (flag == "--level" && hasValue) {
      if (!choose(flag)) return false;
      int level = -1;
      const std::string& text = value();
      if (!Whole(text, &level) || level < 0 || level >= kStoryLevels) {
        *error = "--level: expected a story level from 0 to " + std::to_string(kStoryLevels - 1) +
                 ", found '" + text + "'";
        return false;
      }
      options.levels.push_back({level, false});
    } else if (flag == "--seed" && hasValue) {
      const std::string& text = value();
      if (!Whole(text, &options.run.seed)) {
        *error = "--seed: expected a whole number from 0 to 4294967295, found '" + text + "'";
        return false;
      }
    } else if (flag == "--dt" && hasValue) {
      frameGiven = true;
      const std::string& text = value();
      if (!Fraction(text, &options.run.frameSeconds) || options.run.frameSeconds <= 0 ||
          options.run.frameSeconds > kLongestFrame) {
        *error = "--dt: expected seconds above 0 and at most 0.1, found '" + text + "'";
        return false;
      }
    } else if (flag == "--no-upgrade") {
      options.run.upgraded = false;
    } else if (flag == "--trace") {
      options.trace = true;
    } else if (flag == "--report" && hasValue) {
      options.report = value();
    } else if (flag == "--assets" && hasValue) {
      options.assets = value();
    } else if (flag == "--record" && hasValue) {
      options.record = value();
    } else if (flag == "--watch") {
      options.watch = true;
    } else if (flag == "--speed" && hasValue) {
      const std::string& text = value();
      float speed = 0;
      if (!Fraction(text, &speed) || speed < 0.25f || speed > 8) {
        *error = "--speed: expected a speed from 0.25 to 8, found '" + text + "'";
        return false;
      }
      options.speed = speed;
    } else {
      // A flag that takes a value lands here when it is the last argument, since its branch asks
      // for hasValue. A new one must join this list, or its error would call it unknown.
      const bool takesValue = flag == "--level" || flag == "--seed" || flag == "--dt" ||
                              flag == "--report" || flag == "--assets" || flag == "--record" ||
                              flag == "--speed";
      *error = takesValue ? flag + " needs a value" : "unknown argument '" + flag + "'";
      return false;
    }
  }
  if (options.levels.empty()) {
    *error = "say which levels to play: --level N, --all or --endless";
    return false;
  }
  // --all has put 21 plans in the list by now, so it cannot be combined with --record.
  if (options.record && options.levels.size() > 1) {
    *error = "--record keeps one level: give --level N or --endless with it";
    return false;
  }
  if (options.speed != 1 && !options.watch) {
    *error = "--speed needs --watch";
    return false;
  }
  // Watched, the level moves as smoothly as the window draws.
  if (options.watch && !frameGiven) options.run.frameSeconds = 1.0f / 60.0f;
  *out = std::move(options);
  return true;
}

}  // namespace outbreak
