/*
 * Turns the slots of a parsed nrbf::FlatStream into saved records, choosing a Take specialization
 * by the C++ type of each field. For a class, TakeClass checks the layout, claims the record and
 * returns the index of its first member slot; the members lie at consecutive indexes from there,
 * and each goes to its own Take. One FlatContext accompanies the whole descent with the copy
 * budget and the shared records made so far. It also leaves marks in the stream's tables (claimed,
 * known, matched), so it needs a stream that no earlier read has marked. After a Mismatch the
 * output may be half filled.
 */
#pragma once
// The saved records read straight from a stream's flat tables: for each
// field type the checks of Shape<T>::Read, in the same places, on the slots
// instead of values. A check that fails throws Mismatch without a reason:
// the caller reads the bytes the full way, which gives it.
#include <gmp.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/save/graph/Shapes.h"
#include "game/save/nrbf/FlatReader.h"

namespace Korvel::savegraph {

struct Mismatch {};

class FlatContext {
 public:
  // The budget counts array elements, not bytes, over the whole read: a stream of 1000 bytes
  // allows 4 * 1000 + 4096 = 8096 of them.
  explicit FlatContext(nrbf::FlatStream& s) : s(s), copyBudget_(4 * s.bytesRead + 4096) {}

  // Static, so that Take<T>::Check, which gets no context, can fail in the same way.
  [[noreturn]] static void Fail() { throw Mismatch{}; }

  const nrbf::FlatSlot& Slot(uint32_t i) const { return s.slots[i]; }
  nrbf::FlatRecord& Record(const nrbf::FlatSlot& v) const { return s.records[v.record]; }
  bool IsClass(const nrbf::FlatSlot& v) const { return v.kind == nrbf::FlatSlot::Record && Record(v).kind == nrbf::FlatRecord::Class; }
  bool IsArray(const nrbf::FlatSlot& v) const { return v.kind == nrbf::FlatSlot::Record && Record(v).kind == nrbf::FlatRecord::Array; }
  // The field type indexes classes only for a Class record; for an Array record it indexes
  // s.elements. IsClass therefore has to hold before this is called.
  nrbf::FlatClass& ClassOf(const nrbf::FlatRecord& r) const { return s.classes[r.type]; }

  // As ReadContext::Claim: an object with slots fills one place only; shared
  // arrays of plain numbers count against a copy budget.
  void Claim(nrbf::FlatRecord& r) {
    // The full stored length is charged, even when a list takes fewer items from the array. With
    // 100 left, an array of 60 passes once and leaves 40, so a second use of it fails.
    if (r.kind == nrbf::FlatRecord::Array && r.elementBytes > 0) {
      if (r.count > copyBudget_) Fail();
      copyBudget_ -= r.count;
      return;
    }
    // An object without slots can neither loop back nor repeat a record, so it may stand in
    // several places. The item array that empty lists share in DirectWrite.h is read back thanks
    // to this.
    const bool empty = r.kind == nrbf::FlatRecord::Class ? ClassOf(r).memberCount == 0 : r.count == 0;
    if (empty) return;
    if (r.claimed) Fail();
    r.claimed = true;
  }

  // The records already made for stream objects several places hold.
  std::shared_ptr<void> Known(const nrbf::FlatRecord& r) const { return r.known ? known_[r.known - 1] : nullptr; }
  // The record keeps the position plus one, so 0 can mean that nothing was made yet: the first
  // call stores 1, and Known then returns known_[0].
  void Know(nrbf::FlatRecord& r, std::shared_ptr<void> record) {
    known_.push_back(std::move(record));
    r.known = static_cast<uint32_t>(known_.size());
  }

  nrbf::FlatStream& s;

 private:
  uint64_t copyBudget_;
  std::vector<std::shared_ptr<void>> known_;
};

// The library of a class type is not compared, only its name.
inline bool SameFlatType(const nrbf::FlatMemberType& found, const MemberType& known) {
  return found.kind == known.kind && found.primitive == known.primitive && SameTypeName(found.className, known.className);
}

// As ExpectClass: the first slot of the members of the named class.
inline uint32_t TakeClass(FlatContext& cx, const nrbf::FlatSlot& v, const std::string& name, const std::vector<std::string>& members,
                          const std::vector<MemberType>* types = nullptr) {
  if (!cx.IsClass(v)) cx.Fail();
  nrbf::FlatRecord& r = cx.Record(v);
  nrbf::FlatClass& c = cx.ClassOf(r);
  // The address of the member list stands for the layout, so callers have to pass the same
  // long-lived vector each time. Once a class has passed, further records of it read against that
  // layout skip the name and type comparisons.
  if (c.matched != &members) {
    if (!SameTypeName(c.name, name) || c.memberCount != members.size()) cx.Fail();
    for (uint32_t i = 0; i < c.memberCount; ++i)
      if (cx.s.memberNames[c.firstName + i] != members[i]) cx.Fail();
    // Types are compared only if the stream stores them and the caller gave some. Maps give none:
    // their slots are checked one by one as they are read.
    if (types && c.typed && c.memberCount > 0) {
      if (types->size() != c.memberCount) cx.Fail();
      for (uint32_t i = 0; i < c.memberCount; ++i)
        if (!SameFlatType(cx.s.memberTypes[c.firstType + i], (*types)[i])) cx.Fail();
    }
    c.matched = &members;
  }
  // Done for each record, also when its class already matched, and before the caller reads a
  // member: a record that leads back to itself meets its own mark and fails instead of recursing
  // without end.
  cx.Claim(r);
  return r.first;
}

// Left undefined, so a field type without a specialization below does not compile. The second
// parameter is there for the enable_if conditions.
template <class T, class = void>
struct Take;

template <class F>
void TakeField(FlatContext& cx, const nrbf::FlatSlot& v, F& out) {
  Take<F>::Read(cx, v, out);
}

// ---- primitives ----

template <class T>
struct Take<T, std::enable_if_t<IsPrimitiveShape<T>()>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, T& out) {
    // The stored type has to be exactly the field's: nothing is widened, so an Int32 slot does not
    // fill a 64-bit field.
    if (v.kind != nrbf::FlatSlot::Primitive || v.primitive != Shape<T>::kType) cx.Fail();
    out = Shape<T>::FromBits(v.bits);
    Check(out);
  }
  // Kept apart from Read because TakeElements takes its numbers from raw bytes and has to apply
  // the same limit.
  static void Check(const T& v) {
    if constexpr (std::is_same_v<T, NetDateTime>)
      if (v.Ticks() > NetDateTime::kMaxTicks) FlatContext::Fail();
  }
};

// ---- strings ----

template <>
struct Take<std::optional<std::string>> {
  // Null becomes an optional without a value, which stays distinct from an empty string. String
  // records are not claimed, so several fields may name the same one.
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, std::optional<std::string>& out) {
    if (v.kind == nrbf::FlatSlot::Null) out.reset();
    else if (v.kind == nrbf::FlatSlot::Record && cx.Record(v).kind == nrbf::FlatRecord::String) out.emplace(cx.s.Text(cx.Record(v)));
    else cx.Fail();
  }
};

// ---- arrays of elements ----

template <class T>
std::vector<T> TakeElements(FlatContext& cx, const nrbf::FlatSlot& v, size_t count) {
  // count must not exceed the array's length, as the loops below do not test it: NetArray passes
  // the length itself, and NetList compares its size with it first.
  if (!cx.IsArray(v)) cx.Fail();
  nrbf::FlatRecord& a = cx.Record(v);
  static const MemberType element = ElementType<T>();
  if (!SameFlatType(cx.s.elements[a.type], element)) cx.Fail();
  cx.Claim(a);
  std::vector<T> out(count);
  if constexpr (IsPrimitiveShape<T>()) {
    // The element check above fixes the size of each element.
    const uint8_t* raw = cx.s.Raw(a);
    constexpr size_t n = std::is_same_v<T, bool> ? 1 : std::is_same_v<T, NetDateTime> ? 8 : sizeof(T);
    for (size_t i = 0; i < count; ++i) {
      // Cleared first because n may be less than 8. The copied bytes fill the low end of the word
      // on a little-endian machine, so 05 00 00 00 gives 5.
      uint64_t bits = 0;
      std::memcpy(&bits, raw + i * n, n);
      out[i] = Shape<T>::FromBits(bits);
      Take<T>::Check(out[i]);
    }
  } else {
    for (size_t i = 0; i < count; ++i) {
      T item;
      Take<T>::Read(cx, cx.Slot(a.first + static_cast<uint32_t>(i)), item);
      out[i] = std::move(item);
    }
  }
  return out;
}

// ---- structs ----

template <>
struct Take<BigInt> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, BigInt& out) {
    const auto& t = *Shape<BigInt>::Type();
    const uint32_t m = TakeClass(cx, v, Shape<BigInt>::TypeName(), t.memberNames, &t.memberTypes);
    int32_t sign = 0;
    Take<int32_t>::Read(cx, cx.Slot(m), sign);
    const nrbf::FlatSlot& bits = cx.Slot(m + 1);
    // Without a word array the sign member holds the whole value, so 5 is stored as sign 5 and
    // null. With an array, only whether it is negative counts.
    if (bits.kind == nrbf::FlatSlot::Null) {
      out = sign;
      return;
    }
    if (!cx.IsArray(bits)) cx.Fail();
    nrbf::FlatRecord& a = cx.Record(bits);
    static const MemberType element = ElementType<uint32_t>();
    if (!SameFlatType(cx.s.elements[a.type], element)) cx.Fail();
    cx.Claim(a);
    // The words lie in the stream least significant first, as the machine keeps them.
    mpz_import(out.get_mpz_t(), a.count, -1, sizeof(uint32_t), -1, 0, cx.s.Raw(a));
    // The import yields a magnitude, so the sign is put back here: sign -1 with the words 0 and 1
    // gives -(1 * 2^32) = -4294967296.
    if (sign < 0) out = -out;
  }
};

template <class E>
struct Take<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, E& out) {
    const auto& t = *Shape<E>::Type();
    const uint32_t m = TakeClass(cx, v, Shape<E>::TypeName(), t.memberNames, &t.memberTypes);
    const nrbf::FlatSlot& x = cx.Slot(m);
    if (x.kind != nrbf::FlatSlot::Primitive || x.primitive != PrimitiveType::Int32) cx.Fail();
    // The low 32 bits are taken as a signed number, so 0xFFFFFFFF becomes -1. Whether the enum
    // names the value is not tested.
    out = static_cast<E>(static_cast<int32_t>(static_cast<uint32_t>(x.bits)));
  }
};

template <>
struct Take<BoolPair> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, BoolPair& out) {
    const auto& t = *Shape<BoolPair>::Type();
    static const std::string name = Shape<BoolPair>::TypeName();
    const uint32_t m = TakeClass(cx, v, name, t.memberNames, &t.memberTypes);
    Take<bool>::Read(cx, cx.Slot(m), out.Item1);
    Take<bool>::Read(cx, cx.Slot(m + 1), out.Item2);
  }
};

// ---- records ----

struct TakeVisitor {
  FlatContext& cx;
  // Moves on by one slot per field, so Fields has to visit the fields in the order of the layout's
  // memberNames.
  uint32_t next;
  template <class F>
  void operator()(const char*, F& f) {
    Take<F>::Read(cx, cx.Slot(next++), f);
  }
};

template <class R>
void TakeRecord(FlatContext& cx, const nrbf::FlatSlot& v, R& out) {
  const auto& t = *RecordShape<R>::Type();
  static const std::string name = RecordShape<R>::TypeName();
  // TakeClass runs while the visitor is built, so the layout is checked and the record claimed
  // before the first field is filled.
  TakeVisitor visitor{cx, TakeClass(cx, v, name, t.memberNames, &t.memberTypes)};
  out.Fields(visitor);
}

template <class R>
struct Take<Box<R>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, Box<R>& out) {
    if (v.kind == nrbf::FlatSlot::Null) {
      out.reset();
      return;
    }
    out = Box<R>::Make();
    TakeRecord(cx, v, *out);
  }
};

template <class R>
struct Take<Shared<R>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, Shared<R>& out) {
    if (v.kind == nrbf::FlatSlot::Null) {
      out.reset();
      return;
    }
    if (v.kind != nrbf::FlatSlot::Record) cx.Fail();
    nrbf::FlatRecord& r = cx.Record(v);
    if (auto known = cx.Known(r)) {
      out = Shared<R>(std::static_pointer_cast<R>(known));
      return;
    }
    out = Shared<R>::Make();
    // Registered before its fields are read, so a reference back to it from inside finds this same
    // object through Known. Later places also stop there and never reach the claim a second time.
    cx.Know(r, out.pointer());
    TakeRecord(cx, v, *out);
  }
};

// ---- arrays, lists, maps ----

template <class T>
struct Take<NetArray<T>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, NetArray<T>& out) {
    if (v.kind == nrbf::FlatSlot::Null) {
      out = NetArray<T>();
      return;
    }
    // For a slot that is no array the 0 is only a placeholder: TakeElements makes the same test
    // and fails.
    const size_t n = cx.IsArray(v) ? cx.Record(v).count : 0;
    out = NetArray<T>::Of(TakeElements<T>(cx, v, n));
  }
};

template <class T>
struct Take<NetList<T>> {
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, NetList<T>& out) {
    if (v.kind == nrbf::FlatSlot::Null) {
      out = NetList<T>();
      return;
    }
    const auto& t = *Shape<NetList<T>>::Type();
    static const std::string name = Shape<NetList<T>>::TypeName();
    const uint32_t m = TakeClass(cx, v, name, t.memberNames, &t.memberTypes);
    int32_t size = 0, version = 0;
    Take<int32_t>::Read(cx, cx.Slot(m + 1), size);
    Take<int32_t>::Read(cx, cx.Slot(m + 2), version);
    const nrbf::FlatSlot& items = cx.Slot(m);
    if (!cx.IsArray(items)) cx.Fail();
    const size_t capacity = cx.Record(items).count;
    // Slots past the size are ignored, but their number is kept as capacity: an array of 4 with
    // size 3 gives three items and capacity 4. The test also keeps TakeElements within the array.
    if (size < 0 || static_cast<size_t>(size) > capacity) cx.Fail();
    out = NetList<T>::Restore(TakeElements<T>(cx, items, static_cast<size_t>(size)), static_cast<int>(capacity), version);
  }
};

template <class K, class V>
struct Take<NetDictionary<K, V>> {
  using S = Shape<NetDictionary<K, V>>;
  static void Read(FlatContext& cx, const nrbf::FlatSlot& v, NetDictionary<K, V>& out) {
    if (v.kind == nrbf::FlatSlot::Null) {
      out = NetDictionary<K, V>();
      return;
    }
    if (!cx.IsClass(v)) cx.Fail();
    // The pair array is a member only in the layout with four members, so the count picks the
    // layout. Any other count is tried against the layout without pairs, and slot m + 3 is read
    // only when it exists.
    const bool withPairs = cx.ClassOf(cx.Record(v)).memberCount == 4;
    static const std::string name = S::TypeName();
    const uint32_t m = TakeClass(cx, v, name, S::Type(withPairs)->memberNames);
    int32_t version = 0, hashSize = 0;
    Take<int32_t>::Read(cx, cx.Slot(m), version);
    Take<int32_t>::Read(cx, cx.Slot(m + 2), hashSize);
    const nrbf::FlatSlot& comparer = cx.Slot(m + 1);
    // Only the kind of comparer is checked, nothing of it is kept. It is not claimed, since many
    // maps refer to the same one.
    if (comparer.kind != nrbf::FlatSlot::Null) {
      static const std::string generic = S::ComparerName("Generic"), byEnum = S::ComparerName("Enum"), object = S::ComparerName("Object");
      if (!cx.IsClass(comparer)) cx.Fail();
      const nrbf::FlatClass& c = cx.ClassOf(cx.Record(comparer));
      if (c.memberCount != 0 || (!SameTypeName(c.name, generic) && !SameTypeName(c.name, byEnum) && !SameTypeName(c.name, object)))
        cx.Fail();
    }
    if (hashSize < 0) cx.Fail();
    std::vector<std::pair<K, V>> pairs;
    if (withPairs) {
      const nrbf::FlatSlot& arr = cx.Slot(m + 3);
      if (!cx.IsArray(arr)) cx.Fail();
      nrbf::FlatRecord& a = cx.Record(arr);
      static const MemberType element = MemberType::SystemClass(S::PairName());
      static const std::string pairName = S::PairName();
      if (!SameFlatType(cx.s.elements[a.type], element)) cx.Fail();
      cx.Claim(a);
      // Only arrays of plain numbers keep raw bytes: a pair array has slots.
      pairs.resize(a.count);
      const auto& pt = *S::PairType();
      for (uint32_t i = 0; i < a.count; ++i) {
        // Each pair is a class record of its own with the key in its first slot and the value in
        // its second.
        const uint32_t p = TakeClass(cx, cx.Slot(a.first + i), pairName, pt.memberNames, &pt.memberTypes);
        Take<K>::Read(cx, cx.Slot(p), pairs[i].first);
        Take<V>::Read(cx, cx.Slot(p + 1), pairs[i].second);
      }
    }
    // Restore may refuse the pairs and sizes, which counts as a mismatch like any other.
    if (!out.Restore(std::move(pairs), hashSize, version)) cx.Fail();
  }
};

}  // namespace Korvel::savegraph
