#pragma once
// Packing into ZIP archives. Packing a folder keeps no folder structure: every
// file becomes an entry named with its own name, stored uncompressed, so files
// of equal names in different folders give entries of equal names (which a
// general ZIP writer refuses, hence the small writer below).
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel {

// An archive being written to a file: stored entries, then the central
// directory on Finish. Failures throw std::runtime_error.
class ZipOutputStream {
 public:
  explicit ZipOutputStream(const std::string& path);
  ~ZipOutputStream();
  ZipOutputStream(const ZipOutputStream&) = delete;
  ZipOutputStream& operator=(const ZipOutputStream&) = delete;

  // One stored entry dated with the given local time; its size and CRC-32 go
  // in its header, before its data.
  void PutStoredEntry(const std::string& name, std::string_view data, time_t localTime);
  void Finish();
  bool finished() const { return finished_; }

 private:
  struct Central {
    std::string name;
    uint32_t crc = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
    uint16_t time = 0;
    uint16_t date = 0;
  };
  void Write(std::string_view bytes);

  std::string path_;
  std::ofstream out_;
  uint64_t offset_ = 0;
  std::vector<Central> entries_;
  bool finished_ = false;
};

class Zip {
 public:
  Zip() = delete;
  // Packs the folder strFile into the archive staticFile, or into outstream
  // when one is given (the caller then finishes it). A failure throws.
  static void ZipFile(std::string strFile, const std::string& staticFile, ZipOutputStream* outstream = nullptr);
  // Packs the listed files into one new archive, deflated at level 6, each
  // entry named with its file's name. A failure is logged ("压缩文件夹出错：")
  // and gives false; no archive is left behind then.
  static bool ZipFile(const std::vector<std::string>& strFiles, const std::string& strZip);
};

}  // namespace Korvel
