#pragma once
// A saved record held by a field, a list or a map: owned, possibly null, as a
// reference of the original classes is. Copies are deep and equality compares
// the records, so whole saved states copy and compare field for field.
#include <memory>
#include <utility>

namespace Korvel {

template <class T>
class Box {
 public:
  Box() = default;
  Box(std::nullptr_t) {}
  explicit Box(std::unique_ptr<T> p) : p_(std::move(p)) {}
  template <class... A>
  static Box Make(A&&... args) {
    return Box(std::make_unique<T>(std::forward<A>(args)...));
  }

  Box(const Box& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  Box& operator=(const Box& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  Box(Box&&) noexcept = default;
  Box& operator=(Box&&) noexcept = default;
  Box& operator=(std::nullptr_t) {
    p_.reset();
    return *this;
  }

  T* get() const { return p_.get(); }
  T* operator->() const { return p_.get(); }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return static_cast<bool>(p_); }
  void reset() { p_.reset(); }

  friend bool operator==(const Box& a, const Box& b) { return a.p_ == b.p_ || (a.p_ && b.p_ && *a.p_ == *b.p_); }

 private:
  std::unique_ptr<T> p_;
};

}  // namespace Korvel
