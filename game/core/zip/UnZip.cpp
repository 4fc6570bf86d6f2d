/*
 * Unpacks a ZIP archive into a folder with libzip. The three UnzipFile overloads check their
 * arguments and turn a file, a byte vector or a stream into a zip source, which UnzipSource then
 * walks entry by entry. For each entry the callback is asked first, then the name and target are
 * checked, and the content is copied in blocks. A refused entry is logged and passed over, while a
 * read, create or write failure ends the whole call. Each path out reports through Finish once, so
 * a caller of UnzipSource or UnzipBuffer must not report again.
 */
#include "game/core/zip/UnZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/util/Log.h"

namespace fs = std::filesystem;

namespace Korvel {

namespace {

void Finish(UnZip* cb, bool result) {
  if (cb) cb->OnFinished(result);
}

void LogFailure(const std::string& why) { engine::Log::Error(UnZip::kLogPrefix + why); }

// Whether the name, taken as a relative path, stays below its folder: not
// absolute and no ".." part. Backslashes count as separators too, since an
// archive made elsewhere may use them.
bool IsPlainRelative(const std::string& name) {
  // front() needs a non-empty name; UnzipSource drops empty ones beforehand. The next test refuses
  // drive names such as "C:x".
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  // Checks the name part by part. For "a/../b" the parts are "a" and then, from 2 to 4, "..",
  // which is refused; "a..b" is a single part and passes.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

bool IsLinkEntry(zip_t* za, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) return false;
  // For entries made on Unix the upper 16 bits hold the file mode. A mode of 0120777 masked with
  // S_IFMT gives 0120000, which is S_IFLNK.
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool IsInside(const fs::path& root, const fs::path& target) {
  // Compares whole path components, not characters: with root /out, /out/a is inside but /out2/a
  // is not. A root ending in a separator has an empty last component, which the second test allows
  // for.
  auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}

struct ArchiveCloser {
  // Closes the archive without writing anything back, and releases its source with it.
  void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// The common core over an archive source; takes the source.
bool UnzipSource(zip_source_t* src, const std::string& outputPath, const std::string& password, UnZip* cb) {
  std::error_code ec;
  fs::create_directories(outputPath, ec);
  zip_error_t ze;
  zip_error_init(&ze);
  std::unique_ptr<zip_t, ArchiveCloser> za(zip_open_from_source(src, ZIP_RDONLY, &ze));
  if (!za) {
    // An opened archive owns the source, but after a failed open it still belongs to this function
    // and has to be freed here.
    zip_source_free(src);
    LogFailure(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    Finish(cb, false);
    return false;
  }
  zip_error_fini(&ze);
  if (!password.empty()) zip_set_default_password(za.get(), password.c_str());

  // Links and dots are resolved in the root as well, since IsInside compares it with targets
  // resolved in the same way.
  const fs::path root = fs::weakly_canonical(fs::absolute(outputPath, ec), ec);
  uint64_t written = 0;
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !st.name) continue;
    ZipEntry entry;
    entry.Name = st.name;
    entry.Index = zip_uint64_t(i);
    entry.Size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.IsDirectory = !entry.Name.empty() && entry.Name.back() == '/';
    if (entry.Name.empty()) continue;
    if (cb && !cb->OnPreUnzip(entry)) continue;

    if (!IsPlainRelative(entry.Name) || IsLinkEntry(za.get(), entry.Index)) {
      LogFailure("拒绝解压条目：" + entry.Name);
      continue;
    }
    const fs::path target = root / fs::path(entry.Name).relative_path();
    if (entry.IsDirectory) {
      fs::create_directories(target, ec);
      if (!IsInside(root, fs::weakly_canonical(target, ec))) LogFailure("拒绝解压条目：" + entry.Name);
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    if (!IsInside(root, fs::weakly_canonical(target, ec))) {
      LogFailure("拒绝解压条目：" + entry.Name);
      continue;
    }

    std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(za.get(), entry.Index, 0));
    if (!in) {
      LogFailure(std::string(zip_strerror(za.get())) + "：" + entry.Name);
      Finish(cb, false);
      return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
      LogFailure("无法创建文件：" + target.string());
      Finish(cb, false);
      return false;
    }
    char block[1024];
    std::string failure;
    for (;;) {
      const zip_int64_t got = zip_fread(in.get(), block, sizeof block);
      if (got < 0) {
        failure = std::string(zip_file_strerror(in.get())) + "：" + entry.Name;
        break;
      }
      if (got == 0) break;
      // Counts the bytes really unpacked, not the size the archive declares, and does so over all
      // entries. Tested before the write: with the default cap of 1073741824 and 1073741000
      // written, a block of 1024 fails the call; reaching the cap exactly is allowed.
      if (written + uint64_t(got) > UnZip::maxUnzipBytes) {
        failure = "解压大小超过上限：" + entry.Name;
        break;
      }
      written += uint64_t(got);
      if (!out.write(block, got)) {
        failure = "写入文件失败：" + target.string();
        break;
      }
    }
    // Closing flushes the stream's buffer, so a write error may show up first here. That is why
    // the stream is tested once more after it.
    out.close();
    if (failure.empty() && !out) failure = "写入文件失败：" + target.string();
    if (!failure.empty()) {
      // Removes just the file in progress; files from earlier entries stay in the folder.
      fs::remove(target, ec);  // no half-written file is left behind
      LogFailure(failure);
      Finish(cb, false);
      return false;
    }
    // Reached for files only, as directory entries have left the loop body earlier.
    if (cb) cb->OnPostUnzip(entry);
  }
  // Entries skipped by the callback or refused do not turn the result to false.
  Finish(cb, true);
  return true;
}

bool UnzipBuffer(const char* data, size_t size, const std::string& outputPath, const std::string& password,
                 UnZip* cb) {
  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 leaves the buffer with the caller: libzip reads from it directly, so it must outlive the
  // extraction. The callers' buffers do, as all the work is done before this function returns.
  zip_source_t* src = zip_source_buffer_create(data, size, 0, &ze);
  if (!src) {
    LogFailure(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    Finish(cb, false);
    return false;
  }
  zip_error_fini(&ze);
  return UnzipSource(src, outputPath, password, cb);
}

}  // namespace

bool UnZip::UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password,
                      UnZip* unzipCallback) {
  if (!inputStream || outputPath.empty()) {
    Finish(unzipCallback, false);
    return false;
  }
  // Reads from the stream's current position to its end, not from its beginning.
  const std::string bytes{std::istreambuf_iterator<char>(*inputStream), std::istreambuf_iterator<char>()};
  return UnzipBuffer(bytes.data(), bytes.size(), outputPath, password, unzipCallback);
}

bool UnZip::UnzipFile(const std::vector<uint8_t>* fileBytes, const std::string& outputPath,
                      const std::string& password, UnZip* unzipCallback) {
  if (!fileBytes || outputPath.empty()) {
    Finish(unzipCallback, false);
    return false;
  }
  // The core has reported the end already, success or not.
  return UnzipBuffer(reinterpret_cast<const char*>(fileBytes->data()), fileBytes->size(), outputPath, password,
                     unzipCallback);
}

bool UnZip::UnzipFile(const std::string& filePathName, const std::string& outputPath, const std::string& password,
                      UnZip* unzipCallback) {
  if (filePathName.empty() || outputPath.empty()) {
    Finish(unzipCallback, false);
    return false;
  }
  zip_error_t ze;
  zip_error_init(&ze);
  // Offset 0 with length -1 takes the file from its start to its end.
  zip_source_t* src = zip_source_file_create(filePathName.c_str(), 0, -1, &ze);
  if (!src) {
    LogFailure(std::string(zip_error_strerror(&ze)) + "：" + filePathName);
    zip_error_fini(&ze);
    Finish(unzipCallback, false);
    return false;
  }
  zip_error_fini(&ze);
  return UnzipSource(src, outputPath, password, unzipCallback);
}

void UnZipCallBack::OnFinished(bool result) {
  engine::Log::Error("解压完成");
  if (completeAction) completeAction(result);
}

}  // namespace Korvel
