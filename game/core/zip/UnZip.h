#pragma once
// Extraction of ZIP archives into a folder, with per-entry callbacks and a
// completion callback. Every call reports its end exactly once through
// OnFinished when a callback is given.
//
// Archives are outside input: an entry is written only inside the output
// folder. An absolute name, a name that climbs out with "..", a link entry or
// a target that resolves outside the folder (through a link already on disk)
// is refused and logged; the bytes unpacked by one call are capped at
// maxUnzipBytes, beyond which the call fails.
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace Korvel {

struct ZipEntry {
  std::string Name;
  uint64_t Index = 0;
  uint64_t Size = 0;
  bool IsDirectory = false;
  bool IsFile() const { return !IsDirectory; }
};

class UnZip {
 public:
  virtual ~UnZip() = default;
  // True: extract this entry.
  virtual bool OnPreUnzip(const ZipEntry&) { return true; }
  // After an entry's file is written.
  virtual void OnPostUnzip(const ZipEntry&) {}
  virtual void OnFinished(bool) {}

  // unzipCallback may be null; password may be empty.
  static bool UnzipFile(const std::string& filePathName, const std::string& outputPath, const std::string& password,
                        UnZip* unzipCallback);
  // The archive held in memory; null bytes fail.
  static bool UnzipFile(const std::vector<uint8_t>* fileBytes, const std::string& outputPath,
                        const std::string& password, UnZip* unzipCallback);
  // The archive read whole from a stream; a null stream fails.
  static bool UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password,
                        UnZip* unzipCallback);

  // Cap on the bytes one extraction writes, over all its entries.
  static inline uint64_t maxUnzipBytes = uint64_t(1) << 30;

  // The prefix of every log text of extraction.
  static constexpr const char* kLogPrefix = "[ZipUtility.UnzipFile]: ";
};

class UnZipCallBack : public UnZip {
 public:
  explicit UnZipCallBack(std::function<void(bool)> action) : completeAction(std::move(action)) {}
  bool OnPreUnzip(const ZipEntry&) override { return true; }
  void OnPostUnzip(const ZipEntry&) override {}
  // Logs "解压完成" and passes the result on.
  void OnFinished(bool result) override;

  std::function<void(bool)> completeAction;
};

}  // namespace Korvel
