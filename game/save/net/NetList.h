#pragma once
// A saved list with the growth and change counter of the original runtime's
// list (capacity 4 on the first add, doubling when full; every change counts),
// because both go into the saved file.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/save/net/SortNearlyInOrder.h"

namespace Korvel {

template <class T>
class NetList {
 public:
  NetList() = default;  // null
  static NetList New(int capacity = 0) {
    NetList l;
    l.null_ = false;
    l.capacity_ = capacity > 0 ? capacity : 0;
    return l;
  }
  // The state read from a file.
  static NetList Restore(std::vector<T> items, int capacity, int version) {
    NetList l = New(std::max<int>(capacity, static_cast<int>(items.size())));
    l.items_ = std::move(items);
    l.version_ = version;
    return l;
  }

  bool IsNull() const { return null_; }
  int Count() const { return static_cast<int>(items_.size()); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  int Capacity() const { return capacity_; }
  int Version() const { return version_; }

  void Add(T item) {
    Grow(Count() + 1);
    items_.push_back(std::move(item));
    ++version_;
  }
  void Insert(int index, T item) {
    assert(index >= 0 && index <= Count());
    Grow(Count() + 1);
    items_.insert(items_.begin() + index, std::move(item));
    ++version_;
  }
  void RemoveAt(int index) {
    assert(index >= 0 && index < Count());
    items_.erase(items_.begin() + index);
    ++version_;
  }
  bool Remove(const T& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    RemoveAt(static_cast<int>(it - items_.begin()));
    return true;
  }
  bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  void Clear() {
    items_.clear();
    ++version_;
  }
  // Keeps the order of elements the comparison does not tell apart.
  template <class Less>
  void StableSort(Less less) {
    std::stable_sort(items_.begin(), items_.end(), less);
    ++version_;
  }

  // The same order as StableSort by ascending key(element), a uint32_t: the
  // comparisons see only the keys and positions, not the elements, and only
  // the elements out of place move. The arena ladder is sorted after every
  // drift, when it is nearly in order already: the work lists are kept
  // between sorts.
  template <class Key>
  void StableSortByKey(Key key) {
    assert(items_.size() <= UINT32_MAX);
    const size_t n = items_.size();
    thread_local std::vector<uint64_t> order;
    order.clear();
    order.reserve(n);
    // The position in the low half breaks ties: equal keys keep their order.
    for (size_t i = 0; i < n; ++i) order.push_back(uint64_t{static_cast<uint32_t>(key(items_[i]))} << 32 | i);
    SortNearlyInOrder(order);
    Place([&](size_t i) { return static_cast<uint32_t>(order[i]); });
    ++version_;
  }

  // The elements in a new order, from[i] the old position of the new i-th
  // (a permutation), counted as `changes` changes: the arena's catch-up ranks
  // its ladder once per drift on a working copy and puts the order here once.
  void Rearrange(const std::vector<uint32_t>& from, int changes) {
    assert(from.size() == items_.size());
    Place([&](size_t i) { return from[i]; });
    version_ = static_cast<int32_t>(static_cast<uint32_t>(version_) + static_cast<uint32_t>(changes));
  }

  // The entries past the first keep, moved out, and later put back at the
  // end: not changes of the list (its counter and capacity stay), as entries
  // the game holds out of play are still the saved list's.
  std::vector<T> TakeTail(size_t keep) {
    std::vector<T> tail;
    if (keep >= items_.size()) return tail;
    tail.assign(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(keep)), std::make_move_iterator(items_.end()));
    items_.resize(keep);
    return tail;
  }
  void PutTail(std::vector<T> tail) {
    for (T& item : tail) items_.push_back(std::move(item));
    capacity_ = std::max<int32_t>(capacity_, Count());
  }

  T& operator[](size_t i) {
    assert(i < items_.size());
    return items_[i];
  }
  const T& operator[](size_t i) const {
    assert(i < items_.size());
    return items_[i];
  }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

  bool operator==(const NetList&) const = default;

 private:
  // Only the elements out of place move: all of them out first, then each
  // into its place (a permutation: every source is also a destination).
  template <class From>
  void Place(From from) {
    const size_t n = items_.size();
    thread_local std::vector<T> moved;
    moved.clear();
    for (size_t i = 0; i < n; ++i)
      if (from(i) != i) moved.push_back(std::move(items_[from(i)]));
    if (moved.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < n; ++i)
      if (from(i) != i) items_[i] = std::move(moved[next++]);
    moved.clear();
  }

  void Grow(int min) {
    if (capacity_ >= min) return;
    int grown = capacity_ == 0 ? 4 : capacity_ * 2;
    capacity_ = std::max(grown, min);
  }

  std::vector<T> items_;
  int32_t capacity_ = 0;
  int32_t version_ = 0;
  bool null_ = true;
};

}  // namespace Korvel
