#pragma once
// A manager's detail screen: portrait, badges, room bonuses and combat values,
// the one upgrade button (levels for hero experience, a star level at a cap
// for pieces), the star-up view and its result, the tip boxes, previous and
// next over the catalogue's owned entries, and the skill tab. An unowned
// manager shows its maximum preview and the way to the store's chests.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ContentVariantEngine.h"

namespace Korvel {

struct HeroicRoleSave;
struct StoreManager_PropertyBase;
struct StoreManagerLevel_PropertyBase;
struct StoreManagerSkill_PropertyBase;
struct StoreManagerSkillUpInfo_PropertyBase;
class HeroicRoleItem;
class HeroSkillItem;
class SpineHelp_SkeletonGraphic;

struct ManagerDataPanelData : UIDataBase {
  ManagerDataPanelData(int id, HeroicRoleItem* roleItem) : id(id), roleItem(roleItem) {}
  int id = 0;                          // the manager's HeroID
  HeroicRoleItem* roleItem = nullptr;  // the catalogue entry it was opened from; none: no previous/next
};

class ManagerDataPanel : public UIBase {
 public:
  std::string TypeName() const override { return "ManagerDataPanel"; }
  static void Fields(ManagerDataPanel& p, engine::FieldIO& io);

  std::shared_ptr<ManagerDataPanelData> mPanelData;
  HeroicRoleSave* heroicRoleSave = nullptr;  // the owned record, or the maximum preview
  const StoreManager_PropertyBase* heroicRole_proper = nullptr;
  const StoreManagerLevel_PropertyBase* HeroicLevel_proper = nullptr;
  BigInt curCombatPower;
  std::string spineName;
  int choseSkillIndex = 0;
  int choseSkillID = 0;
  const StoreManagerSkill_PropertyBase* skill_proper = nullptr;
  bool baseTabActive = false;
  bool skillTabActive = false;

  // Views and blocks.
  engine::Ref<engine::GameObject> base_obj, lvPanel_obj, upStarPanel_obj, skillPanel_obj, skillMsg_obj, power_obj,
      upCombat_obj, upStarEff_obj, allInfoTips_obj, typeTips_obj, lvTips_obj;
  engine::Ref<engine::Transform> typeTips_trans;
  // Portrait.
  engine::Ref<SpineHelp_SkeletonGraphic> spineHelp;
  engine::Ref<engine::Transform> spine_rect;
  // Texts bound once.
  engine::Ref<engine::Text> shopBonus_Text, level_Text, soldierCombatPower_Text, uplv_Text, skillUpDec_Text, skillUp_Text,
      BaseDataBtn_Text, SkillDataBtn_Text, upstarData1Dec_Text, upstarData2Dec_Text, upstarData3Dec_Text, upStar_Text,
      boost_Text, allInfoTipsHead_Text, baseInfoDec_Text, ohterInfoDec_Text, soldierNumName_Text, GoToStore_Text,
      newSkill_Text;
  std::array<engine::Ref<engine::Text>, 7> InfoValueName_Text, InfoValueNum_Text;
  // Level view.
  engine::Ref<engine::Text> name_text, Job_text, allValueNum_Text, shopBonusNum_Text, lv_Text,
      soldierCombatPowerNum_Text, Up_Text, UpGoldNum_Text, soldierNum_Text;
  engine::Ref<ContentVariantEngine> allValueNumText, UpCombatValueText;
  std::vector<engine::Ref<engine::Image>> starArr_lv, starArr_upStar;
  engine::Ref<ComButton> type1Icon_nbtn, type2Icon_nbtn, type3Icon_nbtn, Up_NBtn, advIconUpbtnBg_Nbtn, advIconBg_Nbtn,
      upStar_NBtn;
  engine::Ref<engine::GameObject> gold_obj, upLvTips_obj, adv2Tips_obj, skillUpTips_obj;
  engine::Ref<engine::Button> adv2_btn;
  // Star-up view and result.
  std::array<engine::Ref<engine::Text>, 3> upstarDataOldNum_Text, upstarDataNuwNum_Text;
  std::array<engine::Ref<engine::GameObject>, 3> upstarArrow_obj, upStarStep_obj;
  engine::Ref<engine::Transform> waitUpStar_obj;
  engine::Ref<engine::Text> roleClipNum_Text, oldCombat_Text, newCombat_Text, UpCombatValue_Text;
  engine::Ref<engine::Image> advIcon_img, boostStarFill_img, newSkillIcon_img;
  engine::Ref<ComSprite> UpCombatValue_Nimg;
  // Tip boxes.
  engine::Ref<engine::Text> typeTipsHead_Text, typeTipsDec_Text, lvTipsDec_Text;
  // Buttons.
  engine::Ref<engine::Button> BaseData_btn, SkillData_btn, left_btn, right_btn, Close_Btn, CloseUpStar_Btn, allInfo_btn,
      type2_btn, type3_btn, shopBonusTips_btn, soldierTips_btn, allInfoTipsClose_btn, skillUp_btn, closeUpStarEff_btn,
      GoToStore_btn;
  // Skill tab.
  std::vector<engine::Ref<HeroSkillItem>> skillItemArr;
  engine::Ref<engine::GameObject> SkillMax_obj;
  engine::Ref<engine::Text> skillName_Text, skillLv_Text, skillType_Text, skillNewDec_Text, skillOldDec_Text,
      skillUpTips_Text, skillUpNum_Text;

  int Id() const { return mPanelData ? mPanelData->id : 0; }
  bool Owned() const;

  void RefreshData();
  void ShowAgain();
  void ShowBaseData();
  void CheckLvButton();
  void UpLevel();
  void UpStar();
  void ShowUpStarPanel();
  void ShowUpStarEff(int skillIndex);
  void ShowCombatPowerIncrease();
  void ShowCombatPowerIncrease(const BigInt& startNum);
  void checkCombatPower(const BigInt& startNum);
  void ShowCurInfoTips();
  void ShowCurType1Tips(int i);
  void ShowCurLvTips1();
  void ShowCurLvTips2();
  void Previous();
  void Next();
  engine::GameObject* GetBtn_Guide(int index);

  // The skill tab.
  void ShowSkillData();
  void ShowSkillMsgData(int index);
  static std::string SkillDec(int roleId, int skillIndex, int skillLv, const std::vector<int>& descId,
                              const StoreManagerSkillUpInfo_PropertyBase& skillInfo_proper,
                              const StoreManagerSkill_PropertyBase& heroicSkill_proper);
  void RefshSkillBtn();
  void UpSkillLv();

  // The readiness tests, which only look.
  static bool LevelUpReady(const HeroicRoleSave& role);
  static bool StarUpReady(const HeroicRoleSave& role);
  static bool SkillUpReady(const HeroicRoleSave& role, int slot);
  // A slot's cap at a star row: MaxSkill1 to MaxSkill3; 0 outside the slots.
  static int SkillCap(const StoreManagerLevel_PropertyBase& row, int slot);
  // A slot's level, 0 outside the record's levels.
  static int SkillLevel(const HeroicRoleSave& role, int slot);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  int LevelCap() const;
  bool AtFullMaximum() const;
  int UpExpCost() const;
  void HideTips();
  void Take(HeroicRoleItem* item);
  int ShopRoomId() const;
  void SetSkillCost(int slot);
  int StarsToOpen(int slot, int above) const;
  void AppendLevelList(int slot, int level);
};

}  // namespace Korvel
