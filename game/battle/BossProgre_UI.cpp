/*
 * Drives the kill bar of the current scene level and starts the boss challenge from it. OnInit
 * moves the bar to the level's spot, gathers the level's table rows and caches the save entry;
 * SetMonsterProgress then compares the saved kills with the last row's requirement and redraws.
 * Update runs down the cooldown in that same save entry and redraws once when it expires. The
 * button hands over to BattleSystem when the kills suffice.
 */
#include "game/battle/BossProgre_UI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

namespace {

using Controls::Say;

int32_t Kills() { return PlayerDataMgr::Ins()->GetGameSceneLevelProgress(-1); }

}  // namespace

void BossProgre_UI::SetBarShown(bool shown) {
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(shown);
  barShown = shown;
}

void BossProgre_UI::Awake() {
  Say(MonsterProgess_text.get(), LanguageMgr::GetTranstion(8, 2));
  if (engine::Button* b = atkBossButton.get()) {
    // Cleared first so that one tap can't start the challenge through an earlier listener as well.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { ChallengeBoss(); });
  }
  if (engine::Button* b = showAward_btn.get()) b->onClick.AddListener([this] { ShowAward(); });
}

void BossProgre_UI::OnInit() {
  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  const auto& spots = WordUIMgr::Ins()->MonsterProgress;
  // Levels count from 1 and spots from 0, so level 3 uses spots[2]. With a level outside the list,
  // or an empty spot, the bar stays under its present parent.
  if (level >= 1 && level <= static_cast<int32_t>(spots.size()))
    if (engine::Transform* spot = spots[static_cast<size_t>(level - 1)].get()) {
      transform()->SetParent(spot, false);
      transform()->setLocalPosition(engine::Vector3::zero());
      transform()->setLocalRotation(engine::Quaternion::identity());
      transform()->setLocalScale(engine::Vector3::one());
    }
  Controls::Show(lvBg.get(), true);
  Controls::Show(CanAtkBossUI.get(), false);
  if (AutoHide* preview = AwardBG_obj.get()) preview->OnHide();
  gameSceneLevelSave = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  // The list holds pointers into the table's own rows, so those rows must outlive it. It has to be
  // filled before SetMonsterProgress below, which reads its last entry.
  monsterGroup_proper.clear();
  for (const MonsterGroup_PropertyBase& row : MonsterGroup_DataGetter::GetArray())
    if (row.id == level) monsterGroup_proper.push_back(&row);
  SetMonsterProgress();
}

void BossProgre_UI::SetMonsterProgress() {
  const GameSceneLevel* save = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  if (BattleSystem::Ins()->beginAtkBoss && save && save->ChallengebossCd_DownTime > 0) {
    SetBarShown(false);
    return;
  }
  // Level 10, one past the last combat point, has no room left to fight for, so the bar goes away.
  if (PlayerDataMgr::Ins()->GetGameSceneLevel(-1) == BattleSystem::maxGameLevel + 1) {
    SetBarShown(false);
    return;
  }
  SetBarShown(true);
  const int32_t k = Kills();
  const int32_t n = LastRow() ? LastRow()->monsterNum : 0;
  // With 3 kills of 12 the fill is 0.25 and the label "3/12"; with 15 it is full and reads
  // "12/12". A requirement of 0 takes the full branch, which avoids dividing by zero.
  if (engine::Image* fill = MonsterProgess_fill.get())
    fill->setFillAmount(k < n ? static_cast<float>(k) / static_cast<float>(n) : 1.0f);
  Say(MonsterLevel_text.get(), fmt::format("{}/{}", std::min(k, n), n));
  Say(Progress_text.get(), LanguageMgr::GetTranstion(8, 1));
  Controls::Show(CanAtkBossUI.get(), k >= n);
  if (HomeScreenPanel* home = BattleSystem::Ins()->homeScreenPanel()) home->SetBossComSprite(0);
}

void BossProgre_UI::Update() {
  GameSceneLevel* save = gameSceneLevelSave;
  if (!save || save->ChallengebossCd_DownTime <= 0) return;
  save->ChallengebossCd_DownTime -= engine::Time::deltaTime();
  // Reached only on the frame that brings the cooldown to zero or below; later frames leave at the
  // check above, so the bar is redrawn once per cooldown.
  if (save->ChallengebossCd_DownTime <= 0) SetMonsterProgress();
}

bool BossProgre_UI::CanChallenge() const { return LastRow() && Kills() >= LastRow()->monsterNum; }

void BossProgre_UI::ChallengeBoss() {
  if (BattleSystem::Ins()->beginAtkBoss) return;
  if (CanChallenge()) {
    SetBarShown(false);
    BattleSystem::Ins()->ChallengeBoss();
  }
  // Also plays when the kills fall short; only a set beginAtkBoss keeps the button silent.
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_beginBattle_roomBoss);
}

void BossProgre_UI::ShowAward() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
  if (AutoHide* preview = AwardBG_obj.get()) preview->OnShow();
  const MonsterGroup_PropertyBase* row = LastRow();
  if (!row) return;
  Controls::Show(Award2_obj.get(), row->awardJewel > 0);
  if (row->awardJewel > 0) Say(award2Num_Text.get(), GlobalFunction::NumberExtension(row->awardJewel));
  // awardGold is a float, so a tiny tolerance decides whether there is gold to show.
  const bool gold = std::fabs(row->awardGold) > 1e-6f;
  Controls::Show(Award1_obj.get(), gold);
  if (gold)
    Say(award1Num_Text.get(),
        GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShoppingMallRevenue_Min(row->awardGold)));
  Controls::Show(Award3_obj.get(), row->awardExp > 0);
  if (row->awardExp > 0) Say(award3Num_Text.get(), GlobalFunction::NumberExtension(row->awardExp));
}

}  // namespace Korvel
