#pragma once
// The room screen: one shop room of the current chapter. The room tab holds
// the level with its upgrade, the forge desks and forge time, the skill
// strip and the manager slot; the clerk tab the room's three clerks. While
// it shows, the camera frames the room, the home screen is hidden and the
// back key closes it. One instance serves every room: each opening takes the
// room's live record and rows afresh.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct ShopRoomSave;
struct HeroicRoleSave;
struct StoreBasicInfo_PropertyBase;
struct StageUp_PropertyBase;
struct ForgeTime_PropertyBase;
struct WaiterBase_PropertyBase;
struct StoreManager_PropertyBase;
struct StoreManagerLevel_PropertyBase;
class SpineHelp_SkeletonGraphic;

struct StoreRoomPanelData : UIDataBase {
  StoreRoomPanelData(int index, bool room) : room_index(index), room(room) {}
  int room_index = 0;  // position in the chapter's room list; the id is this + 1
  bool room = true;    // true: the room tab; false: the clerk tab
};

class StoreRoomPanel : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel"; }
  static void Fields(StoreRoomPanel& p, engine::FieldIO& io);

  std::shared_ptr<StoreRoomPanelData> mPanelData;
  ShopRoomSave* roomSave = nullptr;  // the live record; none when the room is not owned
  const StoreBasicInfo_PropertyBase* roomBasic_Proper = nullptr;
  const StageUp_PropertyBase* roomStage_Proper = nullptr;
  const ForgeTime_PropertyBase* roomTime_Proper = nullptr;
  std::array<const WaiterBase_PropertyBase*, 3> waiter_Proper{};
  const StoreManager_PropertyBase* heroic_proper = nullptr;
  const StoreManagerLevel_PropertyBase* heroicLv_proper = nullptr;
  HeroicRoleSave* roleSave = nullptr;
  int curSpineId = -1;
  std::vector<engine::Ref<ComButton>> sitIconList;
  float downtime = 0;
  engine::Color roomNameColor1{1, 1, 1, 1};
  engine::Color roomNameColor2{0.6f, 0.6f, 0.6f, 1};

  // Effect holders.
  engine::Ref<AutoHide> upRoomLvEff_AutoHide, upRoomIconEff_AutoHide, upTimeEff_AutoHide, upFrogeEff_AutoHide;
  engine::Ref<engine::ParticleSystem> Weapon_UpEff;

  // Frame and tabs.
  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Transform> guideClose_trans;
  engine::Ref<ComButton> ChosePanel1_Nbtn, ChosePanel2_Nbtn;
  engine::Ref<engine::Text> ChosePanel1Name_text, ChosePanel2Name_text;
  engine::Ref<engine::GameObject> RoomUpPanel_obj, RoomWaiterPanel_obj;
  engine::Ref<engine::Button> roomInfo_btn, LvIconBG_btn;

  // Level block.
  engine::Ref<ComButton> UpRoom_Nbtn;
  engine::Ref<engine::Text> UpRoomBtn_Text, UpGold_Text, lv_Text, lv2_Text, RoomLvName_Text, successRate_num_text,
      succRateDec_Text, RoomLvDec_Text, RoomAtkDec_Text, AddPower_Text, roomLvStar_Text;
  engine::Ref<engine::Image> LvIcon_img, LvFill_img;
  engine::Ref<engine::Image>& m_LvIcon_img = LvIcon_img;
  engine::Ref<engine::Text>& m_RoomLvName_Text = RoomLvName_Text;
  engine::Ref<engine::GameObject> star_obj, roomLvStarTips_obj, waiterTips_obj;
  engine::Ref<ComSprite> decIocn_Nimg;

  // Forge desks and forge time.
  engine::Ref<ComButton> UpSit_Nbtn, sit_Nbtn, UpTime_Nbtn;
  engine::Ref<engine::Text> UpSitBtn_Text, upSitGold_Text, SitNum_Text, UpTimeBtn_Text, UpTimeGold_Text, TimeName_Text,
      Time_Text;
  engine::Ref<engine::Image> timeFill_img, timeFill2_img;

  // Clerks, slots 0 to 2.
  std::array<engine::Ref<ComButton>, 3> UpWaiter_Nbtn;
  std::array<engine::Ref<engine::Text>, 3> UpWaiterGold_Text, UpWaiterHead_Text, UpWaiterBtn_Text, witerLv_Text,
      UpWaiterAtk_Text, UpWaiterNextAtk_Text;
  std::array<engine::Ref<engine::GameObject>, 3> arrow_obj, UpWaiterStar_obj;
  engine::Ref<engine::Text> UpWaiter1Lv_Text, UpWaiter2_Text, UpWaiter3_Text, UpWaiter2Des_Text, UpWaiter3Des_Text;
  // Entry 0 of these: the first clerk is never locked, its icon never grey.
  std::array<engine::Ref<engine::GameObject>, 3> UpWaiterLock_obj;
  std::array<engine::Ref<engine::Text>, 3> UpWaiterStarNum_Text;
  std::array<engine::Ref<ComSprite>, 3> UpWaiterIconBG_Nimg;
  std::array<engine::Ref<engine::Image>, 3> UpWaiterIcon_img;
  engine::Ref<engine::GameObject> UpWaiter3LockIcon_obj;

  // Manager slot.
  engine::Ref<engine::GameObject> Worker_obj, roleLock_obj;
  engine::Ref<engine::Image> WorkerIcon_img;
  engine::Ref<engine::Button> WorkerIcon_Btn;
  engine::Ref<SpineHelp_SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::Transform> spine_rect;
  engine::Ref<engine::Text> workerSkillNum_Text, workerSkillNumGray_Text, workerLV_Text, workerSkillDec_Text,
      workerSkillDecGray_Text, roleLock_Text;

  // Skill strip.
  std::array<engine::Ref<engine::Image>, 5> skillIconList_img;
  std::array<engine::Ref<engine::GameObject>, 4> skillLockList_obj, SkillLv2Bg_obj;
  engine::Ref<engine::GameObject> Shill5Lock_obj, Shill5Lock2_obj;
  std::array<engine::Ref<engine::Button>, 5> Shill_btn;

  int RoomId() const { return mPanelData ? mPanelData->room_index + 1 : 0; }

  // Redraws the tab the screen was opened on and frames the room again.
  void Refresh();
  void ShowRoomLvPanel();
  void ShowUpRoomText();
  void ShowBtn_UpRoom();
  void UpdateRoom();
  void AddForge();
  void UpdateTime();
  void ShowWaiterPanel();
  void ShowWaiterText();
  void ShowBtn_Waiter() {}
  void AddWaiter(int index);
  void ShowHeroData();
  void ShowRoomSkill();
  void UnlockSkill(int index);
  engine::Transform* GetSkillBtn(int index);
  // Tutorial hooks.
  engine::GameObject* GetBtn_Guide(int slot);
  engine::Transform* GetTrans_Guide(int slot);

  // A service time as shown: with the clerk speed technology, one decimal.
  static float ShownServiceTime(float t);
  // The manager's shop bonus in percent.
  static int ShopBonus(const HeroicRoleSave& role);

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  bool LoadRoom();
  void FrameRoom(bool roomTab, float zoom);
  void PointTaskTip();
  void ShowTabs(bool roomTab);
  void ShowDeskAndTimeLines();
  void ShowDeskAndTimeButtons();
  const ForgeTime_PropertyBase& ForgeTimeRow() const;
  void OpenManager();
  void ShowClerkMarker();
  void LoadWaiterRows();
  void ShowClerkSlot(int i);
  void OpenSkill(int i);
  bool AtTierEnd() const;
};

}  // namespace Korvel
