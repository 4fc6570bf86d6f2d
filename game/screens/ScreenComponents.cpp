// The home, management and store screens with the controls their templates set.
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/screens/AdminPanel.h"
#include "game/screens/ChangePlayerNamePanel.h"
#include "game/screens/CoverPanel.h"
#include "game/screens/CraftsmanHouseDetailsPanel.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GameChapterPanel.h"
#include "game/screens/OtherBtnMgr_VT.h"
#include "game/screens/StoreRoomPanel_Infor.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/HeroSkillItem.h"
#include "game/screens/BoxCardItem.h"
#include "game/screens/HeroicRoleItem.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/LanguageSettingItem.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/PlayerInfoSelectHeroItem.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/SkillPosInsufficienPanel.h"
#include "game/screens/SpeedPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/StoreRoomPanel_ArtifactWeapon.h"
#include "game/screens/StoreRoomPanel_UnlockSkill.h"
#include "game/screens/StoreSkillPanel.h"
#include "game/screens/UnlockSoldierPanel.h"
#include "game/screens/UpNumbAnimat_obj.h"
#include "game/screens/TechSkillPointOutputPanel.h"
#include "game/screens/TechnologySkillPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/quest/QuestItem.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/screens/resgain/AddResAnim.h"
#include "game/screens/resgain/CurrencyDescription.h"
#include "game/screens/resgain/GoldItem.h"
#include "game/screens/resgain/GoldOrJewel.h"
#include "game/screens/resgain/GoldPanelResBtnIcon.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ContentVariantEngine.h"
#include "game/store/ReviewItem.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

// Registers each screen and component type together with a callback that offers its members to a
// FieldIO under string keys. Screens go through RegisterScreen and take no name here, while parts
// go through ComponentRegistry::Register with an explicit name. The keys are literals, so renaming
// a C++ member does not rename its key; a template that sets the control has to use the literal,
// with its exact spelling and case.
void RegisterScreens() {
  // The list is written out inline because this panel passes no Fields function. A control added
  // to HomeScreenPanel stays unbound until it gets a line here.
  RegisterScreen<HomeScreenPanel>([](HomeScreenPanel& p, FieldIO& io) {
    io("SpecialEvent_animat", p.SpecialEvent_animat);
    io("CombatBegin_autoHide", p.CombatBegin_autoHide);
    io("techEff", p.techEff);
    io("TaskTips_AutoShow", p.TaskTips_AutoShow);
    io("Map_btn", p.Map_btn);
    io("MapTips_obj", p.MapTips_obj);
    io("forms_btn", p.forms_btn);
    io("Setting_Btn", p.Setting_Btn);
    io("SpecialEvent_btn", p.SpecialEvent_btn);
    io("SpecialEventTip_btn", p.SpecialEventTip_btn);
    io("SpecialEventIcon_Nimg", p.SpecialEventIcon_Nimg);
    io("SpecialEventName_Text", p.SpecialEventName_Text);
    io("SpecialEventTime_Text", p.SpecialEventTime_Text);
    io("GatePass_Btn", p.GatePass_Btn);
    io("GatePassBtnIcon_trans", p.GatePassBtnIcon_trans);
    io("GatePassTips_obj", p.GatePassTips_obj);
    io("passDownTime_Text", p.passDownTime_Text);
    io("TouchAd_trans", p.TouchAd_trans);
    // The three item buttons are separate members with separate keys, so a fourth needs both a new
    // member and a new line. Compare buttonArr of OtherBtnMgr_VT, which is bound whole under one
    // key.
    io("item1_btn", p.item1_btn);
    io("item2_btn", p.item2_btn);
    io("item3_btn", p.item3_btn);
    io("gassTaskTips_obj", p.gassTaskTips_obj);
    io("gassTaskTips_Text", p.gassTaskTips_Text);
    io("TaskTipsBg_obj", p.TaskTipsBg_obj);
    io("TaskTipsDec_Text", p.TaskTipsDec_Text);
    io("TaskTipsIcon_img", p.TaskTipsIcon_img);
    io("UpSpeed_obj", p.UpSpeed_obj);
    io("Time_text", p.Time_text);
    io("MonsterUpSpeed_obj", p.MonsterUpSpeed_obj);
    io("monsterBffTime_text", p.monsterBffTime_text);
    io("Arena_Btn", p.Arena_Btn);
    io("ArenaLock_obj", p.ArenaLock_obj);
    io("ArenaTips_obj", p.ArenaTips_obj);
    io("Card_Btn", p.Card_Btn);
    io("CardTips_obj", p.CardTips_obj);
    io("CarShadow_obj", p.CarShadow_obj);
    io("Techtree_btn", p.Techtree_btn);
    io("TechtreeShadow_obj", p.TechtreeShadow_obj);
    io("TechtreeUpIcon_obj", p.TechtreeUpIcon_obj);
    io("Task_obj", p.Task_obj);
    // TaskText_btn and Task_btn are two different buttons, just as TaskTips2_obj and TaskTips_obj
    // are two different objects. Check the whole key before changing one of them.
    io("TaskText_btn", p.TaskText_btn);
    io("TaskDec_Text", p.TaskDec_Text);
    io("TaskSuccEff_obj", p.TaskSuccEff_obj);
    io("Task_btn", p.Task_btn);
    io("TaskTips2_obj", p.TaskTips2_obj);
    io("TaskTips_obj", p.TaskTips_obj);
    io("storeVip_Btn", p.storeVip_Btn);
    io("storeVip_obj", p.storeVip_obj);
    io("JewelShop_Btn", p.JewelShop_Btn);
    io("storeIcon_trans", p.storeIcon_trans);
    io("JewelShopTips_obj", p.JewelShopTips_obj);
    io("Boss_btn", p.Boss_btn);
    io("Lotter_Btn", p.Lotter_Btn);
    io("LotterTips_obj", p.LotterTips_obj);
    io("DoubleIncome_Btn", p.DoubleIncome_Btn);
    // DoubleInCo_obj and DoubleInCo_Text differ only in their suffix, and DoubleInTips_obj is a
    // third member. The suffix is part of the key.
    io("DoubleInCo_obj", p.DoubleInCo_obj);
    io("doubleTime_Text", p.doubleTime_Text);
    io("DoubleInTips_obj", p.DoubleInTips_obj);
    io("DoubleInCo_Text", p.DoubleInCo_Text);
    io("Divination_btn", p.Divination_btn);
    io("Divination_Text", p.Divination_Text);
    io("FreeOfAd_Btn", p.FreeOfAd_Btn);
    io("freeAdIcon_trans", p.freeAdIcon_trans);
    io("CombatBegin_obj", p.CombatBegin_obj);
    io("CombatBegin_Text", p.CombatBegin_Text);
    io("DivinationTips_btn", p.DivinationTips_btn);
    io("DivinationTipsSpine_obj", p.DivinationTipsSpine_obj);
    io("PlayerIcon_btn", p.PlayerIcon_btn);
    io("PlayerIcon_img", p.PlayerIcon_img);
    io("PlayerFightPower_Text", p.PlayerFightPower_Text);
  });

  // The first letter's case varies within this list, as in boxDec_obj beside BoxDec_Text and
  // awardNum_Text beside AwardDec_Text. Copy keys as they stand instead of making them uniform.
  RegisterScreen<QuestPanel>([](QuestPanel& p, FieldIO& io) {
    io("taskItem", p.taskItem);
    io("BG_btn", p.BG_btn);
    io("Close_btn", p.Close_btn);
    io("Name_text", p.Name_text);
    io("boxSpine_btn", p.boxSpine_btn);
    io("box_CImg", p.box_CImg);
    io("boxDec_obj", p.boxDec_obj);
    io("jewelNum_Text", p.jewelNum_Text);
    io("BoxName_Text", p.BoxName_Text);
    io("BoxDec_Text", p.BoxDec_Text);
    io("RewardDesc_Text", p.RewardDesc_Text);
    io("RewardDescBg_trans", p.RewardDescBg_trans);
    io("ConditionIdFill_img", p.ConditionIdFill_img);
    io("TaskPhase_Text", p.TaskPhase_Text);
    io("TaskOver_Text", p.TaskOver_Text);
    io("RewardGoldbg_obj", p.RewardGoldbg_obj);
    io("RewardUpDesc_text", p.RewardUpDesc_text);
    io("Award_Obj", p.Award_Obj);
    io("awardIcon_img", p.awardIcon_img);
    io("awardNum_Text", p.awardNum_Text);
    io("AwardDec_Text", p.AwardDec_Text);
    io("Award_btn", p.Award_btn);
    io("awardBtn_Text", p.awardBtn_Text);
  });
  // A part registers under an explicit name, unlike the panel above it. The three award slots are
  // pairs of one tab and one number, so awardTab2 belongs with awardTab2_num, and a further slot
  // needs two lines.
  engine::ComponentRegistry::Register<QuestItem>("QuestItem", [](QuestItem& r, FieldIO& io) {
    io("iconImg", r.iconImg);
    io("name_text", r.name_text);
    io("awardTab1", r.awardTab1);
    io("awardTab1_num", r.awardTab1_num);
    io("awardTab2", r.awardTab2);
    io("awardTab2_num", r.awardTab2_num);
    io("awardTab3", r.awardTab3);
    io("awardTab3_num", r.awardTab3_num);
    io("task_Btn", r.task_Btn);
    io("taskBtn_text", r.taskBtn_text);
    io("rate_text", r.rate_text);
    io("taskSuccAnimat", r.taskSuccAnimat);
    io("itemBG", r.itemBG);
    io("itemBG_Alpha", r.itemBG_Alpha);
    io("taskRetaFill_img", r.taskRetaFill_img);
  });
  // Several keys, such as TaskTipsBg_obj and gassTaskTips_Text, also occur in HomeScreenPanel's
  // list. They do not share controls, because each callback binds the members of the object it is
  // handed.
  RegisterScreen<GeneralTipsPanel>([](GeneralTipsPanel& p, FieldIO& io) {
    io("iconImg", p.iconImg);
    io("tipsParent_trans", p.tipsParent_trans);
    io("roomUnlockTips_obj", p.roomUnlockTips_obj);
    io("roomIcon_img", p.roomIcon_img);
    io("roomName_Text", p.roomName_Text);
    io("roomUnlockTips_Text", p.roomUnlockTips_Text);
    io("TaskTipsBg_obj", p.TaskTipsBg_obj);
    io("TaskTipsDec_Text", p.TaskTipsDec_Text);
    io("TaskTipsIcon_img", p.TaskTipsIcon_img);
    io("gassTaskTips_obj", p.gassTaskTips_obj);
    io("gassTaskTips_Text", p.gassTaskTips_Text);
  });
  // Here the type's own static Fields function serves as the callback, with the same parameters as
  // the lambdas. New controls for such a type are added in its Fields function, and this line
  // stays unchanged.
  RegisterScreen<RecruitmentSpeedPanel>(&RecruitmentSpeedPanel::Fields);
  RegisterScreen<PlayerProfileAndSettingsPanel>(&PlayerProfileAndSettingsPanel::Fields);
  RegisterScreen<ChangePlayerNamePanel>(&ChangePlayerNamePanel::Fields);
  engine::ComponentRegistry::Register<LanguageSettingItem>("LanguageSettingItem", &LanguageSettingItem::Fields);
  engine::ComponentRegistry::Register<PlayerInfoSelectHeroItem>("PlayerInfoSelectHeroItem", &PlayerInfoSelectHeroItem::Fields);
  RegisterScreen<RecruitmentSpeedPanel_Illustrate>(&RecruitmentSpeedPanel_Illustrate::Fields);
  // Only the three control references are bound. fillAmount and shown are left out because the
  // marker's own methods compute them at run time. Those methods test each reference before use,
  // so a template may leave a control unset.
  engine::ComponentRegistry::Register<RecruitmentSpeedSceneUI>(
      "RecruitmentSpeedSceneUI", [](RecruitmentSpeedSceneUI& u, FieldIO& io) {
        io("canvas_obj", u.canvas_obj);
        io("filled_img", u.filled_img);
        io("canUp_obj", u.canUp_obj);
      });
  engine::ComponentRegistry::Register<ComTipsTrans>("ComTipsTrans",
                                                    [](ComTipsTrans& t, FieldIO& io) { io("comTips_Text", t.comTips_Text); });
  // A leading underscore or a capital makes a separate key: _GoldCount_Text and GoldCount_Text are
  // two members, and so are _starCount_Text and StarCount_Text. The same goes for gold_eff and
  // goldEff_obj.
  RegisterScreen<TopDataPanel>([](TopDataPanel& p, FieldIO& io) {
    io("_GoldCount_Text", p._GoldCount_Text);
    io("_jewelCount_Text", p._jewelCount_Text);
    io("_starCount_Text", p._starCount_Text);
    io("dataGroup_Layout", p.dataGroup_Layout);
    io("gold_eff", p.gold_eff);
    io("jewel_eff", p.jewel_eff);
    io("star_eff", p.star_eff);
    io("StarBg_btn", p.StarBg_btn);
    io("StarCount_Text", p.StarCount_Text);
    io("GoldBG_btn", p.GoldBG_btn);
    io("GoldCount_Text", p.GoldCount_Text);
    io("Revenue_obj", p.Revenue_obj);
    io("Revenue_Text", p.Revenue_Text);
    io("Revenue2_Text", p.Revenue2_Text);
    io("techNum_Obj", p.techNum_Obj);
    io("techNum_Text", p.techNum_Text);
    io("jewelIcon_nimg", p.jewelIcon_nimg);
    io("Jewel_text", p.Jewel_text);
    io("jewel_btn", p.jewel_btn);
    io("CombatPower_btn", p.CombatPower_btn);
    io("CombatPower_Text", p.CombatPower_Text);
    io("goldEff_obj", p.goldEff_obj);
    io("jewelEff_obj", p.jewelEff_obj);
    io("starEff_obj", p.starEff_obj);
    io("UI_click_trans", p.UI_click_trans);
  });
  RegisterScreen<GetResEffPanel>([](GetResEffPanel& p, FieldIO& io) {
    io("mindEff", p.mindEff);
    io("floatHeight", p.floatHeight);
    io("floatDuration", p.floatDuration);
    io("flyDuration", p.flyDuration);
    io("spawnInterval", p.spawnInterval);
    using engine::Ease;
    // Maps the names a template may use to easing values, for example OutBack to Ease::OutBack.
    // With auto, the braces form an initializer_list, so each entry must have the same pair type.
    // Its backing array lives until this callback returns, which covers both Enum calls below but
    // nothing that would keep the list longer.
    const auto eases = {std::pair{"Linear", Ease::Linear}, std::pair{"OutQuad", Ease::OutQuad},
                        std::pair{"InCubic", Ease::InCubic}, std::pair{"OutCubic", Ease::OutCubic},
                        std::pair{"InOutCubic", Ease::InOutCubic}, std::pair{"OutBack", Ease::OutBack}};
    // Both easings read the same table, so a curve added there becomes available to ease and ease2
    // together.
    io.Enum("ease", p.ease, eases);
    io.Enum("ease2", p.ease2, eases);
    io("center_trans", p.center_trans);
    io("Num_trans", p.Num_trans);
  });
  // No callback is given, so this screen is registered without any bound fields.
  RegisterScreen<CoverPanel>();
  RegisterScreen<SpeedPanel>(&SpeedPanel::Fields);
  RegisterScreen<StoreRoomPanel>(&StoreRoomPanel::Fields);
  RegisterScreen<StoreRoomPanel_Infor>(&StoreRoomPanel_Infor::Fields);
  RegisterScreen<GameChapterPanel>(&GameChapterPanel::Fields);
  engine::ComponentRegistry::Register<MapUIPanelItem>("MapUIPanelItem", &MapUIPanelItem::Fields);
  // The loop binds the text members through pairs of key and member address, and io receives the
  // member itself through the dereference. The braced list needs one common pair type, so a member
  // of another type cannot join it and gets its own line, as achiFilled_img does. MapName_text and
  // MapName_Text are two separate members that differ in one letter's case.
  engine::ComponentRegistry::Register<MapAchievementPanel>("MapAchievementPanel", [](MapAchievementPanel& m, FieldIO& io) {
    for (auto [key, text] : {std::pair{"MapName_text", &m.MapName_text}, std::pair{"Achievement_Text", &m.Achievement_Text},
                             std::pair{"MapName_Text", &m.MapName_Text}, std::pair{"wisdonText", &m.wisdonText},
                             std::pair{"peporName", &m.peporName}, std::pair{"achiFilledText", &m.achiFilledText},
                             std::pair{"achiStateText", &m.achiStateText}, std::pair{"DownDescText", &m.DownDescText},
                             std::pair{"rote_text", &m.rote_text}})
      io(key, *text);
    io("achiFilled_img", m.achiFilled_img);
    io("MapIconList", m.MapIconList);
  });
  engine::ComponentRegistry::Register<DetailsItem>("DetailsItem", &DetailsItem::Fields);
  // The admin panel is one screen, while its building, stats and review sections and their row
  // items are components with names and Fields functions of their own. A control inside a section
  // is therefore bound by that section's type and not by AdminPanel.
  RegisterScreen<AdminPanel>(&AdminPanel::Fields);
  engine::ComponentRegistry::Register<AdminPanel_Building>("AdminPanel_Building", &AdminPanel_Building::Fields);
  engine::ComponentRegistry::Register<BuildingItem>("BuildingItem", &BuildingItem::Fields);
  engine::ComponentRegistry::Register<AdminPanel_Stats>("AdminPanel_Stats", &AdminPanel_Stats::Fields);
  engine::ComponentRegistry::Register<AdminStatsItem>("AdminStatsItem", &AdminStatsItem::Fields);
  engine::ComponentRegistry::Register<AdminPanel_Review>("AdminPanel_Review", &AdminPanel_Review::Fields);
  engine::ComponentRegistry::Register<ReviewItem>("ReviewItem", &ReviewItem::Fields);
  RegisterScreen<StoreRoomPanel_ArtifactWeapon>(&StoreRoomPanel_ArtifactWeapon::Fields);
  // StoreRoomPanel::UpdateRoom opens this screen when a room reaches a level that unlocks a skill.
  RegisterScreen<StoreRoomPanel_UnlockSkill>(&StoreRoomPanel_UnlockSkill::Fields);
  RegisterScreen<StoreSkillPanel>(&StoreSkillPanel::Fields);
  RegisterScreen<SkillPosInsufficienPanel>(&SkillPosInsufficienPanel::Fields);
  RegisterScreen<ManagerDataPanel>(&ManagerDataPanel::Fields);
  RegisterScreen<ManagerCatalogPanel>(&ManagerCatalogPanel::Fields);
  // All five keys are bound inline, and they belong to one card, so every card instance gets its
  // own set of references.
  engine::ComponentRegistry::Register<BoxCardItem>("BoxCardItem", [](BoxCardItem& c, FieldIO& io) {
    io("bg_nimg", c.bg_nimg);
    io("roleIcon_img", c.roleIcon_img);
    io("light_obj", c.light_obj);
    io("NewText_obj", c.NewText_obj);
    io("X1_obj", c.X1_obj);
  });
  engine::ComponentRegistry::Register<HeroSkillItem>("HeroSkillItem", &HeroSkillItem::Fields);
  // lockObj and lockBG_Obj are separate members, and so are job1Img and Bg1_Sprite beside Bg.
  // starArr is handed over as a whole, so this list does not fix how many stars there are.
  engine::ComponentRegistry::Register<HeroicRoleItem>("HeroicRoleItem", [](HeroicRoleItem& i, FieldIO& io) {
    io("click_btn", i.click_btn);
    io("Bg", i.Bg);
    io("Bg1_Sprite", i.Bg1_Sprite);
    io("icon", i.icon);
    io("job1Img", i.job1Img);
    io("lvText", i.lvText);
    io("unlockObj", i.unlockObj);
    io("lockObj", i.lockObj);
    io("lockBG_Obj", i.lockBG_Obj);
    io("up_obj", i.up_obj);
    io("tips_obj", i.tips_obj);
    io("starArr", i.starArr);
  });
  RegisterScreen<CraftsmanHousePanel>(&CraftsmanHousePanel::Fields);
  RegisterScreen<CraftsmanHouseDetailsPanel>(&CraftsmanHouseDetailsPanel::Fields);
  engine::ComponentRegistry::Register<CraHouseDetailsItem>("CraHouseDetailsItem", &CraHouseDetailsItem::Fields);
  RegisterScreen<TechSkillPointOutputPanel>(&TechSkillPointOutputPanel::Fields);
  RegisterScreen<TechnologySkillPanel>(&TechnologySkillPanel::Fields);
  RegisterScreen<UnlockSoldierPanel>(&UnlockSoldierPanel::Fields);
  engine::ComponentRegistry::Register<TechItem>("TechItem", &TechItem::Fields);
  // The whole array goes under one key, so adding a button to it needs no change here.
  engine::ComponentRegistry::Register<OtherBtnMgr_VT>(
      "OtherBtnMgr_VT", [](OtherBtnMgr_VT& m, FieldIO& io) { io("buttonArr", m.buttonArr); });

  using engine::ComponentRegistry;
  // The button type used for controls such as Buy_Nbtn and UpRoom_Nbtn. The sprites and the two
  // settings after them are bound on each button separately, so two buttons can differ in look and
  // in threshold.
  ComponentRegistry::Register<ComButton>("ComButton", [](ComButton& b, FieldIO& io) {
    io("m_NormalSprite", b.m_NormalSprite);
    io("m_orangSprite", b.m_orangSprite);
    io("m_GraySprite", b.m_GraySprite);
    io("m_MaxLevSprite", b.m_MaxLevSprite);
    io("m_IsLinking", b.m_IsLinking);
    io("durationThreshold", b.durationThreshold);
  });
  // Registered by name alone, with no fields to bind.
  ComponentRegistry::Register<ContentVariantEngine>("ContentVariantEngine");
  // StoreRoomPanel::UpdateRoom spawns an object of this name, looks for this component on it and
  // calls SetNum. Without the component the upgrade still goes through, but no number is set.
  ComponentRegistry::Register<UpNumbAnimat_obj>("UpNumbAnimat_obj", [](UpNumbAnimat_obj& u, FieldIO& io) {
    io("num_text", u.num_text);
    io("icon_img", u.icon_img);
  });
  // The key here is iocn_img with a small first letter, whereas GoldItem below uses Iocn_img. Each
  // must match its own member's template key.
  ComponentRegistry::Register<AddResAnim>("AddResAnim", [](AddResAnim& a, FieldIO& io) {
    io("iocn_img", a.iocn_img);
    io("num_Text", a.num_Text);
    io("alpha", a.alpha);
  });
  ComponentRegistry::Register<GoldItem>("GoldItem", [](GoldItem& g, FieldIO& io) {
    io("Iocn_img", g.Iocn_img);
    io("alpha", g.alpha);
    io("hideTime", g.hideTime);
  });
  ComponentRegistry::Register<GoldPanelResBtnIcon>("GoldPanelResBtnIcon");
  ComponentRegistry::Register<CurrencyDescription>("CurrencyDescription", [](CurrencyDescription& d, FieldIO& io) {
    io("name_Text", d.name_Text);
    io("desc_Text", d.desc_Text);
    io("TipsBg_Trans", d.TipsBg_Trans);
  });
  // The third key is start_icon, spelled like its member, and it sits beside the gold and jewel
  // icons.
  ComponentRegistry::Register<GoldOrJewel>("GoldOrJewel", [](GoldOrJewel& g, FieldIO& io) {
    io("gold_icon", g.gold_icon);
    io("jewel_icon", g.jewel_icon);
    io("start_icon", g.start_icon);
  });
}

}  // namespace Korvel::GameComponents
