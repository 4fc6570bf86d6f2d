/*
 * Opens and closes screens by name, with two tables as the state: dicAllUI holds the copies that
 * exist, dicShowingUI the ones open now, and initPanelList notes which copies have run Init. An
 * opening runs from ShowUI to LoadUiPrefab if no copy exists, then lets the show mode hide others,
 * registers the screen, initialises it and shows it. HideUI undoes the showing part and then looks
 * at the waiting list, which can lead back into ShowUI. Hooks of a screen may therefore re-enter
 * the manager in the middle of a call, so loops here walk copies of the tables and lists.
 */
#include "game/core/ui/UIMgr.h"

#include <algorithm>

#include "engine/assets/AssetFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/AnchorLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/quality/AutoMachCanvasScaler.h"

namespace Korvel {

namespace {
struct WaitingList {
  std::vector<WaitParam> list;
};
}  // namespace

// Starts with ten empty names; InitPreLoadPanel skips the ones still empty.
UIMgr::UIMgr() : PreLoadPanelName(10) { DisableFrameCalls(); }

UIMgr::~UIMgr() = default;

std::vector<WaitParam>& UIMgr::WaitingShowList() { return engine::Runtime::Get().Extension<WaitingList>().list; }

std::string UIMgr::Key(const std::string& name) { return engine::AssetFile::Lower(name); }

void UIMgr::Init() {
  engine::DontDestroyOnLoad(gameObject());
  if (transform()->childCount() > 0)
    if (auto* scaler = transform()->GetChild(0)->gameObject()->GetComponent<AutoMachCanvasScaler>())
      scaler->SetScaler(false);
  HideDesignObj();
  InitPreLoadPanel();
  // The handle doubles as a flag, so a second Init on the same root adds no second listener. The
  // lambda captures nothing and calls a static method, so it holds no pointer to this manager.
  if (!sceneLoadedListener_)
    sceneLoadedListener_ =
        engine::SceneManager::AddSceneLoadedListener([](engine::Scene&, engine::LoadSceneMode) { ClearWaitList(); });
}

void UIMgr::OnDestroy() {
  if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
}

void UIMgr::InitPreLoadPanel() {
  for (const std::string& name : PreLoadPanelName)
    if (!name.empty()) PreLoadUI(name);
}

void UIMgr::HideDesignObj() {
  if (engine::GameObject* design = DesignObj.get()) design->SetActive(false);
}

// Null for a value outside the enum, and also for a layer whose reference is not set.
engine::Transform* UIMgr::GetPanelParen(UILevel level) const {
  switch (level) {
    case UILevel::WorldToScreen: return WorldToScreenTrans.get();
    case UILevel::Bottom: return BottomTrans.get();
    case UILevel::View: return ViewTrans.get();
    case UILevel::Dialog: return DialogTrans.get();
    case UILevel::Front: return FrontTrans.get();
    case UILevel::Guide: return GuideTrans.get();
    case UILevel::Tips: return TipsTrans.get();
  }
  return nullptr;
}

UIBase* UIMgr::LoadUiPrefab(const std::string& key, const std::string& name) {
  auto prefab = AssetMgr::Ins()->LoadAsset<engine::Template>(key, key);
  engine::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
  if (!made) {
    engine::Log::Error("加载:" + key + "失败!");
    return nullptr;
  }
  // A copy that cannot serve as a screen is not left lying in the scene.
  auto* screen = made->GetComponent<UIBase>();
  if (!screen) {
    engine::Log::Error("请在" + key + "上挂载脚本！");
    engine::DestroyImmediate(made);
    return nullptr;
  }
  // Stretching needs a RectTransform, so a template whose root has a plain transform is refused
  // and its copy destroyed.
  auto* rect = dynamic_cast<engine::RectTransform*>(made->transform());
  if (!rect) {
    made->transform()->SetParent(GetPanelParen(screen->uiLevel), false);
    engine::Log::Error("加载" + key + "失败！");
    engine::DestroyImmediate(made);
    return nullptr;
  }
  // Stretched over the whole layer. The copy was made without a parent, so
  // its rectangle grows from nothing to the layer's: the controls below it
  // keep their anchored places (one anchored to a corner goes to that corner).
  engine::AnchorLayout::ChangeKeepingAnchors(rect, [&] {
    rect->SetParent(GetPanelParen(screen->uiLevel), false);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    rect->setAnchoredPosition3D({0, 0, 0});
    rect->setLocalScale(engine::Vector3::one());
    rect->setLocalRotation(engine::Quaternion::identity());
  });
  // The object takes the name as it was passed, not the lower-cased key. IsCanShowUI compares its
  // conditions with this object name, so there the letter case matters.
  made->setName(name);
  return screen;
}

void UIMgr::ShowUI(const std::string& name, std::shared_ptr<UIDataBase> data) {
  const std::string key = Key(name);
  if (dicShowingUI.Contains(key)) {
    engine::Log::Info(key + ":该面板已经显示出来了!");
    return;
  }
  UIBase* screen = GetUIByAllUIDic(key);
  // Null means no usable copy exists. The new one must lose any old entry in initPanelList, or the
  // Init step below would be skipped for it.
  if (!screen) {
    screen = LoadUiPrefab(key, name);
    if (!screen) {
      engine::Log::Error("加载" + name + "失败！");
      return;
    }
    ForgetInit(key);
  }
  // Hiding the others runs their OnHide hooks, and one of these may destroy this screen. The
  // reference then turns null and the opening stops before a dead screen gets into the tables.
  engine::Ref<UIBase> keep(screen);
  UpdateOtherUIState(screen);  // before it is registered, so it never hides itself
  if (!keep) return;
  dicAllUI.Put(key, screen);
  dicShowingUI.Put(key, screen);
  // Init runs once per copy, after registration, so code in OnInit can already find the screen
  // through GetShowingUI. It also comes before Show, since it builds the animations that Show may
  // play.
  if (std::find(initPanelList.begin(), initPanelList.end(), key) == initPanelList.end()) {
    screen->Init();
    initPanelList.push_back(key);
  }
  screen->Show(std::move(data));
}

void UIMgr::PreLoadUI(const std::string& name) {
  const std::string key = Key(name);
  if (dicAllUI.Get(key)) {
    engine::Log::Info(key + ":该面板已经预加载过!");
    return;
  }
  UIBase* screen = LoadUiPrefab(key, name);
  if (!screen) {
    engine::Log::Error("加载" + name + "失败！");
    return;
  }
  ForgetInit(key);
  // Goes into dicAllUI but not into dicShowingUI: the screen exists without counting as open. Its
  // Init is left to the first ShowUI, which finds this copy and loads nothing.
  dicAllUI.Put(key, screen);
  screen->PreLoad();
  engine::Log::Info("预加载面板:" + name);
}

void UIMgr::ForgetInit(const std::string& key) {
  // A copy made anew (its predecessor destroyed or forgotten) has not run its
  // Init yet, whatever the list says about the old one.
  std::erase(initPanelList, key);
}

void UIMgr::UpdateOtherUIState(UIBase* screen) {
  switch (screen->showMode) {
    case UIShowMode::HideAll: HideAllUI(true); break;
    case UIShowMode::HideAllExceptTop: HideAllUI(false); break;
    case UIShowMode::DoNothing: break;
  }
}

void UIMgr::HideUI(const std::string& panelName, std::function<void()> action) {
  const std::string key = Key(panelName);
  // A name that is not showing ends the call here: the callback does not run and the waiting list
  // is not looked at.
  if (!dicShowingUI.Contains(key)) return;
  UIBase* screen = dicShowingUI.Get(key);
  if (!screen) {
    dicShowingUI.Remove(key);  // destroyed behind the manager's back
  } else if (action) {
    screen->Hide([this, key, action = std::move(action)] {
      action();
      dicShowingUI.Remove(key);
    });
  } else {
    // The entry goes after Hide returns, so OnHide still finds its own screen in the showing
    // table.
    screen->Hide(nullptr);
    dicShowingUI.Remove(key);
  }
  // Has to follow the removal, because IsCanShowUI counts the entries of dicShowingUI and the
  // closed screen would still hold the waiting ones back.
  CheckIsNeedShowWaitedUI();
}

void UIMgr::HideShowing(const std::function<bool(UIBase&)>& selected) {
  // A screen's Hide may close others (the top bar); walk a snapshot and skip
  // what is no longer showing when its turn comes.
  std::vector<ScreenTable::Entry> chosen;
  for (const auto& entry : dicShowingUI.entries()) {
    UIBase* screen = entry.second.get();
    // Entries whose screen is already destroyed are chosen whatever the filter says, so the last
    // loop also clears them from the table.
    if (!screen || selected(*screen)) chosen.push_back(entry);
  }
  // The table is asked again for each key: a screen closed by an earlier Hide in this loop is gone
  // from it and is not hidden twice.
  for (const auto& [key, ref] : chosen)
    if (UIBase* screen = ref.get(); screen && dicShowingUI.Get(key) == screen) screen->Hide(nullptr);
  for (const auto& entry : chosen) dicShowingUI.Remove(entry.first);
}

void UIMgr::HideUILevel(UILevel level) {
  HideShowing([level](UIBase& s) { return s.uiLevel == level; });
}

void UIMgr::HideAllUI(bool isHideAbove) {
  HideShowing([isHideAbove](UIBase& s) { return isHideAbove || s.uiLevel != UILevel::Bottom; });
}

void UIMgr::RemoveDic(const std::string& panelName) {
  dicShowingUI.Remove(panelName);
  dicAllUI.Remove(panelName);
}

void UIMgr::DeletePanel(engine::Transform* layer) {
  if (!layer) return;
  // Walks a copy of the child list, so destroying a child cannot disturb the loop.
  const std::vector<engine::Transform*> children = layer->children();
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

// Destroys the layers' children without calling Hide on the screens. Clearing initPanelList along
// with the tables lets the next copy of each screen run its Init again.
void UIMgr::ClearUIRoot() {
  for (UILevel level : {UILevel::Bottom, UILevel::View, UILevel::Dialog, UILevel::Front, UILevel::Guide, UILevel::Tips})
    DeletePanel(GetPanelParen(level));
  initPanelList.clear();
  dicAllUI.Clear();
  dicShowingUI.Clear();
  ClearWaitList();
}

int UIMgr::GetShowUICount_NotUp() const {
  int count = 0;
  // Skips entries whose screen is destroyed, while GetShowUICount counts them, so the two numbers
  // can differ even with no AlwaysDisplayed screen open.
  for (const auto& entry : dicShowingUI.entries())
    if (UIBase* screen = entry.second.get(); screen && !screen->AlwaysDisplayed) ++count;
  return count;
}

bool UIMgr::IsCanShowUI(const std::string& panelType, std::shared_ptr<UIDataBase> data,
                        const std::vector<std::string>& conditonPanelType) {
  if (conditonPanelType.empty()) return true;
  if (dicShowingUI.empty()) return false;
  int matching = 0;
  for (const auto& entry : dicShowingUI.entries()) {
    UIBase* screen = entry.second.get();
    if (screen && std::find(conditonPanelType.begin(), conditonPanelType.end(), screen->gameObject()->name()) !=
                      conditonPanelType.end())
      ++matching;
  }
  // True when each showing screen is among the conditions; the conditions need not all be showing.
  // With A and B open and conditions A, B, C, matching is 2 of 2 and the answer is true. With A
  // and D open it is 1 of 2, and the request is queued.
  if (matching == GetShowUICount()) return true;
  auto& waiting = WaitingShowList();
  auto it = std::find_if(waiting.begin(), waiting.end(), [&](const WaitParam& w) { return w.panelType == panelType; });
  if (it != waiting.end())
    it->uiDataBase = std::move(data);
  else
    waiting.push_back(GetWaitParam(panelType, std::move(data), conditonPanelType));
  return false;
}

void UIMgr::CheckIsNeedShowWaitedUI() {
  // Every entry present now is examined once, also the one after an entry
  // that was just opened and removed.
  const std::vector<WaitParam> present = WaitingShowList();
  for (const WaitParam& entry : present) {
    auto& waiting = WaitingShowList();
    auto it = std::find_if(waiting.begin(), waiting.end(),
                           [&](const WaitParam& w) { return w.panelType == entry.panelType; });
    if (it == waiting.end()) continue;
    // A copy, because the calls below may change the list and would leave an iterator or a
    // reference into it dangling. A refusal by IsCanShowUI just stores the same data in the entry
    // again.
    const WaitParam current = *it;
    if (!IsCanShowUI(current.panelType, current.uiDataBase, current.conditionPanelArray)) continue;
    auto again = std::find_if(waiting.begin(), waiting.end(),
                              [&](const WaitParam& w) { return w.panelType == current.panelType; });
    // Taken out before ShowUI: opening may close other screens, and a HideUI from one of their
    // hooks runs this method again. An entry still listed could then be opened from the nested
    // call too.
    if (again != waiting.end()) waiting.erase(again);
    ShowUI(current.panelType, current.uiDataBase);
  }
}

WaitParam UIMgr::GetWaitParam(const std::string& panelType, std::shared_ptr<UIDataBase> data,
                              std::vector<std::string> conditions) {
  return WaitParam{std::move(data), std::move(conditions), panelType};
}

void UIMgr::ClearWaitList() { WaitingShowList().clear(); }

}  // namespace Korvel
