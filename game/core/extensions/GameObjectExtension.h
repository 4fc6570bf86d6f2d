#pragma once
// Showing, hiding and destroying scene objects, with chaining.
#include <string_view>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"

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

  // Canvas rectangles: one side of the size, one axis of the anchored position.
  static engine::RectTransform* SetSizeWidth(engine::RectTransform* selfRectTrans, float sizeWidth) {
    selfRectTrans->setSizeDelta({sizeWidth, selfRectTrans->sizeDelta().y});
    return selfRectTrans;
  }
  static engine::RectTransform* SetSizeHeight(engine::RectTransform* selfRectTrans, float sizeHeight) {
    selfRectTrans->setSizeDelta({selfRectTrans->sizeDelta().x, sizeHeight});
    return selfRectTrans;
  }
  static engine::RectTransform* AnchorPosX(engine::RectTransform* selfRectTrans, float PosX) {
    selfRectTrans->setAnchoredPosition({PosX, selfRectTrans->anchoredPosition().y});
    return selfRectTrans;
  }
  static engine::RectTransform* AnchorPosY(engine::RectTransform* selfRectTrans, float PosY) {
    selfRectTrans->setAnchoredPosition({selfRectTrans->anchoredPosition().x, PosY});
    return selfRectTrans;
  }
  // Puts the object on the render layer of that name.
  template <class T>
  static T* Layer(T* selfComponent, std::string_view layerName) {
    selfComponent->gameObject()->setLayer(engine::LayerMask::NameToLayer(layerName));
    return selfComponent;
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
