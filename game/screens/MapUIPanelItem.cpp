/*
 * Draws one chapter of the map and travels to it when tapped. OnStart loads the chapter's row and
 * setBtn picks one of two looks, depending on whether the save holds a record for the chapter.
 * ChangeScene does not rely on the look: it asks the save again at the moment of the tap, adds the
 * chapter if its threshold has been reached, and only then makes it current and loads the jump
 * scene. The row has to be loaded before the locked look or the threshold test can mean anything.
 */
#include "game/screens/MapUIPanelItem.h"

#include "engine/core/Scene.h"
#include "engine/templates/FieldIO.h"
#include "engine/util/Log.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/ui/Controls.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/GameMgr.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
// A missing save or missing chapter data counts as locked, so callers need no check of their own.
// It is the record's presence that unlocks a chapter, not the building value.
bool Unlocked(int chapter) {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && !save->chapterData.IsNull() && save->chapterData.ContainsKey(chapter);
}
bool Current(int chapter) {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->curChapter == chapter;
}
// The progress display has no field of its own and is reached as the parent of the star count.
// Moving that text in the template would change what gets hidden.
engine::GameObject* ProgressOf(const engine::Ref<engine::Text>& starNum) {
  engine::Transform* parent = starNum ? starNum->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}
}  // namespace

void MapUIPanelItem::Fields(MapUIPanelItem& m, engine::FieldIO& io) {
  io("mapIcon_img", m.mapIcon_img);
  io("starFill_img", m.starFill_img);
  io("name_Text", m.name_Text);
  io("name2_Text", m.name2_Text);
  io("starNum_Text", m.starNum_Text);
  io("greenBtn_text", m.greenBtn_text);
  io("curHere_text", m.curHere_text);
  io("desc_text", m.desc_text);
  io("green_Btn", m.green_Btn);
  io("Arrow_obj", m.Arrow_obj);
  io("grayBG_obj", m.grayBG_obj);
}

void MapUIPanelItem::Awake() {
  Controls::Say(curHere_text.get(), LanguageMgr::GetTranstion(45, 8));
  if (green_Btn) green_Btn->AddListener([this] { ChangeScene(); });
}

void MapUIPanelItem::OnStart(int index) {
  if (green_Btn) {
    // Awake adds the same listener, and OnStart may run again on a reused item. Without the
    // removal one tap would run ChangeScene several times.
    green_Btn->onClick().RemoveAllListeners();
    green_Btn->AddListener([this] { ChangeScene(); });
  }
  // Positions count from 0 and chapters from 1, so the item at index 0 is chapter 1. It is set
  // before the early return, so the sixth item knows its chapter too.
  curChapter = index + 1;
  curTime = 0;
  // The sixth item keeps what its template shows.
  if (index == 5) return;
  chapterMap = GameChapter_DataGetter::GetDataByIndex(index);
  const std::string name = LanguageMgr::GetTranstion(chapterMap.MapName);
  Controls::Say(name_Text.get(), name);
  Controls::Say(name2_Text.get(), name);
  Controls::Say(desc_text.get(), LanguageMgr::GetTranstion(chapterMap.Desc));
  setBtn();
}

void MapUIPanelItem::setBtn() {
  const bool unlocked = Unlocked(curChapter);
  Controls::Show(grayBG_obj.get(), !unlocked);
  if (unlocked)
    UnlockedLook();
  else
    LockedLook();
}

void MapUIPanelItem::UnlockedLook() {
  ImageExtension::SetSpriteNormal(mapIcon_img.get());
  Controls::Show(ProgressOf(starNum_Text), false);
  Controls::Show(Arrow_obj.get(), false);
  if (!green_Btn) return;
  // The chapter the player is in changes only its button sprite; the label is written just for
  // chapters one can travel to.
  if (Current(curChapter)) {
    green_Btn->SetMaxLevSprite();
  } else {
    green_Btn->SetNormal();
    Controls::Say(greenBtn_text.get(), LanguageMgr::GetTranstion(45, 3));
  }
}

void MapUIPanelItem::LockedLook() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  ImageExtension::SetSpriteGray(mapIcon_img.get());
  // This value feeds the bar and the count, while the threshold test further down uses
  // GetAllBuildingValue. A value of 300 against a threshold of 1200 fills a quarter of the bar;
  // the casts matter, as whole-number division would give 0.
  const int value = mgr.GetBuildingVlue(-1);
  // A threshold of 0 or below is reached by any value: the bar is full.
  const float fill = chapterMap.unlockValue > 0 ? static_cast<float>(value) / static_cast<float>(chapterMap.unlockValue) : 1.0f;
  if (engine::Image* bar = starFill_img.get()) bar->setFillAmount(fill);
  if (green_Btn) green_Btn->SetMaxLevSprite();
  Controls::Show(Arrow_obj.get(), false);
  Controls::Say(greenBtn_text.get(), LanguageMgr::GetTranstion(45, 9));
  // The threshold is reached but the chapter not yet added, so the progress goes away. Chapter 2
  // gets the normal button and its own label; later chapters change the label only and keep the
  // sprite set above.
  if (mgr.GetAllBuildingValue() >= chapterMap.unlockValue) {
    Controls::Show(ProgressOf(starNum_Text), false);
    if (curChapter == 2) {
      if (green_Btn) green_Btn->SetNormal();
      Controls::Say(greenBtn_text.get(), LanguageMgr::GetTranstion(45, 5));
    } else if (curChapter >= 3) {
      Controls::Say(greenBtn_text.get(), LanguageMgr::GetTranstion(45, 4));
    }
    return;
  }
  Controls::Show(ProgressOf(starNum_Text), true);
  Controls::Say(starNum_Text.get(), CompositeFormat("<color=#FF2D2D>{0}</color>/{1}", {value, chapterMap.unlockValue}));
}

bool MapUIPanelItem::HasScene(int chapter) {
  return engine::SceneManager::HasScene(CompositeFormat(SceneLoadingMgr::kChapterScene, {chapter}));
}

// All the refusals stand before the first change, so a tap that leads nowhere leaves the save, the
// pools and the screen as they were.
void MapUIPanelItem::ChangeScene() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.data || Current(curChapter)) return;
  const bool unlocked = Unlocked(curChapter);
  if (!unlocked && mgr.GetAllBuildingValue() < chapterMap.unlockValue) return;
  // Both the chapter's scene and the jump scene on the way must exist; otherwise the save could
  // name a chapter that cannot be loaded.
  if (!HasScene(curChapter) || !engine::SceneManager::HasScene(GameScenes::kJumpScene)) return;
  PoolMgr::Ins()->DespawnAll();
  // Runs only on the first trip to a chapter: once the record is added, Unlocked is true and later
  // trips skip both the unlocking and its event.
  if (!unlocked) {
    GameMgr::Ins()->AddNewChapter(curChapter);
    engine::Log::Info("解锁章节打点-" + std::to_string(curChapter));
    GlobalFunction::FireBaseSendEvent("other_map", "map_num", CompositeFormat("map_{0}", {curChapter}));
  }
  // The save and, if there is one, the module request name the new chapter before the UI is
  // cleared and loading starts.
  mgr.data->curChapter = curChapter;
  if (mgr.data->moduleRequest) mgr.data->moduleRequest->curChapterID = curChapter;
  UIMgr::Ins()->ClearUIRoot();
  GameMgr::Ins()->LoadJumpScene();
}

}  // namespace Korvel
