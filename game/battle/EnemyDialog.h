#pragma once
// The health bar over a room monster on the world-space UI layer: a mob bar,
// or for a boss the boss bar with the challenge countdown of the current
// combat point.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel {

class Ai_Enemy;
struct MonsterInfo;

class EnemyDialog : public engine::Component {
 public:
  std::string TypeName() const override { return "EnemyDialog"; }

  engine::Ref<engine::Text> bossHp_text, downTime_text;
  engine::Ref<engine::GameObject> bossHp_obj, bossCD_obj;
  engine::Ref<engine::Image> HpFill_img, HpFillBg_img, CdFill_img;
  bool isBoss = false;
  engine::Ref<engine::Text> bossHp_text_mobs;
  engine::Ref<engine::GameObject> _mobsHp_obj;
  engine::Ref<engine::Image> HpFill_img_mobs, HpFillBg_img_mobs;
  engine::Ref<engine::Transform> posTrans;
  engine::Vector3 pos;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<Ai_Enemy> ai_Monster;

  // The monster's current numbers, or none.
  const MonsterInfo* curMonsterInfo() const;

  void Init(engine::Transform* _pos, Ai_Enemy* _monster, bool _boss);
  void SetHpText();
  void BeInjuried() { SetHpText(); }

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Korvel
