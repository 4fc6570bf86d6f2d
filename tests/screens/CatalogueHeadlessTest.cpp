// The manager catalogue in the headless game: the home screen's card button
// opens it, and a tap on the first manager's entry (its room built, not
// owned yet) opens that manager's detail screen.
#include <algorithm>
#include <fstream>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class CatalogueHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

TEST_F(CatalogueHeadlessTest, TheCardButtonOpensTheCatalogueAndAnEntryItsDetail) {
  // The card button shows from the technology room on, the catalogue opens
  // from the managers' room on.
  const auto& c = Const_DataGetter::Data();
  PlayerDataMgr& mgr = NewGame(std::max(c.HeroUnlockedRooms, c.TechnologyTreesUnlocked), 2);
  for (int step : {100, 101, 102, 103, 104, 105, 106}) mgr.GetGuideRateDic().Set(step, true);
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 1 tap object Card_Btn when shown after 1 within 40\n"
                           "at 1 tap object roleItem when shown after 1 within 50\n";
  const korvel::test::HeadlessRun run =
      korvel::test::RunHeadless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  const size_t catalogue = out.find("screen shown ManagerCatalogPanel at");
  const size_t detail = out.find("screen shown ManagerDataPanel at");
  ASSERT_NE(catalogue, std::string::npos) << out.substr(0, 4000);
  ASSERT_NE(detail, std::string::npos) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_LT(catalogue, detail);
  EXPECT_EQ(out.find("did not show"), std::string::npos);
}

}  // namespace
