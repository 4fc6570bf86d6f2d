/*
 * Keeps a button's image, its marker object and imgState in step as callers switch looks, and
 * turns a long press into repeated clicks. The price checks ask PlayerDataMgr and end in SetNormal
 * or SetGray, so those two hold the rules for sprites and greying. Pointer events only set the
 * press state; Update does the timing and fires the same onClick event that listeners are added
 * to.
 */
#include "game/screens/widgets/ComButton.h"

#include "engine/time/Time.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

engine::Image* ComButton::image() {
  if (!_image) _image = GetComponent<engine::Image>();
  return _image.get();
}

engine::Button* ComButton::button() {
  if (!_button) {
    _button = GetComponent<engine::Button>();
    if (!_button) _button = gameObject()->AddComponent<engine::Button>();
  }
  return _button.get();
}

void ComButton::ShowMarker(bool shown) {
  if (engine::GameObject* marker = m_MaxLevSprite.get()) marker->SetActive(shown);
}

void ComButton::SetNormal() {
  if (engine::Image* i = image()) i->sprite = m_NormalSprite;
  gameObject()->SetActive(true);
  ShowMarker(false);
  // Greying is applied to the image only when there is no grey sprite, so only then is it lifted.
  // A button already in the normal look skips the call.
  if (!m_GraySprite && imgState != ImgState::green) ImageExtension::SetSpriteNormal(image());
  imgState = ImgState::green;
}

void ComButton::SetGray() {
  gameObject()->SetActive(true);
  ShowMarker(false);
  if (m_GraySprite) {
    if (engine::Image* i = image()) i->sprite = m_GraySprite;
  } else {
    if (engine::Image* i = image()) i->sprite = m_NormalSprite;
    ImageExtension::SetSpriteGray(image());
  }
  imgState = ImgState::gray;
}

void ComButton::ShowOtherColorBtn() {
  if (m_orangSprite) {
    if (engine::Image* i = image()) i->sprite = m_orangSprite;
    gameObject()->SetActive(true);
    if (!m_GraySprite) ImageExtension::SetSpriteNormal(image());
    imgState = ImgState::ornge;
  }
  ShowMarker(false);
}

void ComButton::SetMaxLevSprite() {
  // A button without a marker object keeps its present look and state.
  if (!m_MaxLevSprite) return;
  imgState = ImgState::maxLv;
  gameObject()->SetActive(false);
  ShowMarker(true);
}

void ComButton::CheckGold(const BigInt& price) {
  PlayerDataMgr::Ins()->CheckGold(price, false) ? SetNormal() : SetGray();
}

void ComButton::CheckGold(const BigInt& price, int32_t starNum) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.CheckGold(price, false) && mgr.CheckBuildingValue(starNum, false) ? SetNormal() : SetGray();
}

void ComButton::CheckJewel(int32_t num) { PlayerDataMgr::Ins()->CheckJewel(num, false) ? SetNormal() : SetGray(); }

void ComButton::CheckJewel(int32_t num, int32_t starNum) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.CheckJewel(num, false) && mgr.CheckBuildingValue(starNum, false) ? SetNormal() : SetGray();
}

void ComButton::AddListener(std::function<void()> action) { onClick().AddListener(std::move(action)); }

void ComButton::SetNativeSize() {
  if (engine::Image* i = image()) i->SetNativeSize();
}

void ComButton::OnPointerDown(engine::PointerEventData&) {
  if (!button()->IsInteractable()) return;
  m_isPressed = true;
  timePressStarted = 0;
}

void ComButton::OnPointerUp(engine::PointerEventData&) { ResetPointState(); }

void ComButton::Update() {
  if (!m_IsLinking || !m_isPressed) return;
  // A button disabled during a hold drops the press, so enabling it again does not resume the
  // clicks.
  if (!button()->IsInteractable()) {
    ResetPointState();
    return;
  }
  timePressStarted += engine::Time::deltaTime();
  // A press released before the threshold fires nothing here, since ResetPointState puts the timer
  // back to 0.
  if (timePressStarted >= durationThreshold) {
    onClick().Invoke();
    timePressStarted = durationThreshold - 0.1f;  // the next click 0.1 s later
  }
}

}  // namespace Korvel
