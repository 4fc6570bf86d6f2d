#include "game/core/develop/DevelopPanelMgr.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "game/core/develop/DevelopUIDrag.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/serialize/EncryptHelp.h"

namespace Korvel {

namespace {

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning:
      return "Warning";
    case engine::LogLevel::Error:
      return "Error";
    default:
      return "Log";
  }
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

void DevelopPanelMgr::Init() {
  m_recive = true;
  mainThread_ = std::this_thread::get_id();
  if (!hook_) {
    engine::Ref<DevelopPanelMgr> self(this);
    hook_ = engine::Log::AddHook([self](engine::LogLevel level, const std::string& message, const std::string& stack) {
      if (DevelopPanelMgr* mgr = self.get()) mgr->OnLogMessageReceived(message, stack, level);
    });
  }
  if (autoMachCanvas) autoMachCanvas->Init(false);
  if (warningCountText) warningCountText->text = "0";
  if (errorCountText) errorCountText->text = "0";
  fpsDisplay = std::make_unique<FPSDisplay>();

  if (SmallPanel)
    if (auto* drag = SmallPanel->GetComponent<DevelopUIDrag>()) drag->ClickAction.AddListener([this] { ShowFullIcon(); });
  const engine::Ref<engine::Button> tabs[] = {ConsoleBtn, DevelopBtn, ProfilerBtn, OherInfoBtn};
  for (int i = 0; i < 4; ++i)
    if (tabs[i]) tabs[i]->onClick.AddListener([this, i] { ShowPanel(i); });
  ShowPanel(0);
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { ShowSmallIcon(); });
  ShowSmallIcon();
}

void DevelopPanelMgr::OnDestroy() {
  if (hook_) engine::Log::RemoveHook(hook_);
  hook_ = 0;
}

void DevelopPanelMgr::ShowPanel(int showIndex) {
  for (int i = 0; i < static_cast<int>(topWindosList.size()); ++i) SetActive(topWindosList[i], i == showIndex);
}

void DevelopPanelMgr::ShowSmallIcon() {
  SetActive(SmallPanel, true);
  SetActive(FullPanel, false);
}

void DevelopPanelMgr::ShowFullIcon() {
  SetActive(SmallPanel, false);
  SetActive(FullPanel, true);
}

void DevelopPanelMgr::HideAllPanel() {
  if (m_HideAll) {
    ShowSmallIcon();
  } else {
    SetActive(SmallPanel, false);
    SetActive(FullPanel, false);
  }
  m_HideAll = !m_HideAll;
}

ConsoleLogParm* DevelopPanelMgr::GetConsoleLogParm(uint64_t logId) {
  auto it = std::find_if(ConsoleLogParmList.begin(), ConsoleLogParmList.end(),
                         [&](const ConsoleLogParm& p) { return p.id == logId; });
  if (it == ConsoleLogParmList.end()) {
    engine::Log::Error(CompositeFormat("找不到ID: {0}", {std::to_string(logId)}));
    return nullptr;
  }
  return &*it;
}

std::string DevelopPanelMgr::GetInserSpaceString(const std::string& str1, const std::string& str2) {
  // Padded by characters, not bytes, so that Chinese labels line up too.
  size_t chars = 0;
  for (unsigned char c : str1) chars += (c & 0xC0) != 0x80;
  std::string line = str1;
  if (chars < 12) line.append(12 - chars, ' ');
  return line + ":      " + str2;
}

void DevelopPanelMgr::Count(uint64_t& counter, engine::Text* text) {
  counter = std::min<uint64_t>(counter + 1, 999);
  if (text) text->text = std::to_string(counter);
}

void DevelopPanelMgr::OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                                           engine::LogLevel type) {
  // Only the main thread's messages; one of the console's own messages
  // written while it captures another is not captured.
  if (!m_recive || std::this_thread::get_id() != mainThread_ || capturing_) return;
  capturing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{capturing_};

  const std::string key = EncryptHelp::GetMD5HashFromString(CompositeFormat("{0}{1}{2}", {LevelName(type), message, stackTrace}));
  for (ConsoleLogParm& p : ConsoleLogParmList) {
    if (p.md5 != key) continue;
    p.count += 1;
    if (p.count >= 5) {
      if (OnLogCollapse) OnLogCollapse(p);
      return;
    }
    break;
  }

  ConsoleLogParm parm;
  const char* colour = "white";
  switch (type) {
    case engine::LogLevel::Warning:
      parm.logType = ConsoleLogType::Warning;
      colour = "yellow";
      Count(WarningCount, warningCountText.get());
      break;
    case engine::LogLevel::Error:
      parm.logType = ConsoleLogType::Error;
      colour = "red";
      Count(ErrorCount, errorCountText.get());
      break;
    default:
      parm.logType = ConsoleLogType::Normal;
      break;
  }
  parm.message = std::string("<color=") + colour + ">" + message + "</color>";
  parm.stackTrace = "<color=white>" + stackTrace + "</color>";
  parm.md5 = key;
  parm.id = id++;
  parm.count = 0;
  ConsoleLogParmList.push_back(parm);

  if (ConsoleLogParmList.size() < MaxLogCount) {
    if (OnLogReceive) OnLogReceive(ConsoleLogParmList.back());
  } else {
    const ConsoleLogParm removed = ConsoleLogParmList.front();
    ConsoleLogParmList.erase(ConsoleLogParmList.begin());
    if (OnDiSpawn) OnDiSpawn(removed, ConsoleLogParmList.back());
  }
}

void DevelopPanelMgr::Update() {
  // Real frame time, as the quality manager counts: the idle mode's slowed
  // clock and the speed cheats must not read as a slow or fast device.
  if (fpsDisplay) {
    fpsDisplay->Update(engine::Time::unscaledDeltaTime());
    // The count changes twice a second; it is formatted only then.
    const float fps = fpsDisplay->GetFPS();
    if (fpsCountText && (!shownFps_ || std::bit_cast<uint32_t>(*shownFps_) != std::bit_cast<uint32_t>(fps))) {
      fpsCountText->text = CompositeFormat("{0}", {fps});
      shownFps_ = fps;
    }
  }
  if (engine::Input::touchCount() >= 5 && engine::Time::time() - inputTime > 2) {
    HideAllPanel();
    inputTime = engine::Time::time();
  }
}

}  // namespace Korvel
