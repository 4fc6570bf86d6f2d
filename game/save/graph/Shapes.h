/*
 * Converts saved C++ fields to stream values, back again, and to JSON, choosing the conversion by
 * field type at compile time. A record's Fields method passes its fields to a visitor, which calls
 * the Shape of each field's type; containers and nested records recurse in the same way. The order
 * in Fields is the member order in the stream: reading compares the names once per record and then
 * goes by position. Code after a failed check relies on cx.Fail not returning.
 */
#pragma once
// How each kind of saved field appears in the stream, the runtime's standard
// shapes included: lists as item array, size and version; maps as version,
// comparer, bucket count and key-value pairs; big integers as sign and
// magnitude words; date-times as ticks with kind bits; enums as value__;
// pairs of bool as Item1 and Item2. Shape<T> gives, for a field type T, its
// member type, its value in the graph, its reading back (checked against the
// layout) and its JSON form.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/numbers/BigInt.h"
#include "game/save/graph/GraphContext.h"
#include "game/save/graph/TypeNames.h"
#include "game/save/net/Box.h"
#include "game/save/net/NetArray.h"
#include "game/save/net/NetDateTime.h"
#include "game/save/net/NetDictionary.h"
#include "game/save/net/NetList.h"
#include "game/save/net/Shared.h"

namespace Korvel {

// System.ValueTuple<bool, bool>.
struct BoolPair {
  bool Item1 = false;
  bool Item2 = false;
  bool operator==(const BoolPair&) const = default;
};

// The saved enumerations name themselves through this (no namespace in the stream).
template <class E>
struct SavedEnumName;

}  // namespace Korvel

namespace Korvel::savegraph {

using Json = nlohmann::ordered_json;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

// Declared but not defined, so a field type without a shape stops the build instead of being saved
// wrongly. The second parameter is there for conditional specialisations, such as the one for
// enums.
template <class T, class = void>
struct Shape;

// Generic type names spell out the library of each argument, so an empty library, which elsewhere
// marks a system type, is replaced here by kSystemLibrary. Qualified("System.Int32", "") gives
// "System.Int32, " followed by that name.
inline std::string Qualified(const std::string& name, const std::string& library) {
  return name + ", " + (library.empty() ? kSystemLibrary : library);
}

inline std::shared_ptr<nrbf::ClassType> MakeType(std::string name, std::string library, bool isStruct,
                                                 std::vector<std::pair<std::string, MemberType>> members) {
  auto t = std::make_shared<nrbf::ClassType>();
  t->name = std::move(name);
  t->library = std::move(library);
  t->isValueType = isStruct;
  // Names and types go into parallel vectors: index i in both describes the same member. The list
  // is a by-value parameter, so its parts can be moved out.
  for (auto& [n, m] : members) {
    t->memberNames.push_back(std::move(n));
    t->memberTypes.push_back(std::move(m));
  }
  return t;
}

// The values must come in the order of the type's memberNames; nothing is checked or reordered
// here.
inline Value NewObject(const std::shared_ptr<const nrbf::ClassType>& type, std::vector<Value> members) {
  auto o = std::make_shared<nrbf::ClassObject>();
  o->type = type;
  o->members = std::move(members);
  return Value::Object(std::move(o));
}

// The class instance a field holds, checked to be of the named class; the
// members come back in order, checked against the names (and the types, when
// the record carries them).
inline const nrbf::ClassObject& ExpectClass(ReadContext& cx, const Value& v, const std::string& name,
                                            const std::vector<std::string>& members,
                                            const std::vector<MemberType>* types = nullptr) {
  // Has to come first, as object() is used right after it.
  if (v.kind() != Value::Kind::Class) cx.Fail("expected an instance of " + name);
  const nrbf::ClassObject& o = *v.object();
  if (!SameTypeName(o.type->name, name)) cx.Fail("expected " + name + ", found " + o.type->name);
  // An exact comparison in count, order and spelling. Callers then pick members by fixed index, so
  // a reordered record must not get past this point.
  if (o.type->memberNames != members) cx.Fail("the members of " + name + " are not the known ones");
  if (types && !o.type->memberTypes.empty() && !SameMemberTypes(o.type->memberTypes, *types))
    cx.Fail("the member types of " + name + " are not the known ones");
  // Claimed only once all checks have passed, so a refused record is never marked as taken.
  cx.Claim(v);
  return o;
}

// Floats as the shortest text that reads back as the same float; JSON has no
// NaN or infinities, so those are written as the runtime prints them.
template <class F>
Json FloatJson(F f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // Enough for the shortest form of a double, which takes at most 24 characters, as in
  // -2.2250738585072014e-308.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  // Parsing the text keeps a float short: 0.1f becomes 0.1, where widening it to double would give
  // 0.10000000149011612. A whole value such as 1.0f prints as "1" and so becomes a JSON integer.
  // The last argument turns off parse exceptions.
  return Json::parse(std::string(buf, r.ptr), nullptr, false);
}

// ---- primitives ----

template <class T, PrimitiveType P>
struct PrimitiveShape {
  // IsPrimitiveShape looks for this flag. Arrays of such types are stored as packed bits rather
  // than as one Value per element.
  static constexpr bool kPrimitive = true;
  static constexpr PrimitiveType kType = P;
  static MemberType Member() { return MemberType::Primitive(P); }
  static void Read(ReadContext& cx, const Value& v, T& out) {
    // The stored type must match exactly. An Int64 is refused for an int32_t field even if its
    // number would fit, so nothing is narrowed silently.
    if (v.kind() != Value::Kind::Primitive || v.primitive() != P) cx.Fail(std::string("expected a ") + std::string(nrbf::PrimitiveName(P)));
    out = FromBits(v.bits());
    CheckRange(cx, out);
  }
  // The runtime refuses a date-time whose ticks lie past its last day.
  static void CheckRange(ReadContext& cx, const T& v) {
    // For the other types this compiles to nothing. It is separate from Read because ReadElements
    // takes array elements straight from their bits and has to apply the same limit.
    if constexpr (std::is_same_v<T, NetDateTime>)
      if (v.Ticks() > NetDateTime::kMaxTicks) cx.Fail("a date-time past the year 9999 (" + std::to_string(v.Ticks()) + " ticks)");
  }
  static Value Write(WriteContext&, const T& v) { return Value::Prim(P, ToBits(v)); }
  // Every primitive travels in 64 bits. Integers pass through the unsigned type of their own
  // width, so the upper bits stay zero: an int32_t of -1 becomes 0xFFFFFFFF, not sixteen F digits.
  // Floats keep their bit pattern, which preserves NaN payloads and negative zero.
  static uint64_t ToBits(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return v ? 1 : 0;
    else if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(v);
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<uint64_t>(v);
    else if constexpr (std::is_same_v<T, NetDateTime>) return v.Raw();
    else return static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v));
  }
  // The inverse of ToBits. The value is cut to its own width first and then made signed, so
  // 0xFFFFFFFF read as int32_t is -1 again. For a bool, any bits other than zero mean true.
  static T FromBits(uint64_t b) {
    if constexpr (std::is_same_v<T, bool>) return b != 0;
    else if constexpr (std::is_same_v<T, float>) return std::bit_cast<float>(static_cast<uint32_t>(b));
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<double>(b);
    else if constexpr (std::is_same_v<T, NetDateTime>) return NetDateTime::FromRaw(b);
    else return static_cast<T>(static_cast<std::make_unsigned_t<T>>(b));
  }
  static Json ToJson(const T& v) {
    if constexpr (std::is_floating_point_v<T>) return FloatJson(v);
    else if constexpr (std::is_same_v<T, NetDateTime>) return v.ToText();
    else return v;
  }
};

template <>
struct Shape<int32_t> : PrimitiveShape<int32_t, PrimitiveType::Int32> {
  static std::string TypeName() { return "System.Int32"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<uint32_t> : PrimitiveShape<uint32_t, PrimitiveType::UInt32> {
  static std::string TypeName() { return "System.UInt32"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<int64_t> : PrimitiveShape<int64_t, PrimitiveType::Int64> {
  static std::string TypeName() { return "System.Int64"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<bool> : PrimitiveShape<bool, PrimitiveType::Boolean> {
  static std::string TypeName() { return "System.Boolean"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<float> : PrimitiveShape<float, PrimitiveType::Single> {
  static std::string TypeName() { return "System.Single"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<double> : PrimitiveShape<double, PrimitiveType::Double> {
  static std::string TypeName() { return "System.Double"; }
  static std::string Library() { return ""; }
};
template <>
struct Shape<NetDateTime> : PrimitiveShape<NetDateTime, PrimitiveType::DateTime> {
  static std::string TypeName() { return "System.DateTime"; }
  static std::string Library() { return ""; }
};

template <class T>
constexpr bool IsPrimitiveShape() {
  // The requires test lets shapes that lack the flag, such as strings and records, answer false
  // instead of failing to compile.
  if constexpr (requires { Shape<T>::kPrimitive; }) return Shape<T>::kPrimitive;
  else return false;
}

// ---- strings (null allowed) ----

template <>
struct Shape<std::optional<std::string>> {
  static std::string TypeName() { return "System.String"; }
  static std::string Library() { return ""; }
  static MemberType Member() { return MemberType::String(); }
  // Null and empty text stay distinct: null clears the optional, while an empty string leaves it
  // holding "".
  static void Read(ReadContext& cx, const Value& v, std::optional<std::string>& out) {
    if (v.isNull()) out.reset();
    else if (v.kind() == Value::Kind::String) out = v.text();
    else cx.Fail("expected a string");
  }
  static Value Write(WriteContext&, const std::optional<std::string>& s) { return s ? Value::Str(*s) : Value::Null(); }
  static Json ToJson(const std::optional<std::string>& s) {
    if (!s) return nullptr;
    return *s;
  }
};

// ---- structs: big integers, enums, pairs of bool ----

template <>
struct Shape<BigInt> {
  static std::string TypeName() { return "System.Numerics.BigInteger"; }
  static std::string Library() { return kNumericsLibrary; }
  static MemberType Member() { return MemberType::Class(TypeName(), Library()); }
  // Built on first use and then shared by every value of the type. Write and Read rely on this
  // order, sign at index 0 and words at index 1.
  static const std::shared_ptr<nrbf::ClassType>& Type() {
    static const auto t = MakeType(TypeName(), Library(), true,
                                   {{"_sign", MemberType::Primitive(PrimitiveType::Int32)},
                                    {"_bits", MemberType::PrimitiveArray(PrimitiveType::UInt32)}});
    return t;
  }
  static Value Write(WriteContext& cx, const BigInt& v);
  static void Read(ReadContext& cx, const Value& v, BigInt& out);
  // Text, because many JSON readers keep numbers as doubles and would lose digits past 2^53:
  // 9007199254740993 would come back as 9007199254740992.
  static Json ToJson(const BigInt& v) { return v.get_str(); }
};

template <class E>
struct Shape<E, std::enable_if_t<std::is_enum_v<E>>> {
  // SavedEnumName must be specialised for each saved enum, otherwise using this shape does not
  // compile.
  static std::string TypeName() { return SavedEnumName<E>::value; }
  static std::string Library() { return kLibrary; }
  static MemberType Member() { return MemberType::Class(TypeName(), Library()); }
  static const std::shared_ptr<nrbf::ClassType>& Type() {
    static const auto t = MakeType(TypeName(), Library(), true, {{"value__", MemberType::Primitive(PrimitiveType::Int32)}});
    return t;
  }
  // In the stream an enum is a small struct around one number, not a bare Int32, so the value is
  // wrapped in an object of its own type.
  static Value Write(WriteContext&, const E& e) { return NewObject(Type(), {Value::Int32(static_cast<int32_t>(e))}); }
  static void Read(ReadContext& cx, const Value& v, E& out) {
    const auto& o = ExpectClass(cx, v, TypeName(), Type()->memberNames, &Type()->memberTypes);
    const Value& x = cx.Resolve(o.members[0]);
    if (x.kind() != Value::Kind::Primitive || x.primitive() != PrimitiveType::Int32) cx.Fail("expected the value of " + TypeName());
    // The number is not compared with the enumerators: one that names none of them is kept as it
    // is and written back unchanged.
    out = static_cast<E>(x.asInt32());
  }
  static Json ToJson(const E& e) { return static_cast<int32_t>(e); }
};

template <>
struct Shape<BoolPair> {
  // Both type arguments carry their library, giving System.ValueTuple`2[[System.Boolean,
  // L],[System.Boolean, L]], where L stands for kSystemLibrary.
  static std::string TypeName() {
    std::string b = Qualified("System.Boolean", "");
    return "System.ValueTuple`2[[" + b + "],[" + b + "]]";
  }
  static std::string Library() { return ""; }
  static MemberType Member() { return MemberType::SystemClass(TypeName()); }
  static const std::shared_ptr<nrbf::ClassType>& Type() {
    static const auto t = MakeType(TypeName(), "", true,
                                   {{"Item1", MemberType::Primitive(PrimitiveType::Boolean)},
                                    {"Item2", MemberType::Primitive(PrimitiveType::Boolean)}});
    return t;
  }
  static Value Write(WriteContext&, const BoolPair& p) { return NewObject(Type(), {Value::Bool(p.Item1), Value::Bool(p.Item2)}); }
  static void Read(ReadContext& cx, const Value& v, BoolPair& out) {
    const auto& o = ExpectClass(cx, v, TypeName(), Type()->memberNames, &Type()->memberTypes);
    Shape<bool>::Read(cx, cx.Resolve(o.members[0]), out.Item1);
    Shape<bool>::Read(cx, cx.Resolve(o.members[1]), out.Item2);
  }
  static Json ToJson(const BoolPair& p) { return Json{{"Item1", p.Item1}, {"Item2", p.Item2}}; }
};

// ---- records ----

// Collects a record's member layout from its field list.
struct LayoutVisitor {
  // Kept in the order the fields are visited; MakeType turns them into the record's memberNames
  // and memberTypes.
  std::vector<std::pair<std::string, MemberType>> members;
  template <class F>
  void operator()(const char* name, F&) {
    // The field's value is ignored. Its reference serves only to let the compiler deduce F and so
    // the shape.
    members.emplace_back(name, Shape<F>::Member());
  }
};

struct WriteVisitor {
  WriteContext& cx;
  std::vector<Value> values;
  template <class F>
  void operator()(const char*, const F& f) {
    // The name is not needed here: the values line up with Type() because both come from the same
    // Fields method.
    values.push_back(Shape<F>::Write(cx, f));
  }
};

struct ReadVisitor {
  ReadContext& cx;
  const nrbf::ClassObject& obj;
  // Index of the member for the next field. It advances once per visited field, so Fields must
  // visit the same fields in the same order on every run.
  size_t next = 0;
  template <class F>
  void operator()(const char* name, F& f) {
    // The name serves only to track where reading stands; the member itself is found by position.
    cx.Enter(name);
    Shape<F>::Read(cx, cx.Resolve(obj.members[next++]), f);
    cx.Leave();
  }
};

struct JsonVisitor {
  Json out = Json::object();
  template <class F>
  void operator()(const char* name, const F& f) {
    // The JSON type keeps insertion order, so the fields appear as Fields lists them. Two fields
    // with one name would share a single entry.
    out[name] = Shape<F>::ToJson(f);
  }
};

// R has to offer kTypeName, a default constructor and a Fields method that accepts any of the
// visitors above.
template <class R>
struct RecordShape {
  static std::string TypeName() { return R::kTypeName; }
  static std::string Library() { return kLibrary; }
  static MemberType Member() { return MemberType::Class(TypeName(), Library()); }
  static const std::shared_ptr<nrbf::ClassType>& Type() {
    // A default-made record is visited once per R to learn its layout. Member() of a nested record
    // gives only its name and library and never asks for its Type(), so a record that contains its
    // own kind does not re-enter this initialisation.
    static const auto t = [] {
      R probe;
      LayoutVisitor layout;
      probe.Fields(layout);
      return MakeType(TypeName(), Library(), false, std::move(layout.members));
    }();
    return t;
  }
  static Value WriteRecord(WriteContext& cx, const R& r) {
    WriteVisitor w{cx, {}};
    // Fields is called on a non-const record because the same method also serves reading.
    // WriteVisitor takes each field by const reference and does not change it.
    const_cast<R&>(r).Fields(w);
    return NewObject(Type(), std::move(w.values));
  }
  static void ReadRecord(ReadContext& cx, const Value& v, R& out) {
    const auto& o = ExpectClass(cx, v, TypeName(), Type()->memberNames, &Type()->memberTypes);
    ReadVisitor r{cx, o};
    // Fields are filled one at a time, so a failure partway leaves out partly read. The caller has
    // to discard it, as DecodePlayerDataAsGraph does.
    out.Fields(r);
  }
  static Json RecordJson(const R& r) {
    JsonVisitor j;
    const_cast<R&>(r).Fields(j);
    return std::move(j.out);
  }
};

template <class R>
struct Shape<Box<R>> : RecordShape<R> {
  // No identity is looked up: each box writes a record of its own, even if two hold equal
  // contents. Fields that may point at one common object use Shared instead.
  static Value Write(WriteContext& cx, const Box<R>& b) { return b ? RecordShape<R>::WriteRecord(cx, *b) : Value::Null(); }
  static void Read(ReadContext& cx, const Value& v, Box<R>& out) {
    if (v.isNull()) {
      out.reset();
      return;
    }
    // A fresh record replaces whatever the box held, so no old field values can survive into the
    // one being read.
    out = Box<R>::Make();
    RecordShape<R>::ReadRecord(cx, v, *out);
  }
  static Json ToJson(const Box<R>& b) { return b ? RecordShape<R>::RecordJson(*b) : Json(nullptr); }
};

template <class R>
struct Shape<Shared<R>> : RecordShape<R> {
  static Value Write(WriteContext& cx, const Shared<R>& s) {
    if (!s) return Value::Null();
    // Identity goes by address. The second holder of the same object gets the Value stored for the
    // first, so the graph contains the object once and later holders refer to it.
    if (const Value* known = cx.Written(s.get())) return *known;
    Value v = RecordShape<R>::WriteRecord(cx, *s);
    cx.Remember(s.get(), v);
    return v;
  }
  static void Read(ReadContext& cx, const Value& v, Shared<R>& out) {
    if (v.isNull()) {
      out.reset();
      return;
    }
    // A record already read is handed out again here, before ReadRecord would try to claim it a
    // second time.
    if (auto known = cx.Known(v)) {
      out = Shared<R>(std::static_pointer_cast<R>(known));
      return;
    }
    out = Shared<R>::Make();
    // Registered before its fields are read, so a reference back to this record from somewhere
    // inside it finds this object instead of starting another.
    cx.Know(v, out.pointer());
    RecordShape<R>::ReadRecord(cx, v, *out);
  }
  // JSON has no references, so a shared record is written out in full at each place that holds it.
  static Json ToJson(const Shared<R>& s) { return s ? RecordShape<R>::RecordJson(*s) : Json(nullptr); }
};

// ---- arrays ----

// The element type an array record names for elements of T.
template <class T>
MemberType ElementType() {
  // The order of the tests matters: strings also have an empty library, and without their own
  // branch would be named as a system class instead of the string type.
  if constexpr (IsPrimitiveShape<T>()) return MemberType::Primitive(Shape<T>::kType);
  else if constexpr (std::is_same_v<T, std::optional<std::string>>) return MemberType::String();
  else if (Shape<T>::Library().empty()) return MemberType::SystemClass(Shape<T>::TypeName());
  else return MemberType::Class(Shape<T>::TypeName(), Shape<T>::Library());
}

// Element values of an array of T (its length given), default elements as the runtime leaves them.
template <class T>
Value WriteElements(WriteContext& cx, const std::vector<T>& items, size_t length) {
  if constexpr (IsPrimitiveShape<T>()) {
    // The length may exceed the item count, as for a list with spare capacity: 3 items at length 4
    // give three values and a trailing 0. There must never be more items than the length.
    std::vector<uint64_t> bits(length, 0);
    for (size_t i = 0; i < items.size(); ++i) bits[i] = Shape<T>::ToBits(items[i]);
    return Value::Array(nrbf::MakePrimitiveArray(Shape<T>::kType, std::move(bits)));
  } else {
    std::vector<Value> values;
    values.reserve(length);
    for (const auto& item : items) values.push_back(Shape<T>::Write(cx, item));
    // Pads the unused tail with default Values, up to the length the array is to have.
    values.resize(length);
    return Value::Array(nrbf::MakeArray(ElementType<T>(), std::move(values)));
  }
}

// The first `count` elements of an array of T (count checked by the caller).
template <class T>
std::vector<T> ReadElements(ReadContext& cx, const Value& v, size_t count) {
  if (v.kind() != Value::Kind::Array) cx.Fail("expected an array");
  const nrbf::ArrayObject& a = *v.array();
  // Only one-dimensional arrays of exactly this element type are accepted.
  if (a.lengths.size() != 1 || !SameMemberType(a.element, ElementType<T>())) cx.Fail("expected an array of " + Shape<T>::TypeName());
  cx.Claim(v);
  // Elements past count are never looked at, so whatever fills a list's spare capacity does not
  // affect the result.
  std::vector<T> out(count);
  for (size_t i = 0; i < count; ++i) {
    if constexpr (IsPrimitiveShape<T>()) {
      // Primitive elements lie in the array itself and cannot be references, so they need neither
      // Resolve nor an index in the path.
      out[i] = Shape<T>::FromBits(a.primitives[i]);
      Shape<T>::CheckRange(cx, out[i]);
    } else {
      cx.EnterIndex(static_cast<int>(i));
      Shape<T>::Read(cx, cx.Resolve(a.items[i]), out[i]);
      cx.Leave();
    }
  }
  return out;
}

template <class T>
struct Shape<NetArray<T>> {
  static std::string TypeName() { return Shape<T>::TypeName() + "[]"; }
  static std::string Library() { return Shape<T>::Library(); }
  static MemberType Member() {
    // Follows the same cases as ElementType, but names the array type itself: packed primitives
    // and string arrays have their own kinds, and other arrays are named as classes ending in [].
    if constexpr (IsPrimitiveShape<T>()) return MemberType::PrimitiveArray(Shape<T>::kType);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return {nrbf::BinaryType::StringArray, PrimitiveType::None, {}, {}};
    else if (Library().empty()) return MemberType::SystemClass(TypeName());
    else return MemberType::Class(TypeName(), Library());
  }
  static Value Write(WriteContext& cx, const NetArray<T>& a) {
    // A null array is written as null and an empty one as an array of length 0, so reading can
    // tell them apart.
    if (a.IsNull()) return Value::Null();
    return WriteElements<T>(cx, a.items(), a.size());
  }
  static void Read(ReadContext& cx, const Value& v, NetArray<T>& out) {
    if (v.isNull()) {
      out = NetArray<T>();
      return;
    }
    // The 0 for anything but an array is just a placeholder: ReadElements refuses such a value
    // before it uses the count.
    size_t n = v.kind() == Value::Kind::Array ? v.array()->size() : 0;
    out = NetArray<T>::Of(ReadElements<T>(cx, v, n));
  }
  static Json ToJson(const NetArray<T>& a) {
    if (a.IsNull()) return nullptr;
    Json j = Json::array();
    for (const auto& x : a.items()) j.push_back(Shape<T>::ToJson(x));
    return j;
  }
};

// ---- lists ----

template <class T>
struct Shape<NetList<T>> {
  static std::string TypeName() { return "System.Collections.Generic.List`1[[" + Qualified(Shape<T>::TypeName(), Shape<T>::Library()) + "]]"; }
  static std::string Library() { return ""; }
  static MemberType Member() { return MemberType::SystemClass(TypeName()); }
  static const std::shared_ptr<nrbf::ClassType>& Type() {
    // Read takes these by index: the items at 0, the size at 1 and the version at 2.
    static const auto t = MakeType(TypeName(), "", false,
                                   {{"_items", Shape<NetArray<T>>::Member()},
                                    {"_size", MemberType::Primitive(PrimitiveType::Int32)},
                                    {"_version", MemberType::Primitive(PrimitiveType::Int32)}});
    return t;
  }
  static Value Write(WriteContext& cx, const NetList<T>& l) {
    if (l.IsNull()) return Value::Null();
    // Lists without capacity share one empty array per list type within a context, keyed by the
    // type name, instead of each writing its own. Other lists write an array as long as their
    // capacity, not their count.
    Value items = l.Capacity() == 0
                      ? cx.Shared(TypeName() + "._items", [&] { return WriteElements<T>(cx, {}, 0); })
                      : WriteElements<T>(cx, l.items(), static_cast<size_t>(l.Capacity()));
    return NewObject(Type(), {items, Value::Int32(l.Count()), Value::Int32(l.Version())});
  }
  static void Read(ReadContext& cx, const Value& v, NetList<T>& out) {
    if (v.isNull()) {
      out = NetList<T>();
      return;
    }
    const auto& o = ExpectClass(cx, v, TypeName(), Type()->memberNames, &Type()->memberTypes);
    int32_t size = 0, version = 0;
    Shape<int32_t>::Read(cx, cx.Resolve(o.members[1]), size);
    Shape<int32_t>::Read(cx, cx.Resolve(o.members[2]), version);
    const Value& items = cx.Resolve(o.members[0]);
    // A null item array is refused as well: an empty list still has to bring an array, if one of
    // length 0.
    if (items.kind() != Value::Kind::Array) cx.Fail("a list without its item array");
    size_t capacity = items.array()->size();
    // The sign is tested first, as a negative size cast to size_t would turn into a huge number.
    // This check also keeps ReadElements inside the array: size 3 in an array of 4 reads three
    // items and restores a capacity of 4, while size 5 is refused.
    if (size < 0 || static_cast<size_t>(size) > capacity) cx.Fail("a list whose size does not fit its item array");
    out = NetList<T>::Restore(ReadElements<T>(cx, items, static_cast<size_t>(size)), static_cast<int>(capacity), version);
  }
  static Json ToJson(const NetList<T>& l) {
    if (l.IsNull()) return nullptr;
    Json j = Json::array();
    for (const auto& x : l) j.push_back(Shape<T>::ToJson(x));
    return j;
  }
};

// ---- maps ----

template <class K, class V>
struct Shape<NetDictionary<K, V>> {
  // Shared by the map's name and its pair's name, so the two always carry the same key and value
  // types.
  static std::string Args() {
    return "[[" + Qualified(Shape<K>::TypeName(), Shape<K>::Library()) + "],[" + Qualified(Shape<V>::TypeName(), Shape<V>::Library()) + "]]";
  }
  static std::string TypeName() { return "System.Collections.Generic.Dictionary`2" + Args(); }
  static std::string Library() { return ""; }
  static MemberType Member() { return MemberType::SystemClass(TypeName()); }
  static std::string ComparerName(const char* kind) {
    return std::string("System.Collections.Generic.") + kind + "EqualityComparer`1[[" +
           Qualified(Shape<K>::TypeName(), Shape<K>::Library()) + "]]";
  }
  // The runtime's default comparer of the key type.
  static std::string DefaultComparer() { return ComparerName(std::is_enum_v<K> ? "Enum" : "Generic"); }
  static std::string PairName() { return "System.Collections.Generic.KeyValuePair`2" + Args(); }
  // Each pair is a struct record with lower-case member names, which ExpectClass compares exactly.
  static const std::shared_ptr<nrbf::ClassType>& PairType() {
    static const auto t = MakeType(PairName(), "", true, {{"key", Shape<K>::Member()}, {"value", Shape<V>::Member()}});
    return t;
  }
  // The pair array comes last, so version, comparer and bucket count have the same index in both
  // layouts. The two are separate types under one name, as a map without buckets leaves the fourth
  // member out altogether.
  static const std::shared_ptr<nrbf::ClassType>& Type(bool withPairs) {
    static const auto with = MakeType(TypeName(), "", false,
                                      {{"Version", MemberType::Primitive(PrimitiveType::Int32)},
                                       {"Comparer", MemberType::SystemClass(DefaultComparer())},
                                       {"HashSize", MemberType::Primitive(PrimitiveType::Int32)},
                                       {"KeyValuePairs", MemberType::SystemClass(PairName() + "[]")}});
    static const auto without = MakeType(TypeName(), "", false,
                                         {{"Version", MemberType::Primitive(PrimitiveType::Int32)},
                                          {"Comparer", MemberType::SystemClass(DefaultComparer())},
                                          {"HashSize", MemberType::Primitive(PrimitiveType::Int32)}});
    return withPairs ? with : without;
  }

  static Value Write(WriteContext& cx, const NetDictionary<K, V>& d) {
    if (d.IsNull()) return Value::Null();
    static const auto comparerType = MakeType(DefaultComparer(), "", false, {});
    // The name includes the key type but not the value type, so within a context all maps with the
    // same key type refer to one comparer object.
    Value comparer = cx.Shared(DefaultComparer(), [] { return NewObject(comparerType, {}); });
    std::vector<Value> members{Value::Int32(d.Version()), comparer, Value::Int32(d.HashSize())};
    // Decided by the bucket count, not the number of entries: a map that has buckets but no
    // entries still writes an empty pair array.
    bool withPairs = d.HashSize() > 0;
    if (withPairs) {
      std::vector<Value> pairs;
      pairs.reserve(static_cast<size_t>(d.Count()));
      d.ForEach([&](const K& k, const V& v) { pairs.push_back(NewObject(PairType(), {Shape<K>::Write(cx, k), Shape<V>::Write(cx, v)})); });
      members.push_back(Value::Array(nrbf::MakeArray(MemberType::SystemClass(PairName()), std::move(pairs))));
    }
    return NewObject(Type(withPairs), std::move(members));
  }

  static void Read(ReadContext& cx, const Value& v, NetDictionary<K, V>& out) {
    if (v.isNull()) {
      out = NetDictionary<K, V>();
      return;
    }
    // Checked here as well as in ExpectClass, because the member count is read from the object
    // before that call.
    if (v.kind() != Value::Kind::Class) cx.Fail("expected a map");
    // Any count other than 4 selects the layout without pairs, and the name check then refuses the
    // record unless it has exactly those three members.
    bool withPairs = v.object()->members.size() == 4;
    // The member types are not passed, so a map that declares its Comparer with another accepted
    // name still gets through. The members are checked one by one below.
    const auto& o = ExpectClass(cx, v, TypeName(), Type(withPairs)->memberNames);
    int32_t version = 0, hashSize = 0;
    Shape<int32_t>::Read(cx, cx.Resolve(o.members[0]), version);
    Shape<int32_t>::Read(cx, cx.Resolve(o.members[2]), hashSize);
    const Value& comparer = cx.Resolve(o.members[1]);
    if (!comparer.isNull()) {
      // Any of the three names is accepted whatever the key type, as long as the comparer has no
      // members. Which one it was is not kept: Write always names the default.
      if (comparer.kind() != Value::Kind::Class || !comparer.object()->members.empty() ||
          (!SameTypeName(comparer.object()->type->name, ComparerName("Generic")) &&
           !SameTypeName(comparer.object()->type->name, ComparerName("Enum")) &&
           !SameTypeName(comparer.object()->type->name, ComparerName("Object"))))
        cx.Fail("a map with a comparer other than the default one");
    }
    if (hashSize < 0) cx.Fail("a map with a negative bucket count");
    std::vector<std::pair<K, V>> pairs;
    if (withPairs) {
      const Value& arr = cx.Resolve(o.members[3]);
      if (arr.kind() != Value::Kind::Array) cx.Fail("a map without its pair array");
      const nrbf::ArrayObject& a = *arr.array();
      if (a.lengths.size() != 1 || !SameMemberType(a.element, MemberType::SystemClass(PairName()))) cx.Fail("a map whose pairs are not of its types");
      // The array is claimed here because this loop reads the pairs itself instead of going
      // through ReadElements.
      cx.Claim(arr);
      pairs.resize(a.items.size());
      for (size_t i = 0; i < a.items.size(); ++i) {
        cx.EnterIndex(static_cast<int>(i));
        // A pair has to be a full record with the known member types; a null entry fails here.
        const auto& p = ExpectClass(cx, cx.Resolve(a.items[i]), PairName(), PairType()->memberNames, &PairType()->memberTypes);
        Shape<K>::Read(cx, cx.Resolve(p.members[0]), pairs[i].first);
        Shape<V>::Read(cx, cx.Resolve(p.members[1]), pairs[i].second);
        cx.Leave();
      }
    }
    // Restore gets the saved bucket count and version along with the pairs, so writing the map
    // again gives the same numbers. A false answer means a repeated key.
    if (!out.Restore(std::move(pairs), hashSize, version)) cx.Fail("a map that holds one key twice");
  }

  static Json ToJson(const NetDictionary<K, V>& d) {
    if (d.IsNull()) return nullptr;
    Json j = Json::object();
    // JSON member names must be text, hence KeyText; the entries follow the order ForEach gives.
    d.ForEach([&](const K& k, const V& v) { j[KeyText(k)] = Shape<V>::ToJson(v); });
    return j;
  }
  static std::string KeyText(const K& k) {
    // An enum key appears as its number, as enum values do elsewhere in the JSON. Other key types
    // must be ones std::to_string accepts, or ToJson does not compile for the map.
    if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<int32_t>(k));
    else return std::to_string(k);
  }
};

}  // namespace Korvel::savegraph
