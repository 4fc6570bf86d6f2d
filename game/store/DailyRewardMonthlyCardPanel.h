#pragma once
// The monthly card's daily gift: while the card runs, the chapter scene start
// opens it once a calendar day and one tap collects the day's item. It also
// holds the card's period rules shared by the purchase and the scene start.
#include <memory>
#include <string>

#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/StoreConfig.h"

namespace Korvel {

struct DailyRewardMonthlyCardPanelData : UIDataBase {};

class DailyRewardMonthlyCardPanel : public UIBase {
 public:
  std::string TypeName() const override { return "DailyRewardMonthlyCardPanel"; }
  static void Fields(DailyRewardMonthlyCardPanel& p, engine::FieldIO& io);

  StoreDataSave* storeSave = nullptr;
  StoreConfig_PropertyBase StoreConst_proper;
  engine::Ref<engine::Button> GetGoodsPanel_Btn;
  engine::Ref<ComSprite> goods1Bg_Nimg, goods2Bg_Nimg;
  engine::Ref<engine::Image> goods1Icon_img;
  engine::Ref<engine::Text> goods1Num_Text, mothCardTips_Text, GetGoods_Text, clickContinue_Text;

  // The card's period: monthlyCardMaxDay days from the midnight of the
  // purchase that started it. Past it (or never bought) the card has ended.
  static bool CardExpired(const StoreDataSave& save, DateTime now);
  // Days bought less the whole days gone since the period began.
  static int32_t DaysLeft(const StoreDataSave& save, DateTime now);
  // A purchase: a new 30-day period from today's midnight when no card runs
  // (true: the caller grants the first card's goods), else 30 more days.
  static bool AddCardPeriod(StoreDataSave& save, DateTime now);

  // Pays the day's item and stamps today's midnight; closes.
  void Collect();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
