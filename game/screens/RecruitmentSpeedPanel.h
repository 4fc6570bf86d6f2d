/*
 * Holds the state of the main screen and its explanation popup. The main screen works on borrowed
 * data: the save record and table rows belong elsewhere, and only the chosen option and a refresh
 * timer are its own. SetPanelDec turns these into what is shown and caches the current level row
 * and the active bar for SetBtnText and Update.
 */
#pragma once
// The statue's screen: the customer flow's level, bought with gold behind the
// chapter's building value, and four timed speed-ups paid with gold, gems or
// a rewarded video. RecruitmentSpeedPanel_Illustrate explains the rates.
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/CustomerComeAds.h"

namespace Korvel {

// A forward declaration is enough here because the header only keeps a pointer.
struct CustomerFlowSave;

// Carries no parameters; its type only lets OnShow recognise data meant for this screen.
struct RecruitmentSpeedPanelData : UIDataBase {};

class RecruitmentSpeedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "RecruitmentSpeedPanel"; }

  // Not owned, and fetched again on each showing, since a loaded game replaces the record. Don't
  // keep it across a load.
  CustomerFlowSave* customerFlowSave = nullptr;
  // The current level's row; null until the first SetPanelDec, so users check it.
  CustomerCome_PropertyBase* customerFlow_proper = nullptr;
  // Table rows in order; option id n sits at index n - 1.
  std::vector<CustomerComeAds_PropertyBase*> customerFlowAds_properArr;
  std::array<engine::Ref<engine::GameObject>, 4> arrowArr;
  // The chosen option's entry of addSpeedFill_img, kept so that Update need not look it up each
  // frame.
  engine::Ref<engine::Image> curDownTimeFillImg;
  // Option id from 1 to 4, not an array index; it is locked while a speed-up runs.
  int32_t curChoseId = 4;
  // Seconds since the last button refresh, unrelated to the record's downTime.
  float downtime = 0;
  std::shared_ptr<RecruitmentSpeedPanelData> mPanelData;

  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Button> tips_btn;
  engine::Ref<engine::Text> Head_Text;
  engine::Ref<engine::Text> headDec_Text;
  engine::Ref<engine::Text> CarrierEffName_Text;
  engine::Ref<engine::Text> CarrierEffNum_Text;
  engine::Ref<engine::Text> nextCarrierEff_Text;
  engine::Ref<engine::Text> custowFlowLv_Text;
  engine::Ref<engine::Image> custowFlowLvFill_img;
  engine::Ref<ComButton> UpCarrierEff_Nbtn;
  engine::Ref<engine::Text> UpCarrierEff_text;
  engine::Ref<engine::Text> UpCarrierEffGold_text;
  engine::Ref<engine::GameObject> UpCarrierEffStar_obj;
  engine::Ref<engine::Text> UpCarrierEffStar_Text;
  engine::Ref<engine::GameObject> UpCarrierEffStarTips_obj;
  // Indexes 0 to 3 of this array, the fills and arrowArr belong to the same option and must stay
  // in step.
  std::array<engine::Ref<ComButton>, 4> addSpeed_Nbtn;
  std::array<engine::Ref<engine::Image>, 4> addSpeedFill_img;
  engine::Ref<engine::Text> addSpeed1_text;
  engine::Ref<engine::Text> addSpeedDownTime1_Text;
  engine::Ref<engine::Text> upSpeedHead_Text;
  engine::Ref<ComButton> upSpeed_Nbtn;
  engine::Ref<engine::Text> upSpeedbtn_Text;
  engine::Ref<engine::GameObject> adsIcon_obj;
  engine::Ref<ComSprite> goldIcon_nimg;
  engine::Ref<engine::Text> upSpeedGold_Text;
  engine::Ref<engine::Text> propagandaIng_Text;
  engine::Ref<engine::Text> effect_Text;
  engine::Ref<engine::Image> icon_img;

  void SetPanelDec();
  void SetBtnText();
  // Plays the click sound in any case but ignores the choice while a speed-up runs.
  void ChoseAddSpeedId(int32_t id);
  void UpCarrierEffEvent();
  void AddSpeedEvent();
  // 0: the level button; 1: the start button; else none.
  engine::Button* GetBtn_Guide(int index);

  // The chosen option's row (row 0 for an option outside the four, logged).
  CustomerComeAds_PropertyBase& ChosenRow();
  // The gold price of a gold speed-up: the chapter's room combat times IncomeUP.
  BigInt SpeedGoldPrice();
  bool SpeedRunning() const;

  static void Fields(RecruitmentSpeedPanel& p, engine::FieldIO& io);
  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  // The common end of the gold, gem and video routes, reached once payment is settled.
  void StartSpeedUp(int32_t option);
};

struct RecruitmentSpeedPanel_IllustrateData : UIDataBase {};

class RecruitmentSpeedPanel_Illustrate : public UIBase {
 public:
  std::string TypeName() const override { return "RecruitmentSpeedPanel_Illustrate"; }
  std::shared_ptr<RecruitmentSpeedPanel_IllustrateData> mPanelData;
  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Button> CloseIll_btn;
  engine::Ref<engine::Text> Tillte2_Text;
  engine::Ref<engine::Text> IllDesc_text;
  engine::Ref<engine::Text> RateTittle_Text;
  engine::Ref<engine::Text> EffTittle_Text;

  static void Fields(RecruitmentSpeedPanel_Illustrate& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  // Data of another type leaves the earlier mPanelData in place. Nothing else is needed, as the
  // texts are fixed in OnInit.
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<RecruitmentSpeedPanel_IllustrateData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
