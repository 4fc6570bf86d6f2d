// The room details sheet and its goods lines.
#include "game/screens/StoreRoomPanel_Infor.h"

#include "engine/templates/FieldIO.h"
#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/resgain/CurrencyDescription.h"
#include "game/shop/TechSkillManage.h"

namespace Korvel {

namespace {
// Counts the template line itself, so OnInit makes four copies.
constexpr int kLines = 5;
constexpr int kMaxRoomLevel = 100;
std::string Percent(float rate) { return CompositeFormat("{0}%", {rate}); }
}  // namespace

// Ties each scene reference to a key equal to its member name. The two table row pointers are left
// out because OnInit looks them up for each room.
void DetailsItem::Fields(DetailsItem& d, engine::FieldIO& io) {
  io("Icon", d.Icon);
  io("unlocklock_obj", d.unlocklock_obj);
  io("lock_obj", d.lock_obj);
  io("SuccRateGroup_obj", d.SuccRateGroup_obj);
  io("name1_text", d.name1_text);
  io("name2_text", d.name2_text);
  io("lvText", d.lvText);
  io("lockDecText", d.lockDecText);
  io("prob1prob_text", d.prob1prob_text);
  io("prob2prob_text", d.prob2prob_text);
  io("prob3prob_text", d.prob3prob_text);
  io("prob1prob_btn", d.prob1prob_btn);
  io("prob2prob_btn", d.prob2prob_btn);
  io("prob3prob_btn", d.prob3prob_btn);
  io("SuccRate_Text", d.SuccRate_Text);
  io("SuccRateNum_Text", d.SuccRateNum_Text);
}

// Holds what doesn't depend on the room: the lock caption and the tap listeners. They are added
// here and not in OnInit, which runs again on each showing and would stack up duplicates.
void DetailsItem::Start() {
  Controls::Say(lockDecText.get(), LanguageMgr::GetTranstion(55, 1));
  // Each value's bubble explains what it is, placed on the value.
  const std::pair<engine::Ref<engine::Button>*, engine::Ref<engine::Text>*> values[] = {
      {&prob1prob_btn, &prob1prob_text}, {&prob2prob_btn, &prob2prob_text}, {&prob3prob_btn, &prob3prob_text}};
  for (int k = 0; k < 3; ++k) {
    engine::Button* button = values[k].first->get();
    // The reference is copied into the listener because the values array is gone once Start
    // returns. It is tested again at the tap, when the text may no longer exist.
    engine::Ref<engine::Text> text = *values[k].second;
    if (!button) continue;
    // k selects the explanation: buttons 0, 1 and 2 read entries 1, 2 and 3 of group 71.
    button->onClick.AddListener([text, k] {
      FunctionMerge::Spawn("Description_String", text ? text->transform() : nullptr, [k](engine::GameObject* bubble) {
        if (auto* d = bubble->GetComponent<CurrencyDescription>()) d->Init(LanguageMgr::GetTranstion(71, k + 1));
      });
    });
  }
}

// Flips only the two state objects, which OnInit flips back for a reached line. Texts already
// written stay as they are.
void DetailsItem::Locked() {
  Controls::Show(unlocklock_obj.get(), false);
  Controls::Show(lock_obj.get(), true);
}

// Fills one line in stages, and the order matters: name and success rate come before the lock
// test, so goods still ahead show them too, while icon, revenue, power and cost are written only
// for reached goods. index counts from 0, weap_lv from 1.
void DetailsItem::OnInit(const ShopRoomSave& roomSave, int index) {
  ShopRoomBasic_proper = &StoreBasicInfo_DataGetter::GetDataByID(roomSave.id);
  const auto& levels = ShopRoomBasic_proper->ShelfModelLv;
  const size_t i = static_cast<size_t>(index);
  Controls::Say(SuccRate_Text.get(), LanguageMgr::GetTranstion(3, 12));
  // A room whose sheet lists fewer goods levels than the lines shows the
  // missing ones locked.
  if (i >= levels.size()) {
    engine::Log::Error(CompositeFormat("房间{0}的ShelfModelLv没有第{1}项", {roomSave.id, index}));
    // Lines are reused from room to room, so the row of an earlier room must not linger here.
    ShopRoomStage_proper = nullptr;
    Locked();
    return;
  }
  // Turns a goods level into a stage row: a level of 20 gives 20 / 10 + 1, row 3.
  ShopRoomStage_proper = &StageUp_DataGetter::GetDataBySameID(roomSave.id, levels[i] / 10 + 1);
  // With weap_lv 3, index 2 is on sale, 0 and 1 are reached earlier goods, and 3 and 4 are locked
  // by the test further down.
  const bool onSale = roomSave.weap_lv == index + 1;
  if (onSale) Controls::Say(lvText.get(), CompositeFormat("LV.{0}", {roomSave.roomLevel}));
  // The goods on sale are rated through the room's id, the others through their own stage row.
  const float rate = onSale ? TechSkillManage::GetRoomForgetRote(roomSave.id)
                            : TechSkillManage::GetRoomForgetRote(*ShopRoomStage_proper);
  Controls::Say(SuccRateNum_Text.get(), Percent(rate));
  const std::string name = LanguageMgr::GetTranstion(ShopRoomStage_proper->ShopStageID);
  Controls::Say(name1_text.get(), name);
  Controls::Say(name2_text.get(), name);
  if (index >= roomSave.weap_lv) {
    Locked();
    return;
  }
  // Price and power are lists in the save, indexed below with the same i. A null or short list is
  // logged and the line locked, so neither is read past its end.
  if (roomSave.goodsPrice.IsNull() || i >= roomSave.goodsPrice.size() || roomSave.goodsPropwer.IsNull() ||
      i >= roomSave.goodsPropwer.size()) {
    engine::Log::Error(CompositeFormat("房间{0}的商品{1}没有价格或战力", {roomSave.id, index}));
    Locked();
    return;
  }
  Controls::Show(unlocklock_obj.get(), true);
  Controls::Show(lock_obj.get(), false);
  // The sprite group follows the current chapter: chapter 2 loads from roomStage_2.
  FunctionMerge::LoadSprite(Icon.get(), CompositeFormat("roomStage_{0}", {PlayerDataMgr::Ins()->GetGameChaperId()}),
                            ShopRoomStage_proper->StageIcon);
  // The stored price goes through the tech skill calculation first, whereas the power below is
  // shown as saved.
  Controls::Say(prob1prob_text.get(), GlobalFunction::NumberExtension(
                                          TechSkillManage::GetShopRommRevenue_Price(roomSave.id, roomSave.goodsPrice[i])));
  Controls::Say(prob2prob_text.get(), GlobalFunction::NumberExtension(roomSave.goodsPropwer[i]));
  Controls::Say(prob3prob_text.get(), "-" + GlobalFunction::NumberExtension(ShopRoomStage_proper->CurrentMaterialCost));
  // Goods on sale already show the room's actual level. The others show a fixed one: a sheet level
  // of 20 gives LV.39.
  if (!onSale) Controls::Say(lvText.get(), CompositeFormat("LV.{0}", {levels[i] + 19}));
}

// detailsItem is the single template line. The list of lines has no key because OnInit builds it
// from that template.
void StoreRoomPanel_Infor::Fields(StoreRoomPanel_Infor& p, engine::FieldIO& io) {
  io("detailsItem", p.detailsItem);
  io("CloseBtn_Btn", p.CloseBtn_Btn);
  io("BG_btn", p.BG_btn);
  io("Icon_img", p.Icon_img);
  io("current_Text", p.current_Text);
  io("SuccRate_Text", p.SuccRate_Text);
  io("Desc_Text", p.Desc_Text);
  io("SuccRateNum_Text", p.SuccRateNum_Text);
  io("curLvName_text", p.curLvName_text);
  io("lv_Text", p.lv_Text);
  io("prob1_Text", p.prob1_Text);
  io("prob2_Text", p.prob2_Text);
  io("Title_Text", p.Title_Text);
}

// Does the one-time work: fixed captions, close listeners and the goods lines. Nothing here
// depends on a room; OnShow brings that.
void StoreRoomPanel_Infor::OnInit() {
  Controls::Say(current_Text.get(), LanguageMgr::GetTranstion(3, 13));
  Controls::Say(SuccRate_Text.get(), LanguageMgr::GetTranstion(3, 12));
  Controls::Say(Desc_Text.get(), LanguageMgr::GetTranstion(2, 14));
  // Captures nothing and hides the panel by type, so the close button and the background can share
  // it.
  auto close = [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    FunctionMerge::HideUI<StoreRoomPanel_Infor>();
  };
  if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener(close);
  if (BG_btn) BG_btn->onClick.AddListener(close);
  // The template goes in first and its copies follow in order, because OnShow uses the position in
  // this list as the goods index. Without a template the list stays empty and the sheet shows no
  // lines.
  detailsItemList.clear();
  if (detailsItem) {
    detailsItemList.push_back(detailsItem);
    engine::GameObject* original = detailsItem->gameObject();
    for (int i = 1; i < kLines; ++i) {
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      copy->setName("detailsItem_" + std::to_string(i));
      detailsItemList.push_back(copy->GetComponent<DetailsItem>());
    }
  }
}

// Refills the whole sheet on each showing. The return key is registered before the check for a
// room, which matches OnHide removing it unconditionally.
void StoreRoomPanel_Infor::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<StoreRoomPanel_InforData>(data);
  if (!storeRoomPanel) storeRoomPanel = FunctionMerge::GetUI<StoreRoomPanel>();
  GlobalFunction::SetReturnKetEvent(CloseBtn_Btn.get());
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  const ShopRoomSave* room = mPanelData ? mPanelData->roomSave : nullptr;
  if (!room) return;
  ShopRoomBasic_proper = &StoreBasicInfo_DataGetter::GetDataByID(room->id);
  // Ten levels share a stage: level 25 reads row 2 and level 99 row 9. From 100 on the division
  // would give 10 or more, so the row is held at 9.
  roomStage_Proper =
      &StageUp_DataGetter::GetDataBySameID(room->id, room->roomLevel >= kMaxRoomLevel ? 9 : room->roomLevel / 10);
  if (storeRoomPanel) {
    if (storeRoomPanel->roomSave)
      Controls::Say(SuccRateNum_Text.get(), CompositeFormat("{0}%", {storeRoomPanel->roomSave->ForgingSucRate_skill}));
    // Icon and stage name are copied from what the room screen displays at this moment, so that
    // screen must be up to date before the sheet opens.
    if (Icon_img && storeRoomPanel->LvIcon_img) Icon_img->sprite = storeRoomPanel->LvIcon_img->sprite;
    if (storeRoomPanel->RoomLvName_Text) Controls::Say(curLvName_text.get(), storeRoomPanel->RoomLvName_Text->text);
  }
  Controls::Say(lv_Text.get(), CompositeFormat("LV.{0}", {room->roomLevel}));
  Controls::Say(prob1_Text.get(), GlobalFunction::NumberExtension(TechSkillManage::GetShopRoomRevenue(room->id)));
  Controls::Say(prob2_Text.get(), GlobalFunction::NumberExtension(TechSkillManage::GetRoomCombat(room->id)));
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(ShopRoomBasic_proper->StoreName));
  for (int i = 0; i < static_cast<int>(detailsItemList.size()); ++i)
    if (detailsItemList[static_cast<size_t>(i)]) detailsItemList[static_cast<size_t>(i)]->OnInit(*room, i);
}

// Undoes the registration made in OnShow with the same button.
void StoreRoomPanel_Infor::OnHide() { GlobalFunction::RemoveReturnKetEvent(CloseBtn_Btn.get()); }

}  // namespace Korvel
