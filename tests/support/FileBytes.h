#pragma once
// A whole file's bytes, for tests that compare what was written.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvel::test {

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace korvel::test
