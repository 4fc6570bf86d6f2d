#pragma once
// Makes the soldier customers of the chapter scene: one on the customer-flow
// timer, boosted extra ones from the add-customers offer, and, when a scene
// opens after the tutorial, some already seated in the rooms. It keeps the
// live customers and is the one place where a customer is taken apart and
// given back to the pool.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class AiMove_Warrior;
class BodyPartsCol;
struct BattleInfo;
struct ShopRoomSave;

class AIEngine : public Singleton<AIEngine> {
 public:
  std::string TypeName() const override { return "AIEngine"; }

  bool CreateAi = false;        // spawning runs: both catalogues are loaded
  float m_GeneraAI_Time = 0;    // seconds to the next spawn
  std::vector<engine::Ref<AiMove_Base>> allAi;  // every live customer, in creation order
  engine::Ref<BodyPartsCol> bodyPartsCol2;      // the archer's equipment catalogue
  engine::Ref<BodyPartsCol> bodyPartsCol1;      // the melee figure's
  bool Guide = false;           // tutorial hold: no timed spawning

  void OnInit();
  void Update() override;
  // A melee customer parked out of sight.
  AiMove_Base* GeneratorAI();
  AiMove_Base* CreateAiModel();
  AiMove_Base* CreateSoldierModel() { return CreateAiModel(); }
  AiMove_Base* CreateSagittary();
  // Gives an existing customer the archer model; the new model's node.
  engine::Transform* CreateSagittary(AiMove_Warrior* warrior);
  // One boosted customer of a series (i = 0, 1, 2 ...) arriving by bus.
  void AdditionalCustomers(int32_t i);
  void DestroyAi(AiMove_Base* ai);
  void UpGeneraAiTime(float t) { m_GeneraAI_Time -= t; }
  BodyPartsCol* GetWarriorBaseModel(AiMove_Base* ai) const;
  // Adds a room's combat bonuses to a customer's battle numbers.
  static void SetSoldierInfo(BattleInfo& info, const ShopRoomSave& save, const std::vector<float>& CombatToAtk,
                             float coe);

  // One attribute of a soldier card as text: v is curCombatNum x CombatToAtkProp, or
  // Info[id - 1]; the attribute id decides the form (see the .cpp).
  static std::string SetSoldierInfo_First(int32_t curCombatNum, float CombatToAtkID, float CombatToAtkProp);
  static std::string SetSoldierInfo_First(float curCombatNum, float CombatToAtkID, float CombatToAtkProp);
  static std::string SetSoldierInfo_First(const std::vector<float>& Info, int32_t CombatToAtkID);
  // (int)(CombatToAtk[1] x curCombatNum) for an attribute id 1 to 9 in CombatToAtk[0], else 0.
  static int32_t GetSoldierInfo_First(int32_t curCombatNum, const std::vector<float>& CombatToAtk);
  // "%" for the percentage attributes (ids 4 to 9), else empty.
  static std::string GetSoldierInfo_unit(int32_t CombatToAtkID);

 private:
  void FakeData();
  void RecomputeGates();
  // Dresses and rates a pre-seated customer for the rooms before `id` in its column.
  void DressForColumn(AiMove_Warrior* ai, int32_t id);
  AiMove_Base* MakeCustomer(bool melee);
  static bool IsLive(const std::vector<engine::Ref<AiMove_Base>>& list, const AiMove_Base* ai);
};

}  // namespace Korvel
