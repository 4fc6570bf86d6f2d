#pragma once
// The screens' shared button: four looks (normal, grey, highlighted, a
// max-level marker in place of the button), price checks that choose the
// normal or the grey look, and an optional hold-to-repeat click. No look
// changes whether the button reacts: a click handler that spends tests the
// price again.
#include <functional>
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/numbers/BigInt.h"

namespace Korvel {

enum class ImgState : int32_t { gray = 0, green = 1, ornge = 2, maxLv = 3 };

class ComButton : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
 public:
  std::string TypeName() const override { return "ComButton"; }

  std::shared_ptr<engine::Sprite> m_NormalSprite;
  std::shared_ptr<engine::Sprite> m_orangSprite;  // highlighted look; may be absent
  std::shared_ptr<engine::Sprite> m_GraySprite;   // may be absent: the normal sprite greyed instead
  engine::Ref<engine::GameObject> m_MaxLevSprite;  // shown in place of the button; may be absent
  bool m_IsLinking = false;                        // hold-to-repeat
  ImgState imgState = ImgState::green;
  bool m_isPressed = false;
  float durationThreshold = 1;  // seconds held before the first repeated click
  float timePressStarted = 0;

  void SetNormal();
  void SetGray();
  void ShowOtherColorBtn();
  void SetYellowBtn() { ShowOtherColorBtn(); }
  void SetMaxLevSprite();
  // Normal when the current chapter's gold covers price (and the building
  // value covers starNum), else grey; nothing is spent.
  void CheckGold(const BigInt& price);
  void CheckGold(const BigInt& price, int32_t starNum);
  void CheckJewel(int32_t num);
  void CheckJewel(int32_t num, int32_t starNum);
  void AddListener(std::function<void()> action);
  void Stop() { m_isPressed = false; }
  void ResetPointState() {
    m_isPressed = false;
    timePressStarted = 0;
  }
  void SetNativeSize();

  // Looked up once; the button control is added when the object has none.
  engine::Image* image();
  engine::Button* button();
  engine::Event<>& onClick() { return button()->onClick; }
  engine::Transform* parent() const { return transform()->parent(); }
  engine::Vector3 position() const { return transform()->position(); }
  engine::Vector3 localPosition() const { return transform()->localPosition(); }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // No click handler of its own: the plain click stays the button control's
  // (the first click handler on an object takes the tap).
  void OnEnable() override { ResetPointState(); }
  void Update() override;

 private:
  void ShowMarker(bool shown);
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Button> _button;
};

}  // namespace Korvel
