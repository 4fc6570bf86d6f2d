/*
 * Runs the chest screen: it draws a batch of managers, reveals them one by one and ends on a
 * summary that may offer another draw. PrepareOpenBox draws the whole batch at once into
 * randHeroID, for display, and into the saved pending list, which holds what is still to be
 * granted. Each OpenRoutine shows the entry at curOpenIndex and moves the front pending id into
 * the owned managers, so the two lists must keep the same order. A tap on close or the timer in
 * Update leads to the next reveal, and SkipOpenBox cuts to the summary. Ids still pending are
 * written by OnHide or by the next PrepareOpenBox.
 */
#include "game/screens/RecruitManagerPanel.h"

#include <fmt/format.h>

#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/QuestManage.h"
#include "game/store/StorePanel.h"
#include "game/tables/rules/RecruitmentDraw.h"
#include "game/tables/sheets/StoreConfig.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerRecruitment.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {

// Finds a manager's table row by HeroID. Null means that the table has no such id, and callers
// must allow for it. The pointer refers into the table's own array.
const StoreManager_PropertyBase* ManagerRow(int id) {
  for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
    if (row.HeroID == id) return &row;
  return nullptr;
}

// Looks through the saved managers only, not the pending ids. Saved ids without a table row are
// passed over.
bool OwnsRarityThree() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  for (int id : mgr.GetAllHeroicRoleSave().Keys()) {
    const StoreManager_PropertyBase* row = ManagerRow(id);
    if (row && row->Rarity == 3) return true;
  }
  return false;
}

// The saved pending id becomes a manager or a piece; ids no row knows
// (an older table, a damaged save) are dropped rather than written.
void WriteManager(int id) {
  if (!ManagerRow(id)) {
    engine::Log::Errorf("招募：待写入的店长{}不存在，已丢弃", id);
    return;
  }
  PlayerDataMgr::Ins()->AddHeroicRoleSave(id, 1);
}

// Only the held amount is coloured, green when it suffices: 12 of 10 is green, 7 of 10 red.
std::string KeyText(int keys, int of) {
  return keys >= of ? fmt::format("<color=#04FF39>{0}</color>/{1}", keys, of)
                    : fmt::format("<color=#E5432E>{0}</color>/{1}", keys, of);
}

std::string GemText(int cost) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The comparison uses the numeric balance, while the text shows the balance as already formatted
  // by the save manager.
  const bool affordable = mgr.GetJewel() >= cost;
  return affordable ? fmt::format("<color=#04FF39>{0}</color>/{1}", mgr.GetCurJewel_ToString(), cost)
                    : fmt::format("<color=#E5432E>{0}</color>/{1}", mgr.GetCurJewel_ToString(), cost);
}

// Any box other than 1 and 2 counts gold keys.
int KeysOf(int boxIndex) {
  GlobalFunction& g = *GlobalFunction::Ins();
  switch (boxIndex) {
    case 1: return g.GetBronzeKeyCount();
    case 2: return g.GetSilverKeyCount();
    default: return g.GetGoldKeyCount();
  }
}

}  // namespace

void RecruitManagerPanel::Fields(RecruitManagerPanel& p, engine::FieldIO& io) {
  io("Close_btn", p.Close_btn);
  io("skip_btn", p.skip_btn);
  io("openBox_btn", p.openBox_btn);
  io("one_btn", p.one_btn);
  io("ten_btn", p.ten_btn);
  io("Close_text", p.Close_text);
  io("skip_Text", p.skip_Text);
  io("oneBtn_Text", p.oneBtn_Text);
  io("tenBtn_Text", p.tenBtn_Text);
  io("oneKey_Text", p.oneKey_Text);
  io("tenKey_Text", p.tenKey_Text);
  io("roleNum_Text", p.roleNum_Text);
  io("roleNum2_Text", p.roleNum2_Text);
  io("roleName_Text", p.roleName_Text);
  io("name_Text", p.name_Text);
  io("dec_text", p.dec_text);
  io("box_obj", p.box_obj);
  io("oneCard_obj", p.oneCard_obj);
  io("clickCard_obj", p.clickCard_obj);
  io("summary_obj", p.summary_obj);
  io("CardBg2_obj", p.CardBg2_obj);
  io("roleBG_obj", p.roleBG_obj);
  io("bg_img", p.bg_img);
  io("roleCard_img", p.roleCard_img);
  io("oneCard_img", p.oneCard_img);
  io("onekey_Nimg", p.onekey_Nimg);
  io("tenkey_Nimg", p.tenkey_Nimg);
  // The summary's first card and the template for the further ones that SkipOpenBox clones.
  io("cardItem", p.cardItem);
  io("CardBg_nimg", p.CardBg_nimg);
  io("clickBox_Nimg", p.clickBox_Nimg);
  io("grade_Nimg", p.grade_Nimg);
  io("box_spine", p.box_spine);
  io("roleSpine", p.roleSpine);
  io("openBox_Eff", p.openBox_Eff);
}

// boxIndex counts from 1 and the rows from 0, so box 1 reads row 0. Missing panel data, box 0 or a
// box past the table's end gives null.
const StoreManagerRecruitment_PropertyBase* RecruitManagerPanel::BoxRow() const {
  const auto& rows = StoreManagerRecruitment_DataGetter::GetArray();
  const int index = mPanelData ? mPanelData->boxIndex - 1 : -1;
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(index)];
}

void RecruitManagerPanel::OnInit() {
  if (!bg_img) bg_img = GetComponent<engine::Image>();
  cardItemList.clear();
  // The template is itself card 0, so the summary clones one card fewer than it shows.
  if (cardItem) cardItemList.push_back(cardItem);
  SetText(skip_Text, LanguageMgr::GetTranstion(48, 22));
  SetText(Close_text, LanguageMgr::GetTranstion(1, 14));
  SetText(oneBtn_Text, LanguageMgr::GetTranstion(48, 24));
  SetText(tenBtn_Text, LanguageMgr::GetTranstion(48, 25));
  SetShown(CardBg2_obj, false);
  // Joins the click sound to an action and skips buttons that are not set. Close_btn is not wired
  // here, because its action changes between reveal and summary through SetCloseAction.
  auto click = [](engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener([f = std::move(f)] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
        f();
      });
  };
  click(skip_btn.get(), [this] { SkipOpenBox(); });
  click(openBox_btn.get(), [this] { OpenBox(); });
  click(one_btn.get(), [this] { OneAgain(); });
  click(ten_btn.get(), [this] { TenAgain(); });
}

void RecruitManagerPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<RecruitManagerPanelData>(data);
  // Missing data or data of another type falls back to box 1 with a single draw.
  if (!mPanelData) mPanelData = std::make_shared<RecruitManagerPanelData>(1, 1);
  // False means that the back key is registered on the skip button, as the next line does.
  // SkipOpenBox and OnHide rely on this flag to unregister the right button.
  backKeyOnClose_ = false;
  GlobalFunction::SetReturnKetEvent(skip_btn.get(), returnEventIndex);
  PrepareOpenBox();
  isStartCoroutine = false;
}

void RecruitManagerPanel::PlayChest(const char* animation, bool loop) {
  if (box_spine && box_spine->valid()) box_spine->AnimationState().SetAnimation(0, animation, loop);
}

// The flag allows one start per showing, so two loops never write the text's alpha at once; OnShow
// clears it.
void RecruitManagerPanel::StartCloseHint() {
  if (isStartCoroutine) return;
  isStartCoroutine = true;
  StartCoroutine(CloseHintRoutine());
}

engine::Routine RecruitManagerPanel::CloseHintRoutine() {
  // Fades the close text out and back while it shows, 0.6 s each way.
  auto fade = [this](float from, float to) -> engine::Routine {
    for (float t = 0; t < 0.6f && Close_text; t += engine::Time::deltaTime()) {
      // Linear in time: fading from 1 to 0, the alpha is 0.5 after 0.3 s.
      Close_text->color.a = from + (to - from) * (t / 0.6f);
      co_await engine::NextFrame{};
    }
    // The last frame seldom lands on 0.6 s exactly, so the end value is set outright.
    if (Close_text) Close_text->color.a = to;
  };
  // The enabled state is tested only between rounds. A round takes about 2.4 s, two fades and two
  // pauses of 0.6 s, and runs to its end even if the text is disabled meanwhile.
  while (Close_text && Close_text->enabled()) {
    co_await fade(1, 0);
    co_await engine::WaitForSeconds{0.6f};
    co_await fade(0, 1);
    co_await engine::WaitForSeconds{0.6f};
  }
}

// Replaces the listeners instead of adding to them. Otherwise one tap in the summary would also
// run the PrepareNextBox left from the reveal.
void RecruitManagerPanel::SetCloseAction(std::function<void()> action) {
  if (!Close_btn) return;
  Close_btn->onClick.RemoveAllListeners();
  Close_btn->onClick.AddListener(std::move(action));
}

// Clearing the handle makes a repeated call harmless. A reveal stopped before it took its id off
// the pending list leaves that id there to be written later.
void RecruitManagerPanel::StopReveal() {
  if (openBoxCoroutine) StopCoroutine(openBoxCoroutine);
  openBoxCoroutine = {};
}

// Grants what an earlier batch left pending. The ids are copied and the list emptied before the
// first write, so no id stays listed once it has been granted.
void RecruitManagerPanel::WritePending() {
  NetList<int32_t>& pending = PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave();
  const std::vector<int32_t> ids = pending.items();
  pending.Clear();
  for (int id : ids) WriteManager(id);
}

// Starts a batch, both when the screen opens and after OneAgain or TenAgain, so it resets each
// control that the reveal or the summary may have changed.
void RecruitManagerPanel::PrepareOpenBox() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (bg_img) bg_img->setEnabled(true);
  QuestManage::Ins()->AddCompletionNum(TaskType::Recruit, BigInt(mPanelData->maxCount));
  SetShown(skip_btn, true);
  SetShown(box_obj, true);
  SetShown(oneCard_obj, false);
  SetShown(clickCard_obj, false);
  SetShown(summary_obj, false);
  SetOneAndTenBtn(false);
  SetShown(roleNum_Text, mPanelData->count > 1);
  SetText(roleNum_Text, std::to_string(mPanelData->count));
  if (roleSpine && roleSpine->skeletonGraphic) roleSpine->skeletonGraphic->AnimationState().ClearTracks();
  SetShown(box_spine, true);
  if (box_spine && box_spine->valid()) box_spine->SetSkin(std::to_string(mPanelData->boxIndex));
  PlayChest("Idle", true);
  if (Close_text) Close_text->setEnabled(false);

  // Must come before the draw: leftovers then count as owned when isNew is worked out, and the
  // pending list starts empty, in step with randHeroID.
  WritePending();
  randHeroID.clear();
  NetList<int32_t>& pending = mgr.GetTempHeroicRoleIdSave();
  if (mgr.GetAllHeroicRoleSave().Count() >= 1) {
    for (int k = 0; k < mPanelData->count; ++k) {
      const int id = CheckBoxWeight();
      // 0 stands for no draw, so the batch may end up shorter than count.
      if (id == 0) continue;
      // Tested before the id joins the pending list, so a repeat within the batch is not new:
      // drawing an unowned 5 twice gives true, then false.
      const bool isNew = !mgr.GetHeroicRoleSave(id) && !pending.Contains(id);
      randHeroID.emplace_back(id, isNew);
      pending.Add(id);
    }
  } else {
    // The very first recruitment always brings the first manager.
    randHeroID.emplace_back(1, true);
    pending.Add(1);
  }
  curOpenIndex = 0;
  transform()->SetAsLastSibling();
  SetText(roleNum2_Text, std::to_string(pending.Count()));
  OpenBox();
}

// Returns the drawn manager's id, or 0 when the box has no row. Without a save the chapter counts
// as 1. The callback tells the draw whether a given shop room exists in the save.
int RecruitManagerPanel::CheckBoxWeight() {
  const StoreManagerRecruitment_PropertyBase* row = BoxRow();
  if (!row) {
    engine::Log::Errorf("招募：宝箱{}不存在", mPanelData ? mPanelData->boxIndex : 0);
    return 0;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int chapter = mgr.data ? mgr.data->curChapter : 1;
  return TableRules::DrawRecruitedManager(*row, chapter,
                                          [&mgr](int room) { return mgr.GetShopRoom_ID(room, -1) != nullptr; });
}

void RecruitManagerPanel::OpenBox() {
  // Nothing left to grant or nothing left to show both end in the summary. The second test also
  // keeps OpenRoutine's index within randHeroID.
  if (PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave().empty() || curOpenIndex >= static_cast<int>(randHeroID.size())) {
    SkipOpenBox();
    return;
  }
  waitOpenNextBox = false;
  if (openBox_btn) openBox_btn->interactable = false;
  SetCloseAction([this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    PrepareNextBox();
  });
  // Stays off until OpenRoutine has finished, so a tap cannot move on before curOpenIndex has
  // advanced.
  if (Close_btn) Close_btn->interactable = false;
  if (Close_text) Close_text->setEnabled(false);
  // Two reveals running together would each take an id off the pending list.
  StopReveal();
  openBoxCoroutine = StartCoroutine(OpenRoutine());
}

// Called after the manager has been written, so that open screens read the new state. The detail
// screen is refreshed only if it shows this very manager.
void RecruitManagerPanel::RefreshManagerScreens(int id) {
  if (auto* detail = FunctionMerge::GetShowingUI<ManagerDataPanel>(); detail && detail->Id() == id) detail->RefreshData();
  if (auto* catalogue = FunctionMerge::GetShowingUI<ManagerCatalogPanel>()) catalogue->ShowRoleItem();
  if (auto* room = FunctionMerge::GetShowingUI<StoreRoomPanel>()) room->ShowHeroData();
}

// Reveals one manager. A new one gets the full presentation and waits for a tap, with close usable
// after about 0.8 + 0.8 + 0.5 = 2.1 s. A repeat has close usable after about 1.3 s and moves on by
// itself through Update.
engine::Routine RecruitManagerPanel::OpenRoutine() {
  // Copied, not referenced, since the coroutine is suspended several times and randHeroID can be
  // refilled in between.
  const auto [id, isNew] = randHeroID[static_cast<size_t>(curOpenIndex)];
  const StoreManager_PropertyBase* row = ManagerRow(id);
  SetShown(openBox_btn, false);
  SetShown(CardBg2_obj, false);
  PlayChest(ChestOpenAnimation(mPanelData->maxCount, mPanelData->count), false);
  FunctionMerge::PlayMusicEff(mPanelData->boxIndex == 1   ? MusicEffType::M_openBox1
                              : mPanelData->boxIndex == 2 ? MusicEffType::M_openBox2
                                                          : MusicEffType::M_openBox3);
  for (const auto& card : {roleCard_img, oneCard_img})
    if (card) FunctionMerge::RoleCard(card.get(), fmt::format("roleCard_{}", id));
  if (row) {
    SetText(roleName_Text, LanguageMgr::GetTranstion(row->HeroName));
    // Sprites count from 0 and rarity from 1, so rarity 3 takes sprite 2.
    if (CardBg_nimg) CardBg_nimg->SetSprite(row->Rarity - 1);
    if (clickBox_Nimg) clickBox_Nimg->SetSprite(row->Rarity - 1);
  }
  waitTime = 3;
  waitOpenNextBox = true;
  if (!isNew) SetShown(clickCard_obj, true);
  co_await engine::WaitForSeconds{0.8f};

  PlayChest("Open_Idle", true);
  if (!isNew && openBox_Eff) openBox_Eff->Play();
  NetList<int32_t>& pending = PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave();
  // Counts without the manager now being revealed, whose id is removed just below.
  SetText(roleNum2_Text, std::to_string(std::max(0, pending.Count() - 1)));
  if (!pending.empty()) {
    const int first = pending[0];
    // Removed before it is written, so that neither OnHide nor WritePending can grant it a second
    // time.
    pending.RemoveAt(0);
    WriteManager(first);
  }
  if (isNew) {
    SetShown(skip_btn, false);
    // Stops the timer started above: a new manager stays on screen until the player taps.
    waitOpenNextBox = false;
    SetShown(roleBG_obj, false);
    SetShown(oneCard_obj, true);
    RefreshManagerScreens(id);
    co_await engine::WaitForSeconds{0.8f};
    SetShown(CardBg2_obj, true);
    SetShown(box_spine, false);
    SetShown(roleBG_obj, true);
    FunctionMerge::PlayMusicEff(MusicEffType::M_new_Role);
    if (row) {
      if (roleSpine) {
        roleSpine->LoadSkeletonData(row->SpineName, row->SpineName);
        roleSpine->PlayAnimation("Idle", true);
        // A scale of 0 or less leaves the spine's scale as it is.
        if (const float scale = ShowcaseScale(id); scale > 0) roleSpine->transform()->setLocalScale({scale, scale, scale});
      }
      if (grade_Nimg) grade_Nimg->SetSprite(row->Rarity - 1);
      SetText(name_Text, LanguageMgr::GetTranstion(row->HeroName));
      SetText(dec_text, LanguageMgr::GetTranstion(row->Desc));
    }
    co_await engine::WaitForSeconds{0.5f};
  } else {
    // Restarts the countdown, so a repeat gives way about 3.8 s after its chest began to open.
    // That exceeds the 0.5 s left here, so the index has advanced by then.
    waitTime = 3;
    waitOpenNextBox = true;
    co_await engine::WaitForSeconds{0.5f};
  }
  if (Close_text) Close_text->setEnabled(true);
  if (Close_btn) Close_btn->interactable = true;
  ++curOpenIndex;
  StartCloseHint();
}

// Moves on from a repeat when its time runs out. The flag is cleared first, so each countdown acts
// once. After the last id this leads to the summary even for a single draw, whereas a tap on close
// shuts the screen in that case.
void RecruitManagerPanel::Update() {
  if (!waitOpenNextBox) return;
  waitTime -= engine::Time::deltaTime();
  if (waitTime >= 0) return;
  waitOpenNextBox = false;
  if (!PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave().empty())
    OpenBox();
  else
    SkipOpenBox();
}

// The close button's action during the reveal. The manager just seen has already left the pending
// list, so an empty list means it was the last.
void RecruitManagerPanel::PrepareNextBox() {
  NetList<int32_t>& pending = PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave();
  SetText(roleNum2_Text, std::to_string(pending.Count()));
  SetShown(skip_btn, true);
  SetShown(box_spine, true);
  PlayChest("Idle", true);
  if (pending.empty()) {
    // The batch is over: a single draw closes, a larger one sums up.
    if (mPanelData->count == 1)
      ClosePanel();
    else
      SkipOpenBox();
    return;
  }
  SetText(roleNum_Text, std::to_string(pending.Count()));
  if (openBox_btn) openBox_btn->interactable = true;
  SetShown(openBox_btn, true);
  SetShown(oneCard_obj, false);
  SetShown(clickCard_obj, false);
  SetShown(summary_obj, false);
  SetShown(CardBg2_obj, false);
  SetOneAndTenBtn(false);
  OpenBox();
}

void RecruitManagerPanel::SetOneAndTenBtn(bool active) {
  SetShown(one_btn, active);
  SetShown(ten_btn, active);
}

engine::Routine RecruitManagerPanel::CloseReadyRoutine() {
  // Real time, so the close button comes back after 1.5 s whatever the time scale.
  co_await engine::WaitForSecondsRealtime{1.5f};
  if (Close_btn) Close_btn->interactable = true;
  if (Close_text) Close_text->setEnabled(true);
  StartCloseHint();
}

// Ends the reveal and shows the whole batch, from the skip button or when nothing is left to open.
// It grants nothing itself: ids still pending stay in the save until OnHide or the next batch.
void RecruitManagerPanel::SkipOpenBox() {
  StopReveal();
  if (bg_img) bg_img->setEnabled(false);
  waitOpenNextBox = false;
  SetShown(box_spine, false);
  SetShown(box_obj, false);
  // Moves the back key from skip to close once per showing. The summary can come up again after
  // another draw, and by then the key is already on close.
  if (!backKeyOnClose_) {
    GlobalFunction::RemoveReturnKetEvent(skip_btn.get(), returnEventIndex);
    GlobalFunction::SetReturnKetEvent(Close_btn.get(), returnEventIndex);
    backKeyOnClose_ = true;
  }
  SetShown(clickCard_obj, false);
  SetShown(oneCard_obj, false);
  SetShown(CardBg2_obj, false);
  SetShown(skip_btn, false);
  SetShown(summary_obj, true);
  SetCloseAction([this] {
    GlobalFunction::RemoveReturnKetEvent(Close_btn.get(), returnEventIndex);
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  });
  if (Close_btn) Close_btn->interactable = false;
  if (Close_text) Close_text->setEnabled(false);
  // A timer left from an earlier summary would enable the close button too soon.
  if (closeReadyCoroutine) StopCoroutine(closeReadyCoroutine);
  closeReadyCoroutine = StartCoroutine(CloseReadyRoutine());

  // Cards are kept between batches. After a batch of ten, a single draw hides them all and fills
  // only the first.
  for (const auto& card : cardItemList) SetShown(card, false);
  for (size_t k = 0; k < randHeroID.size() && cardItem; ++k) {
    if (cardItemList.size() < k + 1) {
      engine::GameObject* copy = engine::Instantiate(cardItem->gameObject(), cardItem->transform()->parent());
      BoxCardItem* card = copy ? copy->GetComponent<BoxCardItem>() : nullptr;
      if (!card) break;
      cardItemList.emplace_back(card);
    }
    cardItemList[k]->OnInit(randHeroID[k]);
  }

  const int box = mPanelData->boxIndex;
  const int keys = KeysOf(box);
  const StoreConfig_PropertyBase& c = StoreConfig_DataGetter::GetDataByIndex(0);
  SetOneAndTenBtn(false);
  auto setIcon = [](const engine::Ref<ComSprite>& s, int index) {
    if (s) s->SetSprite(index);
  };
  // Box 2 offers a single draw, box 3 a single or a ten according to the batch just opened, and
  // box 1 offers none.
  if (box == 2 || (box == 3 && mPanelData->maxCount == 1)) {
    SetShown(one_btn, true);
    const int cost = box == 2 ? c.SilverKeyGemCost : c.GoldKeyGemCost;
    // With a key in hand the icon is box - 1, so 1 for box 2 and 2 for box 3; index 3 goes with
    // the gem price.
    setIcon(onekey_Nimg, keys >= 1 ? box - 1 : 3);
    SetText(oneKey_Text, keys >= 1 ? KeyText(keys, 1) : GemText(cost));
  } else if (box == 3) {
    SetShown(ten_btn, true);
    setIcon(tenkey_Nimg, keys >= 10 ? 2 : 3);
    SetText(tenKey_Text, keys >= 10 ? KeyText(keys, 10) : GemText(c.TenGoldKeyGemCost));
  }
}

void RecruitManagerPanel::OneAgain() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int box = mPanelData->boxIndex;
  if (box != 2 && box != 3) return;
  const StoreConfig_PropertyBase& c = StoreConfig_DataGetter::GetDataByIndex(0);
  // One key if there is one, otherwise the gem price. The resource number is box + 9, so 11 for
  // box 2 and 12 for box 3.
  const bool paid = KeysOf(box) >= 1 ? mgr.CheckResNum(box + 9, 1, true)
                                     : mgr.CheckJewel(box == 3 ? c.GoldKeyGemCost : c.SilverKeyGemCost, true);
  // A failed payment leaves the summary as it is; the draw comes only after payment.
  if (!paid) return;
  mPanelData->count = mPanelData->maxCount = 1;
  PrepareOpenBox();
}

void RecruitManagerPanel::TenAgain() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int box = mPanelData->boxIndex;
  if (box != 3) {
    // Boxes other than 3 take ten keys and have no gem price to fall back on.
    if (!mgr.CheckResNum(box + 9, 10, true)) return;
    mPanelData->count = 10;
    PrepareOpenBox();
    return;
  }
  const StoreConfig_PropertyBase& c = StoreConfig_DataGetter::GetDataByIndex(0);
  // Keys and gems are not mixed: with 9 gold keys the full gem price for ten is asked.
  const bool paid = KeysOf(box) >= 10 ? mgr.CheckResNum(box + 9, 10, true) : mgr.CheckJewel(c.TenGoldKeyGemCost, true);
  if (!paid) return;
  mPanelData->count = mPanelData->maxCount = 10;
  PrepareOpenBox();
}

void RecruitManagerPanel::OnHide() {
  StopReveal();
  waitOpenNextBox = false;
  // The flag names the button that holds the back key at this moment.
  GlobalFunction::RemoveReturnKetEvent(backKeyOnClose_ ? Close_btn.get() : skip_btn.get(), returnEventIndex);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  NetList<int32_t>& pending = mgr.GetTempHeroicRoleIdSave();
  const std::vector<int32_t> ids = pending.items();
  pending.Clear();
  for (int id : ids) {
    const StoreManager_PropertyBase* row = ManagerRow(id);
    // A first top-rarity manager is the moment to ask for a review.
    if (row && !mgr.GetHeroicRoleSave(id) && row->Rarity == 3 && !OwnsRarityThree()) GlobalFunction::Ins()->ShowInAppReview();
    WriteManager(id);
  }
  const HeroicRoleSave* first = mgr.GetHeroicRoleSave(1);
  // Looked up after the loop, so a first manager granted just now can start the upgrade guide. It
  // needs manager 1 still at level 1.
  if (!mgr.CheckGuideRate(GuideStep::UpShopManager) && first && first->Level == 1) {
    FunctionMerge::HideUI<StorePanel>();
    GuideMgr::CheckTriggerGuide(GuideStep::UpShopManager);
  }
  // Refreshed last, when all pending managers are in the save.
  if (auto* store = FunctionMerge::GetUI<StorePanel>()) store->BoxOnShow();
  if (auto* detail = FunctionMerge::GetShowingUI<ManagerDataPanel>()) detail->ShowAgain();
}

}  // namespace Korvel
