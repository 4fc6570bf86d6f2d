/*
 * Builds and reads the values of the graph: each factory sets a kind and the one payload that goes
 * with it, raw bits for primitives and references, a shared pointer for the rest. Copies of a
 * value share that payload, and its address serves as the identity by which the writer recognizes
 * something it has met before.
 */
#include "game/save/nrbf/NrbfValue.h"

#include <bit>

namespace Korvel::nrbf {

// A linear search in declaration order, so with duplicate names the first one wins; -1 means no
// such member.
int ClassType::MemberIndex(std::string_view member) const {
  for (size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

Value Value::Prim(PrimitiveType t, uint64_t bits) {
  Value v;
  v.kind_ = Kind::Primitive;
  v.primitive_ = t;
  v.bits_ = bits;
  return v;
}

Value Value::Single(float f) { return Prim(PrimitiveType::Single, std::bit_cast<uint32_t>(f)); }
Value Value::Double(double d) { return Prim(PrimitiveType::Double, std::bit_cast<uint64_t>(d)); }

Value Value::Decimal(std::string text) {
  Value v = Prim(PrimitiveType::Decimal, 0);
  v.text_ = std::make_shared<const std::string>(std::move(text));
  return v;
}

Value Value::Str(std::string s) {
  Value v;
  v.kind_ = Kind::String;
  v.text_ = std::make_shared<const std::string>(std::move(s));
  return v;
}

Value Value::Object(std::shared_ptr<ClassObject> o) {
  if (!o) return Null();
  Value v;
  v.kind_ = Kind::Class;
  v.object_ = std::move(o);
  return v;
}

Value Value::Array(std::shared_ptr<ArrayObject> a) {
  if (!a) return Null();
  Value v;
  v.kind_ = Kind::Array;
  v.array_ = std::move(a);
  return v;
}

// The cast through uint32_t keeps the upper half zero: id -1 is held as 0x00000000FFFFFFFF, and
// refId() narrows it back to -1.
Value Value::Ref(int32_t id) {
  Value v;
  v.kind_ = Kind::Reference;
  v.bits_ = static_cast<uint32_t>(id);
  return v;
}

const std::string& Value::text() const {
  static const std::string kEmpty;
  return text_ ? *text_ : kEmpty;
}

// Two Str() calls with equal text give two identities. A decimal also holds text but is a
// primitive, so it yields nullptr.
const void* Value::identity() const {
  switch (kind_) {
    case Kind::String: return text_.get();
    case Kind::Class: return object_.get();
    case Kind::Array: return array_.get();
    default: return nullptr;
  }
}

float Value::asSingle() const { return std::bit_cast<float>(static_cast<uint32_t>(bits_)); }
double Value::asDouble() const { return std::bit_cast<double>(bits_); }

// Null when the type is missing, the name is unknown, or the object has fewer values than its type
// has names. The pointer leads into members and dies when that vector reallocates.
const Value* ClassObject::Member(std::string_view name) const {
  int i = type ? type->MemberIndex(name) : -1;
  return i < 0 || static_cast<size_t>(i) >= members.size() ? nullptr : &members[static_cast<size_t>(i)];
}

std::shared_ptr<ArrayObject> MakePrimitiveArray(PrimitiveType t, std::vector<uint64_t> bits) {
  auto a = std::make_shared<ArrayObject>();
  a->element = MemberType::Primitive(t);
  // The length must be read before the move below empties the vector.
  a->lengths = {static_cast<int32_t>(bits.size())};
  a->primitives = std::move(bits);
  return a;
}

std::shared_ptr<ArrayObject> MakeArray(MemberType element, std::vector<Value> items) {
  auto a = std::make_shared<ArrayObject>();
  a->element = std::move(element);
  a->lengths = {static_cast<int32_t>(items.size())};
  a->items = std::move(items);
  return a;
}

}  // namespace Korvel::nrbf
