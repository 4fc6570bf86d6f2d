#pragma once
// The console's information pages: page buttons on top, lines of
// "label:      value" below. DevelopOtherPanel shows the build and device
// ("游戏信息"); DevelopProfilerPanel the memory figures ("内存概况"),
// refreshed every second while it is shown.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Korvel {

class DevelopPanelBase : public engine::Component {
 public:
  DevelopPanelBase() { DisableFrameCalls(); }

  // Template elements.
  engine::Ref<engine::Transform> topBtnParent;
  engine::Ref<engine::GameObject> topBtnTemplate;
  engine::Ref<engine::Transform> itemParentTrans;
  engine::Ref<engine::GameObject> itemTemplate;

  // Page name -> its lines, in registration order.
  std::vector<std::pair<std::string, std::vector<std::string>>> panelBtnDic;
  std::vector<engine::Ref<engine::GameObject>> itemObjList;
  std::vector<std::string> topBtnsArray;
  int m_selectIndex = 0;
  std::vector<std::string>* tempRecotdList = nullptr;  // the list being filled

  // The creation step: the derived page names its pages and runs Init.
  void Awake() override;
  virtual void Init();
  void ResgisterItem(const std::string& str1, const std::string& str2);
  // Shows the lines of page index ("请先注册按钮" logged when it has none).
  void ShowTopBtnItem(int index);
  // The line list of a page; null when none is registered.
  std::vector<std::string>* Lines(const std::string& page);

 protected:
  virtual void SetPages() {}
};

class DevelopOtherPanel : public DevelopPanelBase {
 public:
  static constexpr const char* kPage = "游戏信息";
  void Init() override;

 protected:
  void SetPages() override { topBtnsArray = {kPage}; }
};

class DevelopProfilerPanel : public DevelopPanelBase {
 public:
  static constexpr const char* kPage = "内存概况";
  void Init() override;
  void OnEnable() override;
  // Empties the memory page and fills it with the figures of this moment.
  void FillMemory();

 protected:
  void SetPages() override { topBtnsArray = {kPage}; }
};

}  // namespace Korvel
