/*
 * Wraps a vector with a null flag, so a null array and one of length zero stay distinct. Making
 * one from a length, a list or a vector clears the flag.
 */
#pragma once
// A saved fixed-length array: null until made, as a field of the original
// classes is.
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Korvel {

template <class T>
class NetArray {
 public:
  NetArray() = default;  // null
  explicit NetArray(size_t length) : items_(length), null_(false) {}
  // Braces pick this constructor for numbers: NetArray<int>{5} holds a single 5, NetArray<int>(5)
  // five zeros.
  NetArray(std::initializer_list<T> items) : items_(items), null_(false) {}
  static NetArray Of(std::vector<T> items) {
    NetArray a;
    a.items_ = std::move(items);
    a.null_ = false;
    return a;
  }

  bool IsNull() const { return null_; }
  int Length() const { return static_cast<int>(items_.size()); }
  size_t size() const { return items_.size(); }
  // Passes on what the vector returns: a reference, or for bool a proxy object that T& could not
  // bind to.
  decltype(auto) operator[](size_t i) {
    assert(!null_ && i < items_.size());
    return items_[i];
  }
  decltype(auto) operator[](size_t i) const {
    assert(!null_ && i < items_.size());
    return items_[i];
  }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }
  std::vector<T>& items() { return items_; }

  // Compares the flag too, so null differs from empty.
  bool operator==(const NetArray&) const = default;

 private:
  std::vector<T> items_;
  bool null_ = true;
};

}  // namespace Korvel
