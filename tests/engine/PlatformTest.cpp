#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/ui/Utf8.h"
#include "engine/util/Notice.h"
#include "engine/util/Printable.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PlatformTest : public korvel::test::EngineTest {};

TEST_F(PlatformTest, StoredSettingsSurviveAFreshWorld) {
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::SetFloat("volume", 0.6f);
  PlayerPrefs::SetString("name", "\xe5\x90\x8d");
  Frames(1);  // flushed at the frame's end
  Runtime::Reset();
  Paths::SetPersistentDataPath(dataDir_.path());
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.6f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "\xe5\x90\x8d");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 5), 5);  // wrong type reads the fallback
}

// Text that is not JSON, a FIFO (whose read would block), a link to a
// device (whose read would never end): the settings start empty, the file is
// moved aside as it was before the first write, and the new file is regular.
TEST_F(PlatformTest, DamagedSettingsFileStartsEmptyWithALog) {
  const auto file = dataDir_ / "settings.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* said;
  };
  const Case cases[] = {
      {"not JSON", [&] { std::ofstream(file) << "{not json"; }, "Stored settings unreadable, starting empty"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "Stored settings unreadable (not a regular file (a FIFO))"},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); },
       "Stored settings unreadable (not a regular file (a device))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::Reset();
    Paths::SetPersistentDataPath(dataDir_.path());
    for (auto& e : std::filesystem::directory_iterator(dataDir_.path())) std::filesystem::remove(e.path());
    c.make();
    log_.Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(log_.Contains(c.said));
    PlayerPrefs::SetInt("x", 1);
    Frames(1);
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
      kept += e.path().filename().string().rfind("settings.json.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
  }
}

// One bad entry is dropped alone, named by its key and never by its value; the
// damaged file is kept once, beside the settings, before the first rewrite.
TEST_F(PlatformTest, ABadSettingIsDroppedAloneAndTheDamagedFileKeptOnce) {
  const std::string damaged =
      R"({"accountId": {"t": "s", "v": "dev-42"}, "volume": {"t": "f", "v": 0.5},)"
      R"( "level": {"t": "i", "v": "secret-7"}, "big": {"t": "i", "v": 99999999999},)"
      R"( "odd": {"t": "q", "v": 1}, "bare": 3, "music": {"t": "i", "v": 1}})";
  std::ofstream(dataDir_ / "settings.json") << damaged;
  EXPECT_EQ(PlayerPrefs::GetString("accountId"), "dev-42");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
  for (const char* bad : {"level", "big", "odd", "bare"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(bad)) << bad;
    EXPECT_TRUE(log_.Contains(std::string("Stored setting dropped, its entry is damaged: ") + bad)) << bad;
  }
  EXPECT_FALSE(log_.Contains("secret-7"));

  auto asides = [&] {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
      if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) names.push_back(e.path().string());
    return names;
  };
  EXPECT_TRUE(asides().empty()) << "nothing is copied before the file is rewritten";
  PlayerPrefs::SetInt("level", 4);
  Frames(1);
  PlayerPrefs::SetInt("level", 5);
  Frames(1);
  auto kept = asides();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Files::Read(kept[0]).value_or(""), damaged);

  Runtime::Reset();
  Paths::SetPersistentDataPath(dataDir_.path());
  EXPECT_EQ(PlayerPrefs::GetString("accountId"), "dev-42");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
}

// Numbers are read as the JSON holds them: an unsigned past int, a float
// that is infinite once a float, are damaged entries, not -1 and infinity.
TEST_F(PlatformTest, ASettingsNumberItsTypeCannotHoldIsADamagedEntry) {
  struct Case {
    const char* entry;
    bool kept;
  };
  const Case cases[] = {
      {R"({"t": "i", "v": 18446744073709551615})", false}, {R"({"t": "i", "v": 2147483648})", false},
      {R"({"t": "i", "v": -2147483649})", false},          {R"({"t": "f", "v": 1e308})", false},
      {R"({"t": "f", "v": -1e39})", false},                {R"({"t": "i", "v": 2147483647})", true},
      {R"({"t": "i", "v": -2147483648})", true},           {R"({"t": "f", "v": 3.4e38})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Runtime::Reset();
    Paths::SetPersistentDataPath(dataDir_.path());
    std::ofstream(dataDir_ / "settings.json") << std::string(R"({"n": )") + c.entry + "}";
    log_.Clear();
    EXPECT_EQ(PlayerPrefs::HasKey("n"), c.kept);
    EXPECT_EQ(log_.Contains("Stored setting dropped, its entry is damaged: n"), !c.kept);
  }
}

// A save or settings path that is no regular file is never read (a FIFO
// would block, /dev/zero never end); any read stops at its limit as it reads.
TEST_F(PlatformTest, OnlyRegularFilesAreReadAndNoReadPassesItsLimit) {
  const auto fifo = dataDir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto zero = dataDir_ / "zero";
  std::filesystem::create_symlink("/dev/zero", zero);
  struct Case {
    std::filesystem::path path;
    Files::ReadError::Kind kind;
    const char* why;
  };
  for (const Case& c : {Case{fifo, Files::ReadError::Kind::NotRegular, "not a regular file (a FIFO)"},
                        Case{zero, Files::ReadError::Kind::NotRegular, "not a regular file (a device)"},
                        Case{dataDir_.path(), Files::ReadError::Kind::NotRegular, "not a regular file (a folder)"},
                        Case{dataDir_ / "missing", Files::ReadError::Kind::Missing, ""}}) {
    SCOPED_TRACE(c.path.string());
    Files::ReadError error;
    EXPECT_FALSE(Files::Read(c.path, &error));
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_NE(error.why.find(c.why), std::string::npos) << error.why;
    Files::ReadBuffer buffer(8);
    EXPECT_FALSE(Files::ReadInto(c.path.c_str(), buffer));
  }
  ASSERT_TRUE(Files::WriteAtomic(dataDir_ / "big", std::string(5000, 'b')));
  Files::ReadError error;
  EXPECT_FALSE(Files::Read(dataDir_ / "big", &error, 4999));
  EXPECT_EQ(error.kind, Files::ReadError::Kind::TooLarge);
  EXPECT_EQ(error.size, 5000u);
  EXPECT_EQ(Files::Read(dataDir_ / "big", nullptr, 5000).value_or("").size(), 5000u);
  // A file that gives no size is read as it reads, to its end or its limit.
  EXPECT_FALSE(Files::Read("/proc/self/maps", &error, 16));
  EXPECT_EQ(error.kind, Files::ReadError::Kind::TooLarge);
}

// The names of an earlier build's temporaries could be guessed (the pid and
// a counter from 0): links planted at them are never written through, and
// every temporary left by a write that did not end is cleared at start.
TEST_F(PlatformTest, AtomicWritesNeverFollowAPlantedLinkAndLeftTemporariesGo) {
  const auto victim = dataDir_ / "victim";
  std::ofstream(victim) << "untouched";
  const auto save = dataDir_ / "PlayerData.data";
  for (int n = 0; n < 4; ++n)
    std::filesystem::create_symlink(victim, save.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(n));
  ASSERT_TRUE(Files::WriteAtomic(save, "the save"));
  EXPECT_EQ(Files::Read(victim).value_or(""), "untouched");
  EXPECT_EQ(Files::Read(save).value_or(""), "the save");
  EXPECT_FALSE(std::filesystem::is_symlink(save));

  std::ofstream(save.string() + ".tmp-0123456789abcdef") << "cut short";
  std::filesystem::create_directory(dataDir_ / "kept.tmp-0123456789abcdef");
  for (const char* name : {"PlayerData.data.tmp-0123456789abcdef", "settings.json.tmp12_0", "a.tmp-FFFFFFFFFFFFFFFF"})
    EXPECT_TRUE(Files::IsTemporaryName(name)) << name;
  for (const char* name : {"PlayerData.data", "notes.tmp", "x.tmp-123", ".tmp1_2", "a.tmp1_", "a.tmp-0123456789abcdeg"})
    EXPECT_FALSE(Files::IsTemporaryName(name)) << name;
  EXPECT_EQ(Files::RemoveTemporaries(dataDir_.path()), 5);
  EXPECT_EQ(Files::Read(victim).value_or(""), "untouched") << "a link goes, never what it points at";
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"PlayerData.data", "kept.tmp-0123456789abcdef", "victim"}));
}

// The probe of a folder writes as much as it is told to and syncs it: a
// limit on file sizes (as a full disk) fails it, with the reason.
TEST_F(PlatformTest, TheWritableCheckWritesAProbeOfTheSizeAsked) {
  std::string why;
  EXPECT_TRUE(Files::CheckWritableFolder(dataDir_ / "new", 1 << 20, &why)) << why;
  EXPECT_TRUE(std::filesystem::is_empty(dataDir_ / "new"));
  std::ofstream(dataDir_ / "file") << "x";
  EXPECT_FALSE(Files::CheckWritableFolder(dataDir_ / "file", 10, &why));
  EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
}

// Names from files and scripts print on one line: control characters and
// bytes that are not UTF-8 escaped, a long name cut with its length.
TEST_F(PlatformTest, PrintedNamesAreEscapedAndCut) {
  EXPECT_EQ(Utf8::Escaped(std::string("a\x1b[31mred\0b\n\x7f\xff\xe5\x90\x8d", 17)), "a\\x1B[31mred\\0b\\x0A\\x7F\\xFF\xe5\x90\x8d");
  EXPECT_EQ(Printable::Name("Bg_btn"), "Bg_btn");
  const std::string longName(10 << 20, 'n');
  EXPECT_EQ(Printable::Name(longName), std::string(200, 'n') + "... (10485760 bytes in all)");
  EXPECT_EQ(Printable::Name(std::string(200, 'n')), std::string(200, 'n'));
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "\xe5\x90\x8d";
  EXPECT_EQ(Printable::Name(wide).substr(0, 600), wide.substr(0, 600)) << "cut at characters, not bytes";
}

// A notice that comes every frame is said once, and its count when it changes.
TEST_F(PlatformTest, ARepeatedNoticeIsSaidOnceWithItsCount) {
  Log::RepeatedNotice notices;
  for (int i = 0; i < 500; ++i) notices.Say("nothing to tap named Bg_btn");
  notices.Say("nothing to tap named Hand_btn");
  notices.Settle();
  notices.Say("nothing to tap named Hand_btn");
  notices.Settle();
  std::vector<std::string> said;
  for (const auto& e : log_.entries()) said.push_back(e.message);
  EXPECT_EQ(said, (std::vector<std::string>{"nothing to tap named Bg_btn", "nothing to tap named Bg_btn (499 more times)",
                                            "nothing to tap named Hand_btn", "nothing to tap named Hand_btn"}));
}

// Sums of the clock saturate at its range; a time within it adds as before.
TEST_F(PlatformTest, TheClockSaturatesAtItsRange) {
  using namespace std::chrono;
  const WallClock::TimePoint now = WallClock::Clock::now();
  EXPECT_EQ(WallClock::Plus(now, seconds(90)), now + seconds(90));
  EXPECT_EQ(WallClock::Plus(WallClock::Latest(), hours(24 * 366 * 2)), WallClock::Latest());
  EXPECT_EQ(WallClock::Plus(WallClock::TimePoint::max(), seconds(1)), WallClock::Latest());
  EXPECT_EQ(WallClock::Plus(WallClock::Earliest(), -duration<double>(1e300)), WallClock::Earliest());
  EXPECT_EQ(WallClock::Plus(now, duration<double>(std::nan(""))), now);
  WallClock::UseSimulated(WallClock::TimePoint::max());
  Frames(60);
  EXPECT_EQ(WallClock::Now(), WallClock::Latest());
  WallClock::UseSystem();
}

TEST_F(PlatformTest, AtomicWriteReplacesWholeAndLeavesNoTemporaries) {
  auto path = dataDir_ / "sub" / "file.bin";
  ASSERT_TRUE(Files::WriteAtomic(path, "long content here"));
  ASSERT_TRUE(Files::WriteAtomic(path, "short"));
  EXPECT_EQ(Files::Read(path).value(), "short");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dataDir_ / "sub")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  std::string err;
  EXPECT_FALSE(Files::WriteAtomic("/proc/definitely/not/here", "x", &err));
  EXPECT_FALSE(err.empty());
}

// One buffer takes file after file, growing and shrinking past its first
// room and at the sizes its growth stops at; each read gives the file's
// bytes alone, followed by zeroed padding, by path or by a listed name.
TEST_F(PlatformTest, ABufferReadsFileAfterFileWholeWithZeroedPadding) {
  const auto dir = dataDir_ / "reads";
  std::filesystem::create_directories(dir);
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  constexpr size_t kPadding = 64;
  Files::ReadBuffer byPath(kPadding), byName(kPadding);
  const size_t sizes[] = {0, 1, 4096, 65535, 65536, 65537, 10, 131072, 131073, 300000, 12289, 0};
  for (size_t i = 0; i < std::size(sizes); ++i) {
    std::string bytes(sizes[i], '\0');
    for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>('a' + (b * 7 + i) % 26);
    const std::string name = "f" + std::to_string(i);
    ASSERT_TRUE(Files::WriteAtomic(dir / name, bytes));
    ASSERT_TRUE(Files::ReadInto((dir / name).c_str(), byPath)) << sizes[i];
    ASSERT_TRUE(Files::ReadListedAt(folder, name, byName)) << sizes[i];
    for (Files::ReadBuffer* read : {&byPath, &byName}) {
      EXPECT_EQ(read->view(), bytes) << sizes[i];
      EXPECT_EQ(std::string_view(read->data() + read->size(), kPadding), std::string(kPadding, '\0')) << sizes[i];
    }
  }
  EXPECT_FALSE(Files::ReadInto((dir / "missing").c_str(), byPath));
  EXPECT_FALSE(Files::ReadListedAt(folder, "missing", byName));
  ::close(folder);
  // A file that gives no size is read to its end; one that is no regular file not at all.
  ASSERT_TRUE(Files::ReadInto("/proc/self/cmdline", byPath));
  EXPECT_EQ(byPath.view(), Files::Read("/proc/self/cmdline").value());
  EXPECT_EQ(std::string_view(byPath.data() + byPath.size(), kPadding), std::string(kPadding, '\0'));
  EXPECT_FALSE(Files::Read("/proc/self/cmdline").value().empty());
  EXPECT_FALSE(Files::ReadInto("/dev/null", byPath));
}

TEST_F(PlatformTest, TapGoesDownNextFrameAndUpAfterItsHold) {
  Input::Tap({100, 200}, 2);
  EXPECT_EQ(Input::touchCount(), 0);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PlatformTest, DragMovesAndKeysHaveEdges) {
  Input::Drag({0, 0}, {40, 0}, 4);
  Input::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 10.0f);
  Frames(4);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 40.0f);
  EXPECT_EQ(Input::KeyFromName("a"), KeyCode::A);
  EXPECT_EQ(Input::KeyFromName("Space"), KeyCode::Space);
}

TEST_F(PlatformTest, LogHookAndSwitch) {
  Log::Error("first");
  Log::SetEnabled(false);
  Log::Error("hidden");
  Log::SetEnabled(true);
  EXPECT_TRUE(log_.Contains("first"));
  EXPECT_FALSE(log_.Contains("hidden"));
}

}  // namespace
