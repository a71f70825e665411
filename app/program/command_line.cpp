/*
 * Turns the program's arguments into a CommandLine, or into the reason why they mean nothing.
 * ParseCommandLine declares the subcommands in CLI11, moves the subcommand's word to the front,
 * parses, and then turns the raw strings gathered in Texts into typed fields for the mode chosen.
 * Values are bound as plain text, so ranges and clashes between options are judged after the
 * parse, with messages worded here. The declarations must come before the reordering, which asks
 * CLI11 which words are subcommands and SingleValues which options are followed by a value.
 */
#include "app/program/command_line.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/headless/script_values.h"
#include "app/program/install_layout.h"
#include "app/program/version.h"

namespace outbreak {

namespace {

using Mode = CommandLine::Mode;

// The frame time stays within what a frame of a real game could be.
constexpr float kMinFrameSeconds = 0.0001f;
constexpr float kMaxFrameSeconds = 1.0f;

constexpr std::array<std::pair<std::string_view, LogLevel>, 6> kLogLevels = {{
    {"trace", LogLevel::Trace},
    {"debug", LogLevel::Debug},
    {"info", LogLevel::Info},
    {"warn", LogLevel::Warn},
    {"error", LogLevel::Error},
    {"off", LogLevel::Off},
}};

constexpr const char* kFooter = R"(
Every subcommand also takes --log-level LEVEL; `outbreak SUBCOMMAND --help` shows its options.

Exit codes:
  0  success
  1  a failed check or expectation
  2  bad input or usage

Files:
  profile        --profile PATH, else $XDG_DATA_HOME/outbreak/profile.db,
                 else ~/.local/share/outbreak/profile.db
  log            of every run that plays: $XDG_STATE_HOME/outbreak/outbreak.log,
                 else ~/.local/state/outbreak/outbreak.log (rotated at 4 MB, 3 kept)
  assets         --assets DIR, else $OUTBREAK_ASSETS, else ../share/outbreak/assets
                 beside the program, else assets/ beside it
  configuration  the simulated ad networks: --ads FILE, else config/ads.json of
                 the assets folder, else built-in settings
  keys           config/keys.json of the assets folder, and over it the player's own
                 changes: --keys FILE, else $XDG_STATE_HOME/outbreak/keys.json,
                 else ~/.local/state/outbreak/keys.json
)";

constexpr const char* kSubFooter = R"(
Also takes --log-level LEVEL. `outbreak --help` tells the files it reads and writes and the
exit codes.
)";

// Options that take one value; giving one twice is refused rather than letting either win.
class SingleValues {
 public:
  // TakeLast stops CLI11 from refusing a repeat with a message of its own. The option still counts
  // each value it was given, and CheckOnce uses that count after the parse. The string is bound by
  // reference, so it must live until the parse is over.
  CLI::Option* Add(CLI::App& app, const std::string& name, std::string& into,
                   const std::string& description, const std::string& valueName) {
    CLI::Option* option = app.add_option(name, into, description);
    option->type_name(valueName)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options_.push_back(option);
    return option;
  }
  // Looks through the options of every subcommand at once, since this is asked before it is known
  // which subcommand the line is for. CLI11 keeps long names without their dashes, so "--seed" is
  // looked up as "seed".
  bool TakesValue(std::string_view name) const {
    // Only long names are ours; a lone "-" or a short option takes no value here.
    if (!name.starts_with("--")) return false;
    for (const CLI::Option* option : options_)
      if (option->check_lname(std::string(name.substr(2)))) return true;
    return false;
  }
  // Only means something after the parse. `--seed 1 --seed 2` leaves a count of 2 on that option
  // and is refused.
  bool CheckOnce(std::string* error) const {
    for (const CLI::Option* option : options_)
      if (option->count() > 1)
        return *error = option->get_name() + " is given more than once; give it once", false;
    return true;
  }

 private:
  std::vector<CLI::Option*> options_;
};

// A subcommand's options may come before its word, and without one the subcommand is `play`:
// `outbreak --profile P profile dump` is `outbreak profile --profile P dump`, and
// `outbreak --headless --script F` is `outbreak play --headless --script F`. The first word that
// is neither an option nor an option's value decides; --help and --version first of all are the
// program's own.
std::vector<std::string> WithSubcommandFirst(std::vector<std::string> args, CLI::App& app,
                                             const SingleValues& singles) {
  // The filter form of get_subcommands searches the declared subcommands, which is what is needed
  // before anything has been parsed.
  auto isSubcommand = [&app](const std::string& word) {
    return !app.get_subcommands([&word](CLI::App* sub) { return sub->get_name() == word; }).empty();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      // In first place the arguments go on untouched, so the program itself answers. Later on, the
      // scan stops and `play` is put in front: `--seed 3 --help` becomes `play --seed 3 --help`
      // and shows the help of play.
      if (i == 0) return args;
      break;
    }
    if (arg == "--") break;
    if (arg.starts_with("-")) {
      // Steps over the option's value, so that in `--script check` the file name is not taken for
      // the subcommand. In `--seed=3` the value is part of the same word and there is nothing to
      // step over.
      if (arg.find('=') == std::string::npos && singles.TakesValue(arg)) ++i;
      continue;
    }
    if (!isSubcommand(arg)) break;
    // Copied before the erase, because arg refers into args and would no longer name this word
    // afterwards. In `--profile P profile dump` the word is found at index 2, and the others keep
    // their order behind it.
    std::string word = arg;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    args.insert(args.begin(), std::move(word));
    return args;
  }
  // Also reached by a word that is no subcommand: `outbreak foo` becomes `outbreak play foo`, and
  // the parse then reports foo as unexpected for play.
  args.insert(args.begin(), "play");
  return args;
}

// The strings CLI11 writes into while parsing. Options of the same name share one string across
// subcommands, as do the KEY arguments of the profile commands; this works because a parse accepts
// only one subcommand at each level. An empty string does not tell whether an option was given, so
// the readers ask CLI11 for its count instead.
struct Texts {
  std::string logLevel, script, profile, assets, ads, seed, dt, describeClass;
  std::string botLevel, botReport, botSpeed, record, replayFile, keys;
  std::string key, value;
};

bool ReadLogLevel(const std::string& text, CommandLine* out, std::string* error) {
  // The match is exact, so "Info" is refused.
  for (auto [name, level] : kLogLevels)
    if (text == name) return out->logLevel = level, true;
  return *error = "--log-level takes trace, debug, info, warn, error or off, not \"" + text + "\"",
         false;
}

// Expects out->profile to be filled in already, because the clash with --memory-profile is tested
// against it. The checks run in order and the first failure gives the message; by then *out may
// hold some of the values.
bool ReadPlayValues(const Texts& t, const CLI::App& play, CommandLine* out, std::string* error) {
  const bool headless = play.count("--headless") > 0;
  const bool memoryProfile = play.count("--memory-profile") > 0;
  if (play.count("--seed")) {
    int64_t seed = 0;
    // Read as 64 bits so that values outside the range can be seen. Cast straight to 32 bits,
    // 4294967296 would become seed 0 and -1 would become 4294967295.
    if (!ParseInt64(t.seed, &seed) || seed < 0 || seed > UINT32_MAX)
      return *error = "--seed takes a whole number from 0 to 4294967295", false;
    out->seed = static_cast<uint32_t>(seed);
  }
  if (play.count("--dt")) {
    float dt = 0;
    // Written as "not inside the range" because comparisons with NaN are false: this form refuses
    // NaN, while testing for too small or too large would let it through.
    if (!ParseFloat(t.dt, &dt) || !(dt >= kMinFrameSeconds && dt <= kMaxFrameSeconds))
      return *error = "--dt takes a frame time from 0.0001 to 1 second", false;
    out->frameSeconds = dt;
  }
  if (play.count("--ads")) out->ads = t.ads;
  if (play.count("--keys")) out->keys = t.keys;
  if (memoryProfile && out->profile)
    return *error = "--profile and --memory-profile exclude each other", false;
  out->memoryProfile = memoryProfile;
  if (play.count("--script")) out->script = t.script;
  // The frame time has had its range check by now, so in the window `--dt 5` is told about the
  // range and `--dt 0.5` about the missing --headless.
  if (!headless) {
    // In the window a scenario runs at the real frame time.
    if (play.count("--dt")) return *error = "--dt needs --headless", false;
    out->mode = Mode::Game;
    return true;
  }
  if (!play.count("--script")) return *error = "--headless needs --script FILE", false;
  out->mode = Mode::Headless;
  return true;
}

// Names the first word the command line could not place, and the subcommand it was given to.
// Words a subcommand does not know fall through to the program's own options and are left over
// there, in the order they were written.
std::string Unexpected(const CLI::App& app) {
  std::vector<std::string> words = app.remaining(true);
  const std::string word = words.empty() ? "" : words.front();
  std::string command;
  // Without a filter get_subcommands gives the subcommands that were parsed, so this walks down
  // the chain the user typed. For `profile dump extra` it builds "profile dump", and the message
  // reads: profile dump: unexpected "extra" (see outbreak profile dump --help).
  for (const CLI::App* at = &app; !at->get_subcommands().empty();) {
    at = at->get_subcommands().front();
    command += (command.empty() ? "" : " ") + at->get_name();
  }
  return command + ": " +
         (word.starts_with("-") ? "unknown option " + word : "unexpected \"" + word + "\"") +
         " (see outbreak " + command + " --help)";
}

}  // namespace

// Resets *out first, so nothing is left from an earlier use. After a false return *out may be
// partly filled and only *error is of use. The texts are declared before the app, whose options
// refer to them, and so outlive it.
bool ParseCommandLine(const std::vector<std::string>& givenArgs, CommandLine* out,
                      std::string* error) {
  *out = CommandLine{};
  Texts t;
  SingleValues singles;

  CLI::App app("Outbreak: a third-person zombie shooter, and the tools around it.", "outbreak");
  app.footer(kFooter);
  app.fallthrough();  // --log-level may come after the subcommand too
  // Exactly one subcommand is required. WithSubcommandFirst puts `play` in where none was written,
  // so plain `outbreak` meets this too.
  app.require_subcommand(1);
  app.set_version_flag(
      "--version",
      std::string("outbreak ") + ProgramVersion() + " (revision " + ProgramRevision() + ")",
      "Print the version and the source revision, and exit");
  singles.Add(app, "--log-level", t.logLevel,
              "Lowest level shown on stderr: trace, debug, info, warn, error or off (default: info "
              "to play, warn otherwise); the log file keeps info and up",
              "LEVEL");

  CLI::App* play = app.add_subcommand(
      "play",
      "Play the game (the default); with --headless --script FILE, run a scenario script "
      "without a window");
  // Flags are bound to no variable; whether one was given is read from its count after the parse.
  play->add_flag("--headless")->description("Run without a window; needs --script");
  singles.Add(*play, "--script", t.script,
              "The scenario script to run (in the window, or with --headless without one)",
              "FILE");
  singles.Add(*play, "--profile", t.profile,
              "The profile file to play with (default: the player's own in the window, a memory "
              "profile for a script)",
              "PATH");
  play->add_flag("--memory-profile")->description("Play on a fresh profile kept in memory");
  singles.Add(*play, "--seed", t.seed, "Seed of the random draws, 0 to 4294967295 (default: 1)",
              "N");
  singles.Add(*play, "--dt", t.dt, "Frame time of a headless run, 0.0001 to 1 (default: 1/60)",
              "SECONDS");
  singles.Add(*play, "--assets", t.assets, "The assets folder to play from", "DIR");
  singles.Add(*play, "--ads", t.ads, "Settings file of the simulated ad networks", "FILE");
  singles.Add(*play, "--record", t.record,
              "Keep the run as a recording in FILE, for outbreak replay", "FILE");
  singles.Add(*play, "--keys", t.keys,
              "The player's own key bindings file, changed by the keys panel (default: the "
              "player's own in the window, none for a script)",
              "FILE");

  CLI::App* check =
      app.add_subcommand("check", "Load every scene and template file and report each problem");
  singles.Add(*check, "--assets", t.assets, "The assets folder to check", "DIR");
  check->add_flag("--layout")->description(
      "Open every screen as a player does and check its layout at 1280x720, 1920x1080, 1024x768 "
      "and 2560x1080");

  CLI::App* profile = app.add_subcommand("profile", "Look at or edit a profile file");
  singles.Add(*profile, "--profile", t.profile, "The profile file (default: the player's own)",
              "PATH");
  profile->require_subcommand(1);
  profile->add_subcommand("dump", "Print every entry as key = value, strings quoted");
  CLI::App* get = profile->add_subcommand("get", "Print one value; exit 1 when never written");
  get->add_option("KEY", t.key, "The key")->required();
  CLI::App* set = profile->add_subcommand("set", "Store a signed 32-bit integer");
  set->add_option("KEY", t.key, "The key")->required();
  set->add_option("INT", t.value, "The number")->required();
  CLI::App* setString = profile->add_subcommand(
      "set-string", "Store a text (after --, a text may start with a dash)");
  setString->add_option("KEY", t.key, "The key")->required();
  setString->add_option("TEXT", t.value, "The text")->required();
  profile->add_subcommand("reset", "Erase every entry");

  CLI::App* describe = app.add_subcommand(
      "describe",
      "Print every component and record a scene file may use, with its fields and "
      "calls; or the JSON Schema of scene and template files");
  describe->add_option("CLASS", t.describeClass, "Only this class");
  describe->add_flag("--schema")->description("Write the JSON Schema of scene and template files");

  CLI::App* bot = app.add_subcommand(
      "bot", "Let the bot play levels headless through the touch controls and print a table");
  singles.Add(*bot, "--level", t.botLevel,
              "Play one story level by the index of its file, 0 to 19 (Level03.json is 3); the "
              "level list shows it one higher, and every line names both: level 3 (04)",
              "N");
  bot->add_flag("--all")->description(
      "Play every story level in order on one profile, then the endless level");
  bot->add_flag("--endless")->description("Play the endless level");
  // Writes to the same string as the --seed of play, but is an option of its own with its own
  // count.
  singles.Add(*bot, "--seed", t.seed, "Seed of the random draws (default: 1)", "S");
  singles.Add(*bot, "--dt", t.dt, "Frame time, above 0 and at most 0.1 (default: 0.05)", "SECONDS");
  bot->add_flag("--no-upgrade")->description("Play without the paid gun upgrade");
  bot->add_flag("--trace")->description(
      "Print a line each game second of where the bot is, its health and the foes about it");
  singles.Add(*bot, "--report", t.botReport,
              "Also write the table as CSV to FILE and its chart to FILE.svg, and print both "
              "paths",
              "FILE");
  singles.Add(*bot, "--assets", t.assets, "The assets folder to play from", "DIR");
  singles.Add(*bot, "--record", t.record,
              "Keep the level's run as a recording in FILE, for outbreak replay (one level)",
              "FILE");
  bot->add_flag("--watch")->description(
      "Show the bot playing in the window, at real speed; F3 shows its route and target");
  singles.Add(*bot, "--speed", t.botSpeed, "With --watch, play K times real speed (0.25 to 8)", "K");

  CLI::App* replay = app.add_subcommand(
      "replay", "Play a recording back in the window, or check it with --headless");
  replay->add_option("FILE", t.replayFile, "The recording, or a bug report's folder")
      ->required()
      ->type_name("FILE");
  replay->add_flag("--headless")->description(
      "Play it as fast as it goes without a window and check that the world ends as recorded "
      "(exit 0), or name the first frame where it differs (exit 1)");
  singles.Add(*replay, "--assets", t.assets, "The assets folder to play from", "DIR");

  // Everything the user may ask for falls through to the program's own options once. A
  // subcommand's help is its own options; the files and exit codes are told once, by the
  // program's.
  for (CLI::App* sub : {play, check, profile, describe, bot, replay})
    sub->fallthrough()->footer(kSubFooter);
  // The empty filter lists every declared subcommand of profile. The form without an argument
  // would list the parsed ones, and at this point there are none.
  for (CLI::App* sub : profile->get_subcommands({})) sub->fallthrough()->footer(kSubFooter);

  std::vector<std::string> args = WithSubcommandFirst(givenArgs, app, singles);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out->mode = Mode::Help;
    // CLI11 hands help() on to the subcommand that was parsed, so `outbreak bot --help` gives the
    // text of bot.
    out->helpText = app.help();
    return true;
  } catch (const CLI::CallForVersion& e) {
    out->mode = Mode::Help;
    // The exception's message is the version text given to set_version_flag, which has no line end
    // of its own.
    out->helpText = std::string(e.what()) + "\n";
    return true;
  } catch (const CLI::ExtrasError&) {
    return *error = Unexpected(app), false;
  } catch (const CLI::ParseError& e) {
    // Help, version and leftover words are reported through types derived from ParseError, so this
    // general handler has to come after theirs.
    return *error = e.what(), false;
  }
  // Runs before any value is read, so a repeated option is refused even when the last value given
  // would be fine. Requests for help or the version have returned already.
  if (!singles.CheckOnce(error)) return false;
  if (app.count("--log-level") && !ReadLogLevel(t.logLevel, out, error)) return false;
  // Each of these subcommands has its own --assets option writing to the one string, so each count
  // has to be asked. When none was given, out->assets stays unset and AssetsFolder goes on to its
  // other sources.
  if (check->count("--assets") || play->count("--assets") || bot->count("--assets") ||
      replay->count("--assets"))
    out->assets = t.assets;
  if (play->count("--record") || bot->count("--record")) out->record = t.record;
  // An App used as a condition tells whether that subcommand was parsed.
  if (*replay) {
    out->mode = Mode::Replay;
    out->replayFile = t.replayFile;
    out->replayHeadless = replay->count("--headless") > 0;
    return true;
  }
  // Must come before ReadPlayValues, which looks at out->profile to refuse --profile together with
  // --memory-profile.
  if (play->count("--profile") || profile->count("--profile")) out->profile = t.profile;

  if (*play) return ReadPlayValues(t, *play, out, error);
  if (*check) {
    out->mode = Mode::Check;
    out->checkLayout = check->count("--layout") > 0;
    return true;
  }
  if (*bot) {
    // The bot's own rules check the words; here they are only put back in order.
    out->mode = Mode::Bot;
    // Flags come first, then options with their values, whatever order was typed: `bot --seed 7
    // --endless` gives "--endless", "--seed", "7".
    std::vector<std::string>& words = out->botArguments;
    for (const char* flag : {"--all", "--endless", "--no-upgrade", "--trace", "--watch"})
      if (bot->count(flag)) words.push_back(flag);
    const std::pair<const char*, const std::string*> valued[] = {
        {"--level", &t.botLevel}, {"--seed", &t.seed},         {"--dt", &t.dt},
        {"--report", &t.botReport}, {"--record", &t.record}, {"--speed", &t.botSpeed}};
    // Only options that were given are passed on, so the defaults are left to whoever reads these
    // words.
    for (const auto& [option, value] : valued)
      if (bot->count(option)) words.insert(words.end(), {option, *value});
    return true;
  }
  if (*describe) {
    out->mode = Mode::Describe;
    out->describeClass = t.describeClass;
    out->describeSchema = describe->count("--schema") > 0;
    // The CLASS text stays empty when none was typed, so this refuses only a class named beside
    // --schema.
    if (out->describeSchema && !out->describeClass.empty())
      return *error = "describe --schema covers every class; give no CLASS with it", false;
    return true;
  }
  // Profile is the one subcommand left, as the parse requires one and the others have returned
  // above.
  out->mode = Mode::Profile;
  // Holds the single command that profile requires. `profile set Cash 5` becomes "set", "Cash",
  // "5", and `profile reset` just "reset".
  for (CLI::App* command : profile->get_subcommands()) {
    out->profileCommand.push_back(command->get_name());
    if (command->get_name() == "get" || command->get_name() == "set" ||
        command->get_name() == "set-string")
      out->profileCommand.push_back(t.key);
    if (command->get_name() == "set" || command->get_name() == "set-string")
      out->profileCommand.push_back(t.value);
  }
  return true;
}

std::filesystem::path AssetsFolder(const CommandLine& line) {
  if (line.assets) return *line.assets;
  // A variable that is set but empty counts as not set. The folder is not checked for existence
  // here, whichever source it comes from.
  if (const char* env = std::getenv("OUTBREAK_ASSETS"); env && *env) return env;
  return AssetsBesideProgram();
}

}  // namespace outbreak
