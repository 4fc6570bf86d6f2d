/*
 * Decodes a binary object stream into a Document: a table of values by object id, in which
 * references stay as ids for Resolve to follow. Decode runs a StreamReader, whose Step calls fill
 * the slots of open objects in stream order, with the innermost object on top of an explicit
 * stack. A record with an id is registered in the table and, when an object is open, also put into
 * its next slot. Once the end record is read, Run checks the references and the root. Problems are
 * thrown as DecodeError and come back as the error text of the result.
 */
#include "game/save/nrbf/NrbfReader.h"

#include <algorithm>
#include <vector>

#include "game/save/nrbf/ByteReader.h"

namespace Korvel::nrbf {

namespace {

// The .NET runtime allows an array at most 32 dimensions.
constexpr int kMaxRank = 32;

std::string Num(int64_t n) { return std::to_string(n); }

// Good for one Run, which moves the finished document out.
class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> bytes)
      : in_(bytes),
        slotBudget_(std::min<uint64_t>(2 * bytes.size() + 4096, DecodeLimits().slots)),
        recordsLeft_(DecodeLimits().records) {
    // Room for the ids of a usual save up front instead of growing the table
    // a dozen times; capped, so a large file reserves no more than a save needs.
    doc_.records.reserve(std::min<size_t>(bytes.size() / 16, size_t{1} << 15));
  }

  Document Run() {
    ReadHeader();
    while (!ended_) Step();
    // Checked only now because a reference may come before the record it names.
    for (int32_t id : references_)
      if (!doc_.records.count(id)) throw DecodeError("reference to object " + Num(id) + ", which the stream does not hold");
    auto root = doc_.records.find(doc_.rootId);
    if (root == doc_.records.end()) throw DecodeError("the root object " + Num(doc_.rootId) + " is missing");
    // A string can be registered under the root id as well, and is refused here.
    if (root->second.kind() != Value::Kind::Class && root->second.kind() != Value::Kind::Array)
      throw DecodeError("the root is not an object");
    doc_.root = root->second;
    // Bytes after the end record are not an error; this tells the caller where the stream stopped.
    doc_.bytesRead = in_.position();
    return std::move(doc_);
  }

 private:
  // A class instance or array whose slots are being filled.
  struct Frame {
    // One of cls and arr is set, the other null. Both are plain pointers: the object was
    // registered in the record table before its frame was pushed, and the table keeps it alive.
    ClassObject* cls = nullptr;
    ArrayObject* arr = nullptr;
    size_t next = 0;
    size_t count = 0;
    // The declared type of the next slot; null when the record carried no types.
    const MemberType* TypeOfNext() const {
      // Member types run parallel to the slots, so next indexes both; it must be below count.
      if (cls) return cls->type->memberTypes.empty() ? nullptr : &cls->type->memberTypes[next];
      return &arr->element;
    }
    Value& Slot() { return cls ? cls->members[next] : arr->items[next]; }
  };

  // Takes 17 bytes: the record type and four 32-bit numbers, namely root id, header id, major and
  // minor version.
  void ReadHeader() {
    uint8_t rt = in_.U8("the header");
    if (rt != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) throw DecodeError("not a binary object stream (no header record)");
    doc_.rootId = in_.I32("the header");
    in_.I32("the header");  // header id: no header objects follow in the streams we read
    int32_t major = in_.I32("the header");
    int32_t minor = in_.I32("the header");
    if (major != 1 || minor != 0) throw DecodeError("unsupported stream version " + Num(major) + "." + Num(minor));
  }

  // The budget follows the stream's size, because null runs and repeated layouts let a few bytes
  // ask for many slots. A stream of 1000 bytes may have 6096, or fewer if DecodeLimits says so.
  void Spend(uint64_t slots) {
    if (slots > slotBudget_) throw DecodeError(TooManySlots());
    slotBudget_ -= slots;
  }

  // Does one thing per call: closes a full object, reads one declared primitive or reads one
  // record.
  void Step() {
    if (!stack_.empty()) {
      Frame& f = stack_.back();
      // Must come before TypeOfNext, which would index past the member types of a finished object.
      if (f.next == f.count) {
        stack_.pop_back();
        return;
      }
      const MemberType* t = f.TypeOfNext();
      // A member or element declared primitive is written as its bare value, without a record type
      // byte; reading one here would lose the place in the stream.
      if (t && t->kind == BinaryType::Primitive) {
        f.Slot() = ReadPrimitive(t->primitive);
        ++f.next;
        return;
      }
    }
    uint8_t rt = in_.U8("a record");
    switch (static_cast<RecordType>(rt)) {
      case RecordType::BinaryLibrary: {
        int32_t id = in_.I32("a library record");
        std::string name = in_.String("a library name");
        if (!libraries_.emplace(id, std::move(name)).second) throw DecodeError("library id " + Num(id) + " appears twice");
        return;
      }
      case RecordType::MessageEnd:
        // Full objects have been popped by earlier steps, so one that is still open lacks members.
        if (!stack_.empty()) throw DecodeError("the end record comes inside an object");
        ended_ = true;
        return;
      case RecordType::ObjectNull:
        PlaceInSlot(Value::Null(), "a null");
        return;
      case RecordType::ObjectNullMultiple256:
        PlaceNulls(in_.U8("a null run"));
        return;
      case RecordType::ObjectNullMultiple:
        PlaceNulls(in_.Count("null run length", 0));
        return;
      case RecordType::MemberReference: {
        int32_t id = in_.I32("a reference");
        // Records may have negative ids, but a reference to one is refused.
        if (id <= 0) throw DecodeError("reference to the invalid object id " + Num(id));
        references_.push_back(id);
        // The slot keeps the id, not the object, so objects that refer to each other form no
        // ownership cycle.
        PlaceInSlot(Value::Ref(id), "a reference");
        return;
      }
      case RecordType::MemberPrimitiveTyped: {
        auto p = static_cast<PrimitiveType>(in_.U8("a typed primitive"));
        if (!IsStorablePrimitive(p)) throw DecodeError("invalid primitive type " + Num(static_cast<int>(p)));
        PlaceInSlot(ReadPrimitive(p), "a primitive");
        return;
      }
      case RecordType::BinaryObjectString: {
        int32_t id = in_.I32("a string record");
        Value v = Value::Str(in_.String("a string"));
        // Registered before it is placed, so a bad or repeated id fails before the parent changes.
        Register(id, v);
        Place(v);
        return;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        ReadClass(static_cast<RecordType>(rt));
        return;
      case RecordType::BinaryArray:
        ReadBinaryArray();
        return;
      case RecordType::ArraySinglePrimitive: {
        int32_t id = in_.I32("an array record");
        int32_t len = in_.Count("array length", 0);
        auto p = static_cast<PrimitiveType>(in_.U8("an array record"));
        if (!IsStorablePrimitive(p)) throw DecodeError("invalid primitive type " + Num(static_cast<int>(p)));
        auto a = std::make_shared<ArrayObject>();
        a->element = MemberType::Primitive(p);
        a->lengths = {len};
        StartArray(id, std::move(a), static_cast<size_t>(len));
        return;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        int32_t id = in_.I32("an array record");
        int32_t len = in_.Count("array length", 0);
        auto a = std::make_shared<ArrayObject>();
        // Just the kind differs between the two records; elements of both arrive as records of
        // their own.
        a->element.kind = static_cast<RecordType>(rt) == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        a->lengths = {len};
        StartArray(id, std::move(a), static_cast<size_t>(len));
        return;
      }
      default:
        // The type byte has already been consumed, hence the step back by one.
        throw DecodeError("unknown record type " + Num(rt) + " at byte " + Num(static_cast<int64_t>(in_.position() - 1)));
    }
  }

  // Char and Decimal vary in length and get their own readers; the rest are kept as raw bits of
  // their fixed width.
  Value ReadPrimitive(PrimitiveType p) {
    switch (p) {
      case PrimitiveType::Boolean:
        // Any nonzero byte counts as true.
        return Value::Bool(in_.U8("a boolean") != 0);
      case PrimitiveType::Char:
        return Value::Prim(p, ReadChar());
      case PrimitiveType::Decimal:
        return Value::Decimal(in_.String("a decimal"));
      default: {
        int n = FixedSize(p);
        if (n == 0) throw DecodeError("invalid primitive type " + Num(static_cast<int>(p)));
        return Value::Prim(p, in_.Bits(static_cast<size_t>(n), "a primitive value"));
      }
    }
  }

  // One UTF-8 encoded character of the basic plane.
  uint64_t ReadChar() {
    uint8_t b = in_.U8("a char");
    if (b < 0x80) return b;
    // The lead byte tells how many bytes follow. Four-byte forms are refused, since a .NET char
    // holds a single 16-bit unit.
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) throw DecodeError("bad UTF-8 char");
    uint32_t cp = b & (extra == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < extra; ++i) {
      uint8_t c = in_.U8("a char");
      if ((c & 0xC0) != 0x80) throw DecodeError("bad UTF-8 char");
      // Each following byte adds six bits: E2 82 AC starts as 2, becomes 82 and ends as 20AC, the
      // euro sign.
      cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
  }

  // Reads just what follows the kind byte, which the caller has taken: a primitive type, a class
  // name, or a class name and library id. Other kinds have nothing more.
  MemberType ReadTypeInfo(BinaryType kind) {
    MemberType t;
    t.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = static_cast<PrimitiveType>(in_.U8("member types"));
        if (!IsStorablePrimitive(t.primitive)) throw DecodeError("invalid primitive type " + Num(static_cast<int>(t.primitive)));
        break;
      case BinaryType::SystemClass:
        t.className = in_.String("a class name");
        break;
      case BinaryType::Class:
        t.className = in_.String("a class name");
        t.library = Library(in_.I32("a library id"));
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        throw DecodeError("invalid member type kind " + Num(static_cast<int>(kind)));
    }
    return t;
  }

  // Throws for an id not declared earlier in the stream. The result refers to the reader's own
  // table.
  const std::string& Library(int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) throw DecodeError("unknown library id " + Num(id));
    return it->second;
  }

  // Finds or declares the layout, then makes an instance with empty members and opens it for the
  // following steps to fill.
  void ReadClass(RecordType rt) {
    int32_t id = in_.I32("a class record");
    std::shared_ptr<const ClassType> type;
    if (rt == RecordType::ClassWithId) {
      int32_t metadataId = in_.I32("a class record");
      // Layouts are found by the id of the record that declared them. A ClassWithId record adds no
      // entry, so it cannot be the model for another.
      auto it = metadata_.find(metadataId);
      if (it == metadata_.end()) throw DecodeError("class record refers to unknown metadata " + Num(metadataId));
      type = it->second;
    } else {
      auto t = std::make_shared<ClassType>();
      t->isValueType = id < 0;  // the formatter nests structs under negative ids
      t->name = in_.String("a class name");
      int32_t n = in_.Count("member count", 1);
      t->memberNames.reserve(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) t->memberNames.push_back(in_.String("a member name"));
      bool typed = rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
      if (typed) {
        // Tested before the vector is sized by n, as the member names have used up part of what
        // Count measured against.
        in_.Need(static_cast<size_t>(n), "member types");
        std::vector<BinaryType> kinds(static_cast<size_t>(n));
        for (auto& k : kinds) k = static_cast<BinaryType>(in_.U8("member types"));
        t->memberTypes.reserve(kinds.size());
        // A second pass, because the stream lists all kinds first and the extra data for them
        // afterwards.
        for (BinaryType k : kinds) t->memberTypes.push_back(ReadTypeInfo(k));
      }
      if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithMembers)
        t->library = Library(in_.I32("a library id"));
      if (!metadata_.emplace(id, t).second) throw DecodeError("object id " + Num(id) + " appears twice");
      type = std::move(t);
    }
    auto obj = std::make_shared<ClassObject>();
    obj->type = type;
    size_t n = type->memberNames.size();
    // A ClassWithId record is nine bytes long yet asks for as many slots as its class has members,
    // so the charge comes before the members are made.
    Spend(n);
    obj->members.resize(n);
    Value v = Value::Object(obj);
    Register(id, v);
    // The parent is still on top of the stack here. Pushing the new frame first would place the
    // object inside itself.
    Place(v);
    if (n > 0) stack_.push_back(Frame{obj.get(), nullptr, 0, n});
  }

  // Handles every array shape; the elements of all dimensions lie in one row, so 3 by 4 becomes 12
  // slots.
  void ReadBinaryArray() {
    int32_t id = in_.I32("an array record");
    uint8_t shape = in_.U8("an array record");
    if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) throw DecodeError("invalid array shape " + Num(shape));
    int32_t rank = in_.Count("array rank", 4);
    if (rank < 1 || rank > kMaxRank) throw DecodeError("invalid array rank " + Num(rank));
    auto a = std::make_shared<ArrayObject>();
    a->shape = static_cast<BinaryArrayType>(shape);
    uint64_t total = 1;
    for (int32_t i = 0; i < rank; ++i) {
      int32_t len = in_.Count("array length", 0);
      a->lengths.push_back(len);
      total *= static_cast<uint64_t>(len);
      // Tested after each dimension, so the next multiplication starts from a number within the
      // budget and the product cannot creep up to an overflow. A length of 0 makes the total 0.
      if (total > slotBudget_) throw DecodeError(TooManySlots());
    }
    bool offsets = a->shape == BinaryArrayType::SingleOffset || a->shape == BinaryArrayType::JaggedOffset ||
                   a->shape == BinaryArrayType::RectangularOffset;
    // Only the offset shapes carry lower bounds, one for each dimension, after all the lengths.
    if (offsets)
      for (int32_t i = 0; i < rank; ++i) a->lowerBounds.push_back(in_.I32("array bounds"));
    a->element = ReadTypeInfo(static_cast<BinaryType>(in_.U8("an array record")));
    StartArray(id, std::move(a), static_cast<size_t>(total));
  }

  // Elements kept as raw bits are read here in one go, while other arrays get empty items and a
  // frame for Step to fill.
  void StartArray(int32_t id, std::shared_ptr<ArrayObject> a, size_t count) {
    Spend(count);
    // Taken before the move below empties a.
    ArrayObject* raw = a.get();
    Value v = Value::Array(std::move(a));
    Register(id, v);
    if (raw->HoldsRawPrimitives()) {
      size_t n = static_cast<size_t>(FixedSize(raw->element.primitive));
      // Ensures the stream really holds the elements before memory for them is taken; each then
      // occupies 64 bits, whatever its width in the stream.
      in_.Need(count * n, "a primitive array");
      raw->primitives.resize(count);
      for (auto& bits : raw->primitives) bits = in_.Bits(n, "a primitive array");
      Place(v);
      return;
    }
    raw->items.resize(count);
    Place(v);
    if (count > 0) stack_.push_back(Frame{nullptr, raw, 0, count});
  }

  std::string TooManySlots() const {
    // Names the bound that was the smaller one: for 1000 bytes, a limit of 5000 slots is reported
    // as such, while any limit from 6096 up blames the stream's size.
    return DecodeLimits().slots < 2 * in_.size() + 4096
               ? "more than " + Num(static_cast<int64_t>(DecodeLimits().slots)) + " members and elements, more than a stream may hold"
               : "more members and elements than a stream of this size can hold";
  }

  // Ids share one table for strings, objects and arrays, so a repeat is caught across kinds.
  // Negative ids are accepted.
  void Register(int32_t id, const Value& v) {
    if (id == 0) throw DecodeError("record with the invalid object id 0");
    if (recordsLeft_ == 0)
      throw DecodeError("more than " + Num(static_cast<int64_t>(DecodeLimits().records)) + " objects, more than a stream may hold");
    --recordsLeft_;
    if (!doc_.records.emplace(id, v).second) throw DecodeError("object id " + Num(id) + " appears twice");
  }

  // A record's value goes into the open slot, or stands at the top level.
  void Place(const Value& v) {
    // Such a record can be reached only through its id, as the root or by a reference.
    if (stack_.empty()) return;
    PlaceInSlot(v, "a record");
  }

  void PlaceInSlot(const Value& v, const char* what) {
    if (stack_.empty()) throw DecodeError(std::string(what) + " outside any object");
    Frame& f = stack_.back();
    f.Slot() = v;
    ++f.next;
  }

  void PlaceNulls(size_t n) {
    if (stack_.empty() || !stack_.back().arr) throw DecodeError("a null run outside an array");
    Frame& f = stack_.back();
    // A run of no nulls is refused as well. With 10 elements and 4 filled, 6 is the longest run
    // allowed.
    if (n == 0 || n > f.count - f.next) throw DecodeError("a null run longer than the array");
    f.next += n;  // the slots already hold nulls
  }

  ByteReader in_;
  uint64_t slotBudget_;
  uint64_t recordsLeft_;
  Document doc_;
  std::vector<Frame> stack_;
  std::unordered_map<int32_t, std::string> libraries_;
  // Layouts by the id of the record that declared them, shared by all instances.
  std::unordered_map<int32_t, std::shared_ptr<const ClassType>> metadata_;
  // Ids met in reference records, repeats included, which Run looks up after the end record.
  std::vector<int32_t> references_;
  bool ended_ = false;
};

}  // namespace

// One set of limits for the whole process, used by the flat reader too. Readers copy them into
// their budgets when constructed, so a change counts for later ones.
Limits& DecodeLimits() {
  static Limits limits;
  return limits;
}

Document::~Document() {
  // Every class instance and array of a read stream has an id and so stands
  // in the table; emptying each one first leaves nothing to free in a chain.
  for (auto& [id, v] : records) {
    // Without this, a long chain of objects held in each other's members would be freed by equally
    // deep nested destructor calls.
    if (v.kind() == Value::Kind::Class) v.object()->members.clear();
    else if (v.kind() == Value::Kind::Array) v.array()->items.clear();
  }
}

// One lookup is enough, as the table holds strings, objects and arrays but no references. An
// unknown id gives a shared null. The result may be v itself, so it lives no longer than v or the
// document.
const Value& Document::Resolve(const Value& v) const {
  if (v.kind() != Value::Kind::Reference) return v;
  auto it = records.find(v.refId());
  static const Value kNull;
  return it == records.end() ? kNull : it->second;
}

DecodeResult Decode(std::span<const uint8_t> bytes) {
  DecodeResult r;
  try {
    // Assigned only when the whole stream has been read, so a failure leaves no half-filled
    // document in the result.
    r.document = StreamReader(bytes).Run();
  } catch (const DecodeError& e) {
    r.error = e.what();
  } catch (const std::bad_alloc&) {
    r.error = "out of memory";
  }
  return r;
}

}  // namespace Korvel::nrbf
