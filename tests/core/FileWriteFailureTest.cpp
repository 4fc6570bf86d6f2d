// A write that fails is handed to the player once, until writes of that file
// succeed again; each later write tries again.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "game/core/serialize/FileWriteQueue.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

TEST(FileWriteFailure, AFailedWriteIsToldOnceAndTheNextWriteTriesAgain) {
  korvel::test::TempDir dir;
  std::mutex lock;
  std::ofstream(dir / "blocker") << "x";
  const std::string bad = (dir / "blocker" / "save.data").string();
  while (FileWriteQueue::TakeNewFailure()) {
  }
  EXPECT_FALSE(FileWriteQueue::WriteNow(bad, "one", lock, "PlayerData"));
  auto told = FileWriteQueue::TakeNewFailure();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->path, bad);
  EXPECT_FALSE(told->why.empty());
  EXPECT_FALSE(FileWriteQueue::WriteNow(bad, "two", lock, "PlayerData"));
  EXPECT_FALSE(FileWriteQueue::TakeNewFailure()) << "told once while it keeps failing";

  // Once the folder can hold it, the next write lands; a later failure is told again.
  std::filesystem::remove(dir / "blocker");
  EXPECT_TRUE(FileWriteQueue::WriteNow(bad, "three", lock, "PlayerData"));
  EXPECT_FALSE(FileWriteQueue::TakeNewFailure());
  std::filesystem::remove_all(dir / "blocker");
  std::ofstream(dir / "blocker") << "x";
  EXPECT_FALSE(FileWriteQueue::WriteNow(bad, "four", lock, "PlayerData"));
  EXPECT_TRUE(FileWriteQueue::TakeNewFailure());
}
