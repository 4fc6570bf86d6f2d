#pragma once
// The bundle file: a prefix of N bytes (N = the scramble key's value) holding
// the bundle mark, then a ZIP archive of the packed files. The mark lets a
// reader tell a damaged prefix from a damaged archive.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::BundleArchive {

// The N prefix bytes: "KORVEL-BUNDLE\n" repeated and cut to length.
std::string Prefix(size_t length);

struct Entry {
  std::string fileName;  // e.g. "HomePanel.prefab.json"
  std::string bytes;
};

// The whole bundle file: prefix, then a ZIP archive of the entries in order
// (fixed time stamps, so the same input packs to the same bytes).
bool Build(const std::vector<Entry>& entries, size_t prefixLength, std::string* out, std::string* error);
bool Write(const std::filesystem::path& file, const std::vector<Entry>& entries, size_t prefixLength, std::string* error);

}  // namespace engine::BundleArchive
