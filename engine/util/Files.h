#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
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
// Whether files can be written in the folder: it is made when missing, and a
// probe file is written and removed. The reason goes to *error.
bool CheckWritableFolder(const std::filesystem::path& dir, std::string* error = nullptr);

}  // namespace engine::Files
