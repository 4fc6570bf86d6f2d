// The town's components with the fields their templates set.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/SuperSoiderUI.h"
#include "game/battle/WarriorEvent.h"
#include "game/battle/WarriorUI_Dialog.h"
#include "game/core/templates/GameComponents.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/bubbles/WarriorUI_Weap.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/LookAt_Update.h"
#include "game/shop/effects/RoomMoneySound.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// Ties the type names used in templates to the C++ classes. The optional second argument binds
// named fields to members; a class registered without it gets no fields from this table. Type
// names and field keys are plain strings, so after a rename in code the compiler won't notice a
// key that no longer matches the template data.
void RegisterShop() {
  // Registered by name alone: the controller's public references, such as holder and the scene
  // objects, are not bound here and have to be set in code.
  ComponentRegistry::Register<SceneChapterCol>("SceneChapterCol");
  ComponentRegistry::Register<MapUnlockMgr>("MapUnlockMgr", [](MapUnlockMgr& m, FieldIO& io) { io("cityWall", m.cityWall); });
  ComponentRegistry::Register<AiUISet>("AiUISet");
  ComponentRegistry::Register<AiMove_Base>("AiMove_Base");
  // The base and the warrior have separate names, so a template chooses between them by type name.
  // The three positions are bound for the warrior's name only.
  ComponentRegistry::Register<AiMove_Warrior>("AiMove_Warrior", [](AiMove_Warrior& w, FieldIO& io) {
    io("arrowPos", w.arrowPos);
    io("hitEffPos", w.hitEffPos);
    io("atkEffPos", w.atkEffPos);
  });
  // Each key repeats its member's name exactly, including the uneven spelling, and the same holds
  // for the other binders in this function. Keep the key when only the member is renamed.
  ComponentRegistry::Register<BodyPartsCol>("BodyPartsCol", [](BodyPartsCol& b, FieldIO& io) {
    io("BodyInit", b.BodyInit);
    io("BodyInit2", b.BodyInit2);
    io("head_obj", b.head_obj);
    io("barde_obj", b.barde_obj);
    io("shield_obj", b.shield_obj);
    io("sword_obj", b.sword_obj);
    io("clothesInit_obj", b.clothesInit_obj);
  });
  ComponentRegistry::Register<WarriorEvent>("WarriorEvent");
  ComponentRegistry::Register<AiBubble>("AiBubble", [](AiBubble& b, FieldIO& io) {
    io("CDFilled", b.CDFilled);
    io("filledSprite", b.filledSprite);
  });
  ComponentRegistry::Register<WarriorUI_Emj>("WarriorUI_Emj", [](WarriorUI_Emj& e, FieldIO& io) {
    io("Emoticons_arr", e.Emoticons_arr);
    io("icon", e.icon);
  });
  // The key icon also appears in WarriorUI_Emj. The two don't clash, because each binder is handed
  // its own component and binds that component's member.
  ComponentRegistry::Register<WarriorUI_Weap>("WarriorUI_Weap", [](WarriorUI_Weap& w, FieldIO& io) {
    io("Weap_obj", w.Weap_obj);
    io("notWeap_obj", w.notWeap_obj);
    io("icon", w.icon);
  });
  ComponentRegistry::Register<WarriorUI_Dialog>("WarriorUI_Dialog", [](WarriorUI_Dialog& d, FieldIO& io) {
    io("text", d.text);
    io("bgRect", d.bgRect);
  });
  ComponentRegistry::Register<SuperSoiderUI>("SuperSoiderUI");
  ComponentRegistry::Register<WordUIMgr>("WordUIMgr", [](WordUIMgr& m, FieldIO& io) {
    io("CombatValueParent", m.CombatValueParent);
    io("CombatValueParent_warrior", m.CombatValueParent_warrior);
    io("CombatValueParent_monster", m.CombatValueParent_monster);
    io("CombatValueParent_alpha", m.CombatValueParent_alpha);
    io("mainCamera", m.mainCamera);
  });
  ComponentRegistry::Register<EffectSystemMgr>("EffectSystemMgr");
  // The left home-page event manager: the chapter scene carries its places.
  ComponentRegistry::Register<AdsEventMgr_Left>("AdsEventMgr_Left");
  // The largest binder here. A new anchor member needs its own line in it, or a template value for
  // that member has nowhere to go.
  ComponentRegistry::Register<SceneEffertAnchor>("SceneEffertAnchor", [](SceneEffertAnchor& a, FieldIO& io) {
    io("ShopRoomList", a.ShopRoomList);
    io("ShopRoomSit", a.ShopRoomSit);
    io("ShopRoomForge", a.ShopRoomForge);
    io("ShopWaiter", a.ShopWaiter);
    io("specProbPos", a.specProbPos);
    io("upShopRoomLookList", a.upShopRoomLookList);
    io("LookShopRoomPos", a.LookShopRoomPos);
    io("LookShopRoomworkingArea", a.LookShopRoomworkingArea);
    io("LookDoorPos", a.LookDoorPos);
    io("LookEnrollment", a.LookEnrollment);
    io("testPos", a.testPos);
  });
  ComponentRegistry::Register<EffectPrefab>("EffectPrefab", [](EffectPrefab& e, FieldIO& io) {
    io("money_Text", e.money_Text);
    io("Text_CGroup", e.Text_CGroup);
    io("effect", e.effect);
    io("animator", e.animator);
    io("playAudioRender", e.playAudioRender);
  });
  ComponentRegistry::Register<PlayAudioRender>("PlayAudioRender", [](PlayAudioRender& p, FieldIO& io) {
    // The enum passes through a local int, filled with the present value first. If io leaves it
    // untouched, the cast back stores the same effect again; if a template gives 7, musicType
    // becomes the enum value numbered 7. The cast must follow the io call, or the value read would
    // be lost.
    int type = static_cast<int>(p.musicType);  // the effect's number
    io("musicType", type);
    p.musicType = static_cast<MusicEffType>(type);
  });
  ComponentRegistry::Register<RoomMoneySound>("RoomMoneySound");
  ComponentRegistry::Register<RoomMoneySoundRender>("RoomMoneySoundRender");
  ComponentRegistry::Register<LookAt_Update>("LookAt_Update", [](LookAt_Update& l, FieldIO& io) {
    io("target", l.target);
    io("lookAtCamera", l.lookAtCamera);
  });
}

}  // namespace Korvel::GameComponents
