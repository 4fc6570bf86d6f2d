/*
 * Plays one of four animations chosen by type. Start prepares the chosen one and sets begin, then
 * Update advances it each frame until a finished zoom or fade clears begin. The back and forth
 * move is the exception: Start hands it to an endless tween and Update leaves it alone.
 */
#include "game/screens/anim/ComAnima_UI.h"

#include <cmath>

#include "engine/templates/FieldIO.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Korvel::Vt {

void ComAnima_UI::Fields(ComAnima_UI& c, engine::FieldIO& io) {
  io("followParent", c.followParent);
  // Templates store the type by these names, so they have to stay as they are spelled here.
  io.Enum("type", c.type,
          {std::pair{"旋转", AnimaType::旋转}, std::pair{"放大缩小", AnimaType::放大缩小}, std::pair{"移动", AnimaType::移动},
           std::pair{"消失", AnimaType::消失}});
  io("rota_speed", c.rota.speed);
  io("zoomIn_loop", c.zoomIn.loop);
  io("zoomIn_speed", c.zoomIn.speed);
  io("zoomIn__speed", c.zoomIn._speed);
  io("zoomIn_max_min", c.zoomIn.max_min);
  io("move_speed", c.move.speed);
  io("move_end_pos", c.move.end_pos);
  io("hide_time", c.hide.time);
  io("hide_speed", c.hide.speed);
}

void ComAnima_UI::Start() {
  rectTrans = dynamic_cast<engine::RectTransform*>(transform());
  begin = true;
  switch (type) {
    case AnimaType::消失:
      canvasGroup = GetComponent<engine::CanvasGroup>();
      // The fade works on a canvas group's alpha, so one is added when the object has none.
      if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
      canvasGroup->alpha = 1;
      hide.curTime = 0;
      break;
    case AnimaType::移动:
      // Without followParent nothing moves.
      if (followParent && rectTrans) {
        move.initPos = rectTrans->anchoredPosition();
        move.endPos = {move.initPos.x + move.end_pos.x, move.initPos.y + move.end_pos.y};
        // The tween never ends by itself, so it is linked to the object to stop with it. One leg
        // lasts move.speed seconds, so a larger value moves slower.
        engine::DOAnchorPos(rectTrans.get(), move.endPos, move.speed).SetLoops(-1, engine::LoopType::Yoyo).SetLink(gameObject());
      }
      break;
    case AnimaType::放大缩小:
      if (!zoomIn.loop) {
        // For a single zoom x is the start and y the end; {0.5, 1} starts at half size and gets a
        // positive rate, {1, 0.5} a negative one.
        const float s = zoomIn.max_min.x;
        transform()->setLocalScale({s, s, s});
        if (s > zoomIn.max_min.y)
          zoomIn._speed = -std::fabs(zoomIn.speed);
        else if (s < zoomIn.max_min.y)
          zoomIn._speed = std::fabs(zoomIn.speed);
      }
      break;
    case AnimaType::旋转:
      break;
  }
}

void ComAnima_UI::Update() {
  if (!begin) return;
  // The fixed physics step per rendered frame, as the animation was tuned.
  const float T = engine::Time::fixedDeltaTime();
  const float dt = engine::Time::deltaTime();
  switch (type) {
    case AnimaType::旋转:
      // The two branches turn in opposite directions and on different clocks: one by a fixed
      // amount per frame, the other by real frame time, where speed 5 gives 50 degrees a second.
      if (followParent)
        transform()->Rotate({0, 0, -10 * rota.speed * T}, true);
      else
        transform()->Rotate({0, 0, 10 * rota.speed * dt});
      break;
    case AnimaType::放大缩小: {
      engine::Vector3 s = transform()->localScale();
      const float step = zoomIn._speed * T;
      s = {s.x + step, s.y + step, s.z + step};
      transform()->setLocalScale(s);
      if (zoomIn.loop) {
        // The sign is set outright rather than flipped, so a scale still past the limit on the
        // next frame keeps heading back.
        if (s.x > zoomIn.max_min.x)
          zoomIn._speed = -std::fabs(zoomIn.speed);
        else if (s.x < zoomIn.max_min.y)
          zoomIn._speed = std::fabs(zoomIn.speed);
      } else if ((zoomIn._speed > 0 && s.x >= zoomIn.max_min.y) || (zoomIn._speed < 0 && s.x <= zoomIn.max_min.y)) {
        begin = false;
      }
      break;
    }
    case AnimaType::消失:
      if (hide.curTime < hide.time) {
        hide.curTime += dt;
      } else if (canvasGroup) {
        // With a fixed step of 0.02 s, speed 5 takes 0.5 off the alpha each frame.
        canvasGroup->alpha -= hide.speed * 0.5f * T * 10;
        if (canvasGroup->alpha <= 0) {
          begin = false;
          gameObject()->SetActive(false);
        }
      }
      break;
    case AnimaType::移动:
      break;  // the tween runs by itself
  }
}

}  // namespace Korvel::Vt
