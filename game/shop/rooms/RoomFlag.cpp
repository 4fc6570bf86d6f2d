/*
 * Shows on two flags how full the monster's attack rings are. OnInit puts in starting texts, shows
 * or hides the left flag and places both anchors; the SetFlagText methods then recount one ring
 * each through Count.
 */
#include "game/shop/rooms/RoomFlag.h"

#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/format/CompositeFormat.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {

void Count(engine::Text* text, bool far) {
  const MapCombat* site = BattleSystem::Ins()->battleTab.get();
  if (!text || !site) return;
  const MonsterPos_AtkPos& ring = far ? site->monsterPosPath.AtkPos_far : site->monsterPosPath.AtkPos_near;
  // A ring with free places reads in white, as with 3/10; at 10/10 the text turns red. Without a
  // current site the old text stays.
  const int32_t n = ring.Occupancy(), m = ring.Capacity();
  text->text = CompositeFormat(n < m ? "<color=#FFFFFF>{0}/{1}</color>" : "<color=#FF0000>{0}/{1}</color>", {n, m});
}

void Place(engine::GameObject* anchor, engine::Vector3 local) {
  if (anchor) anchor->transform()->setLocalPosition(local);
}

}  // namespace

void RoomFlag::OnInit() {
  if (leftText) leftText->text = "0/10";
  if (rightText) rightText->text = "0/10";
  const bool left = Area_Store_Mgr::OwnedRoomCount() > 1;
  if (leftFlagObj) leftFlagObj->SetActive(left);
  if (leftFlagTrans) leftFlagTrans->SetActive(left);
  // The highest scene level has its own pair of anchor positions.
  if (PlayerDataMgr::Ins()->GetGameSceneLevel(-1) == BattleSystem::maxGameLevel) {
    Place(leftFlagTrans.get(), {7.53f, -3.69f, -0.86f});
    Place(rightlagTrans.get(), {-3.69f, -3.99f, -1.12f});
  } else {
    Place(leftFlagTrans.get(), {1.67f, -3.69f, 3.97f});
    Place(rightlagTrans.get(), {1.2f, -3.99f, -8.1f});
  }
}

void RoomFlag::SetFlagText_left() { Count(leftText.get(), true); }

void RoomFlag::SetFlagText_Right() { Count(rightText.get(), false); }

}  // namespace Korvel
