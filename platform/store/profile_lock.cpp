#include "platform/store/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace outbreak {

namespace {

// The owner's process id as it wrote it, or "" when the file holds none.
std::string OwnerOf(int fd) {
  char text[24] = {};
  const ssize_t size = pread(fd, text, sizeof text - 1, 0);
  std::string owner;
  for (ssize_t i = 0; i < size && text[i] >= '0' && text[i] <= '9'; ++i) owner += text[i];
  return owner;
}

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
  std::error_code ec;
  if (profile.has_parent_path()) std::filesystem::create_directories(profile.parent_path(), ec);
  const std::string file = profile.string() + ".lock";
  // Never through a link: the lock file is written to.
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    const std::string owner = held ? OwnerOf(fd_) : std::string();
    close(fd_);
    fd_ = -1;
    if (!held) return;
    outcome_ = Outcome::InUse;
    refusal_ = "The profile \"" + profile.string() + "\" is in use by another Outbreak" +
               (owner.empty() ? std::string() : " (process " + owner + ")") + ".";
    return;
  }
  const std::string self = std::to_string(getpid()) + "\n";
  if (ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd_, self.data(), self.size(), 0);
  }
  outcome_ = Outcome::Taken;
}

ProfileLock::~ProfileLock() {
  // The file stays: removing it could let a third process lock a new file while a second
  // still waits on this one.
  if (fd_ >= 0) close(fd_);
}

}  // namespace outbreak
