#pragma once
// The resource-gain overlay. A burst: an amount popup rises from the middle
// and fifteen icons of the resource spring out and fly to its counter or
// button (unscaled time). Coins: three coins float up from a place in the
// town and fly to the counter (game time). Reached through TipsMgr.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

class AddResAnim;
class GoldItem;

struct GetResEffPanelData : UIDataBase {};

class GetResEffPanel : public UIBase {
 public:
  std::string TypeName() const override { return "GetResEffPanel"; }

  std::vector<engine::Ref<engine::Transform>> goldPos;  // not used
  engine::Ref<AddResAnim> AddResItem;                   // not used
  engine::Ref<GoldItem> GoldItem_;                      // not used
  engine::Ref<engine::ParticleSystem> mindEff;          // played at each burst
  float floatHeight = 120;
  float floatDuration = 0.7f;
  float flyDuration = 0.3f;
  float spawnInterval = 0.15f;
  engine::Ease ease = engine::Ease::OutQuad;  // the coins' rise (the template sets it)
  engine::Ease ease2 = engine::Ease::InCubic;  // the coins' flight
  std::shared_ptr<GetResEffPanelData> mPanelData;
  engine::Ref<engine::Transform> center_trans;  // parent of icons and coins
  engine::Ref<engine::Transform> Num_trans;     // parent of the amount popup
  engine::Ref<engine::GameObject> goldEff_obj, jewelEff_obj, starEff_obj;  // not used

  static constexpr int kBurstIcons = 15;
  static constexpr int kCoins = 3;

  // The burst of num of resource id.
  void SetEffShow(int32_t id, const BigInt& num);
  // Three coins of resource id (1 to 3) from a world position.
  void PlayEffAnima2(int32_t id, engine::Vector3 startPos);
  // The arrival pulse: the technology button for id 5, else the top bar's counter.
  void PlayEff(int32_t id);

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  void FlyCoin(int32_t id, engine::Vector3 startPos);
};

}  // namespace Korvel
