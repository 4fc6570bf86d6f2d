#include "game/core/develop/DevelopConsolePanel.h"

#include <algorithm>
#include <memory>

#include "engine/platform/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/format/CompositeFormat.h"

namespace Korvel {

void DevelopLogID::SetText(const std::string& text) {
  logStr = text;
  ShowText(text);
}

void DevelopLogID::ShowText(const std::string& text) {
  if (!logText) logText = GetComponentInChildren<engine::Text>(true);
  if (logText) logText->text = text;
}

void DevelopConsolePanel::Awake() {
  using engine::PlayerPrefs::GetInt;
  m_lock = GetInt(kLockKey, 0) == 1;
  m_normalLog = GetInt(kNormalKey, 1) == 1;
  m_warningLog = GetInt(kWarningKey, 1) == 1;
  m_errorLog = GetInt(kErrorKey, 1) == 1;
  if (lockToggle) lockToggle->SetIsOnWithoutNotify(m_lock);
  if (NormalLogToggle) NormalLogToggle->SetIsOnWithoutNotify(m_normalLog);
  if (WarningLogToggle) WarningLogToggle->SetIsOnWithoutNotify(m_warningLog);
  if (ErrorLogToggle) ErrorLogToggle->SetIsOnWithoutNotify(m_errorLog);
  if (detailText) detailText->text.clear();

  if (lockToggle)
    lockToggle->onValueChanged.AddListener([this](bool on) {
      m_lock = on;
      engine::PlayerPrefs::SetInt(kLockKey, on ? 1 : 0);
      engine::PlayerPrefs::Save();
    });
  if (NormalLogToggle)
    NormalLogToggle->onValueChanged.AddListener([this](bool on) { OnTypeToggle(m_normalLog, kNormalKey, on); });
  if (WarningLogToggle)
    WarningLogToggle->onValueChanged.AddListener([this](bool on) { OnTypeToggle(m_warningLog, kWarningKey, on); });
  if (ErrorLogToggle)
    ErrorLogToggle->onValueChanged.AddListener([this](bool on) { OnTypeToggle(m_errorLog, kErrorKey, on); });
  if (filterInput)
    filterInput->onEndEdit.AddListener([this](const std::string& text) {
      m_filterStr = text;
      Redraw();
    });
  if (ClearLogBtn) ClearLogBtn->onClick.AddListener([this] { OnClearLog(); });
}

void DevelopConsolePanel::OnTypeToggle(bool& flag, const char* key, bool on) {
  if (flag != on) {
    flag = on;
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
  }
  Redraw();
}

void DevelopConsolePanel::OnEnable() {
  // Lines drawn while the page was hidden are cleared first, so that no
  // entry shows twice.
  Redraw();
  DevelopPanelMgr* mgr = DevelopPanelMgr::Ins();
  engine::Ref<DevelopConsolePanel> self(this);
  mgr->OnLogReceive = [self](const ConsoleLogParm& p) {
    if (self) self->OnLogReceive(p);
  };
  mgr->OnLogCollapse = [self](const ConsoleLogParm& p) {
    if (self) self->OnLogCollapse(p);
  };
  mgr->OnDiSpawn = [self](const ConsoleLogParm& removed, const ConsoleLogParm& added) {
    if (self) self->OnDiSpawn(removed, added);
  };
}

void DevelopConsolePanel::Redraw() {
  ClearLines();
  for (const ConsoleLogParm& p : DevelopPanelMgr::Ins()->GetConsoleLogDic()) DrawLog(p);
}

void DevelopConsolePanel::ClearLines() {
  for (auto& line : spawnPoolList)
    if (line) line->gameObject()->SetActive(false);
  DevelopLogIDList.clear();
}

void DevelopConsolePanel::OnClearLog() {
  ClearLines();
  DevelopPanelMgr::Ins()->GetConsoleLogDic().clear();
}

DevelopLogID* DevelopConsolePanel::TakeLine() {
  for (auto& line : spawnPoolList)
    if (line && !line->gameObject()->activeSelf()) return line.get();
  if (!logItemTemplate) return nullptr;
  engine::GameObject* made = engine::Instantiate(logItemTemplate.get(), logTextParent.get());
  if (!made) return nullptr;
  DevelopLogID* line = made->GetComponent<DevelopLogID>();
  if (!line) line = made->AddComponent<DevelopLogID>();
  if (auto* button = made->GetComponent<engine::Button>()) {
    engine::Ref<DevelopLogID> ref(line);
    button->onClick.AddListener([this, ref] {
      if (ref) OnLogClick(ref->id);
    });
  }
  made->SetActive(false);
  spawnPoolList.emplace_back(line);
  return line;
}

void DevelopConsolePanel::DrawLog(const ConsoleLogParm& parm) {
  const bool shown = parm.logType == ConsoleLogType::Normal    ? m_normalLog
                     : parm.logType == ConsoleLogType::Warning ? m_warningLog
                                                               : m_errorLog;
  if (!shown) return;
  if (!m_filterStr.empty() && parm.message.find(m_filterStr) == std::string::npos) return;
  DevelopLogID* line = TakeLine();
  if (!line) return;
  engine::Transform* t = line->transform();
  t->SetParent(logTextParent.get(), false);
  t->SetAsLastSibling();
  t->setLocalPosition(engine::Vector3::zero());
  t->setLocalRotation(engine::Quaternion::identity());
  t->setLocalScale(engine::Vector3::one());
  line->gameObject()->SetActive(true);
  line->SetText(parm.message);
  line->id = parm.id;
  DevelopLogIDList.emplace_back(line);
}

void DevelopConsolePanel::ScrollToBottom() {
  if (m_lock || !scrollRect || layoutHook_) return;
  // Laid out once at the end of the frame, however many lines came in it: a
  // load that logs a thousand lines would otherwise lay out the list each time.
  engine::Ref<DevelopConsolePanel> self(this);
  auto id = std::make_shared<int>(0);
  *id = engine::Runtime::Get().AddFrameEndHook([self, id] {
    engine::Runtime::Get().RemoveHook(*id);
    if (!self) return;
    self->layoutHook_ = 0;
    if (self->m_lock || !self->scrollRect) return;
    if (auto* content = self->scrollRect->content.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    self->scrollRect->setVerticalNormalizedPosition(0);
  });
  layoutHook_ = *id;
}

void DevelopConsolePanel::OnDestroy() {
  if (layoutHook_) engine::Runtime::Get().RemoveHook(layoutHook_);
}

void DevelopConsolePanel::OnLogReceive(const ConsoleLogParm& parm) {
  DrawLog(parm);
  ScrollToBottom();
}

void DevelopConsolePanel::OnLogCollapse(const ConsoleLogParm& parm) {
  for (auto& line : DevelopLogIDList) {
    if (!line || line->id != parm.id) continue;
    if (parm.count < 100) line->ShowText(CompositeFormat("{0} ({1})", {line->logStr, parm.count}));
    return;
  }
}

void DevelopConsolePanel::OnDiSpawn(const ConsoleLogParm&, const ConsoleLogParm& added) {
  if (DevelopLogIDList.empty()) return;
  engine::Ref<DevelopLogID> first = DevelopLogIDList.front();
  DevelopLogIDList.erase(DevelopLogIDList.begin());
  DevelopLogIDList.push_back(first);
  if (first) {
    first->transform()->SetAsLastSibling();
    first->id = added.id;
    first->SetText(added.message);
  }
  ScrollToBottom();
}

void DevelopConsolePanel::OnLogClick(uint64_t logId) {
  ConsoleLogParm* parm = DevelopPanelMgr::Ins()->GetConsoleLogParm(logId);
  if (parm && detailText) detailText->text = parm->message + "\n\n" + parm->stackTrace;
}

}  // namespace Korvel
