/*
 * Counts frame time down from 25 s after each show and reveals the close button once the time has
 * run out.
 */
#include "game/store/PurchaseLoading_Panel.h"

#include "engine/time/Time.h"
#include "game/core/ui/Controls.h"

namespace Korvel {

void PurchaseLoading_Panel::OnInit() {
  if (close_btn) close_btn->onClick.AddListener([this] { ClosePanel(); });
  closeTimer = 25;
}

void PurchaseLoading_Panel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<PurchaseLoading_PanelData>(data);
  Controls::Show(close_btn.get(), false);
  closeTimer = 25;
  waiting_ = true;
}

void PurchaseLoading_Panel::Update() {
  if (!waiting_ || !isShow()) return;
  closeTimer -= engine::Time::deltaTime();
  if (closeTimer > 0) return;
  // Ends the countdown, so later frames leave the button alone until the next show.
  waiting_ = false;
  Controls::Show(close_btn.get(), true);
}

}  // namespace Korvel
