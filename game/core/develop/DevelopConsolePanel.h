#pragma once
// The console's log list: filters by type and by text (stored switches),
// lines reused from a pool, the repeat count on a folded line, the detail of
// a tapped line, and the clear button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/develop/DevelopPanelMgr.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// One line of the list.
class DevelopLogID : public engine::Component {
 public:
  DevelopLogID() { DisableFrameCalls(); }
  uint64_t id = 0;
  engine::Ref<engine::Text> logText;  // looked up on first use
  std::string logStr;                 // the text last set

  void SetText(const std::string& text);
  // Shows a text without making it the line's own (the repeat count).
  void ShowText(const std::string& text);
};

class DevelopConsolePanel : public Singleton<DevelopConsolePanel> {
 public:
  DevelopConsolePanel() {
    DisableFrameCalls();
    DevelopLogIDList.reserve(50);
    spawnPoolList.reserve(50);
  }

  // Template elements.
  engine::Ref<engine::Button> ClearLogBtn;
  engine::Ref<engine::Toggle> lockToggle, NormalLogToggle, WarningLogToggle, ErrorLogToggle;
  engine::Ref<engine::InputField> filterInput;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Transform> logTextParent;
  engine::Ref<engine::GameObject> logItemTemplate;
  engine::Ref<engine::Text> detailText;

  bool m_lock = false, m_normalLog = true, m_warningLog = true, m_errorLog = true;
  std::string m_filterStr;
  std::vector<engine::Ref<DevelopLogID>> DevelopLogIDList;  // the lines shown, in screen order
  std::vector<engine::Ref<DevelopLogID>> spawnPoolList;     // every line ever made

  static constexpr const char* kLockKey = "ConsolePanelm_lock";
  static constexpr const char* kNormalKey = "ConsolePanelm_normalLog";
  static constexpr const char* kWarningKey = "ConsolePanelm_warningLog";
  static constexpr const char* kErrorKey = "ConsolePanelm_errorLog";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { ClearLines(); }
  void OnDestroy() override;

  void OnLogClick(uint64_t logId);
  void OnLogReceive(const ConsoleLogParm& parm);
  void OnLogCollapse(const ConsoleLogParm& parm);
  void OnDiSpawn(const ConsoleLogParm& removed, const ConsoleLogParm& added);
  void OnClearLog();
  // Clear, then draw every stored entry.
  void Redraw();
  void ClearLines();

 private:
  void DrawLog(const ConsoleLogParm& parm);
  DevelopLogID* TakeLine();
  void ScrollToBottom();
  void OnTypeToggle(bool& flag, const char* key, bool on);
  int layoutHook_ = 0;  // the frame-end hook that lays the list out, while one is due
};

}  // namespace Korvel
