/*
 * Saves the run so far as a folder holding a recording, a short summary and the log lines, on a
 * direct call or when a crash signal arrives. ReportCrashesOf puts the recorder in an atomic
 * pointer and hooks the signals; OnCrash reads that pointer and goes through the same
 * WriteBugReport before the signal ends the program. RecordingIn leads back from such a folder to
 * the recording in it.
 */
#include "app/program/bug_report.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <system_error>

#include "app/headless/script_text.h"
#include "app/program/program_log.h"
#include "app/program/version.h"
#include "platform/engine/log.h"
#include "platform/services/local_clock.h"
#include "platform/session/session_recorder.h"

namespace outbreak {

namespace {

constexpr const char* kRecordingName = "run.obrec";
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

std::atomic<const SessionRecorder*> g_crashRecorder{nullptr};
std::atomic_flag g_crashing = ATOMIC_FLAG_INIT;

void OnCrash(int signal) {
  if (!g_crashing.test_and_set()) {
    if (const SessionRecorder* recorder = g_crashRecorder.load()) {
      std::string error;
      const std::filesystem::path folder = WriteBugReport(*recorder, BugReportsFolder(), &error);
      const std::string said = folder.empty() ? "outbreak: crashed; no bug report: " + error + "\n"
                                              : "outbreak: crashed; bug report written to " +
                                                    folder.string() + "\n";
      [[maybe_unused]] const ssize_t written = ::write(2, said.data(), said.size());
    }
  }
  // The default action has to be back before the raise, or the signal would come to this handler
  // again instead of ending the process.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void ReportCrashesOf(const SessionRecorder* recorder) {
  // The pointer changes before the handlers do, so a newly hooked OnCrash finds its recorder, and
  // a crash while the handlers are coming off finds null and writes nothing.
  g_crashRecorder = recorder;
  for (const int signal : kCrashSignals) std::signal(signal, recorder ? OnCrash : SIG_DFL);
}

std::filesystem::path BugReportsFolder() {
  const std::optional<std::filesystem::path> log = DefaultLogPath();
  return log ? log->parent_path() / "bug-reports" : std::filesystem::path();
}

std::filesystem::path RecordingIn(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be looked up counts as no folder and is
  // returned as given.
  return std::filesystem::is_directory(path, ec) ? path / kRecordingName : path;
}

std::filesystem::path WriteBugReport(const SessionRecorder& recorder,
                                     const std::filesystem::path& into, std::string* error) {
  if (into.empty()) return *error = "no state folder to write it in (no HOME)", std::filesystem::path();
  std::string stamp = LocalClock::Format(LocalClock::Now());
  for (char& c : stamp)
    if (c == ':') c = '-';
  std::filesystem::path folder = into / stamp;
  std::error_code ec;
  // A stamp already taken gets -2, then -3 and so on, so an earlier report is kept. If the lookup
  // itself fails, exists gives false and the loop ends, leaving create_directories to report the
  // error.
  for (int n = 2; std::filesystem::exists(folder, ec); ++n) folder = into / (stamp + "-" + std::to_string(n));
  std::filesystem::create_directories(folder, ec);
  if (ec) return *error = folder.string() + ": " + ec.message(), std::filesystem::path();

  Recording recording = recorder.Finish();
  recording.programVersion = ProgramVersion();
  recording.revision = ProgramRevision();
  // The recording goes first; when it fails, WriteRecording gives the reason and neither text file
  // is started.
  if (!WriteRecording(folder / kRecordingName, recording, error)) return {};
  std::ofstream about(folder / "about.txt");
  about << "outbreak " << ProgramVersion() << " (revision " << ProgramRevision() << ")\n"
        << "run: " << recording.origin << ", seed " << recording.seed << ", "
        << recording.frames.size() << " frames\n"
        << "play it back: outbreak replay " << folder.string() << "\n\n"
        << "profile at the start:\n";
  for (const ProfileEntry& entry : recording.profile) {
    about << "  " << entry.key << " = ";
    if (const int32_t* number = std::get_if<int32_t>(&entry.value))
      about << *number << '\n';
    else
      about << '"' << Printable(std::get<std::string>(entry.value)) << "\"\n";
  }
  std::ofstream log(folder / "log.txt");
  for (const std::string& line : Log::Lines()) log << line << '\n';
  if (!about || !log) return *error = folder.string() + ": cannot write the report", std::filesystem::path();
  return folder;
}

}  // namespace outbreak
