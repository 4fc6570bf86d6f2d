/*
 * Fills the soldier tab: a pool of card tabs grown from one template, the total attack, and five
 * milestones whose rewards are paid from their own buttons. OnShow is the way in; it wires the
 * listeners once, fetches the save record again and redraws everything. Milestone data comes from
 * the first row of the reward table, which MilestoneCounts brings to exactly five counts before
 * anything indexes it. Showing, paying and the static readiness test share the Payable check, so
 * they agree on which milestones exist. The claim flags live in the save record, and the panel
 * only holds a pointer to it.
 */
#include "game/battle/SoldierCatalogPanel.h"

#include <climits>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/battle/SoldierCardInfor.h"
#include "game/battle/SoldierCard_Tab.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/SoldierCardData.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/TechSkillManage.h"
#include "game/tables/sheets/SoldierReward.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {

// A milestone the row gives no count for: never reached.
constexpr int kOutOfReach = INT_MAX;

// Gives null for an index outside the list as well as for an empty reference, so callers need one
// null test and the scene's lists may be shorter than the milestones.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

int OwnedCount() { return PlayerDataMgr::Ins()->GetAllSodilerSave().Count(); }

}  // namespace

void SoldierCatalogPanel::Fields(SoldierCatalogPanel& p, engine::FieldIO& io) {
  io("Car_Tab", p.Car_Tab);
  io("scrollRect", p.scrollRect);
  io("Head_Text", p.Head_Text);
  io("AtkPowerHead_Text", p.AtkPowerHead_Text);
  io("AtkPower_Text", p.AtkPower_Text);
  io("soldierCardInfor", p.soldierCardInfor);
  io("box_Nbtn", p.box_Nbtn);
  io("receive_Nbtn", p.receive_Nbtn);
  io("box_spine", p.box_spine);
  io("boxNum_Text", p.boxNum_Text);
  io("boxReach_obj", p.boxReach_obj);
  io("boxGet_obj", p.boxGet_obj);
  io("boxOutline", p.boxOutline);
  io("collectProg_img", p.collectProg_img);
  io("collectProgTitle_Text", p.collectProgTitle_Text);
  io("collectProgNum_Text", p.collectProgNum_Text);
  io("collectProgTips_obj", p.collectProgTips_obj);
  io("collectProgTipsGold_btn", p.collectProgTipsGold_btn);
  io("collectProgTipsNum_Text", p.collectProgTipsNum_Text);
}

// Rewrites the row itself, so the returned reference stays tied to the table row and later calls
// leave at the size test, which also keeps the error to one log. With 40 cards in the table, {5,
// 10, 20, 30} becomes {5, 10, 20, 30, 40}, and {5, 10} becomes {5, 10, kOutOfReach, kOutOfReach,
// 40}.
const std::vector<int>& SoldierCatalogPanel::MilestoneCounts(SoldierReward_PropertyBase& row) {
  std::vector<int>& counts = row.SoldierCount;
  if (counts.size() == kMilestones) return counts;
  if (counts.size() < 4)
    engine::Log::Errorf("士兵收集：SoldierCount只有{}项，缺少的里程碑无法达成", counts.size());
  // For the rest of the run: the first four and, as the fifth, every card.
  std::vector<int> five(counts.begin(), counts.begin() + static_cast<long>(std::min<size_t>(counts.size(), 4)));
  // At most four entries were copied, so this can only add, never cut.
  five.resize(4, kOutOfReach);
  five.push_back(TacticalDossier_DataGetter::GetArrayLenth());
  counts = std::move(five);
  return counts;
}

namespace {
// The milestone has a count, a reward and a claim flag to set.
bool Payable(const SoldierReward_PropertyBase& row, const SoldierCardDataMsg* msg, size_t at) {
  // Reads SoldierCount as it stands, so MilestoneCounts must have run on the row first. A true
  // result also proves that msg is set and receiveProg[at] exists, which callers rely on when they
  // read the flag after it.
  return at < row.SoldierCount.size() && row.SoldierCount[at] != kOutOfReach && at < row.RewardType.size() &&
         at < row.RewardNum.size() && msg && at < msg->receiveProg.size();
}
}  // namespace

// Takes the row and the save record from their managers and not from the panel's members, so it
// works without a panel. An empty reward table means nothing is ready.
bool SoldierCatalogPanel::MilestoneReady(int index) {
  if (index < 0 || index >= kMilestones || SoldierReward_DataGetter::GetArrayLenth() == 0) return false;
  SoldierReward_PropertyBase& row = SoldierReward_DataGetter::GetDataByIndex(0);
  const std::vector<int>& counts = MilestoneCounts(row);
  const SoldierCardDataMsg* msg = PlayerDataMgr::Ins()->GetCardDataMsg();
  const auto at = static_cast<size_t>(index);
  return Payable(row, msg, at) && !msg->receiveProg[at] && OwnedCount() >= counts[at];
}

// Index 4 is the final button and not an entry of box_Nbtn. Null when the button is not set.
engine::Button* SoldierCatalogPanel::MilestoneButton(int index) const {
  ComButton* b = index == kMilestones - 1 ? receive_Nbtn.get() : At(box_Nbtn, index);
  return b ? b->button() : nullptr;
}

// Guarded because a second pass would add the listeners again, and one click would then run
// ClickCollectProgBox twice.
void SoldierCatalogPanel::OnInit() {
  if (inited_) return;
  inited_ = true;
  cardDataMsg = PlayerDataMgr::Ins()->GetCardDataMsg();
  SetText(Head_Text, LanguageMgr::GetTranstion(49, 3));
  SetText(AtkPowerHead_Text, LanguageMgr::GetTranstion(68, 3));
  collectedRewards_proper = &SoldierReward_DataGetter::GetDataByIndex(0);
  Car_List.clear();
  // The template is itself the first card shown, so InItCarTab makes one copy fewer than there are
  // rows.
  if (Car_Tab) Car_List.push_back(Car_Tab);
  for (int i = 0; i < kMilestones; ++i)
    if (engine::Button* b = MilestoneButton(i)) b->onClick.AddListener([this, i] { ClickCollectProgBox(i); });
  for (int i = 0; i < 4; ++i) {
    engine::SkeletonGraphic* box = At(box_spine, i);
    if (!box) continue;
    auto handler = i == 0 ? &SoldierCatalogPanel::ClickBoxBtnEvent0
                   : i == 1 ? &SoldierCatalogPanel::ClickBoxBtnEvent1
                   : i == 2 ? &SoldierCatalogPanel::ClickBoxBtnEvent2
                            : &SoldierCatalogPanel::ClickBoxBtnEvent3;
    box->AnimationState().EventFired.AddListener(
        [this, handler](engine::TrackEntry&, const engine::AnimationEvent& e) { (this->*handler)(e.functionName); });
  }
}

// OnInit has to come first: it puts the template in Car_List, which InItCarTab then fills up.
void SoldierCatalogPanel::OnShow() {
  OnInit();
  // The save may have been replaced since the tab was made.
  cardDataMsg = PlayerDataMgr::Ins()->GetCardDataMsg();
  if (soldierCardInfor) soldierCardInfor->gameObject()->SetActive(false);
  SetShown(collectProgTips_obj, false);
  ShowStudent();
}

void SoldierCatalogPanel::ShowStudent() {
  if (scrollRect) scrollRect->setVerticalNormalizedPosition(1);
  InItCarTab();
  ShowAtkPowerText();
}

// Hides every tab, grows the pool to the table's size, shows one tab per row and then binds them.
// Tabs are reused, so showing the panel again makes no new copies while the table keeps its size.
void SoldierCatalogPanel::InItCarTab() {
  for (const auto& row : Car_List)
    if (row) row->gameObject()->SetActive(false);
  auto& rows = TacticalDossier_DataGetter::GetArray();
  while (Car_Tab && Car_List.size() < rows.size()) {
    engine::GameObject* copy = engine::Instantiate(Car_Tab->gameObject(), Car_Tab->transform()->parent());
    SoldierCard_Tab* tab = copy ? copy->GetComponent<SoldierCard_Tab>() : nullptr;
    // A copy without the component would never lengthen the list, so the loop has to stop here.
    if (!tab) break;
    Car_List.emplace_back(tab);
  }
  for (size_t k = 0; k < rows.size() && k < Car_List.size(); ++k) Car_List[k]->gameObject()->SetActive(true);
  SetCollectionProgBox();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  size_t next = 0;
  // Two passes over the same rows put owned cards first and keep table order within each group.
  // With rows A, B, C and only B owned, the tabs show B, A, C.
  for (bool owned : {true, false})
    for (const TacticalDossier_PropertyBase& row : rows) {
      SoldierCardData* card = mgr.GetSodilerSave(row.ID);
      // The tab index moves on only for a row bound in this pass; the bound check covers a pool
      // that could not be filled.
      if ((card != nullptr) != owned || next >= Car_List.size()) continue;
      Car_List[next++]->OnInit(row, card);
    }
}

// With no chapter the combat stays 0, and so does the total, whatever the bonuses are.
int64_t SoldierCatalogPanel::TotalAttack() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  float combat = 0;
  if (const ChapterData* chapter = mgr.GetChapter(-1))
    for (const auto& room : chapter->shopRoomSaveList)
      if (room) combat += room->curCombatNum;
  int64_t bonus = 0;
  mgr.GetAllSodilerSave().ForEach([&](const int32_t&, const auto& card) {
    if (card) bonus += card->atkEff;
  });
  // Card bonuses and the skill are percentages added together before they are applied, not
  // compounded. Combat 200 with card bonuses of 30 and a skill bonus of 20 gives 200 * 1.5 = 300.
  const double raise = (static_cast<double>(bonus) + TechSkillManage::GetSkillBonusCount(TechSkillType::skill_13)) * 0.01;
  return SaturateToInt64(static_cast<double>(combat) * (1 + raise));
}

void SoldierCatalogPanel::ShowAtkPowerText() { SetText(AtkPower_Text, std::to_string(TotalAttack())); }

// Draws one of three states: not reached, reached and claimable, or claimed. A milestone that is
// not payable counts as not reached whatever the owned number is.
void SoldierCatalogPanel::ShowMilestone(int index, int owned, int count, bool claimed, bool payable) {
  ComButton* button = index == kMilestones - 1 ? receive_Nbtn.get() : At(box_Nbtn, index);
  engine::SkeletonGraphic* box = At(box_spine, index);
  const bool reached = payable && owned >= count;
  if (engine::Text* label = At(boxNum_Text, index))
    label->text = count == kOutOfReach ? "" : reached ? std::to_string(count) : "<color=#194A7C>" + std::to_string(count) + "</color>";
  SetShown(At(boxReach_obj, index), reached);
  if (engine::Outline* outline = At(boxOutline, index)) outline->setEnabled(reached);
  SetShown(At(boxGet_obj, index), reached && claimed);
  if (button) {
    if (!reached)
      button->SetNormal();
    else if (claimed)
      button->SetGray();
    else
      button->SetYellowBtn();
  }
  if (box) {
    box->AnimationState().SetAnimation(0, reached && !claimed ? "Shake" : "Idle", true);
    // Clears the turn of a box that is not shaking, so no tilt carries over into Idle.
    if (!(reached && !claimed)) box->transform()->setLocalEulerAngles({0, 0, 0});
  }
}

// MilestoneCounts runs before any count is read, since it guarantees the five entries indexed
// below. Called after each claim as well as on show.
void SoldierCatalogPanel::SetCollectionProgBox() {
  if (!collectedRewards_proper) collectedRewards_proper = &SoldierReward_DataGetter::GetDataByIndex(0);
  SoldierReward_PropertyBase& row = *collectedRewards_proper;
  const std::vector<int>& counts = MilestoneCounts(row);
  if (row.RewardType.size() < kMilestones || row.RewardNum.size() < kMilestones)
    engine::Log::Errorf("士兵收集：RewardType或RewardNum不足{}项，缺少的里程碑无法达成", kMilestones);
  const int owned = OwnedCount(), total = counts[kMilestones - 1];
  // The last milestone is the full bar: 10 owned of 40 fills 0.25. A total of 0 leaves it empty
  // instead of dividing by zero.
  if (collectProg_img) collectProg_img->setFillAmount(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);
  SetText(collectProgTitle_Text, LanguageMgr::GetTranstion(49, 1));
  SetText(collectProgNum_Text, " <color=#089835>" + std::to_string(owned) + "</color>/" + std::to_string(total));
  for (int i = 0; i < kMilestones; ++i) {
    const size_t at = static_cast<size_t>(i);
    const bool payable = Payable(row, cardDataMsg, at);
    // payable comes first because it proves that cardDataMsg and the flag exist.
    ShowMilestone(i, owned, counts[at], payable && cardDataMsg->receiveProg[at], payable);
  }
}

// One button serves two purposes: it pays a milestone that is ready, and otherwise shows its
// reward as a tip beside the button. A second click after a claim therefore opens the tip.
void SoldierCatalogPanel::ClickCollectProgBox(int index) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (index < 0 || index >= kMilestones) return;
  if (!collectedRewards_proper) collectedRewards_proper = &SoldierReward_DataGetter::GetDataByIndex(0);
  SoldierReward_PropertyBase& row = *collectedRewards_proper;
  const std::vector<int>& counts = MilestoneCounts(row);
  const size_t at = static_cast<size_t>(index);
  if (at >= row.RewardType.size() || at >= row.RewardNum.size()) return;  // logged with the milestones
  const int type = row.RewardType[at], amount = row.RewardNum[at];
  if (Payable(row, cardDataMsg, at) && !cardDataMsg->receiveProg[at] && OwnedCount() >= counts[at]) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    // Type 1 pays gold; any other type pays jewels.
    if (type == 1)
      mgr.SetGold(BigInt(amount), true);
    else
      mgr.SetJewel(amount, true);
    // This flag is what limits the reward to one payment, and it must be set before the redraw for
    // the button to turn gray.
    cardDataMsg->receiveProg[at] = true;
    clickBtnIndex = index;
    SetCollectionProgBox();
    return;
  }
  if (!collectProgTips_obj) return;
  collectProgTips_obj->SetActive(true);
  ComButton* box = index == kMilestones - 1 ? receive_Nbtn.get() : At(box_Nbtn, index);
  if (box) collectProgTips_obj->transform()->setPosition(box->transform()->position());
  if (collectProgTipsGold_btn) collectProgTipsGold_btn->interactable = type == 2;
  SetText(collectProgTipsNum_Text, "X" + FunctionMerge::NumberExtension(amount));
}

void SoldierCatalogPanel::ClickCard(SoldierCardData* cardData, SoldierCard_Tab* tab) {
  if (soldierCardInfor) soldierCardInfor->OnStart(cardData, tab);
}

}  // namespace Korvel
