#pragma once
// The object graph of a binary object stream, as the reader gives it and the
// writer takes it. A value is null, a primitive (kept as its raw bits), a
// string, a class instance, an array, or (reader only) a reference to a
// record by id. Class instances and arrays are shared by pointer: the writer
// writes an object reached twice once and refers to it the second time, as
// .NET's formatter does with its shared default comparers.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/nrbf/NrbfEnums.h"

namespace Korvel::nrbf {

// The declared type of a member or of array elements.
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::string library;                            // Class: the library's name

  static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static MemberType PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string lib) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(lib)};
  }
  bool operator==(const MemberType&) const = default;
};

// A class as a class record describes it. An empty library means the system
// library, whose classes are written without a library record.
struct ClassType {
  std::string name;
  std::string library;
  bool isValueType = false;  // a struct: the writer nests it where it is used
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // empty when the record carried no types

  int MemberIndex(std::string_view member) const;
};

struct ClassObject;
struct ArrayObject;

class Value {
 public:
  enum class Kind : uint8_t { Null, Primitive, String, Class, Array, Reference };

  Value() = default;
  static Value Null() { return {}; }
  static Value Prim(PrimitiveType t, uint64_t bits);
  static Value Bool(bool b) { return Prim(PrimitiveType::Boolean, b ? 1 : 0); }
  static Value Int32(int32_t v) { return Prim(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
  static Value Int64(int64_t v) { return Prim(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
  static Value UInt32(uint32_t v) { return Prim(PrimitiveType::UInt32, v); }
  static Value Single(float f);
  static Value Double(double d);
  static Value DateTimeRaw(uint64_t raw) { return Prim(PrimitiveType::DateTime, raw); }
  static Value Decimal(std::string text);
  static Value Str(std::string s);
  static Value Object(std::shared_ptr<ClassObject> o);
  static Value Array(std::shared_ptr<ArrayObject> a);
  static Value Ref(int32_t id);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  PrimitiveType primitive() const { return primitive_; }
  uint64_t bits() const { return bits_; }
  int32_t asInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits_)); }
  int64_t asInt64() const { return static_cast<int64_t>(bits_); }
  float asSingle() const;
  double asDouble() const;
  bool asBool() const { return bits_ != 0; }
  const std::string& text() const;  // strings and decimals
  // Strings are shared like objects: the writer writes one string reached
  // twice once and refers to it the second time.
  const void* identity() const;
  int32_t refId() const { return static_cast<int32_t>(bits_); }
  const std::shared_ptr<ClassObject>& object() const { return object_; }
  const std::shared_ptr<ArrayObject>& array() const { return array_; }

 private:
  Kind kind_ = Kind::Null;
  PrimitiveType primitive_ = PrimitiveType::None;
  uint64_t bits_ = 0;
  std::shared_ptr<const std::string> text_;
  std::shared_ptr<ClassObject> object_;
  std::shared_ptr<ArrayObject> array_;
};

struct ClassObject {
  std::shared_ptr<const ClassType> type;
  std::vector<Value> members;  // in the class's member order

  const Value* Member(std::string_view name) const;
};

// A one-dimensional array (the reader also keeps the shape of others, flattened).
struct ArrayObject {
  MemberType element;
  BinaryArrayType shape = BinaryArrayType::Single;
  std::vector<int32_t> lengths;      // one per rank
  std::vector<int32_t> lowerBounds;  // offset shapes only
  // Fixed-size primitive elements are kept as raw bits, all others as values.
  std::vector<uint64_t> primitives;
  std::vector<Value> items;

  bool HoldsRawPrimitives() const { return element.kind == BinaryType::Primitive && FixedSize(element.primitive) > 0; }
  size_t size() const { return HoldsRawPrimitives() ? primitives.size() : items.size(); }
  // The library of the array's type: that of its class elements, else the system's.
  std::string library() const { return element.kind == BinaryType::Class ? element.library : std::string(); }
};

std::shared_ptr<ArrayObject> MakePrimitiveArray(PrimitiveType t, std::vector<uint64_t> bits);
std::shared_ptr<ArrayObject> MakeArray(MemberType element, std::vector<Value> items);

}  // namespace Korvel::nrbf
