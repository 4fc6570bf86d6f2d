/*
 * Runs the wheel from the button press to the payout. ClickLotteryBtn decides whether a spin is
 * free, needs a video or costs gems, and StartSpin uses up one play, draws the prize and then
 * turns the wheel to it. The animation only displays a result already held in rollID. Its end
 * opens the reward view, and Claim pays the slot. playRota blocks a second spin and closing while
 * the wheel turns.
 */
#include "game/store/LuckySpinPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/FieldIO.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/LotteryDay.h"
#include "game/save/records/RecordClock.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/rules/RewardDraws.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// A Lottery row ID, not a slot position: row 2 sits in slot 1.
constexpr int kFirstSpinPrize = 2;

void Sound(MusicEffType type) { FunctionMerge::PlayMusicEff(type); }
int DailyPlays() { return Const_DataGetter::Data().DailyLottoPlays; }
}  // namespace

void LuckySpinPanel::Fields(LuckySpinPanel& p, engine::FieldIO& io) {
  for (int i = 0; i < kSlots; ++i) io("Item" + std::to_string(i), p.ItemArr[i]);
  io("Shadow_btn", p.Shadow_btn);
  io("Close_btn", p.Close_btn);
  io("LotteryTitle_Text", p.LotteryTitle_Text);
  io("rotate_trans", p.rotate_trans);
  io("Lottery_Nbtn", p.Lottery_Nbtn);
  io("adsIcon_obj", p.adsIcon_obj);
  io("jewelIcon_obj", p.jewelIcon_obj);
  io("Lottery_Text", p.Lottery_Text);
  io("LotteryTimes_Text", p.LotteryTimes_Text);
  io("RewardEffPanel_Btn", p.RewardEffPanel_Btn);
  io("RewardIcon_img", p.RewardIcon_img);
  io("reward_Text", p.reward_Text);
}

// The index is the number of plays already used. With 5 daily plays and 3 left, used is 2 and the
// third list entry is the price. An index outside the list costs 0, which the callers treat as
// free.
int LuckySpinPanel::SpinCost(int used) {
  const IntArray& costs = Const_DataGetter::Data().lotteyCostJewel;
  return used >= 0 && static_cast<size_t>(used) < costs.size() ? costs[static_cast<size_t>(used)] : 0;
}

// Each sector is 60 degrees wide and centred on its slot's angle, hence the 30 added first. An
// angle of 29 gives sector 0, 30 gives 1 and 330 gives 0 again. The double remainder keeps
// negative angles in range: -40 becomes -10, then 350, sector 5.
int LuckySpinPanel::Sector(float angle) {
  const int whole = static_cast<int>(angle + 30);
  return ((whole % 360 + 360) % 360) / 60;
}

// Matches the slot's zero-based index, not the ID of its row, so a caller holding a row ID must
// subtract 1. When nothing matches, index is 0 and the result null.
LotteryItem* LuckySpinPanel::GetDataById(const std::array<engine::Ref<LotteryItem>, kSlots>& list, int rewardId,
                                         int& index) {
  for (int i = 0; i < kSlots; ++i) {
    LotteryItem* item = list[i].get();
    if (item && item->index == rewardId) {
      index = i;
      return item;
    }
  }
  index = 0;
  return nullptr;
}

void LuckySpinPanel::OnInit() {
  Controls::Say(LotteryTitle_Text.get(), LanguageMgr::GetTranstion(52, 17));
  lotterySave = PlayerDataMgr::Ins()->GetLotteryDataSave();
  Lottery_ProperArr.clear();
  // The loop variable has to stay a reference, since its address is kept; a copy would leave
  // dangling pointers.
  for (const Lottery_PropertyBase& row : Lottery_DataGetter::GetArray()) Lottery_ProperArr.push_back(&row);
  Controls::OnClick(Shadow_btn, [this] { Close(); });
  Controls::OnClick(Close_btn, [this] {
    // Goes through the shadow button's event so that both ways of closing run the same listeners.
    if (Shadow_btn) Shadow_btn->onClick.Invoke();
    else Close();
  });
  if (Lottery_Nbtn) Lottery_Nbtn->onClick().AddListener([this] { ClickLotteryBtn(); });
  Controls::OnClick(RewardEffPanel_Btn, [this] { Claim(); });
}

void LuckySpinPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  // The save may have been replaced since the first opening.
  lotterySave = PlayerDataMgr::Ins()->GetLotteryDataSave();
  Sound(MusicEffType::M_openUIPanel);
  Controls::Show(RewardEffPanel_Btn.get(), false);
  FillLotteryItem();
  SetBtnState();
  GlobalFunction::SetReturnKetEvent(Close_btn.get(), returnEventIndex);
}

void LuckySpinPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(Close_btn.get(), returnEventIndex); }

// Brings the angle into 0 to 360. fmod keeps the sign, so -90 stays -90 and becomes 270 by the
// added turn.
float LuckySpinPanel::WheelAngle() const {
  if (!rotate_trans) return 0;
  float z = rotate_trans->localEulerAngles().z;
  z = std::fmod(z, 360.0f);
  return z < 0 ? z + 360.0f : z;
}

void LuckySpinPanel::SetWheelAngle(float angle) {
  if (rotate_trans) rotate_trans->setLocalEulerAngles({0, 0, angle});
}

// Puts the wheel upright and rebinds the slots, which also refreshes gold amounts from the current
// revenue and clears the highlight.
void LuckySpinPanel::FillLotteryItem() {
  SetWheelAngle(0);
  for (int i = 0; i < kSlots; ++i)
    if (LotteryItem* item = ItemArr[i].get()) item->OnInit(i);
}

void LuckySpinPanel::LotteryCountText() {
  HandleTimesReset();
  const int count = lotterySave ? lotterySave->LotteryCount : 0;
  Controls::Say(LotteryTimes_Text.get(),
                LanguageMgr::GetTranstion(52, 18) + "<color=#55E729>" + std::to_string(count) + "</color>");
}

void LuckySpinPanel::HandleTimesReset() {
  if (lotterySave && LotteryNewDay(lotterySave->LotteryTime, GameNow())) PlayerDataMgr::Ins()->ResetLotteryTimes();
}

void LuckySpinPanel::SetBtnState() {
  Controls::Show(Lottery_Nbtn.get(), true);
  // Must come before the count is read, because it may reset the plays for a new day.
  LotteryCountText();
  const int count = lotterySave ? lotterySave->LotteryCount : 0;
  // With no plays left the button is hidden, and its icons and label need no update.
  if (count <= 0) {
    Controls::Show(Lottery_Nbtn.get(), false);
    return;
  }
  // Owners of the pass see a gem price, or the free label when the price is 0. Other players get a
  // free spin while the count is still at the daily full number and the video label after that.
  if (PlayerDataMgr::Ins()->GetFreeOfAds()) {
    const int cost = SpinCost(DailyPlays() - count);
    Controls::Show(adsIcon_obj.get(), false);
    Controls::Show(jewelIcon_obj.get(), cost != 0);
    Controls::Say(Lottery_Text.get(), cost != 0 ? std::to_string(cost) : LanguageMgr::GetTranstion(1, 11));
  } else if (count == DailyPlays()) {
    Controls::Say(Lottery_Text.get(), LanguageMgr::GetTranstion(1, 11));
    Controls::Show(adsIcon_obj.get(), false);
    Controls::Show(jewelIcon_obj.get(), false);
  } else {
    Controls::Show(jewelIcon_obj.get(), false);
    Controls::Show(adsIcon_obj.get(), true);
    Controls::Say(Lottery_Text.get(), LanguageMgr::GetTranstion(1, 10));
  }
  if (Lottery_Nbtn) Lottery_Nbtn->SetNormal();
}

void LuckySpinPanel::ClickLotteryBtn() {
  if (playRota) {
    Sound(MusicEffType::M_Click_Error);
    return;
  }
  const int count = lotterySave ? lotterySave->LotteryCount : 0;
  if (count <= 0) {
    TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(2, 7));
    Sound(MusicEffType::M_Click_Error);
    return;
  }
  // The day's first spin is free for everyone, so this test precedes the check for the pass.
  if (count == DailyPlays()) {
    playRota = true;
    StartSpin();
    return;
  }
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (!mgr->GetFreeOfAds()) {
    // The answer to the ad arrives later, so the callbacks hold a reference and test it before
    // touching the panel.
    engine::Ref<LuckySpinPanel> self(this);
    AdsManager::Ins()->RequestAd(
        [self] {
          if (!self) return;
          self->playRota = true;
          self->StartSpin();
        },
        [self] {
          if (self) self->playRota = false;
        },
        AdPlacement::ad_lottery);
    return;
  }
  const int cost = SpinCost(DailyPlays() - count);
  if (cost == 0) {
    // A zero price skips the gem check and leaves paid at its default.
    StartSpin();
  } else if (mgr->CheckJewel(cost, true)) {
    StartSpin(cost);
  }
}

// Adds the weights of the prizes not yet won, leaving out rows with a negative RewardType. Weights
// 10, 20 and 30 with the second already won give 40.
int LuckySpinPanel::GetTotalWeight() const {
  const NetList<int32_t> won = PlayerDataMgr::Ins()->GetLotteryHasRewardList();
  int total = 0;
  for (const Lottery_PropertyBase* row : Lottery_ProperArr)
    if (row->RewardType >= 0 && !won.Contains(row->ID)) total += row->Weight;
  return total;
}

int LuckySpinPanel::GetRanId() {
  // StartSpin has already taken one play off, so one below the daily number means this is the
  // day's first spin. It gets the fixed prize without a draw.
  if (lotterySave && lotterySave->LotteryCount == DailyPlays() - 1) return kFirstSpinPrize;
  const NetList<int32_t> list = PlayerDataMgr::Ins()->GetLotteryHasRewardList();
  const std::vector<int> won(list.items().begin(), list.items().end());
  int r = 0;
  const Lottery_PropertyBase* row = TableRules::DrawLotteryPrize(won, engine::Random::Global(), &r);
  // No drawable row is reported as -1, which StartSpin answers by undoing the spin.
  if (!row) return -1;
  engine::Log::Errorf("随机数：{},随机id：{}", r, row->ID);
  return row->ID;
}

void LuckySpinPanel::StartSpin(int paid) {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  Sound(MusicEffType::M_startLottey);
  Controls::Show(Lottery_Nbtn.get(), false);
  // Has to precede GetRanId, which recognises the first spin by the reduced count.
  mgr->SetLotteryTimes(-1);
  item_rangle = 360.0f / kSlots;
  playRota = true;
  // Remembered so that a failed draw can return exactly this amount.
  paidGems = paid;
  rollID = GetRanId();
  if (rollID < 0) {
    // Nothing to draw: the spin and its price go back and the wheel stays still.
    mgr->SetLotteryTimes(1);
    if (paidGems > 0) mgr->SetJewel(paidGems, false);
    paidGems = 0;
    playRota = false;
    SetBtnState();
    return;
  }
  int v = 0;
  // Row IDs start at 1 and slot indexes at 0, so row 3 is looked up as slot 2.
  GetDataById(ItemArr, rollID - 1, v);
  const float start = WheelAngle();
  engine::Random& random = engine::Random::Global();
  // The upper bound is excluded, which gives 7, 8 or 9 full turns.
  const int turns = random.IntHalfOpen(7, 10);
  // A third of a slot either way varies the stopping point but stays inside the half slot that
  // Sector allows.
  const float jitter = random.FloatClosed(-item_rangle / 3, item_rangle / 3);
  // With six slots, slot 2 and 7 turns the end is 120 + 2520 = 2640 before the jitter.
  // Sector(2640) is 2 again, so the highlight stops on the drawn slot. Since the start is below
  // 360, the wheel turns forward in every case.
  const float end = item_rangle * static_cast<float>(v) + static_cast<float>(turns) * 360.0f + jitter;
  spinTarget = end;
  Highlight(-1);
  // No real sector equals -1, so the first tween step sets a highlight. After that the slots are
  // touched only when the sector changes.
  lastSector = -1;
  engine::Ref<LuckySpinPanel> self(this);
  spinTween = engine::DOVirtual::Float(start, end, kSpinSeconds, [self](float angle) {
                if (!self) return;
                self->SetWheelAngle(angle);
                const int s = Sector(angle);
                if (s != self->lastSector) {
                  self->Highlight(s);
                  self->lastSector = s;
                }
              })
                  .SetEase(engine::Ease::OutExpo)
                  .SetTarget(gameObject())
                  .OnComplete([self] {
                    if (!self) return;
                    // Cleared before the reward view opens; from here on Close is accepted again.
                    self->playRota = false;
                    self->ShowRewardPanel();
                  });
}

// Lights one slot and turns off the others; -1 matches none and clears them all.
void LuckySpinPanel::Highlight(int sector) {
  for (int i = 0; i < kSlots; ++i)
    if (LotteryItem* item = ItemArr[i].get()) item->ChooseItem(i == sector);
}

void LuckySpinPanel::ShowRewardPanel() {
  Controls::Show(RewardEffPanel_Btn.get(), true);
  const int at = rollID - 1;
  if (at < 0 || at >= kSlots || !ItemArr[at] || !ItemArr[at]->rewardArr_proper) return;
  LotteryItem& slot = *ItemArr[at];
  LotteryItem::RowIcon(RewardIcon_img.get(), *slot.rewardArr_proper, "big");
  // Copies the slot's own text, so the reward view shows the amount the wheel showed.
  Controls::Say(reward_Text.get(), slot.num ? slot.num->text : std::string());
}

// Pays the prize chosen in StartSpin. rollID still holds the row ID, so ID 3 pays slot 2. An ID
// outside the wheel or an unfilled slot pays nothing, and the panel still closes.
void LuckySpinPanel::Claim() {
  playRota = false;
  FillLotteryItem();
  Sound(MusicEffType::M_Click);
  Controls::Show(RewardEffPanel_Btn.get(), false);
  const int at = rollID - 1;
  if (at >= 0 && at < kSlots && ItemArr[at] && ItemArr[at]->rewardArr_proper)
    PlayerDataMgr::Ins()->SetResNum(ItemArr[at]->rewardArr_proper->RewardType, ItemArr[at]->rewardNum, true);
  ClosePanel();
}

void LuckySpinPanel::Close() {
  // A running spin has already used up its play and its prize is paid only in Claim, so leaving is
  // refused until the wheel stops.
  if (playRota) {
    Sound(MusicEffType::M_Click);
    return;
  }
  Sound(MusicEffType::M_CloseUIPanel);
  ClosePanel();
  AdsEventMgr_Left::Ins()->ContinueEvent();
}

}  // namespace Korvel
