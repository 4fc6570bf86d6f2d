/*
 * Runs the top bar with the gold, jewel, star and tech point counters, and the marks that follow
 * clicks and drags. OnShow loads the counters from the save, and the technology screen swaps the
 * gold counter for the tech points through ShowTechNum and HideTechNum. PlayEff and
 * GetAddResEndPos share one numbering of resources. ClickUI and DragUI both turn the pointer into
 * a canvas position and place a spawned object there.
 */
#include "game/screens/TopDataPanel.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/BuildingValuePanel.h"
#include "game/store/StorePanel_Vip.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
void PlaceAt(engine::GameObject* mark, engine::Vector2 local) {
  // An object whose transform is not a RectTransform keeps its position.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(mark->transform())) rect->setAnchoredPosition(local);
}
void SetShown(engine::GameObject* obj, bool shown) {
  // Alive also covers an object that was destroyed while a pointer to it remained.
  if (engine::Alive(obj)) obj->SetActive(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  // For a reference to a component it is the owning object that is switched; an empty reference
  // does nothing.
  if (C* p = c.get()) p->gameObject()->SetActive(shown);
}
// Chapter 1 has at least `rooms` rooms.
bool FirstChapterHasRooms(int32_t rooms) {
  // Asking for the room whose id equals the count works if ids run from 1 in order: for 3 rooms,
  // room 3 must exist. A count of 0 or less is met at once.
  return rooms <= 0 || PlayerDataMgr::Ins()->GetShopRoom_ID(rooms, 1) != nullptr;
}
}  // namespace

void TopDataPanel::OnInit() {
  if (StarBg_btn) StarBg_btn->onClick.AddListener([] { FunctionMerge::ShowUI<BuildingValuePanel>(); });
  if (jewel_btn) jewel_btn->onClick.AddListener([] { FunctionMerge::ShowUI<StorePanel_Vip>(); });
  if (Revenue_Text) Revenue_Text->text = LanguageMgr::GetTranstion(1, 35);
  if (GoldBG_btn)
    GoldBG_btn->onClick.AddListener([this] {
      // The revenue is read at the moment of the press, so the box shows the current rate.
      SetShown(Revenue_obj.get(), true);
      if (Revenue2_Text)
        Revenue2_Text->text = GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1)) + "/" +
                              LanguageMgr::GetTranstion(1, 2);
    });
}

void TopDataPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<TopDataPanelData>(data)) mPanelData = d;
  SetShown(Revenue_obj.get(), false);
  // Sprite 0 needs both the store to be present and chapter 1 to have enough rooms; otherwise
  // sprite 1 is used.
  if (ComSprite* icon = jewelIcon_nimg.get())
    icon->SetSprite(InputTestMgr::Ins()->isHaveStore && FirstChapterHasRooms(Const_DataGetter::Data().unlockStoreRoomNum)
                        ? 0
                        : 1);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (ContentVariantEngine* gold = _GoldCount_Text.get()) gold->OnInit(mgr.GetGold(-1));
  if (ContentVariantEngine* gems = _jewelCount_Text.get()) gems->OnInit(BigIntFromInt64(mgr.GetJewel()));
  if (ContentVariantEngine* star = _starCount_Text.get()) star->OnInit(BigInt(mgr.GetBuildingVlue(-1)));
  SetShown(techNum_Obj.get(), false);
}

// The ids are 1 for gold, 2 for jewels and 3 for stars, as in GetAddResEndPos. Any other id plays
// nothing.
void TopDataPanel::PlayEff(int32_t id) {
  engine::SkeletonGraphic* eff = id == 1 ? gold_eff.get() : id == 2 ? jewel_eff.get() : id == 3 ? star_eff.get() : nullptr;
  if (!eff) return;
  // The object is activated before its animation starts. The final false plays it once instead of
  // looping.
  eff->gameObject()->SetActive(true);
  eff->AnimationState().SetAnimation(0, "Icon_UI", false);
}

engine::Transform* TopDataPanel::GetAddResEndPos(int32_t id) {
  engine::Text* counter = id == 1 ? GoldCount_Text.get() : id == 2 ? Jewel_text.get() : id == 3 ? StarCount_Text.get() : nullptr;
  return counter ? counter->transform() : nullptr;
}

engine::Transform* TopDataPanel::GetGoldBGBtn() { return GoldCount_Text ? GoldCount_Text->transform() : nullptr; }

void TopDataPanel::ShowTechNum() {
  SetShown(techNum_Obj.get(), true);
  // The gold counter gives way to the tech points; HideTechNum has to follow to bring it back.
  SetShown(GoldBG_btn, false);
  ShowTechNumText();
}

void TopDataPanel::HideTechNum() {
  SetShown(techNum_Obj.get(), false);
  SetShown(GoldBG_btn, true);
}

void TopDataPanel::ShowTechNumText() {
  if (techNum_Text) techNum_Text->text = GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetTechSkillPoint());
}

void TopDataPanel::SetDataGroup_MiddleLeft() {
  if (dataGroup_Layout) dataGroup_Layout->childAlignment = engine::TextAnchor::MiddleLeft;
}

void TopDataPanel::SetDataGroup_MiddleRight() {
  if (dataGroup_Layout) dataGroup_Layout->childAlignment = engine::TextAnchor::MiddleRight;
}

engine::Vector2 TopDataPanel::ConvertMousePositionToUI(engine::Vector2 pointer) {
  // The canvas is looked up on first use and then kept. If the root has no child yet, uiCanvas
  // stays null and the next call tries again.
  if (!uiCanvas) {
    engine::Transform* root = UIMgr::Ins()->transform();
    engine::Transform* first = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    uiCanvas = first ? first->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    canvasRect = uiCanvas ? dynamic_cast<engine::RectTransform*>(uiCanvas->transform()) : nullptr;
  }
  engine::Vector2 local;
  // Without a canvas rectangle no conversion takes place and local is returned as it was
  // constructed.
  if (engine::RectTransform* rect = canvasRect.get())
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, pointer, uiCanvas->worldCamera.get(), &local);
  return local;
}

void TopDataPanel::ClickUI(engine::Vector2 pointer) {
  if (!gameObject()->activeInHierarchy()) return;
  // Each click spawns a mark of its own, unlike a drag, which keeps one trail.
  if (engine::GameObject* mark = FunctionMerge::Spawn("UI_click", UI_click_trans.get()))
    PlaceAt(mark, ConvertMousePositionToUI(pointer));
}

void TopDataPanel::DragUI(engine::Vector2 pointer) {
  if (!gameObject()->activeInHierarchy()) return;
  // Spawned on the first move of a drag and reused for the following moves, so a single trail
  // follows the pointer.
  if (!dragEff) dragEff = FunctionMerge::Spawn("UI_Drag", UI_click_trans.get());
  if (engine::GameObject* trail = dragEff.get()) PlaceAt(trail, ConvertMousePositionToUI(pointer));
}

void TopDataPanel::DragUI_over() {
  if (engine::GameObject* trail = dragEff.get()) FunctionMerge::Despawn(trail);
  // Cleared after the despawn, so the next drag spawns a new trail instead of moving one that was
  // given back.
  dragEff = nullptr;
}

}  // namespace Korvel
