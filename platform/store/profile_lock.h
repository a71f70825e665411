#pragma once

#include <filesystem>
#include <string>

namespace outbreak {

// One running game, or one profile tool writing, owns a profile at a time. The claim is a lock
// on "<profile>.lock" beside the file, which holds the owner's process id for the message to
// whoever comes second; the system lets go of the lock when its process ends, however it ends,
// so a lock file left by a killed game is simply taken over.
class ProfileLock {
 public:
  enum class Outcome {
    Taken,
    InUse,       // another process holds it: see `refusal()`
    Unlockable,  // no lock file can be made there (a folder that cannot be written); the
                 // profile cannot be written either, so nobody else can be overwritten
  };

  explicit ProfileLock(const std::filesystem::path& profile);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // "The profile "P" is in use by another Outbreak (process N)."
  const std::string& refusal() const { return refusal_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unlockable;
  std::string refusal_;
};

}  // namespace outbreak
