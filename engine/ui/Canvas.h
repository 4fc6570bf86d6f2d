#pragma once
// The root of a UI: sizes its rectangle to the screen (scaled from a
// reference resolution, as a canvas scaler does), and converts screen points
// into the local points of its controls. Overlay canvases use screen pixels
// as world units; a camera canvas hangs in front of its camera.
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/math/SameBits.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  std::string TypeName() const override { return "Canvas"; }
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Scaling: a zero reference resolution keeps a scale factor of 1.
  Vector2 referenceResolution;
  float matchWidthOrHeight = 0;  // 0 width, 1 height

  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  // The canvas whose sorting order this one draws with.
  Canvas* rootCanvas();
  // The camera screen points go through (null for an overlay).
  Camera* eventCamera() const;

  // Places and sizes the canvas for the current screen (also each late frame).
  void Refresh();
  void OnEnable() override;
  void LateUpdate() override { Refresh(); }

 private:
  float scaleFactor_ = 1;
  // isRootCanvas's last answer, and the top object and stamp it holds for.
  mutable const GameObject* rootSeen_ = nullptr;
  mutable uint64_t rootStamp_ = 0;
  mutable bool isRoot_ = false;
  // Refresh's last scale and what it was worked out from, compared bit for bit.
  struct ScaleInputs {
    Vector2 screen;
    Vector2 reference;
    float match;
    bool Same(const ScaleInputs& o) const {
      return SameBits(screen, o.screen) && SameBits(reference, o.reference) && SameBits(match, o.match);
    }
  };
  ScaleInputs scaledFor_{{-1, -1}, {-1, -1}, -1};
  float scaleForInputs_ = 1;
};

namespace RectTransformUtility {
// The point of the rectangle's local plane under a screen point; false when
// the plane is not hit. cam null: an overlay canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                        Vector2* localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                        Vector3* worldPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine
