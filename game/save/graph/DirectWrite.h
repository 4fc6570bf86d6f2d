/*
 * Writes saved records as NRBF records through a RecordWriter, choosing the code by the C++ type
 * of each field. Primitives, strings, structs and enums are written where they are used; boxes,
 * shared records, arrays, lists and maps leave only a reference there and pass their body to Later
 * under the same id. A body thus never lands in the middle of another record's members. Emit
 * expects a value that is not null, so IsNull comes first. Later receives plain pointers into the
 * saved records, which therefore must neither move nor change until the bodies are written.
 */
#pragma once
// The saved records written straight into the stream buffer: for each field
// type the same records, shapes and order as Shape<T>::Write's value graph
// through nrbf::Encode, without the graph. Class layouts are the Shapes' own
// (one per class for the program's life).
#include <gmp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/graph/RecordWriter.h"
#include "game/save/graph/Shapes.h"

namespace Korvel::savegraph {

// Primitives have no specialization: EmitMember and EmitArray send them to EmitRaw before they
// would name Direct.
template <class T, class = void>
struct Direct;

// One pointer per field type, kept for the program's life. It may be null, which the users below
// take as no library to announce.
template <class F>
const std::string* LibraryOf() {
  static const std::string* library = Interned(Shape<F>::Library());
  return library;
}

// The libraries a class's members need announced before its record, in order.
struct LibraryVisitor {
  std::vector<const std::string*> libraries;
  template <class F>
  void operator()(const char*, F&) {
    // Only the static type of the field matters here, its value is not looked at.
    Add(LibraryOf<F>());
  }
  void Add(const std::string* l) {
    if (!l) return;
    // Libraries are compared by address, which works because the pointers come from Interned: two
    // field types with the same library text bring the same pointer.
    for (const std::string* x : libraries)
      if (x == l) return;
    libraries.push_back(l);
  }
};

// Writes the value without any record around it. The widths are those TakeElements reads back: one
// byte for a bool, 8 for a NetDateTime, the type's own size for the rest.
template <class T>
void EmitRaw(RecordWriter& w, const T& v) {
  if constexpr (std::is_same_v<T, bool>) w.out().U8(v ? 1 : 0);
  else if constexpr (std::is_same_v<T, NetDateTime>) w.out().Bits(Shape<T>::ToBits(v), 8);
  else w.out().Bits(Shape<T>::ToBits(v), sizeof(T));
}

// A field of a class record: primitives in place, null, or the value's record or reference.
template <class F>
void EmitMember(RecordWriter& w, const F& f) {
  if constexpr (IsPrimitiveShape<F>()) EmitRaw(w, f);
  else if (Direct<F>::IsNull(f)) w.Null();
  else Direct<F>::Emit(w, f);
}

struct EmitVisitor {
  RecordWriter& w;
  template <class F>
  void operator()(const char*, const F& f) {
    EmitMember(w, f);
  }
};

template <class T>
const MemberType& ElementTypeOf() {
  static const MemberType t = ElementType<T>();
  return t;
}

// An array record of T: `length` elements, those past the items left as the runtime leaves them.
template <class T>
void EmitArray(RecordWriter& w, int32_t id, const std::vector<T>& items, size_t length) {
  using nrbf::BinaryType;
  using nrbf::RecordType;
  const MemberType& e = ElementTypeOf<T>();
  // The library has to be announced before the array record begins, since the type information
  // inside that record refers to it.
  if (e.kind == BinaryType::Class) w.LibraryId(e.library);
  auto& out = w.out();
  if constexpr (IsPrimitiveShape<T>()) {
    out.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
    out.I32(id);
    out.I32(static_cast<int32_t>(length));
    out.U8(static_cast<uint8_t>(e.primitive));
    for (size_t i = 0; i < items.size(); ++i) EmitRaw<T>(w, items[i]);
    // Numbers cannot be null, so spare room is written out as default values: 3 items in a length
    // of 4 add one T{}.
    for (size_t i = items.size(); i < length; ++i) EmitRaw<T>(w, T{});
    return;
  } else {
    if (e.kind == BinaryType::String) {
      out.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
      out.I32(id);
      out.I32(static_cast<int32_t>(length));
    } else {
      // An element type that is itself an array, with a class name ending in \"[]\", makes the
      // array jagged; the name has to hold more than the brackets.
      static const bool jagged = e.className.size() > 2 && e.className.ends_with("[]");
      out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
      out.I32(id);
      out.U8(static_cast<uint8_t>(jagged ? nrbf::BinaryArrayType::Jagged : nrbf::BinaryArrayType::Single));
      // The number of dimensions, which the format places before the length.
      out.I32(1);
      out.I32(static_cast<int32_t>(length));
      out.U8(static_cast<uint8_t>(e.kind));
      w.TypeInfo(e);
    }
    int32_t nulls = 0;
    for (const auto& item : items) {
      // Null items are not written one by one: they are counted, and the count goes to Nulls
      // before the next item that has a value.
      if (Direct<T>::IsNull(item)) {
        ++nulls;
        continue;
      }
      w.Nulls(nulls);
      Direct<T>::Emit(w, item);
    }
    // Spare capacity counts as further nulls at the end: 7 items in a length of 10 add 3. Without
    // them the array would hold fewer elements than its header announces.
    nulls += static_cast<int32_t>(length - items.size());
    w.Nulls(nulls);
  }
}

// ---- strings ----

template <>
struct Direct<std::optional<std::string>> {
  static bool IsNull(const std::optional<std::string>& s) { return !s; }
  // Each string gets a new id, so equal texts are written once per use.
  static void Emit(RecordWriter& w, const std::optional<std::string>& s) { w.String(*s, w.FreshObject()); }
};

// ---- structs, nested where they are used ----

template <>
struct Direct<BigInt> {
  static bool IsNull(const BigInt&) { return false; }
  static void Emit(RecordWriter& w, const BigInt& v) {
    w.ClassHeader(*Shape<BigInt>::Type(), w.StructId());
    // Values from INT32_MIN + 1 to INT32_MAX go into the sign member, with null for the words.
    // INT32_MIN itself is left out and takes the long way: sign -1 and the single word 2147483648.
    if (v.fits_sint_p() && mpz_cmp_si(v.get_mpz_t(), INT32_MIN) > 0 && mpz_cmp_si(v.get_mpz_t(), INT32_MAX) <= 0) {
      w.out().I32(static_cast<int32_t>(v.get_si()));
      w.Null();
      return;
    }
    // From here the first member holds only the sign, and the magnitude follows in an array of its
    // own.
    w.out().I32(sgn(v) < 0 ? -1 : 1);
    const int32_t id = w.FreshObject();
    w.Later(&Bits, &v, id);
    w.Reference(id);
  }
  // The magnitude's 32-bit words, least significant first.
  static void Bits(RecordWriter& w, const void* p, int32_t id) {
    const BigInt& v = *static_cast<const BigInt*>(p);
    // Rounds the bit length up to whole words: 32 bits need (32 + 31) / 32 = 1 word, 33 bits need
    // 2.
    const size_t words = (mpz_sizeinbase(v.get_mpz_t(), 2) + 31) / 32;
    auto& out = w.out();
    out.U8(static_cast<uint8_t>(nrbf::RecordType::ArraySinglePrimitive));
    out.I32(id);
    out.I32(static_cast<int32_t>(words));
    out.U8(static_cast<uint8_t>(PrimitiveType::UInt32));
    const mpz_srcptr z = v.get_mpz_t();
    for (size_t i = 0; i < words; ++i) {
      // Picks the limb that holds word i and shifts the word down. With 64-bit limbs, word 1 is
      // the upper half of limb 0 and word 2 the lower half of limb 1.
      const mp_limb_t limb = mpz_getlimbn(z, static_cast<mp_size_t>(i * 32 / GMP_LIMB_BITS));
      out.I32(static_cast<int32_t>(static_cast<uint32_t>(limb >> (i * 32 % GMP_LIMB_BITS))));
    }
  }
};

template <class E>
struct Direct<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool IsNull(const E&) { return false; }
  // An enum is written as a class record whose one member is its Int32 value, which is the form
  // Take reads.
  static void Emit(RecordWriter& w, const E& e) {
    w.ClassHeader(*Shape<E>::Type(), w.StructId());
    w.out().I32(static_cast<int32_t>(e));
  }
};

template <>
struct Direct<BoolPair> {
  static bool IsNull(const BoolPair&) { return false; }
  static void Emit(RecordWriter& w, const BoolPair& p) {
    w.ClassHeader(*Shape<BoolPair>::Type(), w.StructId());
    w.out().U8(p.Item1 ? 1 : 0);
    w.out().U8(p.Item2 ? 1 : 0);
  }
};

// ---- records ----

template <class R>
struct DirectRecord {
  static const std::vector<const std::string*>& Libraries() {
    static const std::vector<const std::string*> libraries = [] {
      // Fields can only be visited on an object, so a default record is made once per type to
      // collect the libraries; R has to be default constructible.
      R probe;
      LibraryVisitor v;
      probe.Fields(v);
      return v.libraries;
    }();
    return libraries;
  }
  static void Body(RecordWriter& w, const void* p, int32_t id) {
    const nrbf::ClassType& t = *RecordShape<R>::Type();
    static const std::string* library = Interned(t.library);
    if (library) w.LibraryId(*library);
    // Everything a member's type refers to is announced before the header, because no other record
    // may come between the header and the end of its type information.
    w.Announce(Libraries());
    w.ClassHeader(t, id);
    EmitVisitor e{w};
    // Fields is not const, hence the cast; EmitVisitor takes each field as const and changes
    // nothing.
    const_cast<R*>(static_cast<const R*>(p))->Fields(e);
  }
};

template <class R>
struct Direct<Box<R>> {
  static bool IsNull(const Box<R>& b) { return !b; }
  static void Emit(RecordWriter& w, const Box<R>& b) {
    // A box owns its record alone, so it always takes a new id, with no lookup by address.
    const int32_t id = w.FreshObject();
    w.Later(&DirectRecord<R>::Body, b.get(), id);
    w.Reference(id);
  }
};

template <class R>
struct Direct<Shared<R>> {
  static bool IsNull(const Shared<R>& s) { return !s; }
  static void Emit(RecordWriter& w, const Shared<R>& s) {
    bool isNew = false;
    const int32_t id = w.SharedObject(s.get(), isNew);
    // The id belongs to the record's address, and only the first holder queues the body; later
    // ones write just the reference. Queuing it again would define the same id twice.
    if (isNew) w.Later(&DirectRecord<R>::Body, s.get(), id);
    w.Reference(id);
  }
};

// ---- arrays, lists, maps ----

template <class T>
struct Direct<NetArray<T>> {
  static bool IsNull(const NetArray<T>& a) { return a.IsNull(); }
  static void Emit(RecordWriter& w, const NetArray<T>& a) {
    const int32_t id = w.FreshObject();
    w.Later(&Body, &a, id);
    w.Reference(id);
  }
  static void Body(RecordWriter& w, const void* p, int32_t id) {
    const auto& a = *static_cast<const NetArray<T>*>(p);
    // An array has no spare room, so its length is its own size.
    EmitArray<T>(w, id, a.items(), a.size());
  }
};

template <class T>
struct Direct<NetList<T>> {
  static bool IsNull(const NetList<T>& l) { return l.IsNull(); }
  static void Emit(RecordWriter& w, const NetList<T>& l) {
    const int32_t id = w.FreshObject();
    w.Later(&Body, &l, id);
    w.Reference(id);
  }
  static void Body(RecordWriter& w, const void* p, int32_t id) {
    const auto& l = *static_cast<const NetList<T>*>(p);
    static const std::vector<const std::string*> libraries = [] {
      LibraryVisitor v;
      // Needed only when the elements are of a library class, as the type of the items member then
      // names that library.
      if (ElementTypeOf<T>().kind == nrbf::BinaryType::Class) v.Add(LibraryOf<T>());
      return v.libraries;
    }();
    w.Announce(libraries);
    w.ClassHeader(*Shape<NetList<T>>::Type(), id);
    if (l.Capacity() == 0) {
      // Empty lists of one type share the runtime's one empty item array.
      static const std::string* key = Interned(Shape<NetList<T>>::TypeName() + "._items");
      bool isNew = false;
      const int32_t items = w.SharedObject(key, isNew);
      if (isNew) w.Later(&EmptyItems, nullptr, items);
      w.Reference(items);
    } else {
      const int32_t items = w.FreshObject();
      w.Later(&Items, &l, items);
      w.Reference(items);
    }
    // Items, count and version follow in this order because Take<NetList<T>> finds them at slots
    // m, m + 1 and m + 2.
    w.out().I32(l.Count());
    w.out().I32(l.Version());
  }
  static void Items(RecordWriter& w, const void* p, int32_t id) {
    const auto& l = *static_cast<const NetList<T>*>(p);
    // The array is as long as the capacity, not the count, so the spare room survives a save and a
    // load.
    EmitArray<T>(w, id, l.items(), static_cast<size_t>(l.Capacity()));
  }
  static void EmptyItems(RecordWriter& w, const void*, int32_t id) { EmitArray<T>(w, id, std::vector<T>{}, 0); }
};

template <class K, class V>
struct Direct<NetDictionary<K, V>> {
  using S = Shape<NetDictionary<K, V>>;
  static bool IsNull(const NetDictionary<K, V>& d) { return d.IsNull(); }
  static void Emit(RecordWriter& w, const NetDictionary<K, V>& d) {
    const int32_t id = w.FreshObject();
    w.Later(&Body, &d, id);
    w.Reference(id);
  }
  static void Body(RecordWriter& w, const void* p, int32_t id) {
    const auto& d = *static_cast<const NetDictionary<K, V>*>(p);
    // Hash size 0 selects the layout without the pair member. A map that was emptied but still has
    // a hash size keeps the member and writes an array of length 0.
    const bool withPairs = d.HashSize() > 0;
    w.ClassHeader(*S::Type(withPairs), id);
    w.out().I32(d.Version());
    // One default comparer per key type, shared by every map of that key.
    static const std::string* key = Interned(S::DefaultComparer());
    bool isNew = false;
    const int32_t comparer = w.SharedObject(key, isNew);
    // The body takes no object: a comparer has no state, so nullptr is enough and its class header
    // is the whole record.
    if (isNew) w.Later(&Comparer, nullptr, comparer);
    w.Reference(comparer);
    w.out().I32(d.HashSize());
    if (withPairs) {
      const int32_t pairs = w.FreshObject();
      w.Later(&Pairs, &d, pairs);
      w.Reference(pairs);
    }
  }
  static void Comparer(RecordWriter& w, const void*, int32_t id) {
    static const auto type = MakeType(S::DefaultComparer(), "", false, {});
    w.ClassHeader(*type, id);
  }
  static void Pairs(RecordWriter& w, const void* p, int32_t id) {
    const auto& d = *static_cast<const NetDictionary<K, V>*>(p);
    static const MemberType element = MemberType::SystemClass(S::PairName());
    static const std::vector<const std::string*> libraries = [] {
      LibraryVisitor v;
      v.Add(LibraryOf<K>());
      v.Add(LibraryOf<V>());
      return v.libraries;
    }();
    auto& out = w.out();
    out.U8(static_cast<uint8_t>(nrbf::RecordType::BinaryArray));
    out.I32(id);
    out.U8(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
    out.I32(1);
    out.I32(d.Count());
    out.U8(static_cast<uint8_t>(element.kind));
    w.TypeInfo(element);
    const nrbf::ClassType& pair = *S::PairType();
    d.ForEach([&](const K& k, const V& v) {
      // Pairs are structs and stand directly in the array, without references. The libraries of
      // key and value are announced ahead of a pair's header, so an empty map announces none here.
      const int32_t pairId = w.StructId();
      w.Announce(libraries);
      w.ClassHeader(pair, pairId);
      EmitMember(w, k);
      EmitMember(w, v);
    });
  }
};

}  // namespace Korvel::savegraph
