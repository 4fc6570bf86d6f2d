/*
 * Numbers the extreme values that the fields of a save can take, and sets one of them on request.
 * Counting, listing and applying share one walk, so a number means the same case in all three. A
 * record's Fields hands its members through Visit to Field, which chooses the extremes by type and
 * passes them to Try; Try moves the count on or, at the target, assigns the value and ends the
 * search. A case number is just a position in that walk, so it holds only for a save with the same
 * content.
 */
#include "Extremes.h"

#include "game/save/graph/PlayerDataStream.h"

#include <cfloat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <type_traits>
#include <unordered_set>

namespace korvel::stress {

namespace {

using namespace Korvel;

constexpr size_t kLongList = 100'000;
constexpr const char* kLatestFromSave = "the latest date, the clock starting from the save";
// A list of whole records that long (100,000 chapters) is a file of gigabytes
// that costs the maker tens of GB and minutes to build, and that the reader
// refuses unread. Such a list stops at this many fields in all (1,570
// chapters of the mid seed, 11 MB): still past the objects a stream may hold,
// so the refusal is what the case tries, at a few hundred MB.
const size_t kLongListFields = Korvel::MaxSaveFileBytes() / 16;
const std::string kLongText(1 << 20, 'x');

// Sorts field types for Field, LongLength and Copy: 4 and 5 are the holders that may be null and
// lead to a record, 0 is whatever has no specialisation.
template <class T> struct Kind { static constexpr int v = 0; };
template <class T> struct Kind<NetArray<T>> { static constexpr int v = 1; using E = T; };
template <class T> struct Kind<NetList<T>> { static constexpr int v = 2; using E = T; };
template <class K, class V> struct Kind<NetDictionary<K, V>> { static constexpr int v = 3; using Key = K; using E = V; };
template <class R> struct Kind<Box<R>> { static constexpr int v = 4; using E = R; };
template <class R> struct Kind<Shared<R>> { static constexpr int v = 5; using E = R; };

// Walks every field; at the target case it sets the value and stops.
class Walker {
 public:
  // With SIZE_MAX as the target no case is reached: the walk changes no field, counts, and fills
  // listed if one is given.
  explicit Walker(size_t target, std::vector<Case>* listed = nullptr) : target_(target), listed_(listed) {}
  size_t count = 0;
  bool done = false;
  Case applied;

  template <class R>
  void Record(const std::string& path, R& r) {
    Visit v{*this, path};
    r.Fields(v);
  }

  template <class F>
  void Field(const std::string& path, F& f) {
    if (done) return;
    // For uint32_t "-1" wraps to 4294967295, the same as "max", and "min" equals "0"; the field
    // still takes four numbers.
    if constexpr (std::is_same_v<F, int32_t> || std::is_same_v<F, int64_t> || std::is_same_v<F, uint32_t>) {
      Try(path, f, std::pair{"0", [&] { return F(F(0)); }}, std::pair{"-1", [&] { return F(F(-1)); }}, std::pair{"min", [&] { return F(std::numeric_limits<F>::min()); }}, std::pair{"max", [&] { return F(std::numeric_limits<F>::max()); }});
    } else if constexpr (std::is_enum_v<F>) {
      Try(path, f, std::pair{"0", [&] { return F(F(0)); }}, std::pair{"-1", [&] { return F(F(-1)); }}, std::pair{"min", [&] { return F(F(INT32_MIN)); }}, std::pair{"max", [&] { return F(F(INT32_MAX)); }});
    } else if constexpr (std::is_same_v<F, bool>) {
      Try(path, f, std::pair{f ? "false" : "true", [&] { return F(!f); }});
    } else if constexpr (std::is_floating_point_v<F>) {
      // lowest() is the most negative finite value; min() of a floating type would be its smallest
      // positive normal one.
      Try(path, f, std::pair{"0", [&] { return F(F(0)); }}, std::pair{"-1", [&] { return F(F(-1)); }}, std::pair{"lowest", [&] { return F(std::numeric_limits<F>::lowest()); }}, std::pair{"max", [&] { return F(std::numeric_limits<F>::max()); }}, std::pair{"NaN", [&] { return F(std::numeric_limits<F>::quiet_NaN()); }}, std::pair{"infinity", [&] { return F(std::numeric_limits<F>::infinity()); }}, std::pair{"-infinity", [&] { return F(-std::numeric_limits<F>::infinity()); }});
    } else if constexpr (std::is_same_v<F, NetDateTime>) {
      // The last two set the same date and differ only in their text, which is what ClockFromSave
      // compares.
      Try(path, f, std::pair{"the earliest date", [&] { return F(NetDateTime::FromTicks(0, f.Kind())); }}, std::pair{"the latest date", [&] { return F(NetDateTime::FromTicks(NetDateTime::kMaxTicks, f.Kind())); }}, std::pair{kLatestFromSave, [&] { return F(NetDateTime::FromTicks(NetDateTime::kMaxTicks, f.Kind())); }});
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
      Try(path, f, std::pair{"null", [&] { return F(std::nullopt); }}, std::pair{"empty", [&] { return F(std::string()); }}, std::pair{"1 MB", [&] { return F(kLongText); }});
    } else if constexpr (std::is_same_v<F, BigInt>) {
      BigInt huge;
      mpz_ui_pow_ui(huge.get_mpz_t(), 10, 1000);
      Try(path, f, std::pair{"0", [&] { return F(BigInt(0)); }}, std::pair{"-1", [&] { return F(BigInt(-1)); }}, std::pair{"10^1000", [&] { return F(huge); }}, std::pair{"-10^1000", [&] { return F(BigInt(-huge)); }});
    } else if constexpr (Kind<F>::v == 4 || Kind<F>::v == 5) {
      Try(path, f, std::pair{"null", [&] { return F(F()); }});
      // A record reached through several holders is walked just the first time, which also ends a
      // cycle. Each holder visited still has its own null case.
      if (!done && f && seen_.insert(f.get()).second) Record(path, *f);
    } else if constexpr (Kind<F>::v == 1) {
      using E = typename Kind<F>::E;
      Try(path, f, std::pair{"null", [&] { return F(F()); }}, std::pair{"empty", [&] { return F(F::Of({})); }}, std::pair{"100000 entries", [&] { return F(F::Of(std::vector<E>(kLongList, f.size() ? f.items()[0] : E()))); }});
      // Arrays of bool or BoolPair add only their own three cases, none per entry.
      if constexpr (!std::is_same_v<E, bool> && !std::is_same_v<E, BoolPair>)
        for (size_t i = 0; i < f.size() && !done; ++i) Field(path + "[" + std::to_string(i) + "]", f.items()[i]);
    } else if constexpr (Kind<F>::v == 2) {
      using E = typename Kind<F>::E;
      const size_t n = LongLength(f.size() ? &f[0] : nullptr);
      // Kept in a named string because the pair stores only a pointer to the text, which Try still
      // has to read.
      const std::string many = std::to_string(n) + " entries";
      Try(path, f, std::pair{"null", [&] { return F(F()); }}, std::pair{"empty", [&] { return F(F::New()); }}, std::pair{many.c_str(), [&] { return F(Long(f, n)); }});
      for (size_t i = 0; i < f.size() && !done; ++i) Field(path + "[" + std::to_string(i) + "]", f[i]);
    } else if constexpr (Kind<F>::v == 3) {
      const std::vector<typename Kind<F>::Key> keys = f.Keys();
      const size_t n = LongLength(keys.empty() ? nullptr : f.Find(keys[0]));
      const std::string many = std::to_string(n) + " entries";
      Try(path, f, std::pair{"null", [&] { return F(F()); }}, std::pair{"empty", [&] { return F(F::New()); }}, std::pair{many.c_str(), [&] { return F(LongMap(f, n)); }});
      for (const auto& key : f.Keys()) {
        if (done) break;
        // Keys appear in the path as numbers, so a key type has to convert to int64_t.
        Field(path + "[" + std::to_string(static_cast<int64_t>(key)) + "]", *f.Find(key));
      }
    }
  }

 private:
  struct Visit {
    Walker& w;
    const std::string& path;
    template <class F>
    void operator()(const char* name, F& f) {
      w.Field(path.empty() ? std::string(name) : path + "." + name, f);
    }
  };

  // The values are made only for the case applied: long lists are costly.
  template <class F, class... Make>
  void Try(const std::string& path, F& f, std::pair<const char*, Make>... values) {
    if (done) return;
    constexpr size_t n = sizeof...(Make);
    if (listed_) (listed_->push_back({path, values.first}), ...);
    // Steps over the field's whole group or picks from it. With a bool before an int32_t and
    // target 3, the bool raises count to 1; then 3 is below 1 + 4, want is 2 and "min" is set.
    if (target_ >= count + n) {
      count += n;
      return;
    }
    size_t i = 0;
    const size_t want = target_ - count;
    ((i++ == want ? (f = values.second(), applied = {path, values.first}, 0) : 0), ...);
    done = true;
  }

  // Copies of the first entry (new ones when the first is a record).
  template <class T>
  static NetList<T> Long(const NetList<T>& l, size_t n) {
    NetList<T> out = NetList<T>::New();
    for (size_t i = 0; i < n; ++i) out.Add(Copy(l.size() ? l[0] : T()));
    return out;
  }
  template <class K, class V>
  static NetDictionary<K, V> LongMap(NetDictionary<K, V>& d, size_t n) {
    NetDictionary<K, V> out = NetDictionary<K, V>::New();
    const std::vector<K> keys = d.Keys();
    // Keys run from 1 to n, whatever keys d has.
    for (size_t i = 0; i < n; ++i) out.Add(static_cast<K>(i + 1), Copy(keys.empty() ? V() : *d.Find(keys[0])));
    return out;
  }
  // How long the long list of copies of `sample` is: records are bounded by kLongListFields.
  template <class T>
  static size_t LongLength(T* sample) {
    if constexpr (Kind<T>::v == 4 || Kind<T>::v == 5) {
      if (!sample || !*sample) return kLongList;
      // A separate Walker keeps the sample's count and seen records out of the outer walk. If the
      // limit were 1,000,000, a record with 500 cases would give 2,000 entries; the result stays
      // between 1 and 100,000.
      Walker w(SIZE_MAX);
      w.Record("", **sample);
      return std::clamp<size_t>(kLongListFields / std::max<size_t>(1, w.count), 1, kLongList);
    } else {
      return kLongList;
    }
  }
  template <class T>
  static T Copy(const T& v) {
    // Makes a new record from *v instead of handing out another holder of the same one; null stays
    // null.
    if constexpr (Kind<T>::v == 4 || Kind<T>::v == 5) return v ? T::Make(*v) : T();
    else return v;
  }

  size_t target_;
  std::vector<Case>* listed_;
  std::unordered_set<const void*> seen_;
};

}  // namespace

bool Case::ClockFromSave() const { return value == kLatestFromSave; }

size_t CountCases(PlayerData& save) {
  Walker w(SIZE_MAX);
  w.Record("", save);
  return w.count;
}

std::vector<Case> ListCases(PlayerData& save) {
  std::vector<Case> all;
  Walker w(SIZE_MAX, &all);
  w.Record("", save);
  return all;
}

// An index at or past CountCases applies nothing and returns a Case with empty texts. Each call
// needs the unchanged save, because an applied null or long list can shift the numbers of later
// cases.
Case ApplyCase(PlayerData& save, size_t index) {
  Walker w(index);
  w.Record("", save);
  return w.applied;
}

}  // namespace korvel::stress
