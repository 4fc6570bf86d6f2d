#pragma once
// The mends one check makes, under the field path they concern.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::SaveCheck {

class Mends {
 public:
  explicit Mends(std::vector<std::string>& out) : out_(out) {}

  void Add(const std::string& path, const std::string& what) { out_.push_back(path + ": " + what); }

  // Keeps v within [lo, hi]; says so when it was outside.
  template <class T>
  void Clamp(const std::string& path, T& v, T lo, T hi) {
    if (hi < lo) hi = lo;
    if (v >= lo && v <= hi) return;
    const T was = v;
    v = std::clamp(v, lo, hi);
    Add(path, std::to_string(was) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi) + ", set to " + std::to_string(v));
  }

 private:
  std::vector<std::string>& out_;
};

}  // namespace Korvel::SaveCheck
