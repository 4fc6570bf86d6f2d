#pragma once
#include <string>

#include "engine/util/Files.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace korvel::test {

// A fresh world whose sheets are plain files in a temp folder.
class SheetTest : public EngineTest {
 protected:
  SheetTest() { Korvel::SheetLoader::Get().SetPlainFolder(sheets_.path()); }
  void WriteSheet(const std::string& name, const std::string& json) {
    ASSERT_TRUE(engine::Files::WriteAtomic(sheets_ / (name + "_JsonData.txt"), json));
  }

  TempDir sheets_;
};

}  // namespace korvel::test
