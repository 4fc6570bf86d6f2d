/*
 * Draws the screen for one skill of a shop room and carries out its single upgrade from level 1 to
 * level 2. OnShow takes the room id and skill index from the panel data, finds the room's record
 * and hands over to SetTextData, which chooses the layout by level. A press on the upgrade button
 * runs UpSkill, which writes the new level into that same record and then goes through OnShow
 * again to redraw. The pointer skilllv1_proper links drawing and upgrading: it is set just while a
 * level 1 skill is on screen.
 */
#include "game/screens/StoreSkillPanel.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/SkillPosInsufficienPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/skillTier4Level1.h"
#include "game/tables/sheets/skillTier4Level2.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// The number goes in at {0}: a probability of 15 gives a green "+15%".
constexpr const char* kGreenPlus = "<color=#8EFB4D>+{0}%</color>";
}

// shownOutline and the row pointers are not listed here, since SetTextData fills them while the
// panel runs.
void StoreSkillPanel::Fields(StoreSkillPanel& p, engine::FieldIO& io) {
  io("outline1", p.outline1);
  io("outline2", p.outline2);
  io("max_Text", p.max_Text);
  io("upskill_Text", p.upskill_Text);
  io("skillDec1_Text", p.skillDec1_Text);
  io("title2_Text", p.title2_Text);
  io("skillDec2_Text", p.skillDec2_Text);
  io("skillDec3_Text", p.skillDec3_Text);
  io("upJewel_Text", p.upJewel_Text);
  io("closeBg_btn", p.closeBg_btn);
  io("close_btn", p.close_btn);
  io("UpSkill_nbtn", p.UpSkill_nbtn);
  io("lv2Bg_obj", p.lv2Bg_obj);
  io("lv2BgShowad_obj", p.lv2BgShowad_obj);
  io("arrow_obj", p.arrow_obj);
  io("skillIcon_img", p.skillIcon_img);
  io("skillDec2Bg_Nimg", p.skillDec2Bg_Nimg);
}

void StoreSkillPanel::OnInit() {
  SetText(max_Text, LanguageMgr::GetTranstion(1, 51));
  SetText(upskill_Text, LanguageMgr::GetTranstion(1, 4));
  // Both close buttons share one handler, and a button that is not bound is skipped.
  for (engine::Button* b : {closeBg_btn.get(), close_btn.get()})
    if (b)
      b->onClick.AddListener([] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
        FunctionMerge::HideUI<StoreSkillPanel>();
      });
  if (UpSkill_nbtn) UpSkill_nbtn->AddListener([this] { UpSkill(); });
}

void StoreSkillPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // The cast yields null for missing data or data of another type. roomSave then stays null too,
  // and Level() turns both cases into -1.
  mPanelData = std::dynamic_pointer_cast<StoreSkillPanelData>(data);
  MusicMgr::Ins()->PlayPanelMusic(MusicEffType::M_openUIPanel);
  roomSave = mPanelData ? PlayerDataMgr::Ins()->GetShopRoom_ID(mPanelData->roomId, -1) : nullptr;
  SetTextData();
}

// The skill's level; a skill the record or the rows cannot hold is logged
// and counts as at its maximum.
int StoreSkillPanel::Level() const {
  // Missing panel data becomes index -1, so the one check below covers it together with a missing
  // record and a bad index. roomSave is tested first because the last condition reads its skillLv.
  // With three stored levels, index 3 passes the 0 to 3 range but fails the size test.
  const int i = mPanelData ? mPanelData->index : -1;
  if (!roomSave || i < 0 || i > 3 || i >= static_cast<int>(roomSave->skillLv.size())) {
    engine::Log::Error(fmt::format("房间技能界面：技能{}不在存档中", i));
    return -1;
  }
  return roomSave->skillLv[static_cast<size_t>(i)];
}

// The icon, description, name and effect line of the level's row.
template <class Row>
void StoreSkillPanel::ShowRow(const Row& row) {
  // Both level tables are drawn by this one template, so their row types must keep the same names
  // for the fields read here.
  if (skillIcon_img)
    skillIcon_img->sprite =
        AssetMgr::Ins()->LoadTexture(fmt::format("RoomSkill176x176_{}", PlayerDataMgr::Ins()->ChapterOf(-1)), row.Icon);
  SetText(skillDec1_Text, LanguageMgr::GetTranstion(row.SkillDesc));
  SetText(title2_Text, LanguageMgr::GetTranstion(row.SkillName));
  // The inner format builds the green percentage, which then fills the placeholder of the
  // translated sentence.
  SetText(skillDec2_Text, LanguageMgr::GetTranstion(row.DamageDesc, {CompositeFormat(kGreenPlus, {row.Probability})}));
}

void StoreSkillPanel::SetTextData() {
  const int level = Level();
  // Cleared before the level is looked at, so UpSkill refuses unless the level 1 branch below sets
  // it again.
  skilllv1_proper = nullptr;
  if (level < 0 || level >= 2) {
    // A level of -1 must not enter this block: mPanelData may be null then, and the row lookup
    // reads it. Such a skill gets just the maximum look on its button.
    if (level >= 2) {
      SetShown(lv2Bg_obj, true);
      SetShown(lv2BgShowad_obj, false);
      skilllv2_proper = &skillTier4Level2_DataGetter::GetDataBySameID(mPanelData->roomId, mPanelData->index);
      ShowRow(*skilllv2_proper);
      SetShown(skillDec3_Text, false);
      SetShown(arrow_obj, false);
      if (skillDec2Bg_Nimg) skillDec2Bg_Nimg->SetSprite(1);
      shownOutline = outline2;
    }
    if (UpSkill_nbtn) UpSkill_nbtn->SetMaxLevSprite();
  } else if (level == 1) {
    SetShown(lv2Bg_obj, false);
    SetShown(lv2BgShowad_obj, true);
    skilllv1_proper = &skillTier4Level1_DataGetter::GetDataBySameID(mPanelData->roomId, mPanelData->index);
    const auto& row = *skilllv1_proper;
    ShowRow(row);
    SetShown(skillDec3_Text, true);
    SetShown(arrow_obj, true);
    // The level 2 row is read already at level 1, to preview the probability the upgrade leads to.
    skilllv2_proper = &skillTier4Level2_DataGetter::GetDataBySameID(mPanelData->roomId, mPanelData->index);
    // The level 1 row's SuccessRate decides whether the preview has a plus sign; the number comes
    // from the level 2 row either way.
    SetText(skillDec3_Text, CompositeFormat(row.SuccessRate > 0 ? kGreenPlus : "<color=#8EFB4D>{0}%</color>",
                                            {skilllv2_proper->Probability}));
    const int books = PlayerDataMgr::Ins()->GetHeroSkillPos();
    // Owning exactly the cost is enough.
    const bool enough = books >= row.UpgradeCost;
    if (UpSkill_nbtn) {
      UpSkill_nbtn->gameObject()->SetActive(true);
      if (enough) UpSkill_nbtn->SetNormal();
      else UpSkill_nbtn->SetGray();
    }
    // Just the owned count is coloured. With 3 books and a cost of 5 the text is a red 3 followed
    // by "/5"; with 5 books the first number turns green.
    SetText(upJewel_Text, std::string(enough ? "<color=#8EFB4D>" : "<color=#FA0718>") +
                              GlobalFunction::NumberExtension(int64_t{books}) + "</color>/" +
                              GlobalFunction::NumberExtension(int64_t{row.UpgradeCost}));
    if (skillDec2Bg_Nimg) skillDec2Bg_Nimg->SetSprite(0);
    shownOutline = outline1;
  }
  // OnHide removes the event with the same button and returnEventIndex, so the two calls must keep
  // matching arguments.
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
}

void StoreSkillPanel::UpSkill() {
  // No level 1 row means the skill is not at level 1, or its level could not be read, so there is
  // nothing to buy.
  if (!skilllv1_proper || !roomSave) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int cost = skilllv1_proper->UpgradeCost;
  // No other call in this method takes the books, so this check with true is the one place where
  // the cost can be paid. It must stay ahead of the level change.
  if (mgr.CheckHeroSkillPos(cost, true)) {
    if (skillIcon_img)
      FunctionMerge::Spawn("Hero_Skill_up", skillIcon_img->transform()->position(), [](engine::GameObject* e) {
        e->transform()->setLocalScale({0.2f, 0.5f, 0.3f});
      });
    FunctionMerge::PlayMusicEff(MusicEffType::M_Up);
    // The index needs no new range check: skilllv1_proper is set just after Level() has accepted
    // this index for this record.
    roomSave->skillLv[static_cast<size_t>(mPanelData->index)] = 2;
    mgr.CheckShopRoomSkill(*roomSave);
    // Reads the level back as 2, which draws the maximum layout and leaves skilllv1_proper null,
    // so a further press ends at the first check.
    OnShow(mPanelData);
    // The room screen shows the same skills and is redrawn if it exists.
    if (auto* room = FunctionMerge::GetUI<StoreRoomPanel>()) room->ShowRoomSkill();
    return;
  }
  FunctionMerge::ShowUI<SkillPosInsufficienPanel>(std::make_shared<SkillPosInsufficienPanelData>(cost));
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
}

void StoreSkillPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex); }

}  // namespace Korvel
