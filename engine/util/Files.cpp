#include "engine/util/Files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace engine::Files {

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempDigits = 16;

// "<name>.tmp-<16 hex digits>" from the system's random source: nobody can
// name it in advance and plant a link there.
std::filesystem::path TempName(const std::filesystem::path& path) {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != sizeof bits)
    bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ (uint64_t(::getpid()) << 40);
  char hex[kTempDigits + 1];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
  std::filesystem::path temp = path;
  temp += std::string(kTempMark) + hex;
  return temp;
}

bool IsHex(std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }); }
bool IsDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

}  // namespace

bool IsTemporaryName(std::string_view name) {
  // Ours, and the "<name>.tmp<pid>_<n>" of earlier builds.
  if (name.size() > kTempMark.size() + kTempDigits && name.substr(name.size() - kTempDigits - kTempMark.size(), kTempMark.size()) == kTempMark)
    return IsHex(name.substr(name.size() - kTempDigits));
  const size_t mark = name.rfind(".tmp");
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view rest = name.substr(mark + 4);
  const size_t under = rest.find('_');
  return under != std::string_view::npos && IsDigits(rest.substr(0, under)) && IsDigits(rest.substr(under + 1));
}

int RemoveTemporaries(const std::filesystem::path& dir) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryName(name) || std::filesystem::is_directory(it->symlink_status(ec))) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;  // a link is removed, never what it points at
  }
  return removed;
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // A new file of a name no one else holds: whatever lies at a name already
  // (a planted link among them) is never opened, let alone written through.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = TempName(path);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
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

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

bool Refuse(ReadError* error, ReadError::Kind kind, std::string why, uint64_t size = 0) {
  if (error) *error = ReadError{kind, std::move(why), size};
  return false;
}

std::string Over(size_t limit) { return "more than " + std::to_string(limit) + " bytes"; }

// The regular file name of the folder (AT_FDCWD: a path), opened for reading
// without waiting (a FIFO's open would wait for a writer); -1 otherwise.
// *size is the size it gives.
int OpenRegular(int folder, const char* name, ReadError* error, size_t* size) {
  const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    Refuse(error, errno == ENOENT || errno == ENOTDIR ? ReadError::Kind::Missing : ReadError::Kind::Failed, std::strerror(errno));
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Refuse(error, ReadError::Kind::NotRegular, std::string("not a regular file (") + KindOf(st.st_mode) + ")");
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *size = static_cast<size_t>(st.st_size);
  return fd;
}

// The regular file open at fd, to its end or past limit, closing fd.
std::optional<std::string> ReadOpen(int fd, size_t sizeGiven, size_t limit, ReadError* error) {
  if (fd < 0) return std::nullopt;
  if (sizeGiven > limit) {
    ::close(fd);
    Refuse(error, ReadError::Kind::TooLarge, Over(limit), sizeGiven);
    return std::nullopt;
  }
  // One byte more than the size is asked for: a read that stops short of it
  // after the whole size is the end of the file, without a further read to
  // find it. A file that gives its size as 0 (as /proc's do) is read until a
  // read gives nothing; one that grows reads on, up to the limit.
  std::string out(sizeGiven + 1, '\0');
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
    if (got > limit) break;
    if (sizeGiven > 0 && got >= sizeGiven && got < out.size()) break;
    if (got == out.size()) out.resize(std::min(out.size() + std::max<size_t>(4096, out.size() / 2), limit + 1));
  }
  ::close(fd);
  if (failed) {
    Refuse(error, ReadError::Kind::Failed, std::strerror(errno));
    return std::nullopt;
  }
  if (got > limit) {
    Refuse(error, ReadError::Kind::TooLarge, Over(limit), got);
    return std::nullopt;
  }
  out.resize(got);
  return out;
}

std::optional<std::string> ReadNamed(int folder, const char* name, ReadError* error, size_t limit) {
  size_t size = 0;
  const int fd = OpenRegular(folder, name, error, &size);
  return ReadOpen(fd, size, limit, error);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path, ReadError* error, size_t limit) {
  return ReadNamed(AT_FDCWD, path.c_str(), error, limit);
}

std::optional<std::string> Read(const char* path, ReadError* error, size_t limit) {
  return ReadNamed(AT_FDCWD, path, error, limit);
}

std::optional<std::string> ReadAt(int folder, const std::string& name) { return ReadNamed(folder, name.c_str(), nullptr, kReadLimit); }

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
  if (sizeGiven > kReadLimit) {
    ::close(fd);
    return false;
  }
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
    if (got > kReadLimit) {
      failed = true;
      break;
    }
    if (got < capacity_ && (shortIsEnd || (sizeGiven > 0 && got >= sizeGiven))) break;
    if (got < capacity_) continue;
    // Full: a file of unknown size is asked it once, so it takes one more
    // read and not one per doubling; one that grew past its size reads on.
    struct stat st {};
    size_t wanted = got + 4096;
    if (sizeGiven == 0 && ::fstat(fd, &st) == 0) wanted = std::max(wanted, static_cast<size_t>(st.st_size) + 1);
    Reserve(std::min(wanted, kReadLimit + 1), got);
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
  size_t size = 0;
  const int fd = OpenRegular(AT_FDCWD, path, nullptr, &size);
  return fd >= 0 && into.Fill(fd, size, false);
}

bool ReadListedAt(int folder, const std::string& name, ReadBuffer& into) {
  // Listed as regular, but it may have been replaced since: opened as any read is.
  size_t size = 0;
  const int fd = OpenRegular(folder, name.c_str(), nullptr, &size);
  return fd >= 0 && into.Fill(fd, size, false);
}

bool CheckWritableFolder(const std::filesystem::path& dir, size_t probeBytes, std::string* error) {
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
  // As large as what will be written there, and on the disk: a full disk
  // takes an empty file, not a saved game.
  const std::filesystem::path probe = dir / (".write-probe" + std::to_string(::getpid()));
  std::string why;
  if (!WriteAtomic(probe, std::string(probeBytes, '\0'), &why)) {
    if (error) *error = "cannot write in the folder " + dir.string() + " (" + why + ")";
    return false;
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace engine::Files
