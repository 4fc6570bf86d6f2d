#pragma once
// A saved record that more than one place may hold, as the arena's offered
// opponents are entries of its ladder: copies share the record (as references
// of the original classes do) and the save writes it once. Equality compares
// the records.
#include <memory>
#include <utility>

namespace Korvel {

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class... A>
  static Shared Make(A&&... args) {
    return Shared(std::make_shared<T>(std::forward<A>(args)...));
  }

  T* get() const { return p_.get(); }
  T* operator->() const { return p_.get(); }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return static_cast<bool>(p_); }
  void reset() { p_.reset(); }
  bool SameAs(const Shared& o) const { return p_ == o.p_; }
  const std::shared_ptr<T>& pointer() const { return p_; }

  friend bool operator==(const Shared& a, const Shared& b) { return a.p_ == b.p_ || (a.p_ && b.p_ && *a.p_ == *b.p_); }

 private:
  std::shared_ptr<T> p_;
};

}  // namespace Korvel
