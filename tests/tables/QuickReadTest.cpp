// The quick sheet read (simdjson) against the careful one (nlohmann), on the
// texts where the two parsers differ: the rows and every log line must be
// what the careful reader alone gives, which is what the game always read.
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "engine/util/Files.h"
#include "game/tables/AllSheets.h"
#include "game/tables/family/DeclareSheet.h"
#include "game/tables/json/SheetParser.h"
#include "tests/support/EngineTest.h"

// One column for each kind of cell the cases below exercise, so a single small record can stand in
// for the real sheets.
#define KORVEL_COLUMNS_QuickReadProbe(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                                 \
  COL(float, f)                                                \
  COL(std::string, s)                                          \
  COL(IntArray, ia)                                            \
  COL(FloatArray, fa)                                          \
  COL(LongArray, la)                                           \
  COL(BigInt, b)                                               \
  COL(BigIntArray, ba)

namespace Korvel {
KORVEL_SHEET_RECORD(QuickReadProbe, KORVEL_COLUMNS_QuickReadProbe)
}  // namespace Korvel

using namespace Korvel;

namespace {

using Rows = std::vector<QuickReadProbe>;

// Floats compare by their bits: -0 and 0 are different readings.
template <class T>
bool Same(const T& a, const T& b) {
  // Serves the columns that are neither float nor FloatArray; for those two the plain overloads
  // below are preferred over the template.
  return a == b;
}
// With == a reader that lost the sign of -0.0 would go unnoticed, and a NaN would differ from
// itself.
bool Same(const float& a, const float& b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(const FloatArray& a, const FloatArray& b) {
  // Sizes are compared first so that memcmp stays inside both arrays. Empty arrays skip it because
  // data() may then be null, which memcmp does not accept even for a length of 0.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

bool SameRow(const QuickReadProbe& a, const QuickReadProbe& b) {
  // kMembers is a tuple of member pointers, and the fold compares the two rows column by column,
  // stopping at the first difference. The Same overloads must stand above this lambda: for a plain
  // float, argument-dependent lookup would not find a later one.
  return std::apply([&](auto... m) { return (Same(a.*m, b.*m) && ...); },
                    tables::RecordColumns<QuickReadProbe>::kMembers);
}

class QuickReadTest : public korvel::test::EngineTest {
 protected:
  // The log lines since the last call.
  std::vector<std::string> TakeLog() {
    // Only the messages are kept, in order. Clearing the log makes the next call start from
    // nothing, which is how ReadBoth tells the lines of one parse from those of the next.
    std::vector<std::string> out;
    for (const auto& e : log_.entries()) out.push_back(e.message);
    log_.Clear();
    return out;
  }

  // Reads text as T through the game's parse and through the careful reader
  // alone; both must log the same lines. quick: whether the quick read takes it.
  template <class T>
  std::pair<std::shared_ptr<T>, std::shared_ptr<T>> ReadBoth(const std::string& text, bool quick, int logs) {
    // The quick read is first tried alone, into a value that is thrown away, because the result of
    // Parse does not show which reader produced it.
    T quickly{};
    EXPECT_EQ(tables::SheetParse<T>::ParseQuickly(text, quickly), quick);
    // Drops whatever the trial above logged, so that readLog holds the lines of Parse alone.
    TakeLog();
    auto read = tables::SheetParse<T>::Parse(text, "Probe");
    const auto readLog = TakeLog();
    auto careful = tables::SheetParse<T>::ParseCarefully(text, "Probe");
    // TakeLog here returns just the careful reader's lines, since the call before it emptied the
    // log.
    EXPECT_EQ(readLog, TakeLog());
    EXPECT_EQ(static_cast<int>(readLog.size()), logs);
    // Either both readers give a result or neither does. The check does not stop the test, so
    // callers still test both pointers before comparing.
    EXPECT_EQ(read != nullptr, careful != nullptr);
    return {read, careful};
  }
};

// quick tells which reader handles the text, not whether the text is good: a byte-order mark is
// left to the careful reader and still loads without an error. In the cases below, a text the
// quick read takes logs nothing, and any text that logs is one it refuses.
struct Case {
  const char* what;
  std::string text;
  bool quick;  // the quick read takes it, else it is left to the careful reader
  int rows;  // rows given, -1 for no table
  int logs;  // error lines
  std::function<void(const QuickReadProbe&)> check = nullptr;  // on row 0
};

TEST_F(QuickReadTest, ReadsAsTheCarefulReaderDid) {
  using namespace std::string_literals;
  // Broken JSON costs the whole table: rows is -1 with one error line. A wrong cell costs only
  // itself: the row stays and each such cell logs one line, so the six wrong cells near the end
  // give 1 row and 6 lines. A null cell is silent, but a null inside an array makes that array
  // wrong, hence 1 line for the last case.
  const Case cases[] = {
      // Numbers: a fraction or exponent makes a float, which an int column refuses.
      {"1e3 into an int", R"([{"id":1e3}])", false, 1, 1},
      {"1.0 into an int", R"([{"id":1.0}])", false, 1, 1},
      {"1E+2 into a float", R"([{"f":1E+2}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.f, 100.0f); }},
      {"0.1e1 into a float", R"([{"f":0.1e1}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.f, 1.0f); }},
      {"an underflow is zero", R"([{"f":1e-400}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.f, 0.0f); }},
      {"an int rounds into a float", R"([{"f":16777217,"fa":[16777217,-3,0.5]}])", true, 1, 0,
       [](auto& r) {
         // A float has 24 bits of precision, so 16777217, which is 2^24 + 1, lies between two
         // floats and rounds to 16777216.
         EXPECT_EQ(r.f, 16777216.0f);
         EXPECT_EQ(r.fa, (FloatArray{16777216.0f, -3.0f, 0.5f}));
       }},
      {"-0 is the integer 0", R"([{"id":-0,"f":-0}])", true, 1, 0,
       [](auto& r) {
         EXPECT_EQ(r.id, 0);
         // Without a fraction the cell is read as an integer, which has no negative zero, so the
         // sign is gone before the value becomes a float. The next case, -0.0, keeps it.
         EXPECT_FALSE(std::signbit(r.f));
       }},
      {"-0.0 is a negative zero", R"([{"f":-0.0}])", true, 1, 0, [](auto& r) { EXPECT_TRUE(std::signbit(r.f)); }},
      {"int limits", R"([{"id":-2147483648,"ia":[2147483647]}])", true, 1, 0,
       [](auto& r) {
         EXPECT_EQ(r.id, INT32_MIN);
         EXPECT_EQ(r.ia, (IntArray{INT32_MAX}));
       }},
      {"past 32 bits", R"([{"id":-2147483649}])", false, 1, 1},
      {"long limits", R"([{"la":[9223372036854775807,-9223372036854775808]}])", true, 1, 0,
       [](auto& r) { EXPECT_EQ(r.la, (LongArray{INT64_MAX, INT64_MIN})); }},
      {"unsigned 64 bits into a long", R"([{"la":[9223372036854775808]}])", false, 1, 1},
      {"past 64 bits into a long", R"([{"la":[18446744073709551616]}])", false, 1, 1},
      {"past 64 bits into an int", R"([{"id":-9223372036854775809}])", false, 1, 1},
      // nlohmann reads an integer past 64 bits as a float; simdjson refuses it.
      {"past 64 bits into a float", R"([{"f":123456789012345678901234567890}])", false, 1, 0,
       [](auto& r) { EXPECT_EQ(r.f, 1.2345679e29f); }},
      {"unsigned 64 bits into a float", R"([{"f":18446744073709551615}])", true, 1, 0,
       [](auto& r) { EXPECT_EQ(r.f, 18446744073709551616.0f); }},
      {"a float out of range", R"([{"f":1e400}])", false, -1, 1},
      {"a big integer past 64 bits", R"([{"b":"-123456789012345678901234567890","ba":["007","-0"]}])", true, 1, 0,
       [](auto& r) {
         EXPECT_EQ(r.b, BigInt("-123456789012345678901234567890"));
         // Leading zeros and a signed zero are accepted in decimal text: "007" gives 7 and "-0"
         // gives 0.
         EXPECT_EQ(r.ba, (BigIntArray{7, 0}));
       }},
      {"a big integer in exponent form", R"([{"b":"1e3"}])", false, 1, 1},
      // Texts.
      {"unicode escapes", R"([{"s":"\u00e9\ud83d\ude00\/\u0041"}])", true, 1, 0,
       [](auto& r) { EXPECT_EQ(r.s, "\u00e9\U0001F600/A"); }},
      {"an escaped NUL", R"([{"s":"a\u0000b"}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.s, "a\0b"s); }},
      {"a key with escapes", R"([{"\u0069d":4}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 4); }},
      {"a lone high surrogate", R"([{"s":"\ud800"}])", false, -1, 1},
      {"a lone low surrogate", R"([{"s":"\udc00"}])", false, -1, 1},
      {"a raw tab in a text", "[{\"s\":\"a\tb\"}]", false, -1, 1},
      {"bad UTF-8", "[{\"s\":\"\xff\"}]", false, -1, 1},
      // Whole texts.
      {"empty", "", false, -1, 1},
      {"blank", " \n", false, -1, 1},
      {"a byte-order mark", "\xEF\xBB\xBF[{\"id\":2}]", false, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 2); }},
      {"a NUL after the array", "[{\"id\":3}]\0"s, false, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 3); }},
      {"text after the array", R"([{"id":1}] x)", false, -1, 1},
      {"a trailing comma", R"([{"id":1},])", false, -1, 1},
      {"NaN", R"([{"f":NaN}])", false, -1, 1},
      {"a leading zero", R"([{"id":01}])", false, -1, 1},
      {"an object, not rows", R"({"id":1})", false, -1, 1},
      {"a row that is no object", R"([{"id":1},[2]])", false, 2, 1},
      {"no rows", "[]", true, 0, 0},
      {"deep nesting in a skipped key", "[{\"id\":5,\"x\":" + std::string(2000, '[') + std::string(2000, ']') + "}]", false, 1, 0,
       [](auto& r) { EXPECT_EQ(r.id, 5); }},
      // nlohmann keeps the last of two equal keys.
      {"a key twice", R"([{"id":1,"s":"a","id":2}])", false, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 2); }},
      {"a key twice, the last null", R"([{"id":1,"id":null}])", false, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 0); }},
      {"a key twice, the first wrong", R"([{"id":"x","id":3}])", false, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 3); }},
      {"a key twice, the last wrong", R"([{"id":3,"id":"x"}])", false, 1, 1, [](auto& r) { EXPECT_EQ(r.id, 0); }},
      {"an unknown key twice", R"([{"q":1,"id":6,"q":"x"}])", true, 1, 0, [](auto& r) { EXPECT_EQ(r.id, 6); }},
      // Wrong cells, several in one row: logged in the careful reader's order.
      {"wrong cells", R"([{"s":5,"id":"1","ba":["1",2],"f":true,"la":[1.5],"fa":{"a":1,"a":2}}])", false, 1, 6},
      {"null cells and items", R"([{"id":null,"s":null,"ia":[1,null]}])", false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // quick here is what the game's own parse returned, whichever reader did the work; c.quick is
    // the flag saying which one should have.
    const auto [quick, careful] = ReadBoth<Rows>(c.text, c.quick, c.logs);
    // A null result counts as -1, which keeps "no table" apart from a table with 0 rows.
    ASSERT_EQ(quick ? static_cast<int>(quick->size()) : -1, c.rows);
    // A text that gives no table has nothing left to compare.
    if (!quick || !careful) continue;
    ASSERT_EQ(quick->size(), careful->size());
    for (size_t i = 0; i < quick->size(); ++i) EXPECT_TRUE(SameRow((*quick)[i], (*careful)[i])) << i;
    // The "no rows" case gives a table without a row 0, so emptiness is tested before the check
    // runs.
    if (c.check && !quick->empty()) c.check((*quick)[0]);
  }
}

// A single-record sheet goes the same way.
TEST_F(QuickReadTest, ReadsARecordAsTheCarefulReaderDid) {
  struct RecordCase {
    const char* what;
    std::string text;
    bool quick;
    // Whether a record comes back at all. A wrong cell still gives one, with that field at zero;
    // rows in place of an object, or broken JSON, give null.
    bool record;
    int logs;
  };
  const RecordCase cases[] = {
      {"an object", R"({"id":1,"f":2.5,"s":"x","la":[3],"ba":["4"]})", true, true, 0},
      {"a key twice", R"({"id":1,"id":2})", false, true, 0},
      {"a wrong cell", R"({"id":"1","f":2})", false, true, 1},
      {"a byte-order mark", "\xEF\xBB\xBF{\"id\":2}", false, true, 0},
      {"rows, not an object", R"([{"id":1}])", false, false, 1},
      {"not JSON", R"({"id":})", false, false, 1},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    // T is the record itself here, not a vector of rows, so the text must be one JSON object.
    const auto [quick, careful] = ReadBoth<QuickReadProbe>(c.text, c.quick, c.logs);
    ASSERT_EQ(quick != nullptr, c.record);
    if (quick && careful) {
      EXPECT_TRUE(SameRow(*quick, *careful));
    }
  }
}

// The shipped sheets are all read quickly: one left to the careful reader
// would still load, but at the careful reader's speed.
TEST_F(QuickReadTest, TakesEveryShippedSheet) {
  const std::filesystem::path dir = std::filesystem::path(KORVEL_SOURCE_DIR) / "content" / "sheets";
  int sheets = 0;
  // No argument carries T, so it cannot be deduced and the calls below have to spell out
  // operator() with the type.
  auto takes = [&]<class T>(std::string_view name) {
    ++sheets;
    const auto text = engine::Files::Read(dir / (std::string(name) + ".json"));
    // The assertion returns from the lambda only, so one unreadable sheet does not keep the others
    // from being tried. It has already been counted by then.
    ASSERT_TRUE(text) << name;
    T into{};
    EXPECT_TRUE(tables::SheetParse<T>::ParseQuickly(*text, into)) << name;
  };
// The file is found by kSheetName rather than by the family's name, because the two can differ:
// some sheet names end in U+200C.
#define KORVEL_TAKES(X) takes.template operator()<std::vector<X##_PropertyBase>>(X##_Data::kSheetName);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_TAKES)
#undef KORVEL_TAKES
  takes.template operator()<std::vector<Map_PropertyBase>>("Map_1");
  takes.template operator()<std::vector<Map_PropertyBase>>("Map_2");
  takes.template operator()<AppConst_Property>("AppConst");
  // 76 listed families, two Map sheets and AppConst make 79, so a family added to the list changes
  // this number too.
  EXPECT_EQ(sheets, 79);
}

}  // namespace
