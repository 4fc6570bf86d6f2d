/*
 * Shows brief feedback over the game: floating tips, the task-complete banner and the room banner.
 * A tip is a pooled object that OpenTips spawns and ComTipsTrans moves and returns, while the
 * banners are fixed objects switched off and on to replay.
 */
#include "game/screens/GeneralTipsPanel.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"

namespace Korvel {

namespace {
constexpr float kTipGap = 1.5f;
// A floating message drifts up this far over its life, then leaves.
constexpr float kTipRise = 120;
constexpr float kTipLife = 3;

// Hidden and shown again, so that its show animation starts over.
void Restart(engine::GameObject* obj) {
  if (!engine::Alive(obj)) return;
  obj->SetActive(false);
  obj->SetActive(true);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

void GeneralTipsPanel::OnInit() {
  if (TaskTipsBg_obj) TaskTipsBg_obj->SetActive(false);
  if (roomUnlockTips_obj) roomUnlockTips_obj->SetActive(false);
  SetText(TaskTipsDec_Text, LanguageMgr::GetTranstion(36, 8));
  SetText(gassTaskTips_Text, LanguageMgr::GetTranstion(36, 8));
}

void GeneralTipsPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<GeneralTipsPanelData>(data);
}

void GeneralTipsPanel::OpenTips(TipsType tipsType, const std::string& dec) {
  if (tipsType != TipsType::CommonTips) return;
  const float now = engine::Time::time();
  // A tip that comes too early is dropped, not queued. After one at 10.0 s, a call at 11.5 s is
  // still refused and one at 11.6 s passes.
  if (now - tipsDowntime <= kTipGap) return;
  tipsDowntime = now;
  FunctionMerge::Spawn("ComTips_trans", tipsParent_trans.get(), [&](engine::GameObject* obj) {
    if (auto* tip = obj->GetComponent<ComTipsTrans>()) tip->OnInit(dec);
  });
}

void GeneralTipsPanel::TaskFinish() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_TaskComp);
  Restart(TaskTipsBg_obj.get());
}

void GeneralTipsPanel::Taskfinish_Pass() { MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_TaskComp); }

void GeneralTipsPanel::ShowRoomUI(TipsType roomType, const std::string& iconName, const std::string& roomName,
                                  const std::string& tipsText) {
  Restart(roomUnlockTips_obj.get());
  SetText(roomName_Text, roomName);
  SetText(roomUnlockTips_Text, tipsText);
  // Only a completed building goes on to the icon: its parent group is switched on before the
  // sprite is set.
  if (roomType != TipsType::buildComplete || !roomIcon_img) return;
  if (engine::Transform* group = roomIcon_img->transform()->parent()) group->gameObject()->SetActive(true);
  FunctionMerge::RoomIcon_(roomIcon_img.get(), iconName);
}

void ComTipsTrans::OnInit(const std::string& dec) {
  if (comTips_Text) comTips_Text->text = dec;
  // A pooled tip still stands where its last flight ended, so it goes back to the origin first.
  // Killing the old tween keeps its completion from despawning the tip during its new use.
  transform()->setLocalPosition(engine::Vector3::zero());
  rise_.Kill();
  rise_ = engine::DOLocalMoveY(transform(), kTipRise, kTipLife)
              .SetEase(engine::Ease::OutQuad)
              .SetTarget(this)
              .OnComplete([this] { FunctionMerge::Despawn(gameObject()); });
}

}  // namespace Korvel
