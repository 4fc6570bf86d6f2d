#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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

TEST_F(PlatformTest, DamagedSettingsFileStartsEmptyWithALog) {
  std::ofstream(dataDir_ / "settings.json") << "{not json";
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  EXPECT_TRUE(log_.Contains("Stored settings unreadable"));
  PlayerPrefs::SetInt("x", 1);
  Frames(1);
  int kept = 0;
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
    kept += e.path().filename().string().rfind("settings.json.damaged-", 0) == 0;
  EXPECT_EQ(kept, 1);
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
  // A file that gives no size is read to its end, anything else as Read reads it.
  for (const char* other : {"/proc/self/cmdline", "/dev/null"}) {
    ASSERT_TRUE(Files::ReadInto(other, byPath)) << other;
    EXPECT_EQ(byPath.view(), Files::Read(other).value()) << other;
    EXPECT_EQ(std::string_view(byPath.data() + byPath.size(), kPadding), std::string(kPadding, '\0')) << other;
  }
  EXPECT_FALSE(Files::Read("/proc/self/cmdline").value().empty());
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
