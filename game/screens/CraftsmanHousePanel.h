#pragma once
// The craftsman house (warehouse) screen: the house's level, raised with gold
// (every tenth step an advance behind the chapter's building value, at its own
// price), the hiring of its timberjacks, and its wood collection rate. From it
// the stage list (CraftsmanHouseDetailsPanel) opens.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/HandymanUP.h"

namespace Korvel {

struct WarehouseSave;

struct CraftsmanHousePanelData : UIDataBase {
  explicit CraftsmanHousePanelData(int index) : roomIndex(index) {}
  int roomIndex = 0;  // the house index, 0..3
};

class CraftsmanHousePanel : public UIBase {
 public:
  static constexpr float kFlashStep = 35.8f;  // one tick of the ten-step bar
  static constexpr float kCameraZoom = 30;

  std::string TypeName() const override { return "CraftsmanHousePanel"; }

  WarehouseSave* roomSave = nullptr;
  HandymanUP_PropertyBase* handymanUP_Proper = nullptr;
  HandymanAtt_PropertyBase* handymanAtt_Proper = nullptr;
  std::vector<engine::Ref<ComSprite>> WaiterTabList;  // sprite 0 free, 1 hired
  engine::Ref<AutoHide> upRoomLvEff_AutoHide;
  engine::Ref<AutoHide> unlockWorker_AutoHide;
  engine::Ref<AutoHide> advRoomLvEff_AutoHide;
  std::shared_ptr<CraftsmanHousePanelData> mPanelData;

  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Text> headName_Text;
  engine::Ref<engine::Text> collectionEff_Text;
  engine::Ref<engine::Text> CollectWoodEff_Text;
  engine::Ref<engine::Text> RoomLvName_Text;
  engine::Ref<engine::Text> curCollecEffWood_Text;
  engine::Ref<ComButton> UpRoom_Nbtn;
  engine::Ref<engine::Text> UpRoomBtn_Text;
  engine::Ref<engine::Text> UpGold_Text;
  engine::Ref<ComSprite> LvIcon_nimg;  // one sprite per stage
  engine::Ref<engine::Text> CurLv_Text;
  engine::Ref<engine::Image> LvFill_img;
  engine::Ref<engine::Text> AddPower_Text;  // its parent is the next stage's gain line
  engine::Ref<engine::GameObject> star_obj;
  engine::Ref<engine::Text> roomLvStar_Text;
  engine::Ref<engine::Button> roomInfo_btn;
  engine::Ref<engine::Text> WaiterIconHeadName_Text;
  engine::Ref<engine::Text> unlockNum_Text;
  engine::Ref<ComButton> UpWaiter_Nbtn;
  engine::Ref<engine::Text> UpWaiterbtn_Text;
  engine::Ref<engine::Text> UpWaiterGold_Text;
  engine::Ref<engine::GameObject> UpWaiterStar_obj;
  engine::Ref<engine::Text> UpWaiterStar_Text;

  int roomIndex() const { return mPanelData ? mPanelData->roomIndex : 0; }
  void ShowWaiterUI() { RefreshPanelData(); }
  void SetUIText();
  void SetUIButton();
  void UpWaiterLevel();
  void UnlockWaiter();
  // The hire button; the tutorial points its hand at it and clicks it.
  engine::Button* GetBtn_Guide() { return UpWaiter_Nbtn ? UpWaiter_Nbtn->button() : nullptr; }

  static void Fields(CraftsmanHousePanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
  void RefreshPanelData() override {
    SetUIText();
    SetUIButton();
  }

 private:
  // The saved record again (a loaded or restarted game gives a new one).
  bool LoadSave();
  // The next timberjack's gold price and building value; false at the limit
  // of either list (the star list shorter than the price list is logged).
  bool NextHire(BigInt& gold, int32_t& star) const;
};

}  // namespace Korvel
