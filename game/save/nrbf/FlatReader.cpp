/*
 * Parses a binary object stream in one pass into tables of records, slots, layouts and element
 * types that refer to each other by index and to the input by offset or view. ReadFlat runs a
 * FlatParser, whose loop of Step calls fills the next slot of the innermost open object, closes a
 * full one or reads a top-level record; open objects wait on an explicit stack, so deep nesting
 * takes no call stack. References keep their ids until the end record and then become record
 * indexes, because one may come before its target. The result is usable only while the input bytes
 * live.
 */
#include "game/save/nrbf/FlatReader.h"

#include <algorithm>

#include "game/save/nrbf/ByteReader.h"
#include "game/save/nrbf/NrbfReader.h"

namespace Korvel::nrbf {

namespace {

// Carries no reason, as ReadFlat turns it into a plain false.
struct Refused {};

// Ids to record indexes, by id. The formatter numbers every record and
// reference from one counter, and each takes five bytes or more, so its ids
// stay below a fifth of the stream's size; ids far beyond that (or past a
// million) are left to the full reader rather than given a table that large.
class IdTable {
 public:
  // A stream of 1000 bytes may use ids up to 564 on either side of zero; however large the input,
  // the bound stops at 1048576.
  explicit IdTable(size_t bytes) : limit_(std::min<int64_t>(static_cast<int64_t>(bytes) / 2 + 64, int64_t{1} << 20)) {}
  // 1 + the record's index, or 0.
  uint32_t Find(int32_t id) const {
    const auto& side = id < 0 ? negative_ : positive_;
    // Widened before the sign is turned, since the lowest int32_t has no positive counterpart in
    // its own type.
    const size_t i = static_cast<size_t>(id < 0 ? -static_cast<int64_t>(id) : id);
    return i < side.size() ? side[i] : 0;
  }
  // False when the id is taken.
  bool Put(int32_t id, uint32_t index) {
    const int64_t magnitude = id < 0 ? -static_cast<int64_t>(id) : id;
    if (magnitude > limit_) throw Refused{};
    auto& side = id < 0 ? negative_ : positive_;
    const size_t i = static_cast<size_t>(magnitude);
    // At least doubles, so ids that rise one by one do not cause a copy each time: id 5 in an
    // empty table makes 6 entries, and id 6 then makes 12.
    if (i >= side.size()) side.resize(std::max(i + 1, 2 * side.size()), 0);
    if (side[i]) return false;
    // Stored one higher than the index, because 0 marks a free entry and the first record has
    // index 0.
    side[i] = index + 1;
    return true;
  }

 private:
  int64_t limit_;
  std::vector<uint32_t> positive_;
  std::vector<uint32_t> negative_;
};

// Serves for one run: the read position, the budgets and the id table are set up once and used up
// by Run.
class FlatParser {
 public:
  FlatParser(std::span<const uint8_t> bytes, FlatStream& out)
      : in_(bytes),
        out_(out),
        ids_(bytes.size()),
        slotBudget_(std::min<uint64_t>(2 * bytes.size() + 4096, DecodeLimits().slots)),
        recordsLeft_(DecodeLimits().records) {
    // Drops whatever the caller's tables held, so indexes start at 0 again.
    out_ = FlatStream{};
    out_.bytes = bytes;
    // Room for a usual save up front (about one record per 34 bytes, one slot
    // per 7), capped, so a large file reserves no more than a save needs.
    out_.records.reserve(std::min<size_t>(bytes.size() / 24 + 16, size_t{1} << 14));
    out_.slots.reserve(std::min<size_t>(bytes.size() / 5 + 16, size_t{1} << 16));
    out_.elements.reserve(std::min<size_t>(bytes.size() / 48 + 16, size_t{1} << 12));
    out_.classes.reserve(256);
    out_.memberNames.reserve(2048);
    out_.memberTypes.reserve(2048);
    references_.reserve(std::min<size_t>(bytes.size() / 32 + 16, size_t{1} << 13));
    stack_.reserve(64);
  }

  // Reads the header, steps to the end record and only then settles references and the root, when
  // every id is known.
  void Run() {
    if (in_.U8("") != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) throw Refused{};
    const int32_t rootId = in_.I32("");
    in_.I32("");
    if (in_.I32("") != 1 || in_.I32("") != 0) throw Refused{};
    while (!ended_) Step();
    // Each of these slots holds an id in bits. An id with no record refuses the stream; otherwise
    // the slot gets the index, one less than what Find gives.
    for (uint32_t s : references_) {
      FlatSlot& slot = out_.slots[s];
      const uint32_t index = ids_.Find(static_cast<int32_t>(slot.bits));
      if (!index) throw Refused{};
      slot.kind = FlatSlot::Record;
      slot.record = index - 1;
    }
    const uint32_t root = ids_.Find(rootId);
    // The root may be a class instance or an array, but not a bare string.
    if (!root || out_.records[root - 1].kind == FlatRecord::String) throw Refused{};
    out_.root = root - 1;
    out_.bytesRead = in_.position();
  }

 private:
  // An open object or array: next counts the slots already filled, starting at firstSlot. It holds
  // indexes instead of pointers because nested records resize the slot table and may move it.
  struct Frame {
    uint32_t record;
    uint32_t firstSlot;
    uint32_t next;
    uint32_t count;
    uint32_t firstType;  // typed classes: their first member type; else none
    bool typed;
    bool isArray;
  };

  // The reference is good only until the slot table is next resized.
  FlatSlot& Slot(const Frame& f) { return out_.slots[f.firstSlot + f.next]; }

  // Called before the slots are made, so a few bytes that claim a huge count are refused before
  // the memory is taken.
  void Spend(uint64_t slots) {
    if (slots > slotBudget_) throw Refused{};
    slotBudget_ -= slots;
  }

  // Closes one full object, or reads one record after any run of typed primitives that stands
  // before it.
  void Step() {
    if (!stack_.empty()) {
      Frame& f = stack_.back();
      // A typed class's primitive members in a row are read in place.
      if (f.typed)
        while (f.next < f.count) {
          const FlatMemberType& t = out_.memberTypes[f.firstType + f.next];
          // Any other kind of member is written as a record with its own type byte, read below.
          if (t.kind != BinaryType::Primitive) break;
          ReadPrimitive(t.primitive, Slot(f));
          ++f.next;
        }
      // Closing takes a step of its own, so the parent, which may now be full too, is examined
      // afresh by the next call.
      if (f.next == f.count) {
        stack_.pop_back();
        return;
      }
    }
    const uint8_t rt = in_.U8("");
    switch (static_cast<RecordType>(rt)) {
      case RecordType::BinaryLibrary: {
        const int32_t id = in_.I32("");
        in_.View("");
        if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end()) throw Refused{};
        libraries_.push_back(id);
        return;
      }
      case RecordType::MessageEnd:
        // A finished object has been popped by an earlier step, so anything still on the stack
        // here lacks members.
        if (!stack_.empty()) throw Refused{};
        ended_ = true;
        return;
      case RecordType::ObjectNull:
        OpenSlot().kind = FlatSlot::Null;
        return;
      case RecordType::ObjectNullMultiple256:
        PlaceNulls(in_.U8(""));
        return;
      case RecordType::ObjectNullMultiple:
        PlaceNulls(static_cast<size_t>(in_.Count("", 0)));
        return;
      case RecordType::MemberReference: {
        const int32_t id = in_.I32("");
        if (id <= 0) throw Refused{};
        FlatSlot& s = OpenSlot();
        s.kind = FlatSlot::Record;  // resolved at the end
        s.bits = static_cast<uint32_t>(id);
        // Kept as an index, since a pointer would dangle once later records resize the slot table.
        references_.push_back(static_cast<uint32_t>(&s - out_.slots.data()));
        return;
      }
      case RecordType::MemberPrimitiveTyped: {
        const auto p = static_cast<PrimitiveType>(in_.U8(""));
        if (!IsStorablePrimitive(p)) throw Refused{};
        ReadPrimitive(p, OpenSlot());
        return;
      }
      case RecordType::BinaryObjectString: {
        const int32_t id = in_.I32("");
        const std::string_view text = in_.View("");
        FlatRecord r;
        r.kind = FlatRecord::String;
        // The view points into the input, so its distance from the start is the offset from which
        // FlatStream::Text rebuilds it.
        r.first = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(text.data()) - out_.bytes.data());
        r.count = static_cast<uint32_t>(text.size());
        Place(Register(id, r));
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
        const int32_t id = in_.I32("");
        const int32_t len = in_.Count("", 0);
        const auto p = static_cast<PrimitiveType>(in_.U8(""));
        if (!IsStorablePrimitive(p)) throw Refused{};
        StartArray(id, {BinaryType::Primitive, p, {}}, static_cast<uint64_t>(len));
        return;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const int32_t id = in_.I32("");
        const int32_t len = in_.Count("", 0);
        const BinaryType kind = static_cast<RecordType>(rt) == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        StartArray(id, {kind, PrimitiveType::None, {}}, static_cast<uint64_t>(len));
        return;
      }
      default:
        throw Refused{};
    }
  }

  // Decimals and chars never appear in a saved game: the full reader takes them.
  void ReadPrimitive(PrimitiveType p, FlatSlot& s) {
    // FixedSize's table, here where every primitive of the stream passes.
    static constexpr uint8_t kBytes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8, 0, 0};
    // The number may come straight from the stream, so one past the table counts as size 0 and is
    // refused like the zero entries.
    const size_t i = static_cast<size_t>(p);
    const int n = i < sizeof kBytes ? kBytes[i] : 0;
    if (n == 0) throw Refused{};
    s.kind = FlatSlot::Primitive;
    s.primitive = p;
    // The unused high bytes are zero, with no sign extension: an Int32 of -1 is kept as
    // 00000000FFFFFFFF, and whoever uses it must narrow it by the primitive type.
    s.bits = in_.Bits(static_cast<size_t>(n), "");
  }

  // The kind byte has been read by the caller; this takes just the extra data that follows for
  // some kinds.
  FlatMemberType ReadTypeInfo(BinaryType kind) {
    FlatMemberType t;
    t.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = static_cast<PrimitiveType>(in_.U8(""));
        if (!IsStorablePrimitive(t.primitive)) throw Refused{};
        break;
      case BinaryType::SystemClass:
        t.className = in_.View("");
        break;
      case BinaryType::Class:
        t.className = in_.View("");
        // The id is checked and dropped, as the flat tables keep no library.
        Library(in_.I32(""));
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        throw Refused{};
    }
    return t;
  }

  // A library must be declared earlier in the stream than the class that names it.
  void Library(int32_t id) const {
    if (std::find(libraries_.begin(), libraries_.end(), id) == libraries_.end()) throw Refused{};
  }

  // Takes the layout from an earlier record or declares a new one, then opens an instance with
  // that many empty slots.
  void ReadClass(RecordType rt) {
    const int32_t id = in_.I32("");
    FlatRecord r;
    r.kind = FlatRecord::Class;
    if (rt == RecordType::ClassWithId) {
      const uint32_t layout = ids_.Find(in_.I32(""));
      // The layout flag is set just on records that declare their members, so a ClassWithId record
      // cannot serve as the model for another one.
      if (!layout || !out_.records[layout - 1].layout) throw Refused{};
      r.type = out_.records[layout - 1].type;
    } else {
      FlatClass c;
      c.name = in_.View("");
      const int32_t n = in_.Count("", 1);
      c.memberCount = static_cast<uint32_t>(n);
      c.firstName = static_cast<uint32_t>(out_.memberNames.size());
      for (int32_t i = 0; i < n; ++i) out_.memberNames.push_back(in_.View(""));
      c.typed = rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
      if (c.typed) {
        // All kind bytes stand together ahead of the extra type data. For an Int32 and a string
        // the bytes are 00 01 08: the two kinds, then the primitive type of the first. So the
        // kinds are skipped and read in place while the reader moves on through the extra data.
        in_.Need(static_cast<size_t>(n), "");
        const uint8_t* kinds = out_.bytes.data() + in_.position();
        in_.Skip(static_cast<size_t>(n), "");
        c.firstType = static_cast<uint32_t>(out_.memberTypes.size());
        for (int32_t i = 0; i < n; ++i) out_.memberTypes.push_back(ReadTypeInfo(static_cast<BinaryType>(kinds[i])));
      }
      if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithMembers) Library(in_.I32(""));
      r.layout = true;
      r.type = static_cast<uint32_t>(out_.classes.size());
      out_.classes.push_back(c);
    }
    const FlatClass& c = out_.classes[r.type];
    const uint32_t n = c.memberCount;
    Spend(n);
    r.first = static_cast<uint32_t>(out_.slots.size());
    r.count = n;
    // New slots start as null, which PlaceNulls relies on.
    out_.slots.resize(out_.slots.size() + n);
    const uint32_t index = Register(id, r);
    // Place must come before the push: it fills the slot at the top of the stack, and that has to
    // be the parent's, not one of the new object's own.
    Place(index);
    if (n > 0) stack_.push_back(Frame{index, r.first, 0, n, c.firstType, c.typed, false});
  }

  void ReadBinaryArray() {
    const int32_t id = in_.I32("");
    const uint8_t shape = in_.U8("");
    if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) throw Refused{};
    const int32_t rank = in_.Count("", 4);
    // Other ranks and bounds never appear in a saved game: the full reader takes them.
    if (rank != 1) throw Refused{};
    const auto s = static_cast<BinaryArrayType>(shape);
    if (s == BinaryArrayType::SingleOffset || s == BinaryArrayType::JaggedOffset || s == BinaryArrayType::RectangularOffset)
      throw Refused{};
    const int32_t len = in_.Count("", 0);
    // Tested before the element type is read; the charge itself is made in StartArray.
    if (static_cast<uint64_t>(len) > slotBudget_) throw Refused{};
    StartArray(id, ReadTypeInfo(static_cast<BinaryType>(in_.U8(""))), static_cast<uint64_t>(len));
  }

  // Fixed-size primitives stay in the input and get an offset, while other elements get slots and
  // a frame. Both kinds are charged to the slot budget.
  void StartArray(int32_t id, const FlatMemberType& element, uint64_t count) {
    Spend(count);
    FlatRecord r;
    r.kind = FlatRecord::Array;
    r.type = static_cast<uint32_t>(out_.elements.size());
    out_.elements.push_back(element);
    r.count = static_cast<uint32_t>(count);
    const int n = element.kind == BinaryType::Primitive ? FixedSize(element.primitive) : 0;
    if (element.kind == BinaryType::Primitive && n == 0) throw Refused{};  // decimals and chars
    if (n > 0) {
      // The whole block is checked at once: 1000 Int32 elements need 4000 bytes, and first then
      // points at the first of them.
      in_.Need(count * static_cast<size_t>(n), "");
      r.elementBytes = static_cast<uint8_t>(n);
      r.first = static_cast<uint32_t>(in_.position());
      in_.Skip(count * static_cast<size_t>(n), "");
      Place(Register(id, r));
      return;
    }
    r.first = static_cast<uint32_t>(out_.slots.size());
    out_.slots.resize(out_.slots.size() + count);
    const uint32_t index = Register(id, r);
    Place(index);
    if (count > 0) stack_.push_back(Frame{index, r.first, 0, static_cast<uint32_t>(count), 0, false, true});
  }

  // Every record with an id passes here, so this is where id 0, a repeated id and too many records
  // are refused.
  uint32_t Register(int32_t id, const FlatRecord& r) {
    if (id == 0) throw Refused{};
    if (recordsLeft_ == 0) throw Refused{};
    --recordsLeft_;
    const uint32_t index = static_cast<uint32_t>(out_.records.size());
    if (!ids_.Put(id, index)) throw Refused{};
    out_.records.push_back(r);
    return index;
  }

  // A record's value goes into the open slot, or stands at the top level.
  void Place(uint32_t record) {
    if (stack_.empty()) return;
    FlatSlot& s = OpenSlot();
    s.kind = FlatSlot::Record;
    s.record = record;
  }

  FlatSlot& OpenSlot() {
    if (stack_.empty()) throw Refused{};
    Frame& f = stack_.back();
    FlatSlot& s = Slot(f);
    // Moves on before the caller has written, so a caller must fill the slot it is given before it
    // opens another.
    ++f.next;
    return s;
  }

  void PlaceNulls(size_t n) {
    if (stack_.empty() || !stack_.back().isArray) throw Refused{};
    Frame& f = stack_.back();
    // An empty run is refused too. With 10 elements and 4 filled, a run may hold 1 to 6 nulls.
    if (n == 0 || n > f.count - f.next) throw Refused{};
    f.next += static_cast<uint32_t>(n);  // the slots already hold nulls
  }

  ByteReader in_;
  FlatStream& out_;
  IdTable ids_;
  uint64_t slotBudget_;
  uint64_t recordsLeft_;
  std::vector<Frame> stack_;
  std::vector<int32_t> libraries_;
  // Indexes of the slots that still hold an id, for Run to resolve.
  std::vector<uint32_t> references_;
  bool ended_ = false;
};

}  // namespace

// After false the tables may be partly filled, with references still unresolved, so out is
// meaningful only after true.
bool ReadFlat(std::span<const uint8_t> bytes, FlatStream& out) {
  try {
    FlatParser(bytes, out).Run();
    return true;
  } catch (const Refused&) {
  } catch (const DecodeError&) {
  } catch (const std::bad_alloc&) {
  }
  return false;
}

}  // namespace Korvel::nrbf
