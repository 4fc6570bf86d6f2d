#pragma once
// The effects that play in the town itself: every sale's gold popup together
// with crediting that gold, the celebrations of room upgrades and of hired
// or upgraded workers, and the chapter's anchor points.
#include <cstdint>
#include <functional>

#include "engine/core/Transform.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/effects/CamToTrans.h"
#include "game/shop/effects/SceneEffertAnchor.h"

namespace Korvel {

class AiMove_Base;
struct ShopRoomSave;

class EffectSystemMgr : public Singleton<EffectSystemMgr> {
 public:
  static constexpr int32_t kCelebratedLevels = 10;

  EffectSystemMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "EffectSystemMgr"; }

  // The current chapter's anchor set; none until OnInit has loaded it.
  SceneEffertAnchor* ModelEffPos() const { return modelEffPos_.get(); }

  // Loads the chapter's anchor template once per scene.
  void OnInit();
  // Credits a sale (double for a boosted customer) and shows its popup at
  // the serving clerk's head anchor. roomIndex is not used.
  void PlayShoppingGoldEff(AiMove_Base* ai, int32_t roomIndex, engine::Transform* parent, const BigInt& money);
  // A room's newly unlocked special prop (index = room id - 1).
  void UnlockSpectProb(int32_t index);
  // Every tenth room level: the sound, the decor group of that level and, on
  // a shelf level, the working forges.
  void UpShopRoomEff(int32_t roomIndex, const ShopRoomSave& save);
  // A newly added forger: the sound, and the effect at the newest forger.
  void UnlockRoomForge(int32_t roomIndex, const ShopRoomSave& save);
  // A newly hired clerk: the sound, and the effect at the newest clerk when
  // the room has a clerk spot for each of its clerks.
  void UnlockStoreRoomWaiter(int32_t roomIndex, const ShopRoomSave& save);
  // The upgrade of clerk index: as the hire, at that clerk.
  void UpStoreRoomWaiter(int32_t roomIndex, const ShopRoomSave& save, int32_t index);
  // A newly hired timberjack of warehouse roomIndex: the sound, and the hire
  // effect at the last timberjack of the house.
  void UnlockWareHouseWoreker(int32_t roomIndex);
  // The camera's anchor glide at its default zoom.
  void MoveCamera(CamToTrans eff, int32_t index, std::function<void()> UnlockClassRoom);

 private:
  // Whether the anchor set holds a clerk spot for each of the room's clerks.
  bool HasClerkSpots(int32_t roomIndex, const ShopRoomSave& save) const;

  engine::Ref<SceneEffertAnchor> modelEffPos_;
};

}  // namespace Korvel
