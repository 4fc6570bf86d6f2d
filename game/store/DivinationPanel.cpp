/*
 * Runs one divination: three prizes are drawn on opening, the player picks a card, and either that
 * prize or all three are paid. State passes through curChoose (-1 until a pick), openBox (true
 * while the cards are being revealed) and chooseAll (set by a finished ad). ChooseGift starts the
 * reveal and OpenBoxEnd must follow it, because the ad and close handlers ignore taps until then.
 * Both ways of collecting meet in AcquireAllAward, which stamps the time, ends the event and
 * closes the panel.
 */
#include "game/store/DivinationPanel.h"

#include "engine/templates/FieldIO.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/widgets/WitchToggle.h"
#include "game/store/GiftItem.h"
#include "game/tables/rules/RewardDraws.h"
#include "game/tables/sheets/Divination.h"

namespace Korvel {

namespace {
void Sound(MusicEffType type) { FunctionMerge::PlayMusicEff(type); }

// Records the divination time first, then has the toggle recompute, so that it works from the new
// stamp.
void Stamp() {
  PlayerDataMgr::Ins()->SetLastAugurTime(-1);
  WitchToggle::Ins()->ComputeTime();
}

void SetInteractable(engine::Button* b, bool on) {
  if (b) b->interactable = on;
}
}  // namespace

void DivinationPanel::Fields(DivinationPanel& p, engine::FieldIO& io) {
  // The cards are bound under numbered keys, chooseGift0 to chooseGift2 and openAward0 to
  // openAward2, matching the indices used for the prizes.
  for (int k = 0; k < AwardMsg::kCards; ++k) {
    io("chooseGift" + std::to_string(k), p.chooseGiftList[k]);
    io("openAward" + std::to_string(k), p.OpenAwardList[k]);
  }
  io("choseGiftParent", p.choseGiftParent);
  io("CloseBG_btn", p.CloseBG_btn);
  io("close_Btn", p.close_Btn);
  io("ChooseGift_obj", p.ChooseGift_obj);
  io("ChooseOver_obj", p.ChooseOver_obj);
  io("Ad_btn", p.Ad_btn);
  io("AdIcon_btn", p.AdIcon_btn);
  io("AdButton_Text", p.AdButton_Text);
  io("Receive_btn", p.Receive_btn);
  io("ReceiveButton_Text", p.ReceiveButton_Text);
  io("BG_obj", p.BG_obj);
  io("OpenHandName_Text", p.OpenHandName_Text);
  io("head_Text", p.head_Text);
}

// The ad button's parent object, or null when the button or its parent is absent; hiding it takes
// along whatever else sits under that parent.
engine::GameObject* DivinationPanel::AdGroup() const {
  engine::Button* ad = Ad_btn.get();
  return ad && ad->transform()->parent() ? ad->transform()->parent()->gameObject() : nullptr;
}

void DivinationPanel::OnInit() {
  Controls::Say(OpenHandName_Text.get(), LanguageMgr::GetTranstion(53, 2));
  Controls::Say(head_Text.get(), LanguageMgr::GetTranstion(53, 1));
  Controls::Say(AdButton_Text.get(), LanguageMgr::GetTranstion(53, 3));
  Controls::Say(ReceiveButton_Text.get(), LanguageMgr::GetTranstion(1, 29));
  Controls::Show(ChooseGift_obj.get(), false);
  Controls::Show(ChooseOver_obj.get(), false);
  // k is captured by value, so each card keeps its own index after the loop has ended.
  for (int k = 0; k < AwardMsg::kCards; ++k)
    Controls::OnClick(chooseGiftList[k], [this, k] {
      Sound(MusicEffType::M_Click);
      curChoose = k;
      ChooseGift();
    });
  Controls::OnClick(Ad_btn, [this] { OpenPlayAdBtn(); });
  Controls::OnClick(Receive_btn, [this] { ClooseUI(); });
  Controls::OnClick(CloseBG_btn, [this] { CloseButton(); });
  Controls::OnClick(close_Btn, [this] { CloseButton(); });
}

void DivinationPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  Sound(MusicEffType::M_openUIPanel);
  // Paired with ContinueEvent in OnHide.
  AdsEventMgr_Left::Ins()->PauseEvent();
  Controls::Show(ChooseGift_obj.get(), true);
  Controls::Show(ChooseOver_obj.get(), false);
  SetInteractable(Ad_btn.get(), true);
  Controls::Show(Ad_btn.get(), true);
  Controls::Show(AdGroup(), true);
  Controls::Show(BG_obj.get(), true);
  // The panel object is reused, so the choice and both flags of the last divination are reset
  // before new prizes are drawn.
  curChoose = -1;
  chooseAll = false;
  openBox = false;
  // The draw must come before a card can be tapped, as ChooseGift reveals whatever awardMsgAr
  // holds.
  if (!InitChooseGift()) {
    // No prize can be drawn in this chapter: nothing is offered, paid or stamped.
    ClosePanel();
    return;
  }
  const bool adFree = PlayerDataMgr::Ins()->GetFreeOfAds();
  // Owners of the ad-free pass see neither the ad icon nor the single-prize button; the ad button
  // itself stays.
  Controls::Show(AdIcon_btn.get(), !adFree);
  Controls::Show(Receive_btn.get(), !adFree);
  SetInteractable(close_Btn.get(), true);
  SetInteractable(CloseBG_btn.get(), true);
  Controls::Show(OpenHandName_Text.get(), true);
  if (engine::RectTransform* parent = choseGiftParent.get())
    parent->setAnchoredPosition({-1000, parent->anchoredPosition().y});
  for (const auto& card : OpenAwardList)
    if (card) card->Play("Idle", true);
  GlobalFunction::SetReturnKetEvent(close_Btn.get(), returnEventIndex);
}

void DivinationPanel::OnHide() {
  Controls::Show(ChooseGift_obj.get(), false);
  Controls::Show(ChooseOver_obj.get(), false);
  curChoose = -1;
  AdsEventMgr_Left::Ins()->ContinueEvent();
  GlobalFunction::RemoveReturnKetEvent(close_Btn.get(), returnEventIndex);
}

bool DivinationPanel::InitChooseGift() {
  // Starts from empty prizes, so a failed draw leaves none from the previous opening. The amounts
  // are settled here, and the reveal and the payment both use these same values.
  awardMsgAr = AwardMsg{};
  const int chapter = PlayerDataMgr::Ins()->GetGameChaperId();
  for (int k = 0; k < AwardMsg::kCards; ++k) {
    const int id = TableRules::DrawDivinationGiftId(chapter);
    if (id < 0) return false;
    awardMsgAr.SetAward(Divination_DataGetter::GetDataByID(id).AwardMIN, k);
  }
  return true;
}

// curChoose must be set before this call, since it decides which card is shown as the chosen one.
// The stamp is made at the pick, so leaving during the reveal still counts as a divination.
void DivinationPanel::ChooseGift() {
  openBox = true;
  Stamp();
  Controls::Show(OpenHandName_Text.get(), false);
  Controls::Show(ChooseGift_obj.get(), false);
  Controls::Show(ChooseOver_obj.get(), true);
  Controls::Show(AdGroup(), false);
  // The close button is disabled for the reveal; the background button stays active but
  // CloseButton turns it away through openBox.
  SetInteractable(close_Btn.get(), false);
  if (engine::RectTransform* parent = choseGiftParent.get())
    parent->setAnchoredPosition({0, parent->anchoredPosition().y});
  for (int i = 0; i < AwardMsg::kCards; ++i)
    if (GiftItem* card = OpenAwardList[i].get()) card->OnStart(awardMsgAr, i, i == curChoose);
}

// Ends the lock set by ChooseGift and brings back the ad group and the close button.
void DivinationPanel::OpenBoxEnd() {
  Controls::Show(AdGroup(), true);
  SetInteractable(close_Btn.get(), true);
  openBox = false;
}

void DivinationPanel::OpenPlayAdBtn() {
  if (openBox) return;
  Sound(MusicEffType::M_Click);
  engine::Log::Error("开始播放广告");
  // The ad finishes later, so the success callback goes through this reference and checks it
  // before using the panel. The other callback is empty: chooseAll stays false and the player can
  // still try again or take the single prize.
  engine::Ref<DivinationPanel> self(this);
  AdsManager::Ins()->RequestAd(
      [self] {
        if (!self) return;
        self->chooseAll = true;
        self->AcquireAllAward();
      },
      [] {}, AdPlacement::ad_spectEvent3);
}

void DivinationPanel::ClooseUI() {
  Sound(MusicEffType::M_CloseUIPanel);
  Controls::Show(BG_obj.get(), false);
  AcquireAllAward();
}

void DivinationPanel::CloseButton() {
  if (openBox) return;
  // Before a pick, closing pays nothing and makes no stamp. After a pick it collects, so the
  // chosen prize is not lost by using the close button.
  if (curChoose < 0) {
    ClosePanel();
    return;
  }
  ClooseUI();
}

// Stamps again at collection, which also covers an ad watched before any card was picked.
// chooseAll selects the payment: all three prizes, or just the one at curChoose.
void DivinationPanel::AcquireAllAward() {
  Stamp();
  AdsEventMgr_Left::Ins()->EventOver();
  if (!chooseAll) {
    AcquireOneAward();
    return;
  }
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  for (int k = 0; k < AwardMsg::kCards; ++k) mgr->SetResNum(awardMsgAr.award_ID[k], awardMsgAr.awardCount[k], true);
  ClosePanel();
}

void DivinationPanel::AcquireOneAward() {
  // Pays before closing, because OnHide sets curChoose back to -1; an index outside the cards pays
  // nothing and the panel still closes.
  if (curChoose >= 0 && curChoose < AwardMsg::kCards)
    PlayerDataMgr::Ins()->SetResNum(awardMsgAr.award_ID[curChoose], awardMsgAr.awardCount[curChoose], true);
  ClosePanel();
}

}  // namespace Korvel
