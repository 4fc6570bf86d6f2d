// The profile and settings screen: its tabs, the profile's head, the sound
// switches, the feedback mail and the language chooser.
#include "game/screens/PlayerProfileAndSettingsPanel.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/GameSetting.h"
#include "game/screens/ChangePlayerNamePanel.h"
#include "game/screens/LanguageSettingItem.h"
#include "game/tables/sheets/BGMusic.h"

namespace Korvel {

namespace {
using Controls::OnClick;
using State = PlayerInfoAndGameSettingOpenState;

// The two numbers together name a text in the language data. A control missing from the template
// is skipped.
void Bind(engine::Text* t, int a, int b) {
  if (t) LanguageMgr::SetTranstion(t, a, b);
}
}  // namespace

// Sets up what stays the same between openings: captions, button handlers and the icon grid.
// Whatever depends on the save is left to OnShow, so it is read afresh each time the screen opens.
void PlayerProfileAndSettingsPanel::OnInit() {
  Bind(Set_Text.get(), 42, 12);
  Bind(SettingTitle_Text.get(), 42, 1);
  Bind(MusicName_Text.get(), 42, 2);
  Bind(SoundName_Text.get(), 42, 3);
  Bind(FeedBackDesc_Text.get(), 42, 5);
  Bind(FeedBack_Text.get(), 42, 8);
  Bind(PlayerInfoBtn_Text.get(), 42, 9);
  Bind(PlayerInfoBtn2_Text.get(), 42, 9);
  Bind(GameInfoBtn_Text.get(), 42, 10);
  Bind(GameInfoBtn2_Text.get(), 42, 10);
  Bind(PlayerInfoTitle_Text.get(), 41, 1);
  Bind(HeroNameDesc_Text.get(), 41, 3);
  Bind(Replacement_Text.get(), 41, 4);
  Bind(LanguageDesc1_Text.get(), 42, 6);
  Bind(Language_Text.get(), 1, 45);
  Bind(choseLanguageDesc_Text.get(), 42, 14);
  Bind(cancel_Text.get(), 1, 9);
  Bind(confirm_Text.get(), 1, 8);
  Bind(choseLanguageHead_Text.get(), 42, 13);

  const auto close = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  };
  OnClick(closeBg_btn, close);
  OnClick(ClosePlayerInfo_btn, close);
  OnClick(CloseGameSetting_btn, close);
  // The chosen tab is stored in the panel's data and SetPanleState draws from there. With no data
  // there is nowhere to store it, and the profile page stays.
  const auto tab = [this](State state) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    if (mPanelData) mPanelData->openState = state;
    SetPanleState();
  };
  OnClick(PlayerInfoHide_btn, [tab] { tab(State::PlayerInfo); });
  OnClick(GameInfoHide_btn, [tab] { tab(State::GameSetting); });
  OnClick(ChangeName_btn, [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
    FunctionMerge::ShowUI<ChangePlayerNamePanel>();
  });
  OnClick(Replacement_Btn, [this] { ApplyPickedIcon(); });
  // The buttons are named for the state they show, not for what they do: the off button is visible
  // while the music is off, and tapping it turns the music on. The sound pair works the same way.
  OnClick(MisicOff_btn, [this] { SetMusic(true); });
  OnClick(MisicOn_btn, [this] { SetMusic(false); });
  OnClick(SoundOff_btn, [this] { SetSound(true); });
  OnClick(SoundOn_btn, [this] { SetSound(false); });
  OnClick(FeedBack_btn, [] { DoravenSDKUtilsMgr::Ins()->EmailFeed(); });
  OnClick(Language_btn, [this] { ShowAllLanguageItem(); });
  // Leaves a tapped language remembered but not applied; the next opening of the chooser forgets
  // it.
  const auto closeChooser = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    Controls::Show(ChoseLanguage_obj.get(), false);
  };
  OnClick(cancel_btn, closeChooser);
  OnClick(closeChoseLang_btn, closeChooser);
  OnClick(confirm_btn, [this] { ChangeLanuager(); });
  InitAllHeroIcon();
}

void PlayerProfileAndSettingsPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data of another type, or none, becomes null here, which SetPanleState takes as the profile
  // page.
  mPanelData = std::dynamic_pointer_cast<PlayerProfileAndSettingsPanelData>(data);
  if (UnlockTips_Trans) Controls::Show(UnlockTips_Trans->gameObject(), false);
  SetPanleState();
  OnShowPlayerHeadInfo();
  OnShowGameSetting();
}

void PlayerProfileAndSettingsPanel::OnHide() { HideOutLine(); }

// Each tab has two buttons, one for when it is active and one for when it can be switched to. All
// six objects follow one flag, so the active button of one tab always goes with the inactive
// button of the other.
void PlayerProfileAndSettingsPanel::SetPanleState() {
  const bool profile = !mPanelData || mPanelData->openState == State::PlayerInfo;
  Controls::Show(PlayerInfo_obj.get(), profile);
  Controls::Show(PlayerInfoShow_btn.get(), profile);
  Controls::Show(GameInfoHide_btn.get(), profile);
  Controls::Show(GameSetting_obj.get(), !profile);
  Controls::Show(PlayerInfoHide_btn.get(), !profile);
  Controls::Show(GameInfoShow_btn.get(), !profile);
}

void PlayerProfileAndSettingsPanel::OnShowPlayerHeadInfo() {
  Controls::Show(PlayerInfo_obj.get(), true);
  FlashLeftHeroIcon();
  FlashLeftHeroName();
  Controls::Say(FightPower_Text.get(), GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShopTotalPower()));
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  // Starts the selection again from the worn icon, so one that was previewed but not applied last
  // time is not still picked. With no profile it is -1.
  recordClickID = save && save->playerInfoData ? save->playerInfoData->playerIconID : -1;
  FlashHeroItemIcon();
  SetSelectBtnState(recordClickID);
}

void PlayerProfileAndSettingsPanel::OnShowGameSetting() {
  Controls::Show(ChoseLanguage_obj.get(), false);
  const GameSetting* s = PlayerDataMgr::Ins()->GetGameSetting();
  // With no settings record both switches show as off.
  const bool music = s && s->isMusicOn, effects = s && s->isEffectOn;
  Controls::Show(MusicOff_obj.get(), !music);
  Controls::Show(MusicOn_obj.get(), music);
  Controls::Show(SoundOff_obj.get(), !effects);
  Controls::Show(SoundOn_obj.get(), effects);
}

// Reads the icon from the save and not from recordClickID, so the picture shows what is worn, not
// what is being previewed.
void PlayerProfileAndSettingsPanel::FlashLeftHeroIcon() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (save && save->playerInfoData) FunctionMerge::LoadHeroIcon(HeroIcon_img.get(), 120, save->playerInfoData->playerIconID);
}

void PlayerProfileAndSettingsPanel::FlashLeftHeroName() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (save && save->playerInfoData) Controls::Say(HeroName_Text.get(), save->playerInfoData->playerName.value_or(""));
}

// The flag is written first because both the redraw and the restart of the music come after it.
// Without a settings record nothing is stored and the switch goes on showing off.
void PlayerProfileAndSettingsPanel::SetMusic(bool on) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (GameSetting* s = mgr.GetGameSetting()) s->isMusicOn = on;
  OnShowGameSetting();
  // The clip plays on, silent while the music is off.
  const BGMusic_PropertyBase& music = BGMusic_DataGetter::GetDataByID(mgr.GetGameChaperId());
  MusicMgr::Ins()->PlayMusicBG(music.SoundFile, music.Volume, true);
}

void PlayerProfileAndSettingsPanel::SetSound(bool on) {
  if (GameSetting* s = PlayerDataMgr::Ins()->GetGameSetting()) s->isEffectOn = on;
  OnShowGameSetting();
}

void PlayerProfileAndSettingsPanel::ShowAllLanguageItem() {
  // A row tapped and cancelled before must not be applied by a later confirm.
  curChoseLanguager.reset();
  // The entries are built on the first opening and only refreshed afterwards. If the model is
  // missing the list stays empty, so the next opening tries again.
  if (m_LanguageSettingItems.empty()) {
    std::vector<LanguageConfig_PropertyBase> rows;
    // An Order of 0 keeps a language out of the chooser.
    for (const LanguageConfig_PropertyBase& row : LanguageConfig_DataGetter::GetArray())
      if (row.Order != 0) rows.push_back(row);
    // Languages with the same Order keep their sequence from the sheet: orders 2, 0, 1, 2 come out
    // as the third row, then the first, then the fourth.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
    LanguageSettingItem* model = m_ModelItem.get();
    for (size_t i = 0; model && i < rows.size(); ++i) {
      // The model itself serves as the first entry and only the rest are copies, so no unused
      // model is left among them.
      LanguageSettingItem* item = model;
      if (i > 0) {
        // Copies go under the layout when there is one, otherwise beside the model.
        engine::Transform* parent = LanguageLayout_trans ? LanguageLayout_trans.get() : model->transform()->parent();
        engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
        item = copy ? copy->GetComponent<LanguageSettingItem>() : nullptr;
        // A failed copy costs only its own language; the loop goes on with the next.
        if (!item) continue;
        copy->SetActive(true);
      }
      item->gameObject()->setName("Language_" + std::to_string(rows[i].ID));  // a script addresses an entry by its language
      m_LanguageSettingItems.emplace_back(item);
      item->Init(this, rows[i]);
    }
  } else {
    for (const auto& item : m_LanguageSettingItems)
      if (LanguageSettingItem* i = item.get()) i->FlashItem();
  }
  Controls::Show(ChoseLanguage_obj.get(), true);
}

// Only remembers the row; nothing changes until ChangeLanuager runs. The loop clears the
// background of the tapped entry too, so that entry must show its own after this call, not before.
void PlayerProfileAndSettingsPanel::OnSelectClick(const LanguageConfig_PropertyBase& property) {
  for (const auto& item : m_LanguageSettingItems)
    if (LanguageSettingItem* i = item.get()) i->HideSelectBG();
  curChoseLanguager = property;
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
}

void PlayerProfileAndSettingsPanel::ChangeLanuager() {
  // No row tapped since the chooser opened: the confirm only closes it.
  if (curChoseLanguager) {
    const LanguageConfig_PropertyBase& row = *curChoseLanguager;
    engine::Log::Info("选择的语言为：" + row.CountryName);
    PlayerData* save = PlayerDataMgr::Ins()->data.get();
    // Confirming the language already in use skips the switch and just closes the chooser.
    if (save && row.ID != save->playerGameLanguageID) {
      // ChangeLanguage is told nothing about the choice, so the new id is put in both the save and
      // the config before the call.
      save->playerGameLanguageID = row.ID;
      if (GameConfig* config = GameConfig::GameSetting()) config->gameLanguageID = row.ID;
      LanguageMgr::ChangeLanguage();
    }
  }
  Controls::Show(ChoseLanguage_obj.get(), false);
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
}

}  // namespace Korvel
