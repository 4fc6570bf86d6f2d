// The stream codec on its own: .NET's own output read and written back byte
// for byte, the writer's record shapes, and every kind of damage refused with
// a reason and without a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/save/nrbf/ByteWriter.h"
#include "game/save/nrbf/NrbfReader.h"
#include "game/save/nrbf/NrbfWriter.h"
#include "tests/support/FileBytes.h"

using namespace Korvel::nrbf;

namespace {

using korvel::test::ReadFile;

// Exercises the NRBF reader and writer without the game's save classes. One sample stream from
// .NET is decoded, inspected and encoded again, while other documents are built from values or put
// together byte by byte. The hand-made streams reach cases a proper writer does not produce: false
// counts, missing ids, cuts and extreme nesting. Decode reports failure by leaving out the
// document and filling in error, so the tests check both.
std::string Shapes() { return ReadFile(std::string(KORVEL_TEST_DATA_DIR) + "/nrbf/shapes.bin"); }

// Follows references on both sides, from obj to its object and from the member to its value, so
// calls can be nested to walk a path. A missing member fails the test but still returns a null
// value, kept static so that the reference stays valid. Other results live in the document, which
// must outlive them.
const Value& Member(const Document& d, const Value& obj, const char* name) {
  const Value& o = d.Resolve(obj);
  EXPECT_EQ(o.kind(), Value::Kind::Class) << name;
  const Value* m = o.object()->Member(name);
  EXPECT_NE(m, nullptr) << name;
  static const Value kNull;
  return m ? d.Resolve(*m) : kNull;
}

const std::string kLib = "Korvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Describes a class to encode. The order of members is the order in which Obj must list its
// values. An empty lib makes it a system class, which names no library in the stream.
std::shared_ptr<ClassType> Type(std::string name, std::vector<std::pair<std::string, MemberType>> members,
                                bool isStruct = false, std::string lib = kLib) {
  auto t = std::make_shared<ClassType>();
  t->name = std::move(name);
  t->library = std::move(lib);
  t->isValueType = isStruct;
  for (auto& [n, mt] : members) {
    t->memberNames.push_back(n);
    t->memberTypes.push_back(mt);
  }
  return t;
}

// The object is held by shared pointer, so copies of the returned Value mean the same object; the
// sharing test depends on this.
Value Obj(const std::shared_ptr<ClassType>& t, std::vector<Value> members) {
  auto o = std::make_shared<ClassObject>();
  o->type = t;
  o->members = std::move(members);
  return Value::Object(o);
}

// A stream by hand: header, the given record bytes, end.
std::string Stream(const std::string& records, int32_t root = 1) {
  // The header is 17 bytes, one for the record type and four for each of the root id, header id,
  // major and minor version. The case without an end record counts on that length.
  ByteWriter w;
  w.U8(0);
  w.I32(root);
  w.I32(-1);
  w.I32(1);
  w.I32(0);
  w.bytes() += records;
  // Record type 11 ends the message; a stream without it is refused as cut short.
  w.U8(11);
  return w.bytes();
}

// A system class record with one Int32 member.
std::string IntHolder(int32_t id, int32_t value) {
  // Type 4 is a class record that carries its own layout and no library. The 0 and 8 declare the
  // member as primitive and Int32, so its value follows inline as the last four bytes.
  ByteWriter w;
  w.U8(4);
  w.I32(id);
  w.String("Holder");
  w.I32(1);
  w.String("v");
  w.U8(0);
  w.U8(8);
  w.I32(value);
  return w.bytes();
}

TEST(NrbfCodec, ReadsTheFormattersStreamAndWritesItBackByteForByte) {
  std::string bytes = Shapes();
  ASSERT_FALSE(bytes.empty());
  DecodeResult r = Decode(bytes);
  ASSERT_TRUE(r.document) << r.error;
  const Document& d = *r.document;
  // The reader must have consumed the whole sample; Encode could otherwise not be held to the full
  // input.
  EXPECT_EQ(d.bytesRead, bytes.size());
  EXPECT_EQ(d.root.object()->type->name, "Korvel.Shapes");
  EXPECT_EQ(d.root.object()->type->library, kLib);

  // Compares the full bytes, so ids, record order and the choice of null records have to match
  // .NET's as well as the values.
  EXPECT_EQ(Encode(d), bytes);

  // A few of the standard shapes, as .NET lays them out.
  const Value& grown = Member(d, d.root, "grown");
  EXPECT_EQ(Member(d, grown, "HashSize").asInt32(), 7);
  EXPECT_EQ(Member(d, grown, "Version").asInt32(), 4);
  const Value& pairs = Member(d, grown, "KeyValuePairs");
  // The array holds the four pairs in use and not the seven buckets that HashSize tells of.
  ASSERT_EQ(pairs.array()->size(), 4u);
  EXPECT_EQ(Member(d, pairs.array()->items[2], "key").asInt32(), 3);
  EXPECT_TRUE(Member(d, d.root, "absent").isNull());
  EXPECT_EQ(Member(d, d.root, "empty").object()->type->memberNames.size(), 3u);  // no pair array before the first add

  const Value& emptyA = Member(d, Member(d, d.root, "emptyA"), "_items");
  const Value& emptyB = Member(d, Member(d, d.root, "emptyB"), "_items");
  // Compares addresses: the reader has to keep one array for both lists, not two equal ones.
  EXPECT_EQ(emptyA.array(), emptyB.array()) << "empty lists of one type share their item array";

  const Value& large = Member(d, d.root, "large");
  // A BigInteger too large for an Int32 keeps its sign here and its size in _bits as 32-bit words.
  // A small one such as 5 sits in _sign itself and leaves _bits null.
  EXPECT_EQ(Member(d, large, "_sign").asInt32(), -1);
  EXPECT_EQ(Member(d, large, "_bits").array()->primitives.size(), 4u);
  EXPECT_EQ(Member(d, Member(d, d.root, "small"), "_sign").asInt32(), 5);
  EXPECT_TRUE(Member(d, Member(d, d.root, "small"), "_bits").isNull());

  uint64_t local = Member(d, d.root, "local").bits();
  // A date is saved as 64 bits, the kind in the top two and the ticks in the lower 62, so the two
  // are taken apart before comparing.
  EXPECT_EQ(local >> 62, 2u);  // kind bits: local
  EXPECT_EQ(local & ((1ull << 62) - 1), 638397614450000000ull);
  EXPECT_EQ(Member(d, d.root, "utc").bits() >> 62, 1u);
  EXPECT_EQ(Member(d, Member(d, d.root, "kind"), "value__").asInt32(), 1);
  EXPECT_EQ(Member(d, d.root, "text").text(), "h\u00e9llo \u91d1\u5e01");
  // Equal text would not be enough: both members must refer to the one string record.
  EXPECT_EQ(Member(d, d.root, "shared").identity(), Member(d, d.root, "text").identity());
  EXPECT_EQ(Member(d, d.root, "f").asSingle(), 1.5f);
  EXPECT_EQ(Member(d, d.root, "d").asDouble(), -2.25);
  EXPECT_EQ(Member(d, d.root, "l").asInt64(), -3);
}

TEST(NrbfCodec, WritesStructsNestedSharedObjectsOnceAndFoldsNullRuns) {
  auto leaf = Type("Korvel.Leaf", {{"n", MemberType::Primitive(PrimitiveType::Int32)}});
  auto pt = Type("Pt", {{"x", MemberType::Primitive(PrimitiveType::Int32)}}, true, "");
  auto root = Type("Korvel.Root", {{"a", MemberType::Class("Korvel.Leaf", kLib)},
                                    {"b", MemberType::Class("Korvel.Leaf", kLib)},
                                    {"p", MemberType::SystemClass("Pt")},
                                    {"q", MemberType::SystemClass("Pt")},
                                    {"s", MemberType::String()},
                                    {"arr", MemberType::Class("Korvel.Leaf[]", kLib)}});
  // Placed in the root twice; the writer has to emit the object once and refer to it the second
  // time.
  Value shared = Obj(leaf, {Value::Int32(9)});
  // Default values are null, so the array opens with 300 of them. With what follows, the leaves
  // land at 300 and 303 and the last null at 304, 305 elements in all.
  std::vector<Value> items(300);
  items.push_back(Obj(leaf, {Value::Int32(1)}));
  items.push_back(Value::Null());
  items.push_back(Value::Null());
  items.push_back(Obj(leaf, {Value::Int32(2)}));
  items.push_back(Value::Null());
  Value r = Obj(root, {shared, shared, Obj(pt, {Value::Int32(3)}), Obj(pt, {Value::Int32(4)}), Value::Str("s"),
                       Value::Array(MakeArray(MemberType::Class("Korvel.Leaf", kLib), items))});
  std::string bytes = Encode(r);

  DecodeResult back = Decode(bytes);
  ASSERT_TRUE(back.document) << back.error;
  const Document& d = *back.document;
  // The same object address shows that the shared leaf did not come back as two copies.
  EXPECT_EQ(Member(d, d.root, "a").object(), Member(d, d.root, "b").object());
  EXPECT_EQ(Member(d, Member(d, d.root, "q"), "x").asInt32(), 4);
  const auto& arr = *Member(d, d.root, "arr").array();
  ASSERT_EQ(arr.size(), 305u);
  EXPECT_EQ(Member(d, arr.items[303], "n").asInt32(), 2);
  EXPECT_TRUE(arr.items[304].isNull());
  EXPECT_EQ(Encode(d), bytes);

  // Null runs: 300 (long form), 2 (short form), 1 (single null).
  EXPECT_NE(bytes.find(std::string("\x0e\x2c\x01\x00\x00", 5)), std::string::npos);
  // The short form has a one-byte count and so reaches 255; the run of 300 needs the four-byte
  // form, where 2c 01 00 00 is 300 with the low byte first. The strings give their length because
  // a zero byte would end them early.
  EXPECT_NE(bytes.find(std::string("\x0d\x02", 2)), std::string::npos);
  // The struct's layout is written once; the second instance refers to it by a negative id.
  size_t names = 0;
  for (size_t at = bytes.find("Pt"); at != std::string::npos; at = bytes.find("Pt", at + 1)) ++names;
  // Members p and q each name their type, and the class record names it once more. A layout
  // repeated for the second struct would make four.
  EXPECT_EQ(names, 3u) << "two member types and one class record";
}

// One broken stream; reason is a piece of the error text that must appear, so a stream refused for
// some other cause fails the test.
struct Damage {
  const char* what;
  std::string bytes;
  const char* reason;
};

TEST(NrbfCodec, RefusesDamagedStreamsWithAReason) {
  ByteWriter bigArray;
  bigArray.U8(15);
  bigArray.I32(1);
  bigArray.I32(0x7FFFFFFF);
  bigArray.U8(8);
  ByteWriter objArray;
  // A single null record claims to fill a hundred million elements, so a few bytes ask for a huge
  // array. The reader has to weigh the count against the stream.
  objArray.U8(16);
  objArray.I32(1);
  objArray.I32(100000000);
  objArray.U8(14);
  objArray.I32(100000000);
  // An array of one element that refers to object 77, which no record defines.
  ByteWriter refMissing;
  refMissing.U8(16);
  refMissing.I32(1);
  refMissing.I32(1);
  refMissing.U8(9);
  refMissing.I32(77);
  // Three nulls are offered to an array of two.
  ByteWriter nullRun;
  nullRun.U8(16);
  nullRun.I32(1);
  nullRun.I32(2);
  nullRun.U8(13);
  nullRun.U8(3);
  // A class record that names library 42 without any library record having introduced it.
  ByteWriter badLib;
  badLib.U8(5);
  badLib.I32(1);
  badLib.String("C");
  badLib.I32(0);
  badLib.I32(42);
  // Type 1 reuses the layout of an earlier object, here object 5, which does not exist.
  ByteWriter badMeta;
  badMeta.U8(1);
  badMeta.I32(1);
  badMeta.I32(5);
  // String lengths are written seven bits to a byte, with the top bit meaning that more follow.
  // These five bytes give 35 set bits, more than an Int32 holds.
  ByteWriter badLen;
  badLen.U8(6);
  badLen.I32(1);
  badLen.bytes() += std::string("\xff\xff\xff\xff\x7f", 5);
  // Announces a million members and then ends, with not even their names following.
  ByteWriter manyMembers;
  manyMembers.U8(4);
  manyMembers.I32(1);
  manyMembers.String("C");
  manyMembers.I32(1000000);
  std::string endInside = IntHolder(1, 5);
  endInside.resize(endInside.size() - 4);
  endInside += std::string("\x0b", 1);  // the end record where the member's value should be... read as part of it
  // Literals with zero bytes state their length, or they would stop at the first one. The last
  // case keeps the 17 header bytes and one whole object, so the missing end record is its only
  // damage.
  std::vector<Damage> cases = {
      {"empty input", "", "ends inside"},
      {"no header", std::string("\x05\x00", 2), "no header"},
      {"wrong version", std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x02\x00\x00\x00\x00\x00\x00\x00", 17), "version"},
      {"unknown record", Stream(std::string("\x63", 1)), "unknown record type 99"},
      {"huge primitive array", Stream(bigArray.bytes()), "can hold"},
      {"huge null-filled array", Stream(objArray.bytes()), "can hold"},
      {"reference to nothing", Stream(refMissing.bytes()), "does not hold"},
      {"null run past the array", Stream(nullRun.bytes()), "longer than the array"},
      {"unknown library", Stream(badLib.bytes()), "unknown library id 42"},
      {"unknown metadata", Stream(badMeta.bytes()), "unknown metadata 5"},
      {"bad string length", Stream(badLen.bytes()), "bad length"},
      {"member count past the end", Stream(manyMembers.bytes()), "more than the stream holds"},
      {"duplicate id", Stream(IntHolder(1, 1) + IntHolder(1, 2)), "appears twice"},
      {"missing root", Stream(IntHolder(2, 1)), "root object 1 is missing"},
      {"end inside an object", Stream(std::string("\x10\x01\x00\x00\x00\x01\x00\x00\x00", 9)), "inside an object"},
      {"no end record", Stream(IntHolder(1, 1)).substr(0, 17 + IntHolder(1, 1).size()), "ends inside"},
  };
  for (const auto& c : cases) {
    DecodeResult r = Decode(c.bytes);
    EXPECT_FALSE(r.document) << c.what;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(NrbfCodec, EveryCutOfAStreamIsRefusedAndTrailingBytesAreIgnored) {
  std::string bytes = Shapes();
  // Every cut in the first records, then a spread over the rest.
  for (size_t n = 0; n < bytes.size(); n += n < 600 ? 1 : 13) {
    DecodeResult r = Decode(std::string_view(bytes).substr(0, n));
    // ASSERT stops at the first cut that is wrongly accepted instead of repeating the failure for
    // the rest.
    ASSERT_FALSE(r.document) << "cut at " << n;
    ASSERT_FALSE(r.error.empty());
  }
  DecodeResult r = Decode(bytes + "trailing garbage \x05\x06");
  ASSERT_TRUE(r.document) << r.error;
  // The reader stops at the end record, so bytesRead must not count what was appended.
  EXPECT_EQ(r.document->bytesRead, bytes.size());
}

// An array of n one-letter strings, each a record of its own.
std::string StringArray(int32_t n) {
  ByteWriter w;
  w.U8(17);  // ArraySingleString
  w.I32(1);
  w.I32(n);
  for (int32_t i = 0; i < n; ++i) {
    w.U8(6);
    // Id 1 belongs to the array, so the strings start at 2. The stream holds n + 1 records.
    w.I32(i + 2);
    w.String("s");
  }
  return Stream(w.bytes());
}

TEST(NrbfCodec, AStreamHoldsNoMoreRecordsOrSlotsThanTheLimitsWhateverItsSize) {
  const Limits limits = DecodeLimits();
  // The array is a record too: the limit exactly is read, one more is refused.
  EXPECT_TRUE(Decode(StringArray(static_cast<int32_t>(limits.records) - 1)).document);
  // At the limit of 100000 this makes 100000 strings and the array, one record too many; the call
  // above stayed one string lower.
  DecodeResult many = Decode(StringArray(static_cast<int32_t>(limits.records)));
  EXPECT_FALSE(many.document);
  EXPECT_NE(many.error.find("more than 100000 objects"), std::string::npos) << many.error;

  // A null-filled array padded behind its end: the padding once bought slots.
  ByteWriter nulls;
  nulls.U8(16);
  nulls.I32(1);
  nulls.I32(5'000'000);
  nulls.U8(14);
  nulls.I32(5'000'000);
  // The padding of 12 MiB is larger than the five million elements claimed, so a check against the
  // stream's size alone would let them through. The refusal has to come from the fixed limit on
  // slots.
  DecodeResult padded = Decode(Stream(nulls.bytes()) + std::string(12u << 20, '\0'));
  EXPECT_FALSE(padded.document);
  EXPECT_NE(padded.error.find("more than 1000000 members and elements"), std::string::npos) << padded.error;
}

TEST(NrbfCodec, DeepNestingDoesNotDeepenTheReader) {
  // 200000 structs, each the only member of the one before.
  ByteWriter w;
  // Declares class N with one member n whose type is N itself, so one layout serves for every
  // level.
  w.U8(4);
  w.I32(1);
  w.String("N");
  w.I32(1);
  w.String("n");
  w.U8(3);
  w.String("N");
  const int depth = 200000;
  for (int i = 2; i <= depth; ++i) {
    // Each record borrows the layout of object 1 and stands inline where the member of the record
    // before is expected. That nests the structs instead of linking them by reference.
    w.U8(1);
    w.I32(-i);
    w.I32(1);
  }
  // A null for the innermost member closes the chain; without it the last struct would lack its
  // value.
  w.U8(10);
  // Deeper than a save may hold records: the nesting, not the count, is tried here.
  const Limits was = DecodeLimits();
  // DecodeLimits returns the shared limits themselves, so this change would hold for later decodes
  // too.
  DecodeLimits().records = depth;
  DecodeResult r = Decode(Stream(w.bytes()));
  // Restored before the ASSERT, which leaves the function on failure and would otherwise carry the
  // raised limit into other tests.
  DecodeLimits() = was;
  ASSERT_TRUE(r.document) << r.error;
}

}  // namespace
