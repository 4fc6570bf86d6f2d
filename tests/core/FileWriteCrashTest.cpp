#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "game/core/serialize/BinarySerializ.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class FileWriteCrashTest : public korvel::test::CoreTest {};

// The size of the temporary file of a write in progress next to target, or -1.
long PendingTempSize(const fs::path& target) {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(target.parent_path(), ec)) {
    std::string name = e.path().filename().string();
    if (name.starts_with(target.filename().string() + ".tmp")) return static_cast<long>(e.file_size(ec));
  }
  return -1;
}

TEST_F(FileWriteCrashTest, WriteKilledMidwayLeavesThePreviousFileWhole) {
  const fs::path target = dataDir_ / "PlayerData.data";
  const std::string before = "NOTE" + std::string(4096, 'o');
  ASSERT_TRUE(BinarySerializ::WriteFileByBinary(target.string(), before, "PlayerData"));

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A large write that the parent kills while it runs; then wait to be killed.
    std::string big(96 << 20, 'n');
    BinarySerializ::WriteFileByBinary(target.string(), big, "PlayerData");
    for (;;) pause();
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (PendingTempSize(target) <= 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto after = engine::Files::Read(target, nullptr, size_t{128} << 20);
  ASSERT_TRUE(after);
  if (PendingTempSize(target) >= 0) {
    // Killed mid-write: the old content is there, byte for byte.
    EXPECT_EQ(*after, before);
  } else {
    // The rename won the race: the new content is there whole.
    EXPECT_EQ(after->size(), size_t{96} << 20);
  }
}

}  // namespace
