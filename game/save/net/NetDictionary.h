#pragma once
// A saved map that keeps the original runtime's dictionary layout: entries in
// insertion order, a removed entry's slot taken by the next insertion, the
// bucket count growing through the same primes, and a change counter. Order,
// bucket count and counter all go into the saved file, and callers rely on
// the order (heroes in the order they were won).
#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/save/net/HashPrimes.h"

namespace Korvel {

template <class K, class V>
class NetDictionary {
  struct Entry {
    K key{};
    V value{};
    bool used = false;
  };

 public:
  NetDictionary() = default;  // null
  static NetDictionary New() {
    NetDictionary d;
    d.null_ = false;
    return d;
  }

  bool IsNull() const { return null_; }
  int Count() const { return count_; }
  int32_t Version() const { return version_; }
  int32_t HashSize() const { return hashSize_; }

  V* Find(const K& key) {
    int i = IndexOf(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
  }
  const V* Find(const K& key) const {
    int i = IndexOf(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
  }
  bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }

  // False (and nothing changed) when the key is already there.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    Insert(std::move(key), std::move(value));
    return true;
  }
  // Adds or replaces, as the indexer's set does.
  V& Set(K key, V value) {
    int i = IndexOf(key);
    if (i >= 0) {
      entries_[static_cast<size_t>(i)].value = std::move(value);
      ++version_;
      return entries_[static_cast<size_t>(i)].value;
    }
    return Insert(std::move(key), std::move(value));
  }
  bool Remove(const K& key) {
    int i = IndexOf(key);
    if (i < 0) return false;
    Entry& e = entries_[static_cast<size_t>(i)];
    e = Entry{};
    free_.push_back(i);
    --count_;
    ++version_;
    return true;
  }
  void Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    free_.clear();
    count_ = 0;
    ++version_;
  }

  // Entries in the runtime's enumeration order.
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (auto& e : entries_)
      if (e.used) fn(static_cast<const K&>(e.key), e.value);
  }
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& e : entries_)
      if (e.used) fn(e.key, e.value);
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    ForEach([&](const K& k, const V&) { keys.push_back(k); });
    return keys;
  }

  // The state read from a file, rebuilt as the runtime rebuilds it: the saved
  // bucket count, then each pair inserted. False on a repeated key.
  bool Restore(std::vector<std::pair<K, V>> pairs, int32_t hashSize, int32_t version) {
    *this = New();
    if (hashSize > 0) {
      hashSize_ = hashSize;
      for (auto& [k, v] : pairs)
        if (!Add(std::move(k), std::move(v))) return false;
    }
    version_ = version;
    return true;
  }

  friend bool operator==(const NetDictionary& a, const NetDictionary& b) {
    if (a.null_ != b.null_ || a.count_ != b.count_ || a.version_ != b.version_ || a.hashSize_ != b.hashSize_) return false;
    std::vector<const Entry*> x, y;
    for (const auto& e : a.entries_)
      if (e.used) x.push_back(&e);
    for (const auto& e : b.entries_)
      if (e.used) y.push_back(&e);
    for (size_t i = 0; i < x.size(); ++i)
      if (!(x[i]->key == y[i]->key) || !(x[i]->value == y[i]->value)) return false;
    return true;
  }

 private:
  int IndexOf(const K& key) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].used && entries_[i].key == key) return static_cast<int>(i);
    return -1;
  }

  V& Insert(K key, V value) {
    assert(!null_);
    size_t index;
    if (!free_.empty()) {
      index = static_cast<size_t>(free_.back());
      free_.pop_back();
    } else {
      if (hashSize_ == 0) hashSize_ = HashPrimes::GetPrime(0);
      if (static_cast<int32_t>(entries_.size()) >= hashSize_) hashSize_ = HashPrimes::ExpandPrime(static_cast<int32_t>(entries_.size()));
      index = entries_.size();
      entries_.emplace_back();
    }
    entries_[index] = Entry{std::move(key), std::move(value), true};
    ++count_;
    ++version_;
    return entries_[index].value;
  }

  std::vector<Entry> entries_;  // slots; unused ones wait in free_
  std::vector<int> free_;       // the slot freed last is taken first
  int count_ = 0;
  int32_t version_ = 0;
  int32_t hashSize_ = 0;
  bool null_ = true;
};

}  // namespace Korvel
