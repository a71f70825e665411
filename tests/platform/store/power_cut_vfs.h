#pragma once
// An SQLite VFS that stands between the store and the disk and remembers what a power cut would
// leave: of every profile file and write-ahead log, what was synced, plus any of the writes made
// since the last sync, each kept or lost at the throw of a coin, as a disk cache may write some
// back before the lights go out. Everything else passes through to the system's VFS.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace outbreak::store_testing {

class PowerCutVfs {
 public:
  static constexpr const char* kName = "power-cut";

  PowerCutVfs();
  ~PowerCutVfs();
  PowerCutVfs(const PowerCutVfs&) = delete;
  PowerCutVfs& operator=(const PowerCutVfs&) = delete;

  // Writes into `folder` the files as the disk would hold them if the power went now: a file
  // that would be gone is not written.
  void CutInto(const std::filesystem::path& folder, uint32_t seed);

  struct Change {
    int64_t offset;  // a write at offset, or a cut to size `offset` when `truncate`
    std::string bytes;
    bool truncate = false;
  };
  struct FileState {
    std::optional<std::string> synced;  // none: the file would not exist
    std::vector<Change> unsynced;
  };

  // Called by the VFS's files, under its lock.
  FileState& State(const std::string& path);
  std::mutex& lock() { return lock_; }
  void Forget(const std::string& path);

 private:
  sqlite3_vfs vfs_{};
  std::mutex lock_;
  std::map<std::string, FileState> files_;
};

}  // namespace outbreak::store_testing
