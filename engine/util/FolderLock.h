#pragma once
// An advisory lock (flock) on a file in a folder, taken without waiting and
// held while the object lives: two processes that take it on one folder
// cannot both hold it, so the second knows the folder is in use.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State { Held, InUse, Failed };
  // Takes the lock on the file name of dir (made when missing).
  FolderLock(const std::filesystem::path& dir, const std::string& name);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // Failed: why (the system's reason).
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string why_;
};

}  // namespace engine
