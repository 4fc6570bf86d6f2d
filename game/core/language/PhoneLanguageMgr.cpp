/*
 * Finds the load name of the language table through the id in the player's save, and derives a new
 * game's id from the phone's language.
 */
#include "game/core/language/PhoneLanguageMgr.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/core/language/PhoneLanguage.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/LanguageConfig.h"

namespace Korvel {

int PhoneLanguageMgr::CurrentLanguageID() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->playerGameLanguageID : 0;
}

// Before a save is loaded this looks up row 0, because the current id is then 0.
std::string PhoneLanguageMgr::GetLoadLanguageName() {
  return LanguageConfig_DataGetter::GetDataByID(CurrentLanguageID()).LoadName;
}

int PhoneLanguageMgr::GetLanguageIDBySDK() {
  const PhoneLanguage phone = DoravenSDKUtilsMgr::Ins()->GetPhoneLanguage();
  engine::Log::Error("多语言类型：" + PhoneLanguageName(phone));
  const int id = MapPhoneLanguageToID(phone);
  // A mapped language can still be disabled in the sheet, so the row is checked before its id is
  // handed out.
  if (LanguageConfig_DataGetter::GetDataByID(id).Order == 0) return 1;
  return id;
}

int PhoneLanguageMgr::GetDefaultLanguageID() {
  const int id = GetLanguageIDBySDK();
  engine::Log::Error(fmt::format("玩家默认语言ID：{}", id));
  return id;
}

}  // namespace Korvel
