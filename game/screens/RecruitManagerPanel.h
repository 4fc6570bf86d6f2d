#pragma once
// The chest-opening screen that recruits managers: a batch of weighted draws,
// revealed card by card, then a summary with buttons to draw again. Drawn ids
// wait in the save's pending list until their card turns, the next batch
// starts or the screen closes, so a quit mid-reveal loses none.
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/BoxCardItem.h"

namespace Korvel {

class ComSprite;
class SpineHelp_SkeletonGraphic;
struct StoreManagerRecruitment_PropertyBase;

struct RecruitManagerPanelData : UIDataBase {
  RecruitManagerPanelData(int box, int draws) : boxIndex(box), count(draws), maxCount(draws) {}
  int boxIndex = 1;  // 1 bronze, 2 silver, 3 gold; its key is resource boxIndex + 9
  int count = 1;
  int maxCount = 1;  // the batch paid for
};

class RecruitManagerPanel : public UIBase {
 public:
  std::string TypeName() const override { return "RecruitManagerPanel"; }
  static void Fields(RecruitManagerPanel& p, engine::FieldIO& io);

  std::shared_ptr<RecruitManagerPanelData> mPanelData;
  std::vector<std::pair<int, bool>> randHeroID;  // (manager id, new) in draw order
  int curOpenIndex = 0;
  bool waitOpenNextBox = false;
  float waitTime = 0;

  engine::Ref<engine::Button> Close_btn, skip_btn, openBox_btn, one_btn, ten_btn;
  engine::Ref<engine::Text> Close_text, skip_Text, oneBtn_Text, tenBtn_Text, oneKey_Text, tenKey_Text;
  engine::Ref<engine::Text> roleNum_Text, roleNum2_Text, roleName_Text, name_Text, dec_text;
  engine::Ref<engine::GameObject> box_obj, oneCard_obj, clickCard_obj, summary_obj, CardBg2_obj, roleBG_obj;
  engine::Ref<engine::Image> bg_img;
  engine::Ref<engine::Image> roleCard_img, oneCard_img;  // the turned card's picture, in the piece and new views
  engine::Ref<ComSprite> onekey_Nimg, tenkey_Nimg, CardBg_nimg, clickBox_Nimg, grade_Nimg;
  engine::Ref<engine::SkeletonGraphic> box_spine;  // the chest, one skin per chest kind
  engine::Ref<SpineHelp_SkeletonGraphic> roleSpine;  // the new manager's showcase
  engine::Ref<engine::ParticleSystem> openBox_Eff;
  bool isStartCoroutine = false;  // the close hint already runs in this opening
  engine::Ref<BoxCardItem> cardItem;
  std::vector<engine::Ref<BoxCardItem>> cardItemList;

  void PrepareOpenBox();
  int CheckBoxWeight();
  void OpenBox();
  void PrepareNextBox();
  void SkipOpenBox();
  void SetOneAndTenBtn(bool active);
  // The draw-again taps; nothing happens when the player cannot pay.
  void OneAgain();
  void TenAgain();
  // The close button turned ready, by the real-time wait after the summary.
  bool CloseReady() const { return Close_btn && Close_btn->interactable; }

  void Update() override;
  // The chest's opening animation: the long one for a batch's first card.
  static const char* ChestOpenAnimation(int maxCount, int count) {
    return maxCount == 1 || maxCount == count ? "Open2" : "Open";
  }
  // The showcase scale that fits a manager's figure; 0 keeps the template's.
  static float ShowcaseScale(int id) {
    if (id >= 4 && id <= 8) return 0.5f;
    if (id == 2 || id == 3) return 0.65f;
    return id == 1 ? 0.75f : 0;
  }
  // The detail screen showing this manager, the catalogue and the room
  // screen's manager block, when shown, after a manager joined.
  static void RefreshManagerScreens(int id);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  engine::Routine OpenRoutine();
  engine::Routine CloseReadyRoutine();
  engine::Routine CloseHintRoutine();
  void StartCloseHint();
  void PlayChest(const char* animation, bool loop);
  void WritePending();
  void StopReveal();
  void SetCloseAction(std::function<void()> action);
  const StoreManagerRecruitment_PropertyBase* BoxRow() const;
  engine::RoutineHandle openBoxCoroutine, closeReadyCoroutine;
  bool backKeyOnClose_ = false;  // the back key moved to Close_btn at the first summary
};

}  // namespace Korvel
