/*
 * Turns an object graph into the bytes of a binary object stream. Run writes the header, then
 * takes objects from a queue and writes each as a class or array record; members and items that
 * lead to further objects are written as references, and the target joins the queue the first time
 * it is met. Ids come from one counter shared by objects, strings, libraries and structs, so the
 * order of the calls that draw ids decides the numbers in the output. Libraries and class layouts
 * are written once where possible and named by id afterwards.
 */
#include "game/save/nrbf/NrbfWriter.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "game/save/nrbf/ByteWriter.h"
#include "game/save/nrbf/WriteParts.h"

namespace Korvel::nrbf {

namespace {

bool IsArrayKind(BinaryType k) {
  return k == BinaryType::PrimitiveArray || k == BinaryType::StringArray || k == BinaryType::ObjectArray;
}

// Good for one stream: the counter, the id tables and the buffer are never reset, and Run moves
// the buffer out. The tables are keyed by addresses inside the graph, so the graph must stay alive
// and unchanged until Run returns.
class StreamWriter {
 public:
  explicit StreamWriter(const Document* document) : document_(document) {}

  // The kind is checked before any reference is followed, so a root that is itself a reference is
  // refused even when a document is at hand.
  std::string Run(const Value& root) {
    if (root.kind() != Value::Kind::Class && root.kind() != Value::Kind::Array)
      throw std::invalid_argument("the root of a stream must be an object");
    // One buffer for the whole stream: a late-game save is some 170 KB.
    out_.Reserve(256 * 1024);
    ids_.reserve(8192);
    bool isNew = false;
    // The root draws the first number, 1, and the header repeats it.
    int32_t rootId = IdOf(root.identity(), isNew);
    out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    out_.I32(rootId);
    out_.I32(-1);
    out_.I32(1);
    out_.I32(0);
    queue_.emplace_back(root, rootId);
    while (!queue_.empty()) {
      // The entry is moved out before the pop destroys it; the value shares ownership of its
      // object while that is being written.
      auto [v, id] = std::move(queue_.front());
      queue_.pop_front();
      if (v.kind() == Value::Kind::Class) {
        // Writes a library record if this library is new, which has to happen before the object's
        // own record begins.
        LibraryId(v.object()->type->library);
        WriteClass(*v.object(), id);
      } else {
        LibraryId(v.array()->library());
        WriteArray(*v.array(), id);
      }
    }
    out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(out_.bytes());
  }

 private:
  // The formatter's id counter: every request takes a number, even one for an
  // object that already has its id, unless it asks about the object it asked
  // about last.
  int32_t IdOf(const void* p, bool& isNew) {
    // Asking for A, B, A, C gives 1, 2, 1, 4: the second A uses up 3 although it keeps its id.
    // Asking for A twice in a row uses up nothing.
    if (p == previous_) {
      isNew = false;
      return previousId_;
    }
    int32_t candidate = counter_++;
    auto it = ids_.find(p);
    isNew = it == ids_.end();
    if (isNew) it = ids_.emplace(p, candidate).first;
    previous_ = p;
    previousId_ = it->second;
    return it->second;
  }
  // Forgets the last object, so the next IdOf draws a number even if it asks about that same
  // object again.
  int32_t FreshId() {
    previous_ = nullptr;
    return counter_++;
  }
  // Structs take their number from the same counter but negated: with the counter at 7 the id is
  // -7 and the next object gets 8.
  int32_t StructId() { return -(counter_++); }

  // Writes the library record the first time a library is needed.
  int32_t LibraryId(const std::string& library) {
    if (library.empty()) return 0;
    auto it = libraries_.find(library);
    if (it != libraries_.end()) return it->second;
    int32_t id = FreshId();
    libraries_.emplace(library, id);
    out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
    out_.I32(id);
    out_.String(library);
    return id;
  }

  void WriteTypeInfo(const MemberType& t) {
    nrbf::WriteTypeInfo(out_, t, [this](const std::string& l) { return LibraryId(l); });
  }

  void WriteClass(const ClassObject& obj, int32_t id) {
    const ClassType& t = *obj.type;
    if (t.memberTypes.size() != t.memberNames.size() || obj.members.size() != t.memberNames.size())
      throw std::invalid_argument("class " + t.name + " has members without types or values");
    // The libraries of the members' types are announced before the record.
    for (size_t i = 0; i < obj.members.size(); ++i) {
      // LibraryId may write a whole record, so this loop runs before the first byte of the class
      // record. Primitive and string members name no library; a null member has no object to ask,
      // so its declared class supplies the library.
      const MemberType& mt = t.memberTypes[i];
      if (mt.kind == BinaryType::Primitive || mt.kind == BinaryType::String) continue;
      const Value& v = Follow(obj.members[i]);
      if (v.kind() == Value::Kind::Class) LibraryId(v.object()->type->library);
      else if (v.kind() == Value::Kind::Array) LibraryId(v.array()->library());
      else if (v.isNull() && mt.kind == BinaryType::Class) LibraryId(mt.library);
    }
    // A layout already written for this very class type needs no name lookup.
    auto same = layoutIds_.find(&t);
    // The name lookup runs only when this type's address is unknown. A different ClassType with
    // the same name can still reuse the layout if its members match, and its address is then
    // remembered for next time.
    auto known = same != layoutIds_.end() ? metadata_.end() : metadata_.find(t.name);
    if (same != layoutIds_.end() || (known != metadata_.end() && Compatible(*known->second.type, t))) {
      const int32_t layoutId = same != layoutIds_.end() ? same->second : known->second.id;
      if (same == layoutIds_.end()) layoutIds_.emplace(&t, layoutId);
      out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
      out_.I32(id);
      out_.I32(layoutId);
    } else {
      int32_t libraryId = LibraryId(t.library);
      WriteClassLayout(out_, t, id, libraryId, [this](const std::string& l) { return LibraryId(l); });
      // Only the first layout of a name is remembered. A later type with the same name but other
      // members is written in full each time and leaves both tables alone.
      if (known == metadata_.end()) {
        metadata_.emplace(t.name, Meta{id, &t});
        layoutIds_.emplace(&t, id);
      }
    }
    for (size_t i = 0; i < obj.members.size(); ++i) {
      const MemberType& mt = t.memberTypes[i];
      const Value& v = Follow(obj.members[i]);
      // A primitive member is written as bare bytes with no record type, so the value must have
      // exactly the declared type or a reader would lose its place.
      if (mt.kind == BinaryType::Primitive) {
        if (v.kind() != Value::Kind::Primitive || v.primitive() != mt.primitive)
          throw std::invalid_argument("member " + t.memberNames[i] + " of " + t.name + " needs a " +
                                      std::string(PrimitiveName(mt.primitive)));
        WriteRaw(v);
      } else if (v.isNull()) {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
      } else {
        WriteSlot(v);
      }
    }
  }

  // Compares names and types in order, so the same members in another order count as a different
  // layout.
  static bool Compatible(const ClassType& a, const ClassType& b) {
    return &a == &b || (a.memberNames == b.memberNames && a.memberTypes == b.memberTypes);
  }

  void WriteRaw(const Value& v) {
    switch (v.primitive()) {
      case PrimitiveType::Boolean:
        out_.U8(v.bits() ? 1 : 0);
        break;
      case PrimitiveType::Char:
        out_.Char(static_cast<uint32_t>(v.bits()));
        break;
      case PrimitiveType::Decimal:
        out_.String(v.text());
        break;
      default: {
        int n = FixedSize(v.primitive());
        if (n == 0) throw std::invalid_argument("invalid primitive value");
        out_.Bits(v.bits(), static_cast<size_t>(n));
      }
    }
  }

  // Without a document a reference comes back as it is, and WriteSlot then throws on it.
  const Value& Follow(const Value& v) const {
    return v.kind() == Value::Kind::Reference && document_ ? document_->Resolve(v) : v;
  }

  // A non-null value in a slot that holds records.
  void WriteSlot(const Value& slot) {
    const Value& v = Follow(slot);
    switch (v.kind()) {
      case Value::Kind::String: {
        bool isNew = false;
        int32_t id = IdOf(v.identity(), isNew);
        if (isNew) {
          out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
          out_.I32(id);
          out_.String(v.text());
        } else {
          out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
          out_.I32(id);
        }
        break;
      }
      case Value::Kind::Primitive:
        out_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.U8(static_cast<uint8_t>(v.primitive()));
        WriteRaw(v);
        break;
      case Value::Kind::Class:
        // A struct is written in place, in full at every use, and never enters the queue. Structs
        // within structs therefore recurse, while classes and arrays do not deepen the stack.
        if (v.object()->type->isValueType) {
          WriteClass(*v.object(), StructId());
          break;
        }
        [[fallthrough]];
      case Value::Kind::Array: {
        bool isNew = false;
        int32_t id = IdOf(v.identity(), isNew);
        // Queued only on the first meeting, so each object gets one record. The reference below
        // may thus name an id whose record comes later in the stream.
        if (isNew) queue_.emplace_back(v, id);
        out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
        out_.I32(id);
        break;
      }
      default:
        throw std::invalid_argument("a reference value cannot be written");
    }
  }

  void WriteArray(const ArrayObject& a, int32_t id) {
    const MemberType& e = a.element;
    if (e.kind == BinaryType::Class) LibraryId(e.library);
    int32_t length = static_cast<int32_t>(a.size());
    if (e.kind == BinaryType::Primitive) {
      out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
      out_.I32(id);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(e.primitive));
      if (a.HoldsRawPrimitives()) {
        size_t n = static_cast<size_t>(FixedSize(e.primitive));
        // Any nonzero Boolean is written as 1, as WriteRaw does.
        for (uint64_t bits : a.primitives) out_.Bits(e.primitive == PrimitiveType::Boolean ? (bits ? 1 : 0) : bits, n);
      } else {
        for (const auto& v : a.items) WriteRaw(v);
      }
      return;
    }
    if (e.kind == BinaryType::String || e.kind == BinaryType::Object) {
      out_.U8(static_cast<uint8_t>(e.kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject));
      out_.I32(id);
      out_.I32(length);
    } else {
      // Elements that are arrays themselves make the array jagged. For class kinds the name tells:
      // "Foo[]" is jagged, while a bare "[]" is too short to count.
      bool jagged = IsArrayKind(e.kind) || (e.className.size() > 2 && e.className.ends_with("[]"));
      out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
      out_.I32(id);
      out_.U8(static_cast<uint8_t>(jagged ? BinaryArrayType::Jagged : BinaryArrayType::Single));
      out_.I32(1);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(e.kind));
      WriteTypeInfo(e);
    }
    // Nulls are counted and written as one run. For null, null, A, null that is a run of 2, then
    // A, then a run of 1; the length above counts all four.
    int32_t nulls = 0;
    for (const auto& item : a.items) {
      const Value& v = Follow(item);
      if (v.isNull()) {
        ++nulls;
        continue;
      }
      // The pending run has to go out before the item, or the item would land in the wrong
      // position.
      FlushNulls(nulls);
      WriteSlot(v);
    }
    FlushNulls(nulls);
  }

  void FlushNulls(int32_t& n) {
    WriteNulls(out_, n);
    n = 0;
  }

  struct Meta {
    int32_t id;
    const ClassType* type;
  };

  const Document* document_;
  ByteWriter out_;
  int32_t counter_ = 1;
  const void* previous_ = nullptr;
  int32_t previousId_ = 0;
  std::unordered_map<const void*, int32_t> ids_;
  // First in, first out: objects are written in the order they were first met, and their
  // references were numbered in that order too.
  std::deque<std::pair<Value, int32_t>> queue_;
  std::unordered_map<std::string, int32_t> libraries_;
  std::unordered_map<std::string, Meta> metadata_;
  // Class types whose layout the stream already holds, by the id of that layout.
  std::unordered_map<const ClassType*, int32_t> layoutIds_;
};

}  // namespace

// With no document to resolve them, references anywhere in the graph make this throw
// std::invalid_argument.
std::string Encode(const Value& root) { return StreamWriter(nullptr).Run(root); }
std::string Encode(const Document& document) { return StreamWriter(&document).Run(document.root); }

}  // namespace Korvel::nrbf
