#pragma once
// The developer console's root (debug game model only): captures the log
// messages of the main thread, folds repeats, counts warnings and errors,
// shows the frame rate, and switches between the small icon, the full
// console with its four tabs, and nothing at all (a five-finger touch).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "game/core/quality/AutoMachCanvasScaler.h"
#include "game/core/quality/FPSDisplay.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class ConsoleLogType { Normal = 0, Warning = 1, Error = 2 };

struct ConsoleLogParm {
  ConsoleLogType logType = ConsoleLogType::Normal;
  std::string message;     // in its colour markup
  std::string stackTrace;  // in white markup
  std::string md5;         // identifies the message (level, text, stack)
  uint64_t id = 0;         // unique, in capture order from 0
  int count = 0;           // repeats recorded on this entry
};

class DevelopPanelMgr : public Singleton<DevelopPanelMgr> {
 public:
  using LogHandler = std::function<void(const ConsoleLogParm&)>;
  using DiSpawnHandler = std::function<void(const ConsoleLogParm& removed, const ConsoleLogParm& added)>;

  // Template elements.
  engine::Ref<engine::Button> ConsoleBtn, DevelopBtn, ProfilerBtn, OherInfoBtn, CloseBtn;
  std::vector<engine::Ref<engine::GameObject>> topWindosList;  // log list, cheats, memory, information
  engine::Ref<engine::GameObject> FullPanel, SmallPanel;
  engine::Ref<engine::Text> fpsCountText, warningCountText, errorCountText;
  engine::Ref<AutoMachCanvasScaler> autoMachCanvas;

  std::unique_ptr<FPSDisplay> fpsDisplay;
  std::optional<float> shownFps_;  // what the frame-rate text shows, once set
  bool m_recive = true;
  bool m_HideAll = false;
  float inputTime = 0;
  std::vector<ConsoleLogParm> ConsoleLogParmList;
  LogHandler OnLogReceive, OnLogCollapse;
  DiSpawnHandler OnDiSpawn;
  uint64_t id = 0;
  static constexpr size_t MaxLogCount = 100;
  uint64_t WarningCount = 0, ErrorCount = 0;

  DevelopPanelMgr() { ConsoleLogParmList.reserve(MaxLogCount); }

  void Init();
  void ShowPanel(int showIndex);
  void ShowSmallIcon();
  void ShowFullIcon();
  void HideAllPanel();
  std::vector<ConsoleLogParm>& GetConsoleLogDic() { return ConsoleLogParmList; }
  // Null (logged) when no entry has the id.
  ConsoleLogParm* GetConsoleLogParm(uint64_t logId);
  static std::string GetInserSpaceString(const std::string& str1, const std::string& str2);

  // The engine's log hook, for messages of the main thread.
  void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, engine::LogLevel type);

  void Update() override;
  void OnApplicationQuit() override { m_recive = false; }
  void OnDestroy() override;

 private:
  void Count(uint64_t& counter, engine::Text* text);
  int hook_ = 0;
  std::thread::id mainThread_;
  bool capturing_ = false;
};

}  // namespace Korvel
