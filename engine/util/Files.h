#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// Writes to a new temporary file in the same folder (a name no one can guess,
// made only if nothing is there), flushes it to the disk, then renames it
// over the target: a crash leaves either the old or the new file whole, and
// the temporary, which RemoveTemporaries clears. Creates missing folders. On
// failure the old file is kept and the reason goes to *error.
bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Reads take regular files only (a FIFO would block, a device such as
// /dev/zero never end) and stop at a limit as they read, whatever size the
// file gives.
inline constexpr size_t kReadLimit = size_t{64} << 20;
struct ReadError {
  enum class Kind { Missing, NotRegular, TooLarge, Failed };
  Kind kind = Kind::Failed;
  std::string why;    // "not a regular file (a FIFO)", "more than 67108864 bytes", the system's reason
  uint64_t size = 0;  // TooLarge: the size the file gave, or the bytes read past the limit
};
std::optional<std::string> Read(const std::filesystem::path& path, ReadError* error = nullptr, size_t limit = kReadLimit);
std::optional<std::string> Read(const char* path, ReadError* error = nullptr, size_t limit = kReadLimit);  // no path object made
// The file name of the open folder, read as Read reads it, without walking
// the folder's path again.
std::optional<std::string> ReadAt(int folder, const std::string& name);
// A buffer read into file after file, keeping its memory: a file's bytes are
// followed by `padding` zero bytes, for parsers that read past the end in
// wide words (the bytes can be parsed where they lie, without a copy).
class ReadBuffer {
 public:
  explicit ReadBuffer(size_t padding) : padding_(padding) {}
  char* data() { return bytes_.get(); }
  size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  friend bool ReadListedAt(int folder, const std::string& name, ReadBuffer& into);
  friend bool ReadInto(const char* path, ReadBuffer& into);
  // The regular file open at fd, from its start, closing fd. sizeGiven is the
  // size it gave (0: none); shortIsEnd takes any read shorter than asked as
  // its end, else only one that has reached sizeGiven. False past kReadLimit.
  bool Fill(int fd, size_t sizeGiven, bool shortIsEnd);
  // Room for at least bytes (and the padding), the first kept bytes kept.
  void Reserve(size_t bytes, size_t kept);
  // The first size bytes are the file's; the padding after them is zeroed.
  void Seal(size_t size);

  size_t padding_;
  std::unique_ptr<char[]> bytes_;
  size_t capacity_ = 0;  // without the padding
  size_t size_ = 0;
};
// The file at path into *into, as Read reads it (its former bytes replaced).
bool ReadInto(const char* path, ReadBuffer& into);
// The file name of the open folder into *into, as ReadInto reads it.
bool ReadListedAt(int folder, const std::string& name, ReadBuffer& into);
// Whether files of probeBytes can be written in the folder: it is made when
// missing, and a probe file of that size is written, flushed to the disk and
// removed. The reason goes to *error.
bool CheckWritableFolder(const std::filesystem::path& dir, size_t probeBytes, std::string* error = nullptr);
// Whether a file name is one of WriteAtomic's temporaries (a write that did
// not end leaves one), and the removal of those in a folder: the number removed.
bool IsTemporaryName(std::string_view name);
int RemoveTemporaries(const std::filesystem::path& dir);

}  // namespace engine::Files
