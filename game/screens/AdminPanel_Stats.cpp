// The administration screen's statistics tab, its rows and its lights.
#include <cmath>

#include "engine/templates/FieldIO.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/screens/AdminPanel.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/CustomerCome.h"

namespace Korvel {

namespace {
// Gives null when the town's room manager does not exist, so callers must test the result before
// using it.
const Area_Store* TownRoom(int index) {
  return Area_Store_Mgr::HasInstance() ? Area_Store_Mgr::Ins()->RoomAt(index) : nullptr;
}

void Light(ComButton* light, ImgState state) {
  if (!light) return;
  if (state == ImgState::green) light->SetNormal();
  else if (state == ImgState::ornge) light->ShowOtherColorBtn();
  else light->SetGray();
}

// Switches the label on as well as moving it, since an earlier OnShow may have hidden it. Passing
// false keeps the label's local values instead of its place on screen, and the zero position then
// sets it exactly on the row's label post. Without a row, the label stays as it was.
void Label(engine::Transform* label, AdminStatsItem* row) {
  if (!label || !row) return;
  label->gameObject()->SetActive(true);
  label->SetParent(row->GetLabelPost(), false);
  label->setLocalPosition({0, 0, 0});
}
}  // namespace

void AdminStatsItem::Fields(AdminStatsItem& s, engine::FieldIO& io) {
  io("icon_img", s.icon_img);
  io("lv_text", s.lv_text);
  io("name_text", s.name_text);
  io("studentSuccRobe_text", s.studentSuccRobe_text);
  io("peopleNum1_text", s.peopleNum1_text);
  io("peopleNum2_text", s.peopleNum2_text);
  io("peopleNum3_text", s.peopleNum3_text);
  io("studentSuccRobeDec_text", s.studentSuccRobeDec_text);
  io("revenueDec_text", s.revenueDec_text);
  io("pos", s.pos);
}

void AdminStatsItem::Start() { Controls::Say(revenueDec_text.get(), LanguageMgr::GetTranstion(10, 14)); }

// index counts table rows from 0, while saved rooms are numbered from 1, hence id = index + 1.
void AdminStatsItem::OnInit(int index) {
  shopRoomBasic_Proper = &StoreBasicInfo_DataGetter::GetDataByIndex(index);
  const int id = index + 1;
  roomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(id, -1);
  // A room without a save record hides its own row and returns early, leaving curRoomEarning from
  // before. AdminPanel_Stats::OnShow must therefore check that a row is active before comparing
  // its earnings.
  if (!roomSave) {
    gameObject()->SetActive(false);
    return;
  }
  roomStage_Proper = &StageUp_DataGetter::GetDataBySameID(id, 0);
  // The icon is requested only when the sprite's name differs from the wanted one, which spares
  // the work on repeated shows.
  if (icon_img && (!icon_img->sprite || icon_img->sprite->name() != shopRoomBasic_Proper->MiniIcon))
    FunctionMerge::RoomIcon_(icon_img.get(), shopRoomBasic_Proper->MiniIcon);
  Controls::Say(lv_text.get(), std::to_string(roomSave->roomLevel));
  Controls::Say(name_text.get(), LanguageMgr::GetTranstion(shopRoomBasic_Proper->StoreName));
  // Kept in the field, not just printed, because the panel compares the rows' earnings once they
  // are all filled.
  curRoomEarning = TechSkillManage::GetShopRoomRevenue(id);
  Controls::Say(studentSuccRobe_text.get(), GlobalFunction::NumberExtension(curRoomEarning));
  Controls::Say(peopleNum1_text.get(), "  " + GlobalFunction::NumberExtension(roomSave->forgeLv) + "/4");
  Controls::Say(peopleNum2_text.get(), "  " + GlobalFunction::NumberExtension(roomSave->waiterNum) + "/4");
  Controls::Say(peopleNum3_text.get(), CompositeFormat("  {0}/{1}", {GlobalFunction::NumberExtension(roomSave->waiterNum),
                                                                     shopRoomBasic_Proper->MaxServiceDesks}));
  Controls::Say(studentSuccRobeDec_text.get(), LanguageMgr::GetTranstion(1, 40));
}

void AdminPanel_Stats::Fields(AdminPanel_Stats& s, engine::FieldIO& io) {
  io("item", s.item);
  io("head_text", s.head_text);
  io("complanintDec_text", s.complanintDec_text);
  io("incomeDec_Text", s.incomeDec_Text);
  io("income_Text", s.income_Text);
  io("data1_Nbtn", s.data1_Nbtn);
  io("data2_Nbtn", s.data2_Nbtn);
  io("data3_Nbtn", s.data3_Nbtn);
  io("data4_Nbtn", s.data4_Nbtn);
  io("dataDec1_Text", s.dataDec1_Text);
  io("dataDec2_Text", s.dataDec2_Text);
  io("dataDec3_Text", s.dataDec3_Text);
  io("dataDec4_Text", s.dataDec4_Text);
  io("dataNum1_Text", s.dataNum1_Text);
  io("dataNum2_Text", s.dataNum2_Text);
  io("dataNum3_Text", s.dataNum3_Text);
  io("dataNum4_Text", s.dataNum4_Text);
  io("Label1_trans", s.Label1_trans);
  io("Label2_trans", s.Label2_trans);
}

// Gathers frame time and refreshes the figures each time the sum passes 1. The surplus is thrown
// away, so the real interval is slightly longer.
void AdminPanel_Stats::Update() {
  curTime += engine::Time::deltaTime();
  if (curTime <= 1) return;
  curTime = 0;
  CheckDataMsg();
}

void AdminPanel_Stats::OnShow() {
  if (!PlayerDataMgr::Ins()->data) return;
  const int rows = StoreBasicInfo_DataGetter::GetArrayLenth();
  // An empty itemList marks the first show, so the copies and the fixed headings are made once.
  // The template is row 0 and the copies start at 1, which keeps a row's position equal to its
  // table index.
  if (itemList.empty() && item) {
    itemList.push_back(item);
    engine::GameObject* original = item->gameObject();
    for (int i = 1; i < rows; ++i) {
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      copy->setName("item_" + std::to_string(i));
      itemList.push_back(copy->GetComponent<AdminStatsItem>());
    }
    Controls::Say(head_text.get(), LanguageMgr::GetTranstion(10, 3));
    Controls::Say(complanintDec_text.get(), LanguageMgr::GetTranstion(10, 7));
    Controls::Say(incomeDec_Text.get(), LanguageMgr::GetTranstion(10, 8));
    Controls::Say(dataDec1_Text.get(), LanguageMgr::GetTranstion(10, 9));
    Controls::Say(dataDec2_Text.get(), LanguageMgr::GetTranstion(10, 10));
    Controls::Say(dataDec3_Text.get(), LanguageMgr::GetTranstion(10, 11));
    Controls::Say(dataDec4_Text.get(), LanguageMgr::GetTranstion(10, 12));
  }
  Controls::Say(income_Text.get(), GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1)) + "/" +
                                       LanguageMgr::GetTranstion(1, 2));
  for (const auto& row : itemList)
    if (row) row->gameObject()->SetActive(false);
  for (size_t i = 0; i < itemList.size(); ++i)
    if (AdminStatsItem* row = itemList[i].get()) {
      // The row must be switched on before OnInit, which may switch it off again; the other way
      // round, rooms without a record would show.
      row->gameObject()->SetActive(true);
      row->OnInit(static_cast<int>(i));
    }
  // Among the shown rows: the worst from the first on, the best only above 0.
  AdminStatsItem* worst = nullptr;
  AdminStatsItem* best = nullptr;
  for (const auto& ref : itemList) {
    AdminStatsItem* row = ref.get();
    if (!row || !row->gameObject()->activeSelf()) continue;
    // Strict comparison keeps the earlier row on a tie. Earnings of 0, 50 and 20 make row 0 the
    // worst and row 1 the best.
    if (!worst || row->curRoomEarning < worst->curRoomEarning) worst = row;
    if (row->curRoomEarning > BigInt(0) && (!best || row->curRoomEarning > best->curRoomEarning)) best = row;
  }
  // Nothing earns yet, so the first row stands in as best. When the shown rows, row 0 among them,
  // all stand at 0, it is the worst as well.
  if (!best && !itemList.empty()) best = itemList[0].get();
  // One row holding both places, as when a single earning room is shown, gets only the first
  // label.
  if (best == worst) {
    Controls::Show(Label2_trans.get() ? Label2_trans->gameObject() : nullptr, false);
    Label(Label1_trans.get(), best);
  } else {
    Label(Label1_trans.get(), best);
    Label(Label2_trans.get(), worst);
  }
  // Fills the figures and lights at once instead of leaving old ones until the next timed refresh.
  CheckDataMsg();
}

// Takes a percentage, not a fraction. Both edges belong to the middle state: 80 and 60 give ornge,
// 81 gives green and 59 gives gray.
ImgState AdminPanel_Stats::ReviewLight(float percent) {
  if (percent > 80) return ImgState::green;
  return percent >= 60 ? ImgState::ornge : ImgState::gray;
}

// The division is done in floating point, so 0 seats yields infinity or NaN rather than an integer
// fault, and the test after it catches both. 13 of 20 is 65, green; 15 of 20 is 75, ornge; 19 of
// 20 is 95, gray.
ImgState AdminPanel_Stats::OccupancyLight(int in, int seats) {
  // No seats make no share: bad, like a room packed past 90.
  const double share = static_cast<double>(in) / static_cast<double>(seats) * 100.0;
  if (seats <= 0 || std::isnan(share) || share > 90) return ImgState::gray;
  return share < 70 ? ImgState::green : ImgState::ornge;
}

// 0 is green, 1 and 2 are ornge, 3 and more are gray.
ImgState AdminPanel_Stats::LossLight(int loss) {
  if (loss <= 0) return ImgState::green;
  return loss <= 2 ? ImgState::ornge : ImgState::gray;
}

// Called by OnShow and by the timer in Update, so it only rewrites texts and lights and creates
// nothing.
void AdminPanel_Stats::CheckDataMsg() {
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  if (!save.data) return;
  const std::string perMinute = LanguageMgr::GetTranstion(1, 2);
  // lv counts from 1 and the table from 0. Without a flow record the text keeps its last value.
  if (const CustomerFlowSave* flow = save.GetCustomerFlowSave(-1))
    Controls::Say(dataNum1_Text.get(),
                  std::to_string(CustomerCome_DataGetter::GetDataByIndex(flow->lv - 1).ShowUi) + "/" + perMinute);
  int in = 0, seats = 0, loss = 0;
  if (auto* rooms = save.GetAllShopRoomData(-1))
    for (const auto& room : *rooms) {
      if (!room) continue;
      seats += room->waiterNum;
      // Seats come from the save but people from the live town room. A saved room that has no town
      // object adds its seats and nobody in them.
      const Area_Store* town = TownRoom(room->id - 1);
      if (town && town->shopRoomPath()) in += town->shopRoomPath()->CurAiCount;
    }
  // Losses are summed over the town's rooms, whether or not the save has a record for them.
  if (Area_Store_Mgr::HasInstance())
    for (const auto& room : Area_Store_Mgr::Ins()->room)
      if (room) loss += room->populationLoss;
  Controls::Say(dataNum2_Text.get(), CompositeFormat("{0}/{1}", {in, seats}));
  Controls::Say(dataNum4_Text.get(), std::to_string(loss));
  // The rate is a fraction and ReviewLight wants a percentage: 0.75 becomes 75, ornge.
  Light(data1_Nbtn.get(), ReviewLight(save.GetApplauseRate(-1) * 100));
  Light(data2_Nbtn.get(), OccupancyLight(in, seats));
  Light(data3_Nbtn.get(), LossLight(loss));
}

}  // namespace Korvel
