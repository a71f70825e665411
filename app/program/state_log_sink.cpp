/*
 * Appends formatted log lines to one file and shifts full files to numbered names. The constructor
 * opens the folder and keeps its descriptor; Open and Rotate name files relative to it, so
 * replacing the folder's path later does not redirect them. The base class is given a null mutex,
 * so lines must come from one thread at a time.
 */
#include "app/program/state_log_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace outbreak {

namespace {

[[noreturn]] void Refuse(const std::string& what, int error) {
  throw spdlog::spdlog_ex(
      what + ": " +
      (error == ELOOP ? std::string("it is a link, which is not followed") : std::strerror(error)));
}

}  // namespace

StateLogSink::StateLogSink(const std::filesystem::path& file, size_t maxBytes, size_t keep)
    : stem_(file.stem().string()),
      extension_(file.extension().string()),
      maxBytes_(maxBytes),
      keep_(keep) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder_ < 0) {
    // A link opened as a folder without following it reads as no folder.
    const int error = errno;
    Refuse("cannot open the folder " + folder.string(),
           error == ENOTDIR && std::filesystem::is_symlink(folder, ec) ? ELOOP : error);
  }
  try {
    Open();
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the folder is closed here.
    close(folder_);
    throw;
  }
}

StateLogSink::~StateLogSink() {
  if (file_ >= 0) close(file_);
  if (folder_ >= 0) close(folder_);
}

std::string StateLogSink::Numbered(size_t index) const {
  return index == 0 ? stem_ + extension_ : stem_ + "." + std::to_string(index) + extension_;
}

void StateLogSink::Open() {
  const std::string name = Numbered(0);
  file_ =
      openat(folder_, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file_ < 0) Refuse("cannot open " + name, errno);
  struct stat info {};
  if (fstat(file_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(file_);
    file_ = -1;
    Refuse("cannot open " + name, EINVAL);
  }
  // What earlier runs left in the file counts towards the limit.
  size_ = static_cast<size_t>(info.st_size);
}

void StateLogSink::Rotate() {
  close(file_);
  file_ = -1;
  // Oldest first, so that no rename lands on a file still to be moved.
  for (size_t index = keep_; index > 0; --index) {
    // With keep_ at 3, .2 becomes .3, .1 becomes .2 and the current file becomes .1; the former .3
    // is replaced. Renaming a file that does not exist yet fails, and that is ignored.
    const std::string from = Numbered(index - 1);
    renameat(folder_, from.c_str(), folder_, Numbered(index).c_str());
  }
  Open();
}

void StateLogSink::sink_it_(const spdlog::details::log_msg& msg) {
  spdlog::memory_buf_t line;
  formatter_->format(msg, line);
  // With a limit of 100, a line of 20 after 90 bytes rotates first. A line of 120 goes whole into
  // an empty file, where rotating would gain no room.
  if (file_ >= 0 && size_ > 0 && size_ + line.size() > maxBytes_) {
    try {
      Rotate();
    } catch (const spdlog::spdlog_ex&) {
      // The file went missing in a way that cannot be mended: the lines still reach stderr.
      return;
    }
  }
  // Still negative after a failed Rotate: later lines are dropped here without another attempt.
  if (file_ < 0) return;
  const ssize_t written = write(file_, line.data(), line.size());
  if (written > 0) size_ += static_cast<size_t>(written);
}

}  // namespace outbreak
