#pragma once
// Short feedback for the player from anywhere in the game: floating tips and
// the room and task banners (through the general tips screen), the reactions
// to a shortage of gold, gems or stars, the resource-gain effect with its
// reward sound, the task pointer that makes a screen button shimmer, and the
// gold coins that burst from a point in the town, land, gather and fly in,
// their gold credited once when the first of them arrives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/screens/TipsType.h"

namespace Korvel {

class ComButton;
class GeneralTipsPanel;
class GetResEffPanel;
class HomeScreenPanel;

class TipsMgr : public Singleton<TipsMgr> {
 public:
  TipsMgr() { DisableFrameCalls(); }

  // Game time the reward sound is measured from (set on the scene object).
  float playResSound = 0;
  // The shimmer material, taken from the pointer's template.
  std::shared_ptr<engine::Material> CustomUI_Mat;
  // The screen button image that shimmers now.
  engine::Ref<engine::Image> Custom_img;
  // The task pointer, made from "TaskTips" on first use.
  engine::Ref<engine::Transform> taskTipsUI;

  // Coin gold landed and not yet credited.
  BigInt gold;
  float moneyGoldTime = 0;
  // Where the coins fly to: the place of the last burst.
  engine::Ref<engine::Transform> uiPos;
  float forceMagnitude = 50;
  float elevationAngle = 45;
  // Coins that have landed and wait to fly in.
  std::vector<engine::Ref<engine::Rigidbody>> goldObj;
  engine::WaitForSeconds waitMoveGold{2};
  bool PlayGoldEff = false;  // the fly-in routine runs
  float despdownTime = 0;    // game time of the last fly-in

  GeneralTipsPanel* tipsPanel();
  HomeScreenPanel* homrPagePanel();
  engine::Camera* uiCamera() const;
  engine::Camera* mainCamera() const { return engine::Camera::main(); }

  // ---- Tips and banners ----
  void OpenTips(const std::string& dec) { OpenTips(TipsType::CommonTips, dec); }
  void OpenTips(TipsType tipsType, const std::string& dec);
  void ShowUnlockRoomTips(int32_t roomType, const std::string& iconName, const std::string& roomName,
                          const std::string& tipsText);
  // The task-complete banner, once the tutorial has passed its second step.
  void Taskfinish(int32_t taskType);

  // ---- Shortages ----
  // Offers to pay the missing gold with gems.
  void OpenTips_GoldNotEnough(const BigInt& gold);
  void OpenTips_JewelNotEnough();
  void OpenTips_StarNotEnough(int32_t star);

  // ---- Resource effects ----
  // The effect of num of resource restId.
  void SetResEff(int32_t restId, const BigInt& num);
  // Icons of resource restId fly from startPos, or from the touch point when
  // wordPos is set.
  void SetResEff2(int32_t restId, engine::Transform* startPos, bool wordPos);

  // ---- Task pointer ----
  // Makes the image shimmer (the one that shimmered before stops).
  void SetTaskTipsUiPos(engine::Image* image);
  void SetTaskTipsUiPos(engine::Button* button);
  void SetTaskTipsUiPos(ComButton* button);
  // Shows the pointer at a world position.
  void SetTaskTipsUiPos(engine::Transform* tipsPos);
  // Shimmer and pointer off; the quest screen's guidance is over.
  void HideTaskTipsUi();
  void HideTaskTipsHand();

  // ---- Flying coins ----
  // Bursts one coin worth gold from pos.
  void PlayMonsterMoneyEff(const BigInt& gold, engine::Transform* pos);
  void ApplyRandomDirectionForce(engine::Rigidbody* rb, engine::Transform* starPos);
  void ResetToStarPos(engine::Rigidbody* rb, engine::Vector3 starPos);
  // Every 2 s for the rest of the scene once started.
  engine::Routine StartMoveToUI();
  // The waiting coins go and the held gold is credited at once.
  void ChangeNextRoom();
  // Flies obj toward a screen control, then back to the pool.
  void StartFlyAnimation(engine::Transform* obj, engine::Transform* goldUI);

 private:
  engine::Vector3 CoinDestination() const;
  void CreditHeldGold(engine::Vector3 at);
  // Where the last burst was, for a fly-in whose burst node has gone.
  engine::Vector3 lastBurstPos_;
  GetResEffPanel* EffPanel();
  engine::Ref<GetResEffPanel> goldEffPanel_;
  engine::Ref<GeneralTipsPanel> tipsPanel_;
  engine::Ref<HomeScreenPanel> homrPagePanel_;
};

}  // namespace Korvel
