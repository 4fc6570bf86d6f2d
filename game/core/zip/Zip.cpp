#include "game/core/zip/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace fs = std::filesystem;

namespace Korvel {

namespace {

constexpr uint16_t kVersion = 20;     // 2.0: stored entries and folders
constexpr uint16_t kUtf8Names = 0x0800;
constexpr uint64_t kMax32 = 0xFFFFFFFFu;

void Put16(std::string& s, uint16_t v) {
  s.push_back(char(v & 0xFF));
  s.push_back(char(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, uint16_t(v & 0xFFFF));
  Put16(s, uint16_t(v >> 16));
}

void DosTime(time_t t, uint16_t& time, uint16_t& date) {
  std::tm tm{};
  localtime_r(&t, &tm);
  if (tm.tm_year < 80) {  // the format starts in 1980
    time = 0;
    date = (1 << 5) | 1;
    return;
  }
  time = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  date = uint16_t(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

}  // namespace

ZipOutputStream::ZipOutputStream(const std::string& path) : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot create the archive " + path);
}

ZipOutputStream::~ZipOutputStream() = default;

void ZipOutputStream::Write(std::string_view bytes) {
  if (!out_.write(bytes.data(), std::streamsize(bytes.size()))) throw std::runtime_error("cannot write the archive " + path_);
  offset_ += bytes.size();
}

void ZipOutputStream::PutStoredEntry(const std::string& name, std::string_view data, time_t localTime) {
  if (finished_) throw std::runtime_error("the archive " + path_ + " is finished");
  if (data.size() > kMax32 || offset_ > kMax32 || entries_.size() >= 0xFFFF || name.size() > 0xFFFF)
    throw std::runtime_error("too large for a plain archive: " + name);
  Central c;
  c.name = name;
  c.size = uint32_t(data.size());
  c.offset = uint32_t(offset_);
  c.crc = uint32_t(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()), data.size()));
  DosTime(localTime, c.time, c.date);
  std::string h;
  Put32(h, 0x04034b50);
  Put16(h, kVersion);
  Put16(h, kUtf8Names);
  Put16(h, 0);  // stored
  Put16(h, c.time);
  Put16(h, c.date);
  Put32(h, c.crc);
  Put32(h, c.size);
  Put32(h, c.size);
  Put16(h, uint16_t(name.size()));
  Put16(h, 0);
  h += name;
  Write(h);
  Write(data);
  entries_.push_back(std::move(c));
}

void ZipOutputStream::Finish() {
  if (finished_) return;
  if (offset_ > kMax32) throw std::runtime_error("too large for a plain archive: " + path_);
  const uint64_t start = offset_;
  std::string d;
  for (const Central& c : entries_) {
    Put32(d, 0x02014b50);
    Put16(d, kVersion);
    Put16(d, kVersion);
    Put16(d, kUtf8Names);
    Put16(d, 0);
    Put16(d, c.time);
    Put16(d, c.date);
    Put32(d, c.crc);
    Put32(d, c.size);
    Put32(d, c.size);
    Put16(d, uint16_t(c.name.size()));
    Put16(d, 0);  // extra
    Put16(d, 0);  // comment
    Put16(d, 0);  // disk
    Put16(d, 0);  // internal attributes
    Put32(d, 0);  // external attributes
    Put32(d, c.offset);
    d += c.name;
  }
  const uint64_t size = d.size();
  if (start + size > kMax32) throw std::runtime_error("too large for a plain archive: " + path_);
  Put32(d, 0x06054b50);
  Put16(d, 0);
  Put16(d, 0);
  Put16(d, uint16_t(entries_.size()));
  Put16(d, uint16_t(entries_.size()));
  Put32(d, uint32_t(size));
  Put32(d, uint32_t(start));
  Put16(d, 0);
  Write(d);
  out_.close();
  if (!out_) throw std::runtime_error("cannot finish the archive " + path_);
  finished_ = true;
}

void Zip::ZipFile(std::string strFile, const std::string& staticFile, ZipOutputStream* outstream) {
  if (strFile.empty() || strFile.back() != '/') strFile += '/';
  std::unique_ptr<ZipOutputStream> own;
  if (!outstream) {
    own = std::make_unique<ZipOutputStream>(staticFile);
    outstream = own.get();
  }
  for (const fs::directory_entry& e : fs::directory_iterator(strFile)) {
    // A linked folder is not followed: a link back up would never end.
    if (e.is_directory() && !e.is_symlink()) {
      ZipFile(e.path().string(), staticFile, outstream);
    } else if (e.is_regular_file()) {
      const auto bytes = engine::Files::Read(e.path());
      if (!bytes) throw std::runtime_error("cannot read " + e.path().string());
      outstream->PutStoredEntry(e.path().filename().string(), *bytes, std::time(nullptr));
    }
  }
  if (own) own->Finish();
}

bool Zip::ZipFile(const std::vector<std::string>& strFiles, const std::string& strZip) {
  auto fail = [](const std::string& why) {
    engine::Log::Error("压缩文件夹出错：" + why);
    return false;
  };
  int err = 0;
  zip_t* za = zip_open(strZip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    std::string why = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return fail(why + "：" + strZip);
  }
  for (const std::string& file : strFiles) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      zip_discard(za);
      return fail("找不到文件 " + file);
    }
    zip_source_t* src = zip_source_file(za, file.c_str(), 0, -1);
    const std::string name = fs::path(file).filename().string();
    const zip_int64_t idx = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      if (src) zip_source_free(src);
      std::string why = std::string(zip_strerror(za)) + "：" + file;
      zip_discard(za);
      return fail(why);
    }
    zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 6);
  }
  if (zip_close(za) != 0) {
    std::string why = zip_strerror(za);
    zip_discard(za);
    return fail(why + "：" + strZip);
  }
  return true;
}

}  // namespace Korvel
