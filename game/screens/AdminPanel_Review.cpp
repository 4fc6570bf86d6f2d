// The administration screen's reviews tab and the screen with its tabs.
#include "engine/templates/FieldIO.h"
#include "engine/templates/Template.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/AppraiseSave.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/screens/AdminPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/store/ReviewItem.h"
#include "game/tables/sheets/CustomerComeAds.h"

namespace Korvel {

void AdminPanel_Review::Fields(AdminPanel_Review& r, engine::FieldIO& io) {
  io("item", r.item);
  io("Illustrate_btn", r.Illustrate_btn);
  io("complanint_Text", r.complanint_Text);
  io("complanintDec_text", r.complanintDec_text);
  io("goodReviewsFill_img", r.goodReviewsFill_img);
  io("GoodReviews_Text", r.GoodReviews_Text);
  io("Dialogue_Text", r.Dialogue_Text);
  io("DialogueDisplay_Btn", r.DialogueDisplay_Btn);
  io("DialogueD1_obj", r.DialogueD1_obj);
  io("DialogueD2_obj", r.DialogueD2_obj);
}

// Runs again on each OnShow. The review list is fetched before the inited_ test, so it is renewed
// every time, while the texts, the click listeners and the template row are set up just once;
// adding the listeners twice would flip the switch back within one tap.
void AdminPanel_Review::Init() {
  AppraiseSaveList = PlayerDataMgr::Ins()->GetAppraiseSaveList(-1);
  if (inited_) return;
  inited_ = true;
  // The template itself serves as row 0, so OnShow makes copies only from index 1 on.
  if (item) itemList.push_back(item);
  Controls::Say(Dialogue_Text.get(), LanguageMgr::GetTranstion(10, 16));
  Controls::Say(complanint_Text.get(), LanguageMgr::GetTranstion(9, 2));
  if (DialogueDisplay_Btn)
    DialogueDisplay_Btn->onClick.AddListener([this] {
      // The save is looked up at the moment of the tap, not captured, so the flag is flipped in
      // whichever save is current then.
      PlayerData* data = PlayerDataMgr::Ins()->data.get();
      if (!data) return;
      data->DialogueDisplay = !data->DialogueDisplay;
      ShowDialogueSwitch();
    });
  if (Illustrate_btn)
    Illustrate_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      FunctionMerge::ShowUI<RecruitmentSpeedPanel_Illustrate>();
    });
}

// DialogueD1_obj and DialogueD2_obj are never shown together. A missing save counts as off and
// shows DialogueD1_obj.
void AdminPanel_Review::ShowDialogueSwitch() {
  const PlayerData* data = PlayerDataMgr::Ins()->data.get();
  const bool on = data && data->DialogueDisplay;
  Controls::Show(DialogueD1_obj.get(), !on);
  Controls::Show(DialogueD2_obj.get(), on);
}

void AdminPanel_Review::OnShow() {
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  if (!save.data) return;
  // The list is the chapter's own; after travel it is another chapter's.
  Init();
  // Rows are reused, not destroyed. Hiding them first keeps leftovers of a longer list out of
  // sight: after 8 reviews, a list of 5 leaves rows 5 to 7 hidden.
  for (const auto& row : itemList)
    if (row) row->gameObject()->SetActive(false);
  const int count = AppraiseSaveList ? AppraiseSaveList->Count() : 0;
  for (int i = 0; i < count && item; ++i) {
    const size_t at = static_cast<size_t>(i);
    // The pool starts with the template and i rises by one, so at most one copy is needed per step
    // and itemList[at] is valid afterwards.
    if (at >= itemList.size()) {
      engine::GameObject* original = item->gameObject();
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      copy->setName("item_" + std::to_string(i));
      itemList.push_back(copy->GetComponent<ReviewItem>());
    }
    ReviewItem* row = itemList[at].get();
    // The list is read from its end: with 5 reviews, row 0 shows entry 4 and row 4 shows entry 0.
    const auto& review = (*AppraiseSaveList)[count - 1 - i];
    // An empty entry leaves its own row hidden; the other rows keep their places.
    if (!row || !review) continue;
    row->gameObject()->SetActive(true);
    row->OnInit(*review);
  }

  int p = save.CheckCalculateEfficiencyBonus(-1);
  int m = save.CalculateStudentsPerMinute(-1);
  const CustomerFlowSave* flow = save.GetCustomerFlowSave(-1);
  // curAddSpeedId counts from 1 and the table from 0; 0 or less means no advert is running.
  if (flow && flow->curAddSpeedId > 0) {
    const int e = CustomerComeAds_DataGetter::GetDataByIndex(flow->curAddSpeedId - 1).ComeEffect;
    // ComeEffect is a percentage added on top, with the fraction dropped: m = 40 and e = 150 give
    // 40 + 60 = 100. The matching p starts from a base of 100, so p = 100 becomes 100 + 150 - 100
    // = 150, shown as +150%.
    m += static_cast<int>(static_cast<double>(e) * m * 0.01);
    p += e - 100;
  } else {
    p -= 100;
  }
  std::string perMinute = std::to_string(m) + "/" + LanguageMgr::GetTranstion(1, 2);
  // A negative number brings its own minus sign, a positive one gets its plus from the format, and
  // 0 adds no bracket.
  if (p < 0) perMinute += CompositeFormat("(<color=#ED2121>{0}%</color>)", {p});
  else if (p > 0) perMinute += CompositeFormat("(<color=#1F9505>+{0}%</color>)", {p});
  Controls::Say(complanintDec_text.get(), perMinute);

  // The rate is a fraction: 0.876 fills the bar to that share and prints 87%, because the cast
  // cuts the decimals off.
  const float r = save.GetApplauseRate(-1);
  const std::string good = LanguageMgr::GetTranstion(10, 17);
  if (count > 0) {
    if (goodReviewsFill_img) goodReviewsFill_img->setFillAmount(r);
    Controls::Say(GoodReviews_Text.get(),
                  good + CompositeFormat(" <color=#FFE952>{0}%</color>", {static_cast<int>(r * 100)}));
  } else {
    // Without reviews the fetched rate is ignored and the bar is shown full, at 100%.
    if (goodReviewsFill_img) goodReviewsFill_img->setFillAmount(1);
    Controls::Say(GoodReviews_Text.get(), good + "<color=#FFE952>100%</color>");
  }
  ShowDialogueSwitch();
}

void AdminPanel::Fields(AdminPanel& p, engine::FieldIO& io) {
  io("buildingPanel", p.buildingPanel);
  io("appraisePanel", p.appraisePanel);
  io("Title_Text", p.Title_Text);
  io("CloseBtn_Btn", p.CloseBtn_Btn);
  io("Toggle1_btn", p.Toggle1_btn);
  io("Toggle2_btn", p.Toggle2_btn);
  io("Toggle3_btn", p.Toggle3_btn);
  io("Toggle1Show_obj", p.Toggle1Show_obj);
  io("Toggle2Show_obj", p.Toggle2Show_obj);
  io("Toggle3Show_obj", p.Toggle3Show_obj);
  io("Toggle1_Text", p.Toggle1_Text);
  io("Toggle2_Text", p.Toggle2_Text);
  io("Toggle3_Text", p.Toggle3_Text);
}

void AdminPanel::OnInit() {
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(10, 1));
  Controls::Say(Toggle1_Text.get(), LanguageMgr::GetTranstion(10, 2));
  Controls::Say(Toggle2_Text.get(), LanguageMgr::GetTranstion(10, 3));
  Controls::Say(Toggle3_Text.get(), LanguageMgr::GetTranstion(10, 4));
  // The table holds the addresses of the button fields, so the loop works on the members
  // themselves and can skip those left unset.
  const std::pair<engine::Ref<engine::Button>*, int> tabs[] = {{&Toggle1_btn, 1}, {&Toggle2_btn, 2}, {&Toggle3_btn, 3}};
  // The tab number is copied into each listener, because the loop's own variables are gone by the
  // time of a tap.
  for (const auto& [button, tab] : tabs)
    if (*button)
      (*button)->onClick.AddListener([this, tab = tab] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
        SelectTab(tab);
      });
  if (CloseBtn_Btn)
    CloseBtn_Btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      FunctionMerge::HideUI<AdminPanel>();
    });
}

// A panel is made visible before its OnShow fills it, and only the chosen tab's panel is refilled.
// Selecting the same tab again therefore refreshes it.
void AdminPanel::SelectTab(int tab) {
  Controls::Show(Toggle1Show_obj.get(), tab == 1);
  Controls::Show(Toggle2Show_obj.get(), tab == 2);
  Controls::Show(Toggle3Show_obj.get(), tab == 3);
  Controls::Show(buildingPanel.get(), tab == 1);
  Controls::Show(appraisePanel.get(), tab == 3);
  if (tab == 1 && buildingPanel) buildingPanel->OnShow();
  if (tab == 3 && appraisePanel) appraisePanel->OnShow();
}

// Opening starts on tab 1, whichever tab was left open before. Data of another type leaves
// mPanelData null.
void AdminPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<AdminPanelData>(data);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  SelectTab(1);
  GlobalFunction::SetReturnKetEvent(CloseBtn_Btn.get());
}

// Takes back the close button that OnShow registered for the return key, so the two calls must
// keep naming the same button.
void AdminPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(CloseBtn_Btn.get()); }

}  // namespace Korvel
