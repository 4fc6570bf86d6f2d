#pragma once
// Owner of every screen. It sits on the UI root (camera and one layer object
// per UILevel). A screen is known by its type name lower-cased: it is made
// from the template of the bundle named after it the first time it is
// wanted, placed on its layer and kept; afterwards it is only shown and
// hidden. Opening applies the screen's show mode to the others. A waiting
// list holds screens back until only given screens are showing; it is looked
// at after every close. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/util/TypeName.h"
#include "game/core/singleton/Singleton.h"
#include "game/core/ui/ScreenRegistry.h"
#include "game/core/ui/ScreenTable.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

// One held-back request: open panelType with uiDataBase once every showing
// screen is one of conditionPanelArray. Screen types are given by type name.
struct WaitParam {
  std::shared_ptr<UIDataBase> uiDataBase;
  std::vector<std::string> conditionPanelArray;
  std::string panelType;
};

class UIMgr : public Singleton<UIMgr> {
 public:
  UIMgr();
  ~UIMgr() override;

  // Set in the UI root template.
  std::vector<std::string> PreLoadPanelName;
  engine::Ref<engine::Transform> WorldToScreenTrans, BottomTrans, ViewTrans, DialogTrans, FrontTrans, GuideTrans,
      TipsTrans;
  engine::Ref<engine::GameObject> DesignObj;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Transform> uiCameraTrans;

  ScreenTable dicAllUI;      // every screen made so far
  ScreenTable dicShowingUI;  // the screens now open
  std::vector<std::string> initPanelList;
  // Shared by every UI root of the running game.
  static std::vector<WaitParam>& WaitingShowList();

  // Keeps the root across scene loads, fits its canvas, preloads screens and
  // empties the waiting list on every scene load.
  void Init();
  void InitPreLoadPanel();

  // Opens the screen of type T (the data may be none); the showing screen, or
  // null when it could not be made.
  template <class T>
  T* ShowUI(std::shared_ptr<UIDataBase> data = nullptr) {
    EnsureScreenRegistered<T>();
    ShowUI(engine::ShortTypeName<T>(), std::move(data));
    return GetShowingUI<T>();
  }
  template <class T>
  void HideUI(std::function<void()> action = nullptr) {
    HideUI(engine::ShortTypeName<T>(), std::move(action));
  }
  // Closes a showing screen by name; a callback runs at once, before the
  // screen leaves the showing table. Then the waiting list is looked at.
  void HideUI(const std::string& panelName, std::function<void()> action = nullptr);
  template <class T>
  bool CheckUIIsShow() const {
    return dicShowingUI.Contains(Key(engine::ShortTypeName<T>()));
  }
  template <class T>
  T* GetShowingUI() const {
    return dynamic_cast<T*>(dicShowingUI.Get(Key(engine::ShortTypeName<T>())));
  }
  // The made screen of T, showing or not.
  template <class T>
  T* GetUIByAllUIDic() const {
    return dynamic_cast<T*>(GetUIByAllUIDic(Key(engine::ShortTypeName<T>())));
  }
  // The made screen of a key (a lower-cased name), showing or not.
  UIBase* GetUIByAllUIDic(const std::string& key) const { return dicAllUI.Get(key); }
  void HideUILevel(UILevel level);
  // true: every showing screen; false: all but those of the Bottom layer.
  void HideAllUI(bool isHideAbove);
  // Forgets a name exactly as given (no lower-casing); the object stays.
  void RemoveDic(const std::string& panelName);
  // Destroys the screens of every layer but WorldToScreen and forgets them all.
  void ClearUIRoot();

  int GetShowUICount() const { return static_cast<int>(dicShowingUI.size()); }
  int GetShowUICount_NotUp() const;
  engine::Transform* GetPanelParen(UILevel level) const;
  engine::Camera* GetUICamera() const { return uiCamera.get(); }
  engine::Transform* GetUICameraTrans() const { return uiCameraTrans.get(); }

  // Whether panelType may open now; when not, the request waits (one entry
  // per screen type, the latest data kept). It never opens the screen.
  bool IsCanShowUI(const std::string& panelType, std::shared_ptr<UIDataBase> data,
                   const std::vector<std::string>& conditonPanelType);
  template <class T>
  bool IsCanShowUI(std::shared_ptr<UIDataBase> data, const std::vector<std::string>& conditonPanelType) {
    EnsureScreenRegistered<T>();
    return IsCanShowUI(engine::ShortTypeName<T>(), std::move(data), conditonPanelType);
  }
  void CheckIsNeedShowWaitedUI();
  static WaitParam GetWaitParam(const std::string& panelType, std::shared_ptr<UIDataBase> data,
                                std::vector<std::string> conditions);
  static void ClearWaitList();

  void OnDestroy() override;

  // A screen name's key: lower case, culture-independent.
  static std::string Key(const std::string& name);

 private:
  void ShowUI(const std::string& name, std::shared_ptr<UIDataBase> data);
  void PreLoadUI(const std::string& name);
  UIBase* LoadUiPrefab(const std::string& key, const std::string& name);
  void UpdateOtherUIState(UIBase* screen);
  void ForgetInit(const std::string& key);
  void HideDesignObj();
  void DeletePanel(engine::Transform* layer);
  // Hides the showing screens that pass the filter, from a snapshot.
  void HideShowing(const std::function<bool(UIBase&)>& selected);
  int sceneLoadedListener_ = 0;
};

}  // namespace Korvel
