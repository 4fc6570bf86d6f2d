#pragma once
// Screens by key, kept in the order they were added, so that walking the
// table (hiding every showing screen) goes the same way on every run.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Korvel {

class UIBase;

class ScreenTable {
 public:
  using Entry = std::pair<std::string, engine::Ref<UIBase>>;

  bool Contains(const std::string& key) const { return Find(key) != entries_.end(); }
  // The screen of a key; null when absent or destroyed.
  UIBase* Get(const std::string& key) const {
    auto it = Find(key);
    return it == entries_.end() ? nullptr : it->second.get();
  }
  // Adds the key, or replaces the screen of a key already present (keeping its place).
  void Put(const std::string& key, UIBase* screen) {
    auto it = Find(key);
    if (it == entries_.end())
      entries_.emplace_back(key, screen);
    else
      it->second = screen;
  }
  bool Remove(const std::string& key) {
    auto it = Find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry>::const_iterator Find(const std::string& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  std::vector<Entry>::iterator Find(const std::string& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  std::vector<Entry> entries_;
};

}  // namespace Korvel
