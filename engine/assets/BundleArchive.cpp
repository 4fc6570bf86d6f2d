/*
 * Builds a bundle in memory: libzip writes the entries into a growable buffer source, which is
 * read back and appended to the prefix. The archive is finished before the prefix is added, so
 * offsets inside it count from the ZIP's own start, and a reader has to skip the prefix first.
 * Write does the same and hands the result to the file helper.
 */
#include "engine/assets/BundleArchive.h"

#include <zip.h>

#include <memory>

#include "engine/util/Files.h"

namespace engine::BundleArchive {

namespace {

constexpr std::string_view kMark = "KORVEL-BUNDLE\n";
constexpr time_t kFixedTime = 315532800;  // 1980-01-01, the ZIP epoch

// The text belongs to the error object, so it is copied before the object is released.
std::string ZipError(zip_error_t* e) {
  std::string s = zip_error_strerror(e);
  zip_error_fini(e);
  return s;
}

}  // namespace

// A length of 20 gives the 14-byte mark and then "KORVEL"; 0 gives an empty prefix.
std::string Prefix(size_t length) {
  std::string p;
  p.reserve(length);
  while (p.size() < length) p.append(kMark.substr(0, std::min(kMark.size(), length - p.size())));
  return p;
}

bool Build(const std::vector<Entry>& entries, size_t prefixLength, std::string* out, std::string* error) {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!src) {
    if (error) *error = "cannot make an archive buffer: " + ZipError(&ze);
    return false;
  }
  // zip_close drops the archive's own reference to the source; this second one keeps the buffer
  // alive for reading back.
  zip_source_keep(src);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(src, zip_source_free);
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
  if (!za) {
    if (error) *error = "cannot open an archive buffer: " + ZipError(&ze);
    return false;
  }
  zip_error_fini(&ze);
  for (const Entry& e : entries) {
    // The bytes are not copied: entries must stay unchanged until zip_close, which reads them.
    zip_source_t* data = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    // A file name that is already in the archive makes this fail, so duplicates end the build.
    zip_int64_t idx = data ? zip_file_add(za, e.fileName.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      // The archive owns the source only after a successful add.
      if (data) zip_source_free(data);
      if (error) *error = "cannot add '" + e.fileName + "': " + zip_strerror(za);
      zip_discard(za);
      return false;
    }
    zip_file_set_mtime(za, zip_uint64_t(idx), kFixedTime, 0);
  }
  if (zip_close(za) != 0) {
    if (error) *error = std::string("cannot finish the archive: ") + zip_strerror(za);
    // A failed close leaves the archive open, so it has to be discarded.
    zip_discard(za);
    return false;
  }
  std::string zipBytes;
  if (zip_source_open(src) == 0) {
    zip_source_seek(src, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    if (size > 0) {
      zipBytes.resize(size_t(size));
      zip_int64_t got = zip_source_read(src, zipBytes.data(), zip_uint64_t(size));
      // A short read is turned into the empty result reported as an error below.
      if (got != size) zipBytes.clear();
    }
    zip_source_close(src);
  }
  // libzip writes nothing for an archive without entries: use the bare end record.
  if (zipBytes.empty() && entries.empty()) zipBytes = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  if (zipBytes.empty()) {
    if (error) *error = "cannot read the finished archive back";
    return false;
  }
  *out = Prefix(prefixLength) + zipBytes;
  return true;
}

bool Write(const std::filesystem::path& file, const std::vector<Entry>& entries, size_t prefixLength, std::string* error) {
  std::string bytes;
  if (!Build(entries, prefixLength, &bytes, error)) return false;
  return Files::WriteAtomic(file, bytes, error);
}

}  // namespace engine::BundleArchive
