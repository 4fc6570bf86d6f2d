#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace korvel::test {

// A fresh engine world per test, with its data folder in a temp folder and
// the log captured.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Runs frames of 1/60 s.
  void Frames(int n, float dt = 1.0f / 60) { engine::Runtime::Get().RunFrames(n, dt); }
  engine::Runtime& runtime() { return engine::Runtime::Get(); }

  TempDir dataDir_;
  LogCapture log_;
};

}  // namespace korvel::test
