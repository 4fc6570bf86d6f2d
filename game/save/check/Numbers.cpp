/*
 * Walks the player data through each record's own Fields method and mends values in place:
 * non-finite floats, stamps outside the clock's range and null records in lists and maps. Record
 * and Field call each other down the tree, Field picking its branch at compile time from the
 * field's type; a type that fits no branch is left as it is. Floats and nulls are reported as they
 * are met, while stamps are only tallied, so SayStamps has to follow the walk.
 */
#include "game/save/check/Numbers.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

namespace {

// Gives void for anything but a NetArray, so the element tests in Field compile for every type and
// are simply false.
template <class T>
struct ArrayOf {
  using type = void;
};
template <class T>
struct ArrayOf<NetArray<T>> {
  using type = T;
};

template <class T>
struct IsRecordHolder : std::false_type {};
template <class R>
struct IsRecordHolder<Box<R>> : std::true_type {};
template <class R>
struct IsRecordHolder<Shared<R>> : std::true_type {};

class Walker {
 public:
  Walker(Mends& mends, const std::unordered_set<std::string>& leftAlone) : mends_(mends), leftAlone_(leftAlone) {}

  template <class R>
  void Record(const std::string& path, R& r) {
    Fields visitor{*this, path};
    r.Fields(visitor);
  }

  template <class F>
  void Field(const std::string& path, F& f) {
    // The match is on the exact path, and returning here also skips everything below that field.
    if (!leftAlone_.empty() && leftAlone_.count(path)) return;
    if constexpr (std::is_same_v<F, NetDateTime>) {
      if (!f.WithinClock()) {
        if (stamps_++ == 0) firstStamp_ = {path, f.ToText()};
        f = f.ClampedToClock();
      }
    } else if constexpr (std::is_floating_point_v<F>) {
      if (!std::isfinite(f)) {
        mends_.Add(path, std::string(std::isnan(f) ? "not a number" : "infinite") + ", set to 0");
        f = 0;
      }
    } else if constexpr (IsRecordHolder<F>::value) {
      // A record several places share is walked once.
      if (f && seen_.insert(f.get()).second) Record(path, *f);
    } else if constexpr (std::is_floating_point_v<typename ArrayOf<F>::type> || IsRecordHolder<typename ArrayOf<F>::type>::value) {
      // Array entries keep their positions: a null record stays, as the branch above passes over
      // it.
      for (size_t i = 0; i < f.size(); ++i) Field(path + "[" + std::to_string(i) + "]", f.items()[i]);
    } else if constexpr (requires { f.RemoveAt(0); }) {  // lists
      using T = std::remove_cvref_t<decltype(f[0])>;
      // Runs from the end so that a removal shifts only entries already visited, and the paths
      // reported keep the original indexes.
      for (int i = f.Count() - 1; i >= 0; --i) {
        if constexpr (IsRecordHolder<T>::value) {
          if (!f[static_cast<size_t>(i)]) {
            mends_.Add(path + "[" + std::to_string(i) + "]", "a null entry, dropped");
            f.RemoveAt(i);
            continue;
          }
        }
        Field(path + "[" + std::to_string(i) + "]", f[static_cast<size_t>(i)]);
      }
    } else if constexpr (requires { f.Keys(); f.Remove(f.Keys()[0]); }) {  // maps
      for (const auto& key : f.Keys()) {
        auto* value = f.Find(key);
        const std::string at = path + "[" + KeyText(key) + "]";
        if constexpr (IsRecordHolder<std::remove_cvref_t<decltype(*value)>>::value) {
          if (!*value) {
            mends_.Add(at, "a null entry, dropped");
            f.Remove(key);
            continue;
          }
        }
        Field(at, *value);
      }
    }
  }

  // Stamps past the clock's range (a legal date as late as 9999) would
  // overflow the time it runs on: set to its bounds, said in one line.
  void SayStamps() {
    if (stamps_ == 0) return;
    // Three stamps out of range give the first one's path and old date, then "and 2 other time
    // stamps lie".
    mends_.Add(firstStamp_.first, firstStamp_.second + (stamps_ > 1 ? " and " + std::to_string(stamps_ - 1) + " other time stamps lie" : " lies") +
                                      " outside what the clock holds (" + NetDateTime::FromTimePoint(engine::WallClock::Earliest()).ToText() +
                                      " to " + NetDateTime::FromTimePoint(engine::WallClock::Latest()).ToText() + "), set within it");
  }

 private:
  struct Fields {
    Walker& w;
    const std::string& path;
    template <class F>
    void operator()(const char* name, F& f) {
      // The root's path is empty, so its fields get no leading dot.
      w.Field(path.empty() ? std::string(name) : path + "." + name, f);
    }
  };

  template <class K>
  static std::string KeyText(const K& k) {
    if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<int>(k));
    else return std::to_string(k);
  }

 private:
  Mends& mends_;
  const std::unordered_set<std::string>& leftAlone_;
  // Addresses of the records entered so far; this also ends cycles, and a shared record's mends
  // appear under the first path that reached it.
  std::unordered_set<const void*> seen_;
  int stamps_ = 0;
  std::pair<std::string, std::string> firstStamp_;  // the first one's path and date
};

}  // namespace

void MendNumbersAndNulls(PlayerData& data, Mends& mends, const std::unordered_set<std::string>& leftAlone) {
  Walker walker(mends, leftAlone);
  walker.Record("", data);
  walker.SayStamps();
}

}  // namespace Korvel::SaveCheck
