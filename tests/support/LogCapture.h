#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace korvel::test {

// Records every log message while alive.
class LogCapture {
 public:
  struct Entry {
    engine::LogLevel level;
    std::string message;
  };
  LogCapture();
  ~LogCapture();
  std::vector<Entry> entries() const;
  // Messages that contain the text.
  int Count(const std::string& text) const;
  bool Contains(const std::string& text) const { return Count(text) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  int hook_;
};

}  // namespace korvel::test
