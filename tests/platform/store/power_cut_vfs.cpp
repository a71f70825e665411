/*
 * Wraps the system's SQLite VFS so that a power cut can be imitated at any moment while a store
 * keeps running. Calls go through to the real files; for the main database and its write-ahead
 * log, successful writes and truncations are also noted in memory as unsynced changes. A
 * successful sync folds these into the synced content. CutInto then writes an image holding the
 * synced content plus a random part of the unsynced changes, leaving the live files alone. The
 * per-file states are shared between SQLite's calls and the test, so they are reached under a
 * lock.
 */
#include "tests/platform/store/power_cut_vfs.h"

#include <cstring>
#include <fstream>

namespace outbreak::store_testing {
namespace {

// For a truncation, offset is the new length. A write past the end first fills the gap with zero
// bytes: "XY" at 7 on the six bytes "abcdef" gives nine bytes, with a zero at 6.
void Apply(std::string& content, const PowerCutVfs::Change& change) {
  if (change.truncate) {
    content.resize(static_cast<size_t>(change.offset));
    return;
  }
  const size_t end = static_cast<size_t>(change.offset) + change.bytes.size();
  if (content.size() < end) content.resize(end);
  std::memcpy(content.data() + change.offset, change.bytes.data(), change.bytes.size());
}

// A file of ours: the real one follows it in the same allocation.
struct File {
  // Must stay the first member: SQLite passes a sqlite3_file pointer and Of casts it straight back
  // to File.
  sqlite3_file base;
  PowerCutVfs* owner;
  std::string path;
  bool tracked;  // the profile and its log; the -shm index is rebuilt after a cut anyway
  // The system's file object starts right after this struct, in the room the constructor asks for
  // through szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
  return reinterpret_cast<File*>(file);
}
// The system's methods must get their own VFS pointer, not ours; the constructor keeps it in
// pAppData.
sqlite3_vfs* System(sqlite3_vfs* vfs) {
  return static_cast<sqlite3_vfs*>(vfs->pAppData);
}
PowerCutVfs* OwnerOf(sqlite3_vfs* vfs);

int Close(sqlite3_file* file) {
  File* f = Of(file);
  const int result = f->real()->pMethods ? f->real()->pMethods->xClose(f->real()) : SQLITE_OK;
  // Open built the path in raw memory that SQLite allocated and will release without running
  // destructors, so it is destroyed by hand here.
  f->path.~basic_string();
  return result;
}
// Reads see the real file, unsynced writes included, as a running program would; what a cut loses
// shows only in the image.
int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  return Of(file)->real()->pMethods->xRead(Of(file)->real(), into, amount, offset);
}
int Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
  File* f = Of(file);
  const int result = f->real()->pMethods->xWrite(f->real(), from, amount, offset);
  if (result == SQLITE_OK && f->tracked) {
    std::lock_guard lock(f->owner->lock());
    // The bytes are copied because SQLite's buffer is only lent for the call. A failed write is
    // not noted.
    f->owner->State(f->path).unsynced.push_back(
        {offset, std::string(static_cast<const char*>(from), static_cast<size_t>(amount))});
  }
  return result;
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  File* f = Of(file);
  const int result = f->real()->pMethods->xTruncate(f->real(), size);
  if (result == SQLITE_OK && f->tracked) {
    std::lock_guard lock(f->owner->lock());
    // The new length travels in offset, with no bytes and the truncate flag set.
    f->owner->State(f->path).unsynced.push_back({size, {}, true});
  }
  return result;
}
int Sync(sqlite3_file* file, int flags) {
  File* f = Of(file);
  const int result = f->real()->pMethods->xSync(f->real(), flags);
  if (result == SQLITE_OK && f->tracked) {
    std::lock_guard lock(f->owner->lock());
    PowerCutVfs::FileState& state = f->owner->State(f->path);
    if (!state.synced) state.synced.emplace();
    // Changes are folded in the order they were made, so where two overlap the later one wins.
    // Clearing the list afterwards puts them out of reach of any later cut.
    for (const PowerCutVfs::Change& change : state.unsynced) Apply(*state.synced, change);
    state.unsynced.clear();
  }
  return result;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Of(file)->real()->pMethods->xFileSize(Of(file)->real(), size);
}
int Lock(sqlite3_file* file, int level) {
  return Of(file)->real()->pMethods->xLock(Of(file)->real(), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Of(file)->real()->pMethods->xUnlock(Of(file)->real(), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Of(file)->real()->pMethods->xCheckReservedLock(Of(file)->real(), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Of(file)->real()->pMethods->xFileControl(Of(file)->real(), op, arg);
}
int SectorSize(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xSectorSize(Of(file)->real());
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xDeviceCharacteristics(Of(file)->real());
}
// The four shared-memory methods belong to version 2 of the method table, and SQLite needs them
// for a write-ahead log shared between connections. They pass straight through, as the index is
// not tracked.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Of(file)->real()->pMethods->xShmMap(Of(file)->real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Of(file)->real()->pMethods->xShmLock(Of(file)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
  Of(file)->real()->pMethods->xShmBarrier(Of(file)->real());
}
int ShmUnmap(sqlite3_file* file, int deleting) {
  return Of(file)->real()->pMethods->xShmUnmap(Of(file)->real(), deleting);
}

// No memory-mapped reads: every byte goes through Read, and the store maps nothing anyway.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

// Gives nullopt for a file that cannot be opened, apart from an empty string for an empty file;
// Open treats both as empty content.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* f = Of(file);
  // SQLite calls xClose after a failed xOpen if pMethods is set. Leaving it null until the path
  // exists keeps Close from destroying a string that was never built.
  f->base.pMethods = nullptr;
  const int result = System(vfs)->xOpen(System(vfs), name, f->real(), flags, outFlags);
  if (result != SQLITE_OK) return result;
  f->owner = OwnerOf(vfs);
  new (&f->path) std::string(name ? name : "");
  // SQLite passes a null name for temporary files; these and rollback journals are not tracked.
  f->tracked = name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL));
  if (f->tracked) {
    std::lock_guard lock(f->owner->lock());
    // A reopened file keeps its state, so changes still unsynced are not taken for synced by
    // reading the live file again. A file just created reads as empty, and counts as synced with
    // no content.
    PowerCutVfs::FileState& state = f->owner->State(f->path);
    // A file met for the first time was on the disk before the test began.
    if (!state.synced && state.unsynced.empty()) state.synced = ReadWhole(f->path).value_or("");
  }
  f->base.pMethods = &kMethods;
  return SQLITE_OK;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  const int result = System(vfs)->xDelete(System(vfs), name, syncDir);
  // Forgotten only once the real delete worked; otherwise the file is still there and its state
  // must stay.
  if (result == SQLITE_OK) OwnerOf(vfs)->Forget(name);
  return result;
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return System(vfs)->xAccess(System(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return System(vfs)->xFullPathname(System(vfs), name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return System(vfs)->xRandomness(System(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int micros) {
  return System(vfs)->xSleep(System(vfs), micros);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
  return System(vfs)->xCurrentTime(System(vfs), out);
}
int LastError(sqlite3_vfs* vfs, int size, char* out) {
  return System(vfs)->xGetLastError(System(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return System(vfs)->xCurrentTimeInt64(System(vfs), out);
}

// One pointer serves all files, since pAppData already holds the system VFS. Only one PowerCutVfs
// may therefore exist at a time: a second would take over newly opened files, and destroying
// either clears the pointer.
PowerCutVfs* g_owner = nullptr;
PowerCutVfs* OwnerOf(sqlite3_vfs*) {
  return g_owner;
}

}  // namespace

PowerCutVfs::PowerCutVfs() {
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes for each open file: ours first, then the system's, where
  // real() looks.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
  vfs_.mxPathname = system->mxPathname;
  vfs_.zName = kName;
  vfs_.pAppData = system;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xDlOpen = system->xDlOpen;
  vfs_.xDlError = system->xDlError;
  vfs_.xDlSym = system->xDlSym;
  vfs_.xDlClose = system->xDlClose;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = LastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // Set before registering, so that no file can be opened while the owner is still null.
  g_owner = this;
  // The zero keeps the system VFS as the default; a store uses this one only when it asks for
  // kName.
  sqlite3_vfs_register(&vfs_, 0);
}

PowerCutVfs::~PowerCutVfs() {
  // Stores opened through this VFS must be closed by now, as their files still point to this
  // object.
  sqlite3_vfs_unregister(&vfs_);
  g_owner = nullptr;
}

// Takes no lock itself: callers hold the owner's lock for as long as they use the reference. An
// unknown path gets a blank state.
PowerCutVfs::FileState& PowerCutVfs::State(const std::string& path) {
  return files_[path];
}

// A deleted file is gone at once: SQLite syncs the folder after a delete that matters.
void PowerCutVfs::Forget(const std::string& path) {
  std::lock_guard lock(lock_);
  // A blank state has neither synced content nor changes, so CutInto writes no file for it.
  files_[path] = FileState{};
}

void PowerCutVfs::CutInto(const std::filesystem::path& folder, uint32_t seed) {
  // The same seed gives the same draws, though which changes are waiting still depends on how far
  // the store's syncing has come.
  std::mt19937 coin(seed);
  std::lock_guard lock(lock_);
  for (const auto& [path, state] : files_) {
    // Works on a copy, so the recorded state is unchanged and the running store can be cut again
    // later.
    std::optional<std::string> content = state.synced;
    for (const Change& change : state.unsynced) {
      // Each change is kept or lost on its own draw, so a later write may survive an earlier one.
      // From synced "AAAA" with "BB" at 0 and "CC" at 2, an odd then an even draw leaves "AACC".
      if (coin() % 2) continue;
      if (!content) content.emplace();
      Apply(*content, change);
    }
    // A file never synced, with no surviving change, is missing from the image altogether.
    if (!content) continue;
    // Only the file name is kept, so tracked files must not share a name across folders. The
    // folder must already exist.
    std::ofstream out(folder / std::filesystem::path(path).filename(), std::ios::binary);
    out.write(content->data(), static_cast<std::streamsize>(content->size()));
  }
}

}  // namespace outbreak::store_testing
