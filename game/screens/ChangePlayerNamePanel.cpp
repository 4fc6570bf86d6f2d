/*
 * Takes a new player name, checks it, stores it and charges for it. OnInit wires the controls and
 * fixes the length limits, OnShow puts the current name in the field and picks the free or paid
 * look, and the field's callbacks keep inputStr up to date. Confirm works on inputStr alone, never
 * on the field itself.
 */
#include "game/screens/ChangePlayerNamePanel.h"

#include "game/core/format/CompositeFormat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
using Controls::Say;

// Null when there is no save or the save has no player record; both callers handle that.
PlayerInfoData* Info() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->playerInfoData.get() : nullptr;
}

void Refuse(int index1, int index2) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
  TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(index1, index2));
}
}  // namespace

// Counts the first byte of each character and skips the rest, so it relies on valid UTF-8. A
// one-byte letter, a two-byte accented letter and a four-byte emoji give 1 + 1 + 2 = 4.
int ChangePlayerNamePanel::Utf16Length(const std::string& text) {
  int units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four bytes: outside the basic plane, a surrogate pair
  }
  return units;
}

// Without a save the language counts as 0 and gets the default range.
std::pair<int, int> ChangePlayerNamePanel::GetMinAndMaxLenth() const {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  switch (save ? save->playerGameLanguageID : 0) {
    case 2:
    case 3:
    case 4:
    case 16: return {3, 9};
    default: return {5, 14};
  }
}

void ChangePlayerNamePanel::OnInit() {
  const auto close = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  };
  if (Close_btn) Close_btn->onClick.AddListener(close);
  if (Cancel_Btn) Cancel_Btn->onClick.AddListener(close);
  if (Title_Text) LanguageMgr::SetTranstion(Title_Text.get(), 41, 5);
  if (Cancel_Text) LanguageMgr::SetTranstion(Cancel_Text.get(), 1, 9);
  if (Rename_Btn)
    Rename_Btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      if (engine::InputField* field = inputField.get()) field->ActivateInputField();
    });
  if (engine::InputField* field = inputField.get()) {
    field->onValueChanged.AddListener([this](const std::string& v) { OnValueChange(v); });
    field->onEndEdit.AddListener([this](const std::string& v) { OnEndEditor(v); });
  }
  // Read once and kept, so the range printed on the screen is the one Confirm enforces.
  limits_ = GetMinAndMaxLenth();
  if (LenthDesc_Text)
    LanguageMgr::SetTranstion(LenthDesc_Text.get(), 41, 6, {CompositeFormat("{0}-{1}", {limits_.first, limits_.second})});
  if (fristDesc_Text) LanguageMgr::SetTranstion(fristDesc_Text.get(), 41, 3);
  if (Confirm_Btn) Confirm_Btn->onClick.AddListener([this] { Confirm(); });
}

void ChangePlayerNamePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<ChangePlayerNamePanelData>(data);
  const PlayerInfoData* info = Info();
  if (engine::InputField* field = inputField.get()) field->setText(info ? info->playerName.value_or("") : "");
  // Cleared after setText, so that anything the change callback stored is dropped. Confirming
  // without typing then stops at the empty check.
  inputStr.clear();
  const bool first = info && info->frist;
  Controls::Show(CostGemGroup_obj.get(), !first);
  if (Confirm_Text) LanguageMgr::SetTranstion(Confirm_Text.get(), 1, first ? 11 : 8);
  Controls::Show(fristDesc_Text.get(), first);
}

// Runs on every close, renamed or not; the profile screen is refreshed only if it is showing.
void ChangePlayerNamePanel::OnHide() {
  if (PlayerProfileAndSettingsPanel* profile = FunctionMerge::GetShowingUI<PlayerProfileAndSettingsPanel>())
    profile->FlashLeftHeroName();
}

void ChangePlayerNamePanel::OnValueChange(const std::string& value) { inputStr = value; }

void ChangePlayerNamePanel::OnEndEditor(const std::string& value) {
  inputStr = value;
  // Writes the text back without raising the change event, so OnValueChange is not called again.
  if (engine::InputField* field = inputField.get()) field->SetTextWithoutNotify(value);
}

// The checks run before anything is changed, so a refused name costs nothing and keeps the free
// rename. The gem check comes first: a player short of gems hears of that before any fault in the
// name.
void ChangePlayerNamePanel::Confirm() {
  PlayerInfoData* info = Info();
  if (!info) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int64_t fee = Const_DataGetter::Data().NameChangeFee;
  if (!info->frist && mgr.GetJewel() < fee) return Refuse(2, 3);
  if (inputStr.empty()) return FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
  if (inputStr == info->playerName.value_or("")) return Refuse(41, 14);
  const int length = Utf16Length(inputStr);
  if (length < limits_.first) return Refuse(41, 7);
  if (length > limits_.second) return Refuse(41, 8);
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  info->playerName = inputStr;
  // The free rename is used up here; later ones pass the fee as a negative change in gems.
  if (info->frist) info->frist = false;
  else mgr.SetJewel(-fee, false);
  GlobalFunction::OnPlayerNameChange();
  ClosePanel();
}

}  // namespace Korvel
