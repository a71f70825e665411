#pragma once
// A bug report in one folder a player can send: the run so far as a recording that
// `outbreak replay FOLDER` plays back (from the launch, on the profile the run started with), the
// log, the settings and the version.
#include <filesystem>
#include <string>

namespace outbreak {

class SessionRecorder;

// bug-reports/ in the state folder beside the log; none without a home.
std::filesystem::path BugReportsFolder();

// Writes a new report folder under `into`, named by the local time; the folder written, or empty
// with the reason in *error.
std::filesystem::path WriteBugReport(const SessionRecorder& recorder,
                                     const std::filesystem::path& into, std::string* error);

// The recording inside a report folder; any other path is taken as a recording itself.
std::filesystem::path RecordingIn(const std::filesystem::path& path);

// While a recorder is set, a crash (a bad access, an abort, a bad instruction or division)
// first writes a bug report of it into BugReportsFolder() and says where on stderr, then ends
// the program as the crash would have. Best effort: the game is broken at that point, so the
// report is written once and a second fault while writing it ends the program at once. Null
// takes the handler off.
void ReportCrashesOf(const SessionRecorder* recorder);

}  // namespace outbreak
