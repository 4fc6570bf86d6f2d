#include "game/shop/bot/ForgeUI.h"

#include <string>

#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

void ForgeUI::OnInit(AIWaiter_Forger* forger) {
  if (engine::Image* bar = forgeCd_img.get()) bar->setFillAmount(0);
  ai_Forge = forger;
  const Area_Store* r = forger ? forger->room.get() : nullptr;
  engine::Text* text = forgeText.get();
  if (r && text && text->transform()->parent()) {
    // The count sits on the outer side of the bed, by the room's column.
    const bool odd = r->id % 2 == 1;
    text->transform()->parent()->setLocalPosition(odd ? engine::Vector3{111, -154, -354}
                                                      : engine::Vector3{-33, -216, -474});
  }
  SetText(0);
}

void ForgeUI::SetText(int32_t num) {
  if (engine::Text* text = forgeText.get()) text->text = std::to_string(num);
}

}  // namespace Korvel
