#pragma once
// The profile and settings screen: the profile tab (head icon, name, shop
// power, the head icon picker, the way to the name change) and the settings
// tab (music and sound switches, feedback mail, the language chooser).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/core/ui/UIBase.h"
#include "game/tables/sheets/LanguageConfig.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class AutoHide_Anykey;
class LanguageSettingItem;
class PlayerInfoSelectHeroItem;

// The tab the screen opens at.
enum class PlayerInfoAndGameSettingOpenState : int32_t { PlayerInfo = 0, GameSetting = 1 };

struct PlayerProfileAndSettingsPanelData : UIDataBase {
  explicit PlayerProfileAndSettingsPanelData(PlayerInfoAndGameSettingOpenState state) : openState(state) {}
  PlayerInfoAndGameSettingOpenState openState = PlayerInfoAndGameSettingOpenState::PlayerInfo;
};

// One head icon while the grid is built: general icons grade 1, soldier
// heads 2, heroes their rarity + 2.
struct IconParm {
  int32_t id = 0;
  int32_t gradeType = 0;
};

class PlayerProfileAndSettingsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "PlayerProfileAndSettingsPanel"; }
  static void Fields(PlayerProfileAndSettingsPanel& p, engine::FieldIO& io);

  engine::Ref<LanguageSettingItem> m_ModelItem;  // the first language entry and the others' template
  std::vector<engine::Ref<PlayerInfoSelectHeroItem>> playerInfoSelectHeroItemList;
  int32_t recordClickID = -1;
  engine::Ref<AutoHide_Anykey> tips_autoHide;
  std::optional<engine::TextLayout::Settings> tipsLayout;  // the tip text's, taken on first use
  std::optional<LanguageConfig_PropertyBase> curChoseLanguager;  // the row tapped since the chooser opened
  std::vector<engine::Ref<LanguageSettingItem>> m_LanguageSettingItems;
  std::shared_ptr<PlayerProfileAndSettingsPanelData> mPanelData;

  // Tab bar.
  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Button> PlayerInfoShow_btn;
  engine::Ref<engine::Text> PlayerInfoBtn2_Text;
  engine::Ref<engine::Button> PlayerInfoHide_btn;
  engine::Ref<engine::Text> PlayerInfoBtn_Text;
  engine::Ref<engine::Button> GameInfoShow_btn;
  engine::Ref<engine::Text> GameInfoBtn2_Text;
  engine::Ref<engine::Button> GameInfoHide_btn;
  engine::Ref<engine::Text> GameInfoBtn_Text;
  // Profile tab.
  engine::Ref<engine::GameObject> PlayerInfo_obj;
  engine::Ref<engine::Text> PlayerInfoTitle_Text;
  engine::Ref<engine::Button> ClosePlayerInfo_btn;
  engine::Ref<engine::Image> HeroIcon_img;
  engine::Ref<engine::Text> FightPower_Text;
  engine::Ref<engine::Button> ChangeName_btn;
  engine::Ref<engine::Text> HeroName_Text;
  engine::Ref<engine::Text> HeroNameDesc_Text;
  // The head icon picker.
  engine::Ref<engine::Transform> Layout_trans;  // its first child is the entry template
  engine::Ref<engine::GameObject> Quilty1_obj;
  engine::Ref<engine::GameObject> Quilty2_obj;
  engine::Ref<engine::GameObject> Quilty3_obj;
  engine::Ref<engine::Text> HeroDesc_Text;
  engine::Ref<engine::Text> OtherDesc_Text;
  engine::Ref<engine::Button> Replacement_Btn;
  engine::Ref<engine::Image> Replacement_img;
  engine::Ref<engine::Text> Replacement_Text;
  engine::Ref<engine::RectTransform> UnlockTips_Trans;
  engine::Ref<engine::Text> unlockTips_Text;
  // Settings tab.
  engine::Ref<engine::GameObject> GameSetting_obj;
  engine::Ref<engine::Text> SettingTitle_Text;
  engine::Ref<engine::Button> CloseGameSetting_btn;
  engine::Ref<engine::Text> Set_Text;
  engine::Ref<engine::Text> MusicName_Text;
  engine::Ref<engine::GameObject> MusicOff_obj;
  engine::Ref<engine::Button> MisicOff_btn;
  engine::Ref<engine::GameObject> MusicOn_obj;
  engine::Ref<engine::Button> MisicOn_btn;
  engine::Ref<engine::Text> SoundName_Text;
  engine::Ref<engine::GameObject> SoundOff_obj;
  engine::Ref<engine::Button> SoundOff_btn;
  engine::Ref<engine::GameObject> SoundOn_obj;
  engine::Ref<engine::Button> SoundOn_btn;
  engine::Ref<engine::Text> FeedBackDesc_Text;
  engine::Ref<engine::Button> FeedBack_btn;
  engine::Ref<engine::Text> FeedBack_Text;
  engine::Ref<engine::Text> LanguageDesc1_Text;
  engine::Ref<engine::Button> Language_btn;
  engine::Ref<engine::Text> Language_Text;
  // Language chooser.
  engine::Ref<engine::GameObject> ChoseLanguage_obj;
  engine::Ref<engine::Text> choseLanguageHead_Text;
  engine::Ref<engine::Button> closeChoseLang_btn;
  engine::Ref<engine::Text> choseLanguageDesc_Text;
  engine::Ref<engine::Transform> LanguageLayout_trans;
  engine::Ref<engine::Button> cancel_btn;
  engine::Ref<engine::Text> cancel_Text;
  engine::Ref<engine::Button> confirm_btn;
  engine::Ref<engine::Text> confirm_Text;

  void SetPanleState();
  void OnShowPlayerHeadInfo();
  void OnShowGameSetting();
  void FlashLeftHeroIcon();
  // Called by the name change screen when it closes.
  void FlashLeftHeroName();

  void SetMusic(bool on);
  void SetSound(bool on);
  void ShowAllLanguageItem();
  void OnSelectClick(const LanguageConfig_PropertyBase& property);
  void ChangeLanuager();

  // The head icon picker.
  void InitAllHeroIcon();
  void FlashHeroItemIcon();
  void SetSelectBtnState(int32_t clickID);
  void OnHeroItemClick(int32_t heroID);
  void SetTips(int32_t iconID, const std::vector<int>& decID, const std::vector<int>& nameId, engine::Vector3 pos);
  void HideOutLine();
  void HideLastSelectMask(int32_t id);
  void ApplyPickedIcon();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  PlayerInfoSelectHeroItem* ItemOf(int32_t iconID) const;
  void SetReplaceButton(bool usable);
};

}  // namespace Korvel
