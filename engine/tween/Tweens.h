#pragma once
// Ready-made tweens of transforms, UI controls, cameras and plain values.
// Each takes its start value when it starts (after its delay) and is linked
// to its target: it stops when the target is destroyed.
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

Tween DOMove(Transform* t, Vector3 to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOMoveZ(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOLocalMoveZ(Transform* t, float to, float duration);
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
// Fast: the shortest way round; FastBeyond360: the Euler angles as given.
Tween DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Hops to a point: numJumps arcs of jumpPower height on the way.
Tween DOJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
// Swings around the start by punch and settles back; vibrato swings, elasticity 0 to 1.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Random shakes of fading strength around the start, ending on it (a fixed
// pattern per call order, not the game's random source).
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10);

Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform* t, float to, float duration);
Tween DOAnchorPosY(RectTransform* t, float to, float duration);
Tween DOSizeDelta(RectTransform* t, Vector2 to, float duration);

Tween DOFade(Graphic* g, float to, float duration);
Tween DOColor(Graphic* g, Color to, float duration);
Tween DOFade(CanvasGroup* g, float to, float duration);
Tween DOFillAmount(Image* i, float to, float duration);
Tween DOOrthoSize(Camera* c, float to, float duration);
Tween DOFieldOfView(Camera* c, float to, float duration);

namespace DOTween {
// A value through a getter and a setter (whole numbers round to nearest).
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(std::function<double()> get, std::function<void(double)> set, double to, float duration);
Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
}  // namespace DOTween

namespace DOVirtual {
// A call after a delay, as a tween (killable, pausable, on either clock).
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
// A float from one value to another, reported on each update.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
}  // namespace DOVirtual

}  // namespace engine
