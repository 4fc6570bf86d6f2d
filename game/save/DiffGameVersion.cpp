/*
 * Upgrades a loaded save in place and stamps it with the running version. The saved version
 * becomes a number, and below 106 the first chapter's level record is rebuilt from its rooms and
 * the pass rewards start anew. The stamp comes last and is given to every save, upgraded or not.
 */
#include "game/save/DiffGameVersion.h"

#include <cctype>
#include <charconv>

#include "engine/platform/Application.h"
#include "engine/util/Log.h"
#include "game/tables/sheets/Passport.h"

namespace Korvel {

namespace {
// The runtime's integer parse: optional blanks around, an optional sign, decimal digits, 32 bits.
bool ParseInt32(std::string_view s, int32_t& out) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // The limit is one past INT32_MAX so that the digits of -2147483648 get through; the sign is
    // applied later. Stopping here also keeps a long digit string from overflowing the 64-bit sum.
    if (v > int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  out = static_cast<int32_t>(v);
  return true;
}
}  // namespace

int32_t DiffGameVersion::GetVersionCode(const std::string& gameVersion) {
  std::string digits;
  for (char c : gameVersion)
    if (c != '.') digits.push_back(c);
  int32_t code = 0;
  if (ParseInt32(digits, code)) return code;
  engine::Log::Error("错误的版本号！请检查！！！");
  // Below 106, so a save whose version is missing or unreadable takes the upgrade.
  return 100;
}

void DiffGameVersion::HandleDiffGameVersion(PlayerData& playerData) {
  // The conditional yields a copy, kept alive by the reference, since one of its arms is a
  // temporary.
  const SaveString& saved = playerData.moduleRequest ? playerData.moduleRequest->gameVersion : SaveString();
  if (GetVersionCode(saved.value_or("")) < 106) {
    // A save without chapter 1 has no rooms to count; its chapters keep what they hold.
    Box<ChapterData>* first = playerData.chapterData.IsNull() ? nullptr : playerData.chapterData.Find(1);
    if (first && *first) {
      ChapterData& chapter = **first;
      int32_t rooms = chapter.shopRoomSaveList.IsNull() ? 0 : chapter.shopRoomSaveList.Count();
      // The rebuilt record replaces any the chapter had. With 3 rooms, boxes 0 to 2 are set, Level
      // is 4 and FireBaseSendID is 3; with no rooms, no box is set and Level is 1.
      chapter.gameSceneLevel = Box<GameSceneLevel>::Make(0);
      for (size_t i = 0; i < chapter.gameSceneLevel->bossBox.size(); ++i) chapter.gameSceneLevel->bossBox[i] = static_cast<int32_t>(i) < rooms;
      chapter.gameSceneLevel->Level = rooms + 1;
      chapter.gameSceneLevel->FireBaseSendID = rooms;
    }
    // The new array is sized by the Passport sheet, and what the old one held is dropped.
    if (playerData.storeDataSave)
      playerData.storeDataSave->PassReceiveLv = NetArray<BoolPair>(static_cast<size_t>(Passport_DataGetter::GetArrayLenth()));
  }
  // A save may lack this record, and the version needs it to be stored in.
  if (!playerData.moduleRequest) playerData.moduleRequest = Box<ModuleRequest>::Make();
  playerData.moduleRequest->gameVersion = engine::Application::version();
}

}  // namespace Korvel
