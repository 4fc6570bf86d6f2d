#pragma once
// Showing, hiding and destroying scene objects, with chaining.
#include "engine/Engine.h"

namespace Korvel {

class GameObjectExtension {
 public:
  GameObjectExtension() = delete;

  static engine::GameObject* Show(engine::GameObject* selfObj) {
    selfObj->SetActive(true);
    return selfObj;
  }
  template <class T>
  static T* Show(T* selfComponent) {
    selfComponent->gameObject()->SetActive(true);
    return selfComponent;
  }
  static engine::GameObject* Hide(engine::GameObject* selfObj) {
    selfObj->SetActive(false);
    return selfObj;
  }
  template <class T>
  static T* Hide(T* selfComponent) {
    selfComponent->gameObject()->SetActive(false);
    return selfComponent;
  }

  // The object's component of type T, added first when missing.
  template <class T>
  static T* GetOrAddComponent(engine::Component* selfComponent) {
    engine::GameObject* go = selfComponent->gameObject();
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
  }

  // Destroys the object if it still exists (completes at the end of the frame).
  static engine::GameObject* DestroySelfGracefully(engine::GameObject* selfObj) {
    if (engine::Alive(selfObj)) engine::Destroy(selfObj);
    return selfObj;
  }
  static void DestroyGameObjGracefully(engine::Component* selfBehaviour) {
    if (engine::Alive(selfBehaviour) && engine::Alive(selfBehaviour->gameObject()))
      DestroySelfGracefully(selfBehaviour->gameObject());
  }
};

}  // namespace Korvel
