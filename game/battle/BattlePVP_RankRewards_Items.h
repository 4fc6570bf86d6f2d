#pragma once
// The arena reward cells and band rows: a cell is one reward (frame by
// quality, icon, amount); a band row lists the rewards of one place band.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

class BattlePVP_RankRewards_SmallItem : public engine::Component {
 public:
  BattlePVP_RankRewards_SmallItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattlePVP_RankRewards_SmallItem"; }

  engine::Ref<engine::Image> cellBgType;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> amountText;

  void Init(int32_t rewardID, int32_t amount, int32_t cellSize);
  int32_t rewardID = 0;  // the reward shown
};

// A cell copied from a hidden template: the template's parent holds the copies.
BattlePVP_RankRewards_SmallItem* NewRewardCell(BattlePVP_RankRewards_SmallItem* cellTemplate, engine::Transform* parent,
                                               int32_t rewardID, int32_t amount);

class BattlePVP_RankRewards_BigItem : public engine::Component {
 public:
  BattlePVP_RankRewards_BigItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattlePVP_RankRewards_BigItem"; }

  engine::Ref<engine::Text> rankLevelText;
  engine::Ref<ComSprite> levelBGType;  // the medal of the first three bands
  engine::Color rankLevelOutLine{0, 0, 0, 1};  // the band text's outline colour
  engine::Ref<engine::Transform> smallItemParent;
  std::vector<engine::Ref<BattlePVP_RankRewards_SmallItem>> cells;

  // The band of table row index, with its daily or season rewards.
  void Init(int32_t index, bool daily);
  void InstantiateItem(int32_t rewardID, int32_t amount);

 private:
  engine::Ref<BattlePVP_RankRewards_SmallItem> template_;
};

// The first child of a container, hidden: the template its rows are copied from.
template <class T>
T* TakeTemplate(engine::Transform* parent) {
  if (!parent || parent->childCount() == 0) return nullptr;
  engine::GameObject* first = parent->GetChild(0)->gameObject();
  first->SetActive(false);
  return first->GetComponent<T>();
}

}  // namespace Korvel
