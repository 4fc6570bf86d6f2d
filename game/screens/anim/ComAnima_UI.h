#pragma once
// A general animator an interface object carries in its template: rotate,
// zoom (pulsing or once), move back and forth, or wait and fade out.
#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::Vt {

enum class AnimaType : int32_t { 旋转 = 0, 放大缩小 = 1, 移动 = 2, 消失 = 3 };

struct Rota_Anima {
  float speed = 5;
};
struct ZoomIn_Anima {
  bool loop = true;
  float speed = 5;
  float _speed = 5;  // the current signed rate
  engine::Vector2 max_min{1.2f, 0.8f};  // looping: upper and lower scale; once: start and end
};
struct Move_Anima {
  bool loop = true;  // not read
  float speed = 5;   // seconds of one move
  engine::Vector2 end_pos{0, 1};
  engine::Vector2 initPos, endPos;
  bool roundTrip = false;  // not read
};
struct Hide_Anima {
  float time = 1;  // the wait before fading
  float speed = 5;
  float curTime = 0;
};

class ComAnima_UI : public engine::Component {
 public:
  std::string TypeName() const override { return "Vt.ComAnima_UI"; }

  bool followParent = true;
  AnimaType type = AnimaType::旋转;
  Rota_Anima rota;
  ZoomIn_Anima zoomIn;
  Move_Anima move;
  Hide_Anima hide;
  engine::Ref<engine::RectTransform> rectTrans;
  bool begin = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Start() override;
  void Update() override;

  static void Fields(ComAnima_UI& c, engine::FieldIO& io);
};

}  // namespace Korvel::Vt
