#pragma once
#include <utility>
#include <vector>

namespace engine {

// Lists lent for a call and given back emptied, so that a call made again and
// again (each frame, or a pooled object going on and off) makes none of its
// own. A call that runs again inside itself is lent another list.
template <class T>
class ListPool {
 public:
  class Lent {
   public:
    explicit Lent(ListPool& pool) : pool_(pool) {
      if (!pool.free_.empty()) {
        list = std::move(pool.free_.back());
        pool.free_.pop_back();
      }
    }
    ~Lent() {
      list.clear();
      pool_.free_.push_back(std::move(list));
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    std::vector<T> list;

   private:
    ListPool& pool_;
  };

 private:
  std::vector<std::vector<T>> free_;
};

}  // namespace engine
