/*
 * Shows the chapter's building value as a number pair and a percentage, both read afresh on each
 * opening. The two test buttons share the counters test1 and test2, which together form a small
 * state machine that OnShow resets.
 */
#include "game/store/BuildingValuePanel.h"

#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/GameChapter.h"

namespace Korvel {

int32_t BuildingValuePanel::Percent(int32_t value, int32_t maxLev) {
  if (maxLev <= 0) return 0;  // a chapter row without a full value would divide by zero
  // The division runs in double because an integer one would give 0 below the full value; the cast
  // then drops the fraction, so 1 of 3 shows 33.
  return static_cast<int32_t>(static_cast<double>(value) / maxLev * 100);
}

void BuildingValuePanel::OnInit() {
  auto close = [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    FunctionMerge::HideUI<BuildingValuePanel>();
  };
  if (Close_btn) Close_btn->onClick.AddListener(close);
  if (closeBG_btn) closeBG_btn->onClick.AddListener(close);
  if (Name_text) Name_text->text = LanguageMgr::GetTranstion(45, 10);
  if (Desc1_Text) Desc1_Text->text = LanguageMgr::GetTranstion(45, 11);
  if (test1_btn) test1_btn->onClick.AddListener([this] { Test1Tap(); });
  if (test2_btn) test2_btn->onClick.AddListener([this] { Test2Tap(); });
}

// With the default counts 5, 3 and 7: five taps here, three on test2, then seven here grant the
// gold. While test2 stands at 1 or 2, taps here change nothing.
void BuildingValuePanel::Test1Tap() {
  if (!GameConfig::IsDebugModel()) return;
  if (test2 == 0) {
    ++test1;
  } else if (test2 == testCount2) {
    if (++test1 == testCount3) {
      test1 = test2 = 0;
      PlayerDataMgr::Ins()->SetGold(BigInt(static_cast<long>(kTestGold)), false, -1);
    }
  }
}

void BuildingValuePanel::Test2Tap() {
  if (!GameConfig::IsDebugModel()) return;
  // Any count other than exactly testCount1 restarts the first step, so a sixth tap on test1
  // spoils it. Past this check test2 counts up, and reaching testCount2 zeroes test1 for the last
  // step.
  if (test1 != testCount1) {
    test1 = 0;
    return;
  }
  ++test2;
  if (test2 == testCount2)
    test1 = 0;
  else if (test2 > testCount2)
    test1 = test2 = 0;
}

void BuildingValuePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BuildingValuePanelData>(data)) mPanelData = d;
  // A half-finished tap sequence does not carry over to the next opening.
  test1 = test2 = 0;
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int32_t value = mgr.GetBuildingVlue(-1);
  const int32_t maxLev = GameChapter_DataGetter::GetDataByID(mgr.ChapterOf(-1)).MaxLev;
  if (curNum_Text)
    curNum_Text->text = "<color=#FFDF30>" + GlobalFunction::NumberExtension(value) + "</color>/" +
                        GlobalFunction::NumberExtension(maxLev);
  if (Desc2_Text)
    Desc2_Text->text =
        CompositeFormat("{0}<color=#57E82B>{1}%</color>", {LanguageMgr::GetTranstion(45, 12), Percent(value, maxLev)});
}

}  // namespace Korvel
