#pragma once
// Screens by type: made once on first show, then shown and hidden. This is
// the least the game-wide services need (open, find, close, is-showing);
// layers, show modes, the waiting list and templates come with the screen
// manager's own work.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/singleton/Singleton.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

class UIMgr : public Singleton<UIMgr> {
 public:
  UIMgr() { DisableFrameCalls(); }

  template <class T>
  T* ShowUI(std::shared_ptr<UIDataBase> data = nullptr) {
    T* screen = GetUI<T>();
    if (!screen) {
      engine::GameObject* go = engine::GameObject::Create(engine::ShortTypeName<T>());
      engine::DontDestroyOnLoad(go);
      screen = go->AddComponent<T>();
      screens_.emplace_back(screen);
      screen->OnInit();
    }
    screen->gameObject()->SetActive(true);
    screen->OnShow(data);
    return screen;
  }
  // The made screen of type T (shown or hidden), or none.
  template <class T>
  T* GetUI() const {
    for (const auto& s : screens_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Hides a showing screen; the callback runs at once.
  template <class T>
  void HideUI(std::function<void()> onHidden = nullptr) {
    T* screen = GetUI<T>();
    if (screen && screen->gameObject()->activeSelf()) {
      screen->OnHide();
      screen->gameObject()->SetActive(false);
    }
    if (onHidden) onHidden();
  }
  template <class T>
  bool CheckUIIsShow() const {
    T* screen = GetUI<T>();
    return screen && screen->gameObject()->activeInHierarchy();
  }

 private:
  std::vector<engine::Ref<UIBase>> screens_;
};

}  // namespace Korvel
