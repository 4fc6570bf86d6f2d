#include "engine/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::Files {

namespace {
std::atomic<unsigned> g_tempCounter{0};

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string());
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot write " + temp.string());
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    Fail(error, "cannot flush " + temp.string());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot replace " + path.string());
    ::unlink(temp.c_str());
    return false;
  }
  if (path.has_parent_path()) {
    int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

namespace {
// The file open at fd, as Read reads it; pathOf() names the same file, for
// the streams that read one that is not regular.
template <class PathOf>
std::optional<std::string> ReadOpen(int fd, PathOf pathOf) {
  if (fd < 0) return std::nullopt;
  // A regular file in one read of its size (and whatever it grew by since).
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // One byte more than the size is asked for: a read that stops short of
    // it after the whole size is the end of the file, without a further read
    // to find it. A file that gives its size as 0 (as /proc's do) is read
    // until a read gives nothing.
    const size_t size = static_cast<size_t>(st.st_size);
    std::string out(size + 1, '\0');
    size_t got = 0;
    bool failed = false;
    for (;;) {
      const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed = n < 0;
        break;
      }
      got += static_cast<size_t>(n);
      if (size > 0 && got >= size && got < out.size()) break;
      out.resize(out.size() + 4096);  // it grew: read on
    }
    ::close(fd);
    if (failed) return std::nullopt;
    out.resize(got);
    return out;
  }
  ::close(fd);
  // Anything else (a pipe, a device) as the streams read it.
  std::ifstream in(pathOf(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}
}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) { return Read(path.c_str()); }

std::optional<std::string> Read(const char* path) {
  return ReadOpen(::open(path, O_RDONLY | O_CLOEXEC), [path] { return path; });
}

std::optional<std::string> ReadAt(int folder, const std::string& name, std::string_view folderPath) {
  return ReadOpen(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC),
                  [&] { return (std::string(folderPath) += '/') += name; });
}

namespace {
constexpr size_t kFirstRoom = 64 * 1024;  // a buffer's first room: most files read by one fit without growing
}  // namespace

void ReadBuffer::Reserve(size_t bytes, size_t kept) {
  if (bytes <= capacity_) return;
  const size_t capacity = std::max(bytes, capacity_ * 2);
  auto grown = std::make_unique_for_overwrite<char[]>(capacity + padding_);
  if (kept > 0) std::memcpy(grown.get(), bytes_.get(), kept);
  bytes_ = std::move(grown);
  capacity_ = capacity;
}

bool ReadBuffer::Fill(int fd, size_t sizeGiven, bool shortIsEnd) {
  // A byte more than the size: a read that stops short of it is the end.
  Reserve(std::max(sizeGiven + 1, kFirstRoom), 0);
  size_t got = 0;
  bool failed = false;
  for (;;) {
    const ssize_t n = ::read(fd, bytes_.get() + got, capacity_ - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    got += static_cast<size_t>(n);
    if (got < capacity_ && (shortIsEnd || (sizeGiven > 0 && got >= sizeGiven))) break;
    if (got < capacity_) continue;
    // Full: a file of unknown size is asked it once, so it takes one more
    // read and not one per doubling; one that grew past its size reads on.
    struct stat st {};
    size_t wanted = got + 4096;
    if (sizeGiven == 0 && ::fstat(fd, &st) == 0) wanted = std::max(wanted, static_cast<size_t>(st.st_size) + 1);
    Reserve(wanted, got);
  }
  ::close(fd);
  if (failed) return false;
  Seal(got);
  return true;
}

void ReadBuffer::Seal(size_t size) {
  size_ = size;
  std::memset(bytes_.get() + size, 0, padding_);
}

bool ReadInto(const char* path, ReadBuffer& into) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return into.Fill(fd, static_cast<size_t>(st.st_size), false);
  // Anything else as Read reads it.
  std::optional<std::string> bytes = ReadOpen(fd, [path] { return path; });
  if (!bytes) return false;
  into.Reserve(bytes->size() + 1, 0);
  std::memcpy(into.bytes_.get(), bytes->data(), bytes->size());
  into.Seal(bytes->size());
  return true;
}

bool ReadListedAt(int folder, const std::string& name, ReadBuffer& into) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
  return fd >= 0 && into.Fill(fd, 0, true);
}

bool CheckWritableFolder(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      if (error) *error = "cannot create the folder " + dir.string() + ": " + ec.message();
      return false;
    }
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    if (error) *error = dir.string() + " is not a folder";
    return false;
  }
  const std::filesystem::path probe = dir / (".write-probe" + std::to_string(::getpid()));
  std::string why;
  if (!WriteAtomic(probe, "", &why)) {
    if (error) *error = "cannot write in the folder " + dir.string() + " (" + why + ")";
    return false;
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace engine::Files
