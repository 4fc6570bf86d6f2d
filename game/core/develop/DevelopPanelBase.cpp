#include "game/core/develop/DevelopPanelBase.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/develop/DevelopPanelMgr.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/format/CompositeFormat.h"

namespace Korvel {

namespace {

void Identity(engine::Transform* t) {
  t->setLocalPosition(engine::Vector3::zero());
  t->setLocalRotation(engine::Quaternion::identity());
  t->setLocalScale(engine::Vector3::one());
}

void SetLabel(engine::GameObject* g, const std::string& text) {
  if (auto* label = g->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

std::string VSyncName(int count) {
  switch (count) {
    case 0:
      return "Don't Sync";
    case 1:
      return "Every V Blank";
    case 2:
      return "Every Second V Blank";
    default:
      return "UnKnow";
  }
}

}  // namespace

void DevelopPanelBase::Awake() {
  SetPages();
  m_selectIndex = 0;
  Init();
}

std::vector<std::string>* DevelopPanelBase::Lines(const std::string& page) {
  for (auto& [name, lines] : panelBtnDic)
    if (name == page) return &lines;
  return nullptr;
}

void DevelopPanelBase::Init() {
  if (topBtnsArray.empty()) return;
  for (const std::string& page : topBtnsArray)
    if (!Lines(page)) panelBtnDic.emplace_back(page, std::vector<std::string>{});
  if (!topBtnTemplate) return;
  for (const auto& [page, lines] : panelBtnDic) {
    engine::GameObject* btn = engine::Instantiate(topBtnTemplate.get(), topBtnParent.get());
    if (!btn) continue;
    Identity(btn->transform());
    btn->SetActive(true);
    SetLabel(btn, page);
    if (auto* button = btn->GetComponent<engine::Button>()) {
      const std::string name = page;
      button->onClick.AddListener([this, name] {
        auto it = std::find(topBtnsArray.begin(), topBtnsArray.end(), name);
        m_selectIndex = it == topBtnsArray.end() ? 0 : static_cast<int>(it - topBtnsArray.begin());
        ShowTopBtnItem(m_selectIndex);
      });
    }
  }
}

void DevelopPanelBase::ResgisterItem(const std::string& str1, const std::string& str2) {
  if (tempRecotdList) tempRecotdList->push_back(DevelopPanelMgr::GetInserSpaceString(str1, str2));
}

void DevelopPanelBase::ShowTopBtnItem(int index) {
  std::vector<std::string>* lines =
      index >= 0 && index < static_cast<int>(topBtnsArray.size()) ? Lines(topBtnsArray[index]) : nullptr;
  if (!lines) {
    engine::Log::Error("请先注册按钮");
    return;
  }
  while (itemObjList.size() < lines->size() && itemTemplate) {
    engine::GameObject* line = engine::Instantiate(itemTemplate.get(), itemParentTrans.get());
    if (!line) break;
    Identity(line->transform());
    itemObjList.emplace_back(line);
  }
  for (size_t i = lines->size(); i < itemObjList.size(); ++i)
    if (itemObjList[i]) itemObjList[i]->SetActive(false);
  for (size_t i = 0; i < lines->size() && i < itemObjList.size(); ++i) {
    if (!itemObjList[i]) continue;
    itemObjList[i]->SetActive(true);
    SetLabel(itemObjList[i].get(), (*lines)[i]);
  }
}

void DevelopOtherPanel::Init() {
  DevelopPanelBase::Init();
  tempRecotdList = Lines(kPage);
  using namespace engine;
  ResgisterItem("游戏名", SystemInfo::productName());
  ResgisterItem("BundleID", SystemInfo::identifier());
  ResgisterItem("当前版本", Application::version());
  ResgisterItem("安装名称", SystemInfo::installerName());
  ResgisterItem("分辨率", CompositeFormat("{0} X {1}", {Screen::width(), Screen::height()}));
  ResgisterItem("显卡", SystemInfo::graphicsDeviceType());
  ResgisterItem("显卡版本", SystemInfo::graphicsDeviceVersion());
  ResgisterItem("显存大小", CompositeFormat("{0} MB", {SystemInfo::graphicsMemorySize()}));
  ResgisterItem("多线程渲染", TrueFalse(SystemInfo::graphicsMultiThreaded()));
  ResgisterItem("渲染模式", SystemInfo::renderingThreadingMode());
  ResgisterItem("游戏质量", QualitySettings::names()[static_cast<size_t>(QualitySettings::GetQualityLevel())]);
  ResgisterItem("垂直同步", VSyncName(QualitySettings::vSyncCount()));
  ResgisterItem("抗锯齿级别", std::to_string(QualitySettings::antiAliasing()));
  ResgisterItem("PersistentDataPath", Paths::persistentDataPath().string());
  ResgisterItem("StreamingAssetsPath", Paths::streamingAssetsPath().string());
  tempRecotdList = nullptr;
  ShowTopBtnItem(m_selectIndex);
}

void DevelopProfilerPanel::Init() {
  DevelopPanelBase::Init();
  FillMemory();
}

void DevelopProfilerPanel::FillMemory() {
  tempRecotdList = Lines(kPage);
  if (!tempRecotdList) return;
  tempRecotdList->clear();
  using namespace engine;
  auto bytes = [](int64_t n) { return MathExtension::CoverByteToUnit(n); };
  ResgisterItem("是否支持", TrueFalse(Profiler::supported()));
  ResgisterItem("是否开启", TrueFalse(Profiler::enabled()));
  ResgisterItem("Max Used Memory", bytes(Profiler::GetMonoUsedSizeLong()));
  ResgisterItem("Mono Used Size", bytes(Profiler::GetMonoHeapSizeLong()));
  ResgisterItem("Used Heap Size", bytes(Profiler::usedHeapSizeLong()));
  ResgisterItem("Total Allocated Memory", bytes(Profiler::GetTotalAllocatedMemoryLong()));
  ResgisterItem("Total Reserved Memory", bytes(Profiler::GetTotalReservedMemoryLong()));
  ResgisterItem("Total Unused Reserved Memory", bytes(Profiler::GetTotalUnusedReservedMemoryLong()));
  ResgisterItem("Allocated Memory For Graphics Driver", bytes(Profiler::GetAllocatedMemoryForGraphicsDriver()));
  ResgisterItem("Temp Allocator Size", bytes(Profiler::GetTempAllocatorSize()));
  tempRecotdList = nullptr;
}

void DevelopProfilerPanel::OnEnable() {
  struct Refresh {
    static engine::Routine Run(DevelopProfilerPanel* page) {
      while (true) {
        if (page->m_selectIndex == 0) {
          page->FillMemory();
          page->ShowTopBtnItem(0);
        }
        co_await engine::WaitForSeconds{1};
      }
    }
  };
  StartCoroutine(Refresh::Run(this));
}

}  // namespace Korvel
