#include "platform/store/set_aside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace outbreak {
namespace {

// Companions travel with the file: a WAL or journal left behind would be replayed into the fresh
// profile started at the old name.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// Lstat so that even a dangling link counts as taken.
bool Exists(const std::string& path, int* failure) {
  struct stat info;
  if (lstat(path.c_str(), &info) == 0) return true;
  if (errno != ENOENT) *failure = errno;
  return false;
}

// A name is free only when the companions' names beside it are free too, so they stay paired.
bool Free(const std::string& aside, int* failure) {
  if (Exists(aside, failure)) return false;
  for (std::string_view suffix : kCompanions) {
    if (Exists(aside + std::string(suffix), failure)) return false;
  }
  return *failure == 0;
}

// RENAME_NOREPLACE makes "never overwrite" hold even against a file appearing after the check.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::time_t when,
                                      std::string* error) {
  const std::string from = file.string();
  const std::string base = from + ".damaged-" + Stamp(when);
  for (int attempt = 1;; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    int failure = 0;
    if (!Free(aside, &failure)) {
      if (failure == 0) continue;
      *error = "cannot look at " + Quoted(aside) + ": " + std::strerror(failure);
      return {};
    }
    failure = MoveWithoutReplacing(from, aside);
    if (failure == EEXIST) continue;
    if (failure != 0) {
      *error = "cannot move it to " + Quoted(aside) + ": " + std::strerror(failure);
      return {};
    }
    for (std::string_view suffix : kCompanions) {
      const std::string companion = from + std::string(suffix);
      int unseen = 0;
      const bool present = Exists(companion, &unseen);
      if (!present && unseen == 0) continue;
      failure = present ? MoveWithoutReplacing(companion, aside + std::string(suffix)) : unseen;
      if (failure != 0) {
        *error = "it was moved to " + Quoted(aside) + " but " + Quoted(companion) +
                 " could not follow it: " + std::strerror(failure);
        return {};
      }
    }
    return aside;
  }
}

}  // namespace outbreak
