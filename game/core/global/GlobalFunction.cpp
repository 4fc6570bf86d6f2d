#include "game/core/global/GlobalFunction.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/battle/BattlePanel_PVP_Unlock.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/AutoSetFont.h"
#include "game/guide/GuideMgr.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/store/AFKModePanel.h"
#include "game/store/ExternalReviewsPanel.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Arena_MatchingRule.h"

namespace Korvel {

namespace {
struct SharedState {
  std::vector<engine::Ref<engine::Button>> returnKeys;
  bool isOpenHangPanel = false;
  std::vector<engine::Ref<AutoSetFont>> allText;
  float clickTime = 0;
  bool damageTextLeft = false;
  std::optional<std::map<std::pair<int, int>, DateTime>> bubbleDialogueCD, bubbleEmoDCD;
};
SharedState& GlobalState() { return engine::Runtime::Get().Extension<SharedState>(); }

engine::Color ParseHexColor(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  auto byte = [&](size_t at) { return static_cast<uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)); };
  return engine::Color::FromBytes(byte(0), byte(2), byte(4));
}

// A key or touch went down in this frame.
bool AnyInputDown() {
  if (engine::Input::anyKeyDown()) return true;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}
}  // namespace

std::vector<engine::Ref<engine::Button>>& GlobalFunction::AndroidReturnKeyEvent() { return GlobalState().returnKeys; }
bool& GlobalFunction::isOpenHangPanel() { return GlobalState().isOpenHangPanel; }
std::vector<engine::Ref<AutoSetFont>>& GlobalFunction::AllText() { return GlobalState().allText; }
float& GlobalFunction::clickTime() { return GlobalState().clickTime; }
bool& GlobalFunction::damageTextLeft() { return GlobalState().damageTextLeft; }
std::optional<std::map<std::pair<int, int>, DateTime>>& GlobalFunction::bubbleDialogueCD() {
  return GlobalState().bubbleDialogueCD;
}
std::optional<std::map<std::pair<int, int>, DateTime>>& GlobalFunction::bubbleEmoDCD() { return GlobalState().bubbleEmoDCD; }

void GlobalFunction::Init() {
  AndroidReturnKeyEvent().clear();
  playerData = PlayerDataMgr::Ins()->data.get();
  if (playerData) {
    if (!playerData->playerInfoData) playerData->playerInfoData = Box<PlayerInfoData>::Make(1003);
    if (!playerData->playerInappReviewData) playerData->playerInappReviewData = Box<PlayerInappReviewData>::Make();
    else playerData->playerInappReviewData->isCancle = false;
  }
  // The arena catches up with the time away once at start as well.
  SaveMgr::Ins()->DoubleCheckOfflineTime();
  if (playerData && playerData->moduleRequest && playerData->moduleRequest->isNewUser) {
    AnalyticsEvents::Send(AnalyticsEvents::NewUser());
    playerData->moduleRequest->isNewUser = false;
  }
  TowerRankListPlayerCorlor_1 = ParseHexColor("#97623E");
  TowerRankListPlayerCorlor_2 = ParseHexColor("#BA672A");
  TowerRankListRobotCorlor_1 = ParseHexColor("#2F4070");
  TowerRankListRobotCorlor_2 = ParseHexColor("#293A69");
  anenaItemPlayerNameColor = ParseHexColor("#97623E");
  anenaItemRobotNameColor = ParseHexColor("#3F5183");
  anenaItemTop_1_OutLineColor = ParseHexColor("#8E2E2E");
  anenaItemTop_2_OutLineColor = ParseHexColor("#305891");
  anenaItemTop_3_OutLineColor = ParseHexColor("#956338");
  anenaItemTop_Normal_OutLineColor = ParseHexColor("#231036");
  robotUpdateSeconds = 2.0f;
  homePanelCheckTime = 3.0f;
  RangeFrontProptyList = Arena_MatchingRule_DataGetter::GetData().GetRange1ProptyList();
  RangeBackProptyList = Arena_MatchingRule_DataGetter::GetData().GetRange2ProptyList();
  // The game's grey image shader, for the locked icons.
  ImageExtension::RegisterGreyShader();
  engine::DontDestroyOnLoad(gameObject());
  for (engine::TimerId id : {saveTimer_, backUpTimer_, onlineTimer_, homePanelTimer_, arenaDayTimer_}) engine::Timer::Cancel(id);
  saveTimer_ = engine::Timer::Every(61, [this] { SaveGameData(); }, engine::TimeKind::Scaled, this, 60);
  backUpTimer_ = engine::Timer::Every(121, [this] { SaveBackUpData(); }, engine::TimeKind::Scaled, this, 60);
  onlineTimer_ = engine::Timer::Every(1, [this] { RendEventOnlineGameTime(); }, engine::TimeKind::Scaled, this, 1);
  arenaDayTimer_ = engine::Timer::Every(robotUpdateSeconds, [] { ArenaLadder::CheckArenaSameDate(); }, engine::TimeKind::Scaled,
                                        this, robotUpdateSeconds);
  CheckHomePanelRedPoint();
  homePanelTimer_ = engine::Timer::Every(homePanelCheckTime, [] { CheckHomePanelRedPoint(); }, engine::TimeKind::Scaled,
                                         this, homePanelCheckTime);
}

void GlobalFunction::CheckHomePanelRedPoint() {
  HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>();
  if (!home) return;
  ++homePanelChecks;
  home->ShowActicePanelRedPoint(CheckActivePanel_ArenaRedPoint());
}

void GlobalFunction::OnTotalPowerChange() {
  if (HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>()) home->FlashHeroFightPower();
}

void GlobalFunction::SaveGameData() { PlayerDataMgr::Ins()->SaveData(); }

void GlobalFunction::SaveBackUpData() { PlayerDataMgr::Ins()->SaveBackUpData(); }

void GlobalFunction::RendEventOnlineGameTime() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (save) AnalyticsCounters::CountPlaySecond(*save);
}

void GlobalFunction::Update() {
  oneSecondTimer += engine::Time::deltaTime();
  if (oneSecondTimer >= 1) {
    ArenaLadder::OneSecondTimer();
    oneSecondTimer = 0;
  }
  if (!isOpenHangPanel()) {
    HangUpTime += HeroicBattleMgr::deltaTime();
    if (AnyInputDown()) HangUpTime = 0;
    if (HangUpTime >= static_cast<float>(Const_DataGetter::Data().NoOperation)) {
      if (PlayerDataMgr::Ins()->GetCurGuideRate() < 6) {
        HangUpTime = 0;
      } else {
        engine::Time::setTimeScale(0.01f);
        FunctionMerge::ShowUI<AFKModePanel>();
        isOpenHangPanel() = true;
        HangUpTime = 0;
      }
    }
  }
  // While the guide's overlay holds a step the back key would close what its
  // hand points into, out of the player's reach: it does nothing then.
  auto& stack = AndroidReturnKeyEvent();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !stack.empty() && !GuideMgr::HoldsStep())
    if (engine::Button* top = stack.back().get()) top->onClick.Invoke();
}

void GlobalFunction::SetReturnKetEvent(engine::Button* button, int& returnEventIndex) {
  auto& stack = AndroidReturnKeyEvent();
  for (size_t i = 0; i < stack.size(); ++i)
    if (stack[i].get() == button) {
      returnEventIndex = static_cast<int>(i);
      return;
    }
  returnEventIndex = static_cast<int>(stack.size());
  stack.emplace_back(button);
}

void GlobalFunction::RemoveReturnKetEvent(engine::Button* button, int& returnEventIndex) {
  returnEventIndex = -1;
  RemoveReturnKetEvent(button);
}

void GlobalFunction::SetReturnKetEvent(engine::Button* button) {
  int index = 0;
  SetReturnKetEvent(button, index);
}

void GlobalFunction::RemoveReturnKetEvent(engine::Button* button) {
  auto& stack = AndroidReturnKeyEvent();
  auto it = std::find_if(stack.begin(), stack.end(), [&](const auto& b) { return b.get() == button; });
  if (it != stack.end()) stack.erase(it);
}

void GlobalFunction::FireBaseSendEvent(const std::string& name) { EventAnalyticsMgr::SendEvent(name, "EmptyKey", "EmptyValue"); }

void GlobalFunction::FireBaseSendEvent(const std::string& name, const std::string& key, const std::string& value) {
  EventAnalyticsMgr::SendEvent(name, key, value);
}

void GlobalFunction::ShowInAppReview() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->playerInappReviewData) return;
  const PlayerInappReviewData& review = *save->playerInappReviewData;
  if (review.isReviewed) {
    engine::Log::Error("显示好评失败，玩家已经评价过！");
  } else if (review.cancleTime > 2) {
    engine::Log::Error("显示好评失败，玩家已经决绝超过3次，不再显示评价");
  } else if (review.isCancle) {
    engine::Log::Error("显示好评失败，玩家本次登录已拒绝，本次登录不再显示评价");
  } else {
    FunctionMerge::ShowUI<ExternalReviewsPanel>();
  }
}

namespace {
// The technology tree's points start counting from now.
void StartTechPoints() {
  if (TechSkillSave* tech = PlayerDataMgr::Ins()->GetTechSkillSave()) {
    tech->reveneTime = NetDateTime::FromTimePoint(engine::WallClock::Now());
    tech->techPointlv = 1;
  }
  WindmillUI::Ins()->OnInit();
  if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->CheckTechSkillUp();
}
}  // namespace

void GlobalFunction::OnShopUnlock(int shopID) {
  ArenaLadder::CheckArenaUnlock();
  const AppConst_Property& constants = Const_DataGetter::Data();
  if (shopID == constants.TechnologyTreesUnlocked) {
    StartTechPoints();
    ShowUnlockTip(EActiveType::Techtree);
  }
  if (shopID == constants.HeroUnlockedRooms) ShowUnlockTip(EActiveType::Hero);
  if (std::find(constants.InAppShopID.begin(), constants.InAppShopID.end(), shopID) != constants.InAppShopID.end())
    ShowInAppReview();
}

void GlobalFunction::ShowUnlockTip(EActiveType eActiveType) {
  if (!FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Unlock>()) FunctionMerge::ShowUI<BattlePanel_PVP_Unlock>();
  if (FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Unlock>())
    FunctionMerge::GetUI<BattlePanel_PVP_Unlock>()->ShowUnlockTip(eActiveType);
}

void GlobalFunction::OnFightUnlockFinished(EActiveType eActiveType) {
  switch (eActiveType) {
    case EActiveType::Hero: GuideMgr::CheckTriggerGuide(GuideStep::unlockShopManager); break;
    case EActiveType::Techtree:
      StartTechPoints();
      GuideMgr::CheckTriggerGuide(GuideStep::unlockTechnical);
      break;
    case EActiveType::Arena: GuideMgr::CheckTriggerGuide(GuideStep::unlockArena); break;
    case EActiveType::Tower: break;
  }
}

int GlobalFunction::GetKey(int PlayerData::*count, int PlayerData::*hash) const {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? (save->*count ^ save->*hash) : 0;
}

void GlobalFunction::SetKey(int PlayerData::*count, int PlayerData::*hash, int change, int resId, bool playEff) {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save) return;
  const int current = save->*count ^ save->*hash;
  const int mask = engine::Random::Global().IntHalfOpen(10000, 100000000);
  int64_t value = int64_t{current} + change;
  if (value < 0) value = 0;
  if (value > INT32_MAX) value = INT32_MAX;
  save->*hash = mask;
  save->*count = static_cast<int>(value) ^ mask;
  if (playEff) TipsMgr::Ins()->SetResEff(resId, BigInt(change));
}

int GlobalFunction::GetBronzeKeyCount() const { return GetKey(&PlayerData::bronzeKeyCount, &PlayerData::bronzeKeyHash); }
int GlobalFunction::GetSilverKeyCount() const { return GetKey(&PlayerData::silverKeyCount, &PlayerData::silverKeyHash); }
int GlobalFunction::GetGoldKeyCount() const { return GetKey(&PlayerData::goldKeyCount, &PlayerData::goldKeyHash); }
void GlobalFunction::SetBronzeKeyCount(int count, bool playEff) {
  SetKey(&PlayerData::bronzeKeyCount, &PlayerData::bronzeKeyHash, count, 10, playEff);
}
void GlobalFunction::SetSilverKeyCount(int count, bool playEff) {
  SetKey(&PlayerData::silverKeyCount, &PlayerData::silverKeyHash, count, 11, playEff);
}
void GlobalFunction::SetGoldKeyCount(int count, bool playEff) {
  SetKey(&PlayerData::goldKeyCount, &PlayerData::goldKeyHash, count, 12, playEff);
}

}  // namespace Korvel
