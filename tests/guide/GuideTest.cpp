/*
 * Prepares a started game with known guide texts for the guide tests and supplies a stock script
 * for triggered steps. The constructor clears the guide's static state, then writes the sheets and
 * the language data; a test next calls StartGame and starts steps on it. The rows and the texts
 * are built by two functions that must agree on sections and line order. The destructor clears the
 * statics again, because the scripts hold the fixture's pointer.
 */
#include "tests/guide/GuideTest.h"

#include "game/core/assets/AssetMgr.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"

using namespace Korvel;

namespace korvel::test {

namespace {

// Twelve rows of six lines each; line k of row r is the text (90 + r, k + 1)
// said by character 1 for even k and 2 for odd k, with expression k % 2.
std::string GuideRows() {
  std::string rows = "[";
  for (int r = 1; r <= 12; ++r) {
    const int section = 90 + r;
    rows += std::string(r > 1 ? "," : "") + R"({"ID": )" + std::to_string(r) + R"(, "Desc": [)";
    for (int k = 0; k < 6; ++k) rows += (k ? "," : "") + std::to_string(section) + "," + std::to_string(k + 1);
    rows += R"(], "NPC": [1, 2, 1, 2, 1, 2], "Emoji": [0, 1, 0, 1, 0, 1]})";
  }
  return rows + "]";
}

std::string GuideTexts() {
  std::string texts = R"({"_languageData": {)";
  for (int r = 1; r <= 12; ++r) {
    // Desc counts lines from 1 and this list is read from its first entry: the pair (91, 1) gives
    // "1.0" and (102, 6) gives "12.5".
    texts += std::string(r > 1 ? "," : "") + "\"" + std::to_string(90 + r) + "\": [";
    for (int k = 0; k < 6; ++k) texts += std::string(k ? "," : "") + "\"" + std::to_string(r) + "." + std::to_string(k) + "\"";
    texts += "]";
  }
  return texts + "}}";
}

}  // namespace

GuideTest::GuideTest() {
  ClearGuideState();
  AssetMgr::Ins()->ResolveTemplateAssets();  // the characters' and the hand's skeletons
  WriteSheet("AppConst", R"({"ArenaUnlockHeroCount": )" + std::to_string(kArenaHeroes) + "}");
  WriteSheet("GameGuide", GuideRows());
  std::string error;
  LanguageMgr::SetLanguageData(LanguageData::FromJson(GuideTexts(), error));
}

GuideTest::~GuideTest() { ClearGuideState(); }

void GuideTest::ClearGuideState() {
  GuideMgr::triggerGuideQue().clear();
  GuideMgr::isBeginGuide = false;
  GuideMgr::isBeginTrgGuide = false;
  GuideMgr::curTriggerGuide = GuideStep::GuideNull;
  InitGameGuide::Routines().clear();
}

PlayerDataMgr& GuideTest::StartGame(int rate) {
  PlayerDataMgr& mgr = NewGame();
  mgr.data->CurGameGuide = rate;
  FunctionMerge::ShowUI<HomeScreenPanel>();
  return mgr;
}

void GuideTest::AddHeroes(int count) {
  auto& heroes = PlayerDataMgr::Ins()->GetAllHeroicRoleSave();
  // The last id is fixed before the loop, since Count() grows with each hero added. With one hero
  // present, adding two gives ids 2 and 3; ids are taken to run from 1 without gaps.
  for (int id = heroes.Count() + 1, last = heroes.Count() + count; id <= last; ++id)
    heroes.Add(id, Box<HeroicRoleSave>::Make(id, 0));
}

void GuideTest::ScriptTriggered(GuideStep step) {
  InitGameGuide::Routines()[step] = [this, step](InitGameGuide& guide) {
    entered_.push_back(static_cast<int>(step));
    GameGuidePanel* panel = guide.GuidePanel();
    panel->RemoveAllBgBtnClickEvent();
    panel->HideThisPanelAllUI();
    panel->SetBgActive(true);
    // A second entry finds GuideCount at 1 and adds no line, so the step stays open until Finish.
    if (guide.GuideCount == 0) {
      guide.guideProcess->OnInit();
      guide.guideProcess->AddDialogBoxGuide(1);
      ++guide.GuideCount;
      guide.SetDialogBoxText(guide.guideProcess.get(), [&guide, step] { InitGameGuide::Routines()[step](guide); });
    }
  };
}

}  // namespace korvel::test
