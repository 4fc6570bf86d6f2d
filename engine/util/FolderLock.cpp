/*
 * Opens or creates the lock file and tries flock without waiting, so construction ends as Held,
 * InUse or Failed; the descriptor kept in fd_ carries the lock until destruction.
 */
#include "engine/util/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& dir, const std::string& name) {
  const std::filesystem::path file = dir / name;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    why_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  int r;
  do r = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    state_ = State::Held;
    return;
  }
  // errno is read for both the state and the reason before close, which may overwrite it.
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Failed;
  why_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the lock go
}

}  // namespace engine
