#pragma once
// The fortune-teller's card game. Each opening draws three prizes from the
// Divination rows unlocked in the current chapter; the player turns one of
// three face-down cards, all three are revealed, and the chosen prize is paid
// (all three after a rewarded video). Choosing starts the building's cooldown.
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/store/AwardMsg.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class GiftItem;

struct DivinationPanelData : UIDataBase {};

class DivinationPanel : public UIBase {
 public:
  std::string TypeName() const override { return "DivinationPanel"; }

  std::array<engine::Ref<engine::Button>, AwardMsg::kCards> chooseGiftList;
  std::array<engine::Ref<GiftItem>, AwardMsg::kCards> OpenAwardList;
  engine::Ref<engine::RectTransform> choseGiftParent;
  AwardMsg awardMsgAr;
  int curChoose = -1;
  bool chooseAll = false;
  bool openBox = false;

  engine::Ref<engine::Button> CloseBG_btn, close_Btn, Ad_btn, AdIcon_btn, Receive_btn;
  engine::Ref<engine::GameObject> ChooseGift_obj, ChooseOver_obj, BG_obj;
  engine::Ref<engine::Text> AdButton_Text, ReceiveButton_Text, OpenHandName_Text, head_Text;

  // Draws the three prizes; false (nothing drawn) when no row is drawable in
  // the current chapter.
  bool InitChooseGift();
  void ChooseGift();
  // Card 0's reveal: the claim buttons and the close button again.
  void OpenBoxEnd();
  void OpenPlayAdBtn();
  void ClooseUI();
  void AcquireAllAward();
  void CloseButton();

  static void Fields(DivinationPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void AcquireOneAward();
  engine::GameObject* AdGroup() const;
};

}  // namespace Korvel
