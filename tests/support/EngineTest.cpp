/*
 * Resets the engine before and after each test, so that no world or path setting reaches the next
 * one.
 */
#include "tests/support/EngineTest.h"

namespace korvel::test {

EngineTest::EngineTest() {
  engine::Runtime::Reset();
  engine::Log::SetEnabled(true);
  engine::Paths::SetPersistentDataPath(dataDir_.path());
  engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
}

EngineTest::~EngineTest() {
  engine::Runtime::Reset();
  engine::Paths::ResetToDefaults();
}

}  // namespace korvel::test
