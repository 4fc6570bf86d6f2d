/*
 * Shows one house's collection rate and a list of its stages, with arrows to move to the
 * neighbouring houses. OnShow and both arrows go through Step, which records the house in
 * mPanelData, fetches its warehouseSave and then redraws the header and the rows. SetText and
 * ShowDetaItem read that pointer, so they depend on Step having set it. The rows are created once
 * in OnInit and refilled for each house.
 */
#include "game/screens/CraftsmanHouseDetailsPanel.h"

#include "engine/templates/Template.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/ShowHandymanUI.h"

namespace Korvel {

namespace {
// The highest house number the right arrow may reach.
constexpr int kLastHouse = 3;
}  // namespace

void CraHouseDetailsItem::Fields(CraHouseDetailsItem& i, engine::FieldIO& io) {
  io("Icon", i.Icon);
  io("unlocklock_obj", i.unlocklock_obj);
  io("lock_obj", i.lock_obj);
  io("name_text", i.name_text);
  io("lvText", i.lvText);
  io("lockDecText", i.lockDecText);
  io("prob1prob_text", i.prob1prob_text);
  io("prob2prob_text", i.prob2prob_text);
  io("prob2Icon_Nimg", i.prob2Icon_Nimg);
}

// k is the stage this row stands for, and it opens at level 10 * k. At level 25 the integer
// division gives 2, so rows 0 to 2 are open and row 3 is locked.
void CraHouseDetailsItem::OnInit(const WarehouseSave& roomSave, int k) {
  handymanAtt_proper = &HandymanAtt_DataGetter::GetDataByID(roomSave.id);
  handymanUP_proper = &HandymanUP_DataGetter::GetDataBySameID(roomSave.id, k);
  const HandymanUP_PropertyBase& stage = *handymanUP_proper;
  if (Icon) FunctionMerge::CraftsmanHouse(Icon.get(), stage.icon);
  Controls::Show(unlocklock_obj.get(), roomSave.level / 10 >= k);
  Controls::Show(lock_obj.get(), roomSave.level / 10 < k);
  if (name_text) name_text->text = LanguageMgr::GetTranstion(stage.name);
  if (lockDecText) lockDecText->text = LanguageMgr::GetTranstion(stage.dec);
  int32_t capacity = handymanAtt_proper->Capacity;
  int row = 0;
  if (k == 0) {
    if (lvText) lvText->text = "LV.1";
  } else {
    if (lvText) lvText->text = CompositeFormat("LV.{0}", {10 * k});
    float sum = static_cast<float>(capacity);
    // Adds the gains of this house's stages up to k + 1 to the base capacity. With a base of 100
    // and Stages 1, 2 and 3 worth 10, 20 and 30, k = 1 gives 130.
    for (const HandymanUP_PropertyBase& r : HandymanUP_DataGetter::GetArray())
      if (r.ID == roomSave.id && r.Stage <= k + 1) sum += r.Capacity;
    capacity = static_cast<int32_t>(sum);
    // The value table is indexed by level step: k = 2 reads row 20, in line with its LV.20
    // caption.
    row = 10 * k;
  }
  if (prob2prob_text) prob2prob_text->text = GlobalFunction::NumberExtension(capacity);
  if (prob1prob_text)
    prob1prob_text->text = CompositeFormat("{0}/{1}", {ShowHandymanUI_DataGetter::GetDataByIndex(row).value,
                                                       LanguageMgr::GetTranstion(1, 2)});
}

void CraftsmanHouseDetailsPanel::Fields(CraftsmanHouseDetailsPanel& p, engine::FieldIO& io) {
  io("detailsItem", p.detailsItem);
  io("BG_btn", p.BG_btn);
  io("CloseBtn_Btn", p.CloseBtn_Btn);
  io("Title_Text", p.Title_Text);
  io("Title1_Text", p.Title1_Text);
  io("prob1_Text", p.prob1_Text);
  io("left_btn", p.left_btn);
  io("right_btn", p.right_btn);
}

// Working time for one full load plus the delivery time makes a trip, and the load is then scaled
// to 60 time units. Capacity 50, DropATKtoWood 2, Proficiency 10 and delivery 5 give a trip of 10
// + 5 = 15 and a rate of 50 * 60 / 15 = 200. The two guards return 0 instead of dividing by zero
// or by a negative value.
float CraftsmanHouseDetailsPanel::CollectRate(const WarehouseSave& save, const HandymanAtt_PropertyBase& att,
                                             float deliveryTime) {
  if (save.Proficiency <= 0) return 0;
  const float trip = save.Capacity * static_cast<float>(att.DropATKtoWood) / save.Proficiency + deliveryTime;
  if (trip <= 0) return 0;
  return MathExtension::ConvertTwoDecimal(save.Capacity * 60 / trip, 2);
}

// A missing record and level 0 both count as not built.
bool CraftsmanHouseDetailsPanel::Built(int i) {
  const WarehouseSave* save = PlayerDataMgr::Ins()->GetWarehousSave(i, -1);
  return save && save->level > 0;
}

void CraftsmanHouseDetailsPanel::OnInit() {
  craHouseDetailsItems.clear();
  if (detailsItem) {
    craHouseDetailsItems.push_back(detailsItem);
    const int m = HandymanAtt_DataGetter::GetDataByIndex(0).MaxLv;
    // One row per ten levels and at least one: MaxLv 40 gives 4 rows, 15 gives 1. The first
    // house's MaxLv sets the number for all houses.
    const int count = m >= 20 ? m / 10 : 1;
    engine::GameObject* original = detailsItem->gameObject();
    for (int i = 1; i < count; ++i) {
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      craHouseDetailsItems.push_back(copy->GetComponent<CraHouseDetailsItem>());
    }
  }
  auto close = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  };
  if (BG_btn) BG_btn->onClick.AddListener(close);
  if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener(close);
  if (left_btn)
    left_btn->onClick.AddListener([this] {
      // House 1 is the lowest, so a step to 0 is refused with the error sound.
      if (Index() - 1 <= 0) {
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
        return;
      }
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      Step(Index() - 1);
    });
  if (right_btn)
    right_btn->onClick.AddListener([this] {
      // The limit is tested first, so Built is not asked about a house beyond the last one.
      if (Index() + 1 > kLastHouse || !Built(Index() + 1)) {
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
        return;
      }
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      Step(Index() + 1);
    });
}

// Creates the panel data if the screen was opened without any, so that the index has a place to be
// kept. The save must be fetched before the two redraw calls, or they would draw the previous
// house.
void CraftsmanHouseDetailsPanel::Step(int to) {
  if (!mPanelData) mPanelData = std::make_shared<CraftsmanHouseDetailsPanelData>(to);
  mPanelData->Index = to;
  warehouseSave = PlayerDataMgr::Ins()->GetWarehousSave(to, -1);
  SetText();
  ShowDetaItem();
}

void CraftsmanHouseDetailsPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data that is missing or of another type keeps the earlier mPanelData, so the screen reopens on
  // the house last viewed.
  if (auto d = std::dynamic_pointer_cast<CraftsmanHouseDetailsPanelData>(data)) mPanelData = d;
  Step(Index());
}

void CraftsmanHouseDetailsPanel::SetText() {
  // Without a record the texts and arrows stay as they were.
  if (!warehouseSave) return;
  const WarehouseSave& save = *warehouseSave;
  handymanAtt_proper = &HandymanAtt_DataGetter::GetDataByID(save.id);
  handymanUP_proper = &HandymanUP_DataGetter::GetDataBySameID(save.id, save.level / 10);
  if (Title_Text) Title_Text->text = LanguageMgr::GetTranstion(handymanAtt_proper->name);
  LanguageMgr::SetTranstion(Title1_Text.get(), 62, 2);
  const float rate = CollectRate(save, *handymanAtt_proper, Const_DataGetter::Data().deliveryTime);
  // CollectRate covers a single worker's trips; Num multiplies it for the whole house.
  if (prob1_Text)
    prob1_Text->text =
        CompositeFormat("{0}/{1}", {rate * static_cast<float>(save.Num), LanguageMgr::GetTranstion(1, 2)});
  // The arrows are hidden under the same conditions in which their listeners would refuse the
  // step.
  if (left_btn) left_btn->gameObject()->SetActive(Index() >= 2);
  if (right_btn) right_btn->gameObject()->SetActive(Index() + 1 <= kLastHouse && Built(Index() + 1));
}

void CraftsmanHouseDetailsPanel::ShowDetaItem() {
  if (!warehouseSave) return;
  // A row's position in the list is its stage number, so the order of creation in OnInit must be
  // kept.
  for (size_t k = 0; k < craHouseDetailsItems.size(); ++k)
    if (CraHouseDetailsItem* item = craHouseDetailsItems[k].get()) item->OnInit(*warehouseSave, static_cast<int>(k));
}

}  // namespace Korvel
