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
  // Every tenth room level: the sound and the decor group of that level.
  void UpShopRoomEff(int32_t roomIndex, const ShopRoomSave& save);
  // A newly hired timberjack of warehouse roomIndex: the sound, and the hire
  // effect at the last timberjack of the house.
  void UnlockWareHouseWoreker(int32_t roomIndex);
  // The camera's anchor glide at its default zoom.
  void MoveCamera(CamToTrans eff, int32_t index, std::function<void()> UnlockClassRoom);

 private:
  engine::Ref<SceneEffertAnchor> modelEffPos_;
};

}  // namespace Korvel
