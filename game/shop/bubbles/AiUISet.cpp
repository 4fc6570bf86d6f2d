/*
 * Shows what hangs over a figure by spawning pooled objects and handing them the agent found on
 * the same root. ShowBubble is the gate for comments: the save's switch, a random chance and a
 * cool-down per type and room must all pass, then one chosen text is saved as a review and shown
 * as an emoticon or a dialog. The guide lines go straight to ShowText and skip those checks and
 * the review. The weapon sign is kept between calls until ShowEmj_Despawn lets it go.
 */
#include "game/shop/bubbles/AiUISet.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/WarriorUI_Dialog.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/AppraiseSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/bubbles/WarriorUI_Weap.h"
#include "game/tables/sheets/EvaluateShow.h"
#include "game/tables/sheets/EvaluateTXT.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

BubbleCooldowns& BubbleCooldowns::Get() { return engine::Runtime::Get().Extension<BubbleCooldowns>(); }

AiMove_Base* AiUISet::aiLogic() {
  if (!_aiLogic) _aiLogic = GetComponent<AiMove_Base>();
  return _aiLogic.get();
}

WarriorUI_Weap* AiUISet::warriorUI_Weap() {
  if (!_warriorUI_Weap)
    if (engine::GameObject* sign = FunctionMerge::Spawn("Ai_Weap")) _warriorUI_Weap = sign->GetComponent<WarriorUI_Weap>();
  return _warriorUI_Weap.get();
}

void AiUISet::BeginRunCD(Callback callback) {
  engine::GameObject* bar = FunctionMerge::Spawn("Ai_shoppingCD");
  AiBubble* bubble = bar ? bar->GetComponent<AiBubble>() : nullptr;
  _aiBubble = bubble;
  // The length comes from SetCDTime, which has to be called first; with m_TimeCD still 0 the bar
  // runs for its 1 s minimum. If no bar can be spawned, the callback is not called.
  if (bubble) bubble->BeginRunCD(m_TimeCD, std::move(callback), aiLogic());
}

namespace {

bool CommentsOn() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->DialogueDisplay;
}

// The types whose text names the room.
bool NamesTheRoom(BubbleType type) {
  // For these types roomID must be a StoreBasicInfo ID. For the others it only keys the cool-down
  // and goes into the review.
  return type == BubbleType::QueueTimeout_Room || type == BubbleType::QueueFull_Room || type == BubbleType::lock_Room;
}

}  // namespace

bool AiUISet::ShowBubble(BubbleType type, int32_t roomID) {
  if (!CommentsOn() || bubbleShow) return false;
  const DateTime now = TimeHelp::Now();
  const BubbleCooldowns::Key key{type, roomID};
  BubbleCooldowns& cooldowns = BubbleCooldowns::Get();
  // A pair that has not commented yet is stamped a day back, so an ordinary cool-down does not
  // hold up its first comment. try_emplace leaves an existing stamp alone.
  const DateTime dayAgo = now - std::chrono::hours(24);
  cooldowns.bubbleDialogueCD.try_emplace(key, dayAgo);
  cooldowns.bubbleEmoDCD.try_emplace(key, dayAgo);

  const EvaluateShow_PropertyBase& row = EvaluateShow_DataGetter::GetDataByID(static_cast<int32_t>(type));
  engine::Random& random = engine::Random::Global();
  float threshold = static_cast<float>(row.Weight);
  // Rows marked 1 get the skill bonus on top of their weight, in percentage points: weight 30 and
  // bonus 5 give 35.
  if (row.YESorNO == 1) threshold += TechSkillManage::GetSkillBonusCount(TechSkillType::skill_7);
  // The roll is 0 to 99, so a threshold of 35 passes for 0 to 34, which is 35 times in 100. At 0
  // it cannot pass, at 100 it cannot fail.
  if (!(static_cast<float>(random.IntHalfOpen(0, 100)) < threshold)) return false;
  // The stamp is renewed only once both checks have passed, so a refused comment does not lengthen
  // the wait.
  if (static_cast<float>(TimeHelp::TimeDuration(cooldowns.bubbleDialogueCD[key], now)) < row.CooldownTxt) return false;
  cooldowns.bubbleDialogueCD[key] = now;
  cooldowns.bubbleEmoDCD[key] = now;

  const bool emoticon = random.IntHalfOpen(0, 2) == 1;
  // The one pick k goes into the review and also selects the text or emoticon, so the saved review
  // matches what was shown.
  const int32_t k = GetBubbleAppraise(type);
  AiMove_Base* ai = aiLogic();
  AppraiseSave review(static_cast<int32_t>(type), row.des, k, roomID);
  review.MeleeWarr = ai ? ai->MeleeWarr : true;
  // Saved before anything is spawned, so the review stays even when no bubble object is available.
  PlayerDataMgr::Ins()->AddAppraiseSave(review, -1);
  const EvaluateTXT_PropertyBase& text = EvaluateTXT_DataGetter::GetDataBySameID(row.des, k);

  if (emoticon) {
    engine::GameObject* shown = FunctionMerge::Spawn("Ai_Emo");
    WarriorUI_Emj* emj = shown ? shown->GetComponent<WarriorUI_Emj>() : nullptr;
    // A picture index the emoticon does not hold shows nothing rather than
    // reading past its pictures.
    if (emj && ai && !emj->ShowWarrior_Emj(ai, text.Emoji - 1)) FunctionMerge::Despawn(shown);
    return true;
  }
  std::string said;
  if (NamesTheRoom(type))
    said = LanguageMgr::GetTranstion(text.Makecomplaints,
                                     {LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(roomID).StoreName)});
  else
    said = LanguageMgr::GetTranstion(text.Makecomplaints);
  ShowText(said);
  return true;
}

void AiUISet::ShowText(const std::string& text) {
  AiMove_Base* ai = aiLogic();
  engine::GameObject* shown = FunctionMerge::Spawn("Ai_bubble1");
  if (!shown || !ai) return;
  if (auto* dialog = shown->GetComponent<WarriorUI_Dialog>()) dialog->ShowWarriorDialog(ai, text);
}

int32_t AiUISet::GetBubbleAppraise(BubbleType type) {
  const int32_t des = EvaluateShow_DataGetter::GetDataByID(static_cast<int32_t>(type)).des;
  std::vector<int32_t> weights;
  for (const EvaluateTXT_PropertyBase& row : EvaluateTXT_DataGetter::GetArray())
    if (row.ID == des) weights.push_back(row.Weight);
  int64_t total = 0;
  for (int32_t w : weights) total += w;
  // Weights 5, 3 and 2 give r from 0 to 9. With r = 6 the running sum 5 is not above it but 8 is,
  // so position 1 is returned. An entry of weight 0 is not picked.
  const int64_t r = engine::Random::Global().IntHalfOpen(0, static_cast<int>(total));
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (r < running) return static_cast<int32_t>(i);
  }
  // Reached when the type has no texts, as the loop then has nothing to add up.
  return -1;
}

namespace {
// Holds a Ref across the wait and checks it again afterwards, because the figure may be gone by
// the time the delay ends.
engine::Routine SayLater(engine::Ref<AiUISet> ui, float delay, void (AiUISet::*say)()) {
  co_await engine::WaitForSeconds{delay};
  if (AiUISet* set = ui.get()) (set->*say)();
}
}  // namespace

void AiUISet::SetBubble_Guide1() { StartCoroutine(SayLater(this, kGuide1Delay, &AiUISet::SetBubble)); }
void AiUISet::SetBubble_Guide2() { StartCoroutine(SayLater(this, kGuide2Delay, &AiUISet::SetBubble2)); }
void AiUISet::SetBubble() { ShowText(LanguageMgr::GetTranstion(57, 9)); }
void AiUISet::SetBubble2() { ShowText(LanguageMgr::GetTranstion(57, 10)); }

void AiUISet::ShowEmj_NotWeaps() {
  AiMove_Base* ai = aiLogic();
  if (!ai) return;
  if (WarriorUI_Weap* sign = warriorUI_Weap()) sign->ShowEmj_NotWeaps(ai);
  // A figure that also has a battle side is told as well, so both sides agree on whether a weapon
  // is wanted.
  if (Ai_WarriorBase* battle = ai->ai_Battle.get()) battle->NotWeap();
}

void AiUISet::ShowEmj_Weaps(std::shared_ptr<engine::Sprite> picture) {
  AiMove_Base* ai = aiLogic();
  if (!ai) return;
  if (WarriorUI_Weap* sign = warriorUI_Weap()) sign->ShowEmj_Weaps(ai, std::move(picture));
  if (Ai_WarriorBase* battle = ai->ai_Battle.get()) battle->ShowWeaps();
}

void AiUISet::ShowEmj_Despawn() {
  // Reads the field, not warriorUI_Weap(), which would spawn a sign just to remove it. After the
  // reset, the next ShowEmj call takes a new one.
  if (WarriorUI_Weap* sign = _warriorUI_Weap.get()) FunctionMerge::Despawn(sign->transform());
  _warriorUI_Weap.reset();
}

}  // namespace Korvel
