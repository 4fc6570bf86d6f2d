#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// Writes to a temporary file in the same folder, flushes it to the disk, then
// renames it over the target: a crash leaves either the old or the new file
// whole. Creates missing folders. On failure the old file is kept and the
// reason goes to *error.
bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> Read(const std::filesystem::path& path);
std::optional<std::string> Read(const char* path);  // no path object made
// The file name of the open folder, read as Read reads it, without walking
// the folder's path again; folderPath is that folder's path (only a file
// that is not regular is read through it).
std::optional<std::string> ReadAt(int folder, const std::string& name, std::string_view folderPath);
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
  // its end, else only one that has reached sizeGiven.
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
// The file name of the open folder into *into, for a file a listing of the
// folder found regular: its size is not asked, a read shorter than the room
// left is its end, and a full one asks the file's size once and reads the rest.
bool ReadListedAt(int folder, const std::string& name, ReadBuffer& into);
// Whether files can be written in the folder: it is made when missing, and a
// probe file is written and removed. The reason goes to *error.
bool CheckWritableFolder(const std::filesystem::path& dir, std::string* error = nullptr);

}  // namespace engine::Files
