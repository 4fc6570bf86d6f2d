#pragma once
// Owner of the saved game: loads it at start-up (main file, else backup, else
// a new game), brings a save of another version up to date, and writes it.
#include <memory>
#include <string>

#include "game/core/singleton/Singleton.h"
#include "game/save/records/PlayerData.h"

namespace Korvel {

class PlayerDataMgr : public Singleton<PlayerDataMgr> {
 public:
  // The live saved state; set from the end of Init on.
  std::unique_ptr<PlayerData> data;

  void Init();
  void LoadPlayerData();
  // The backup file's save; null when it is missing, unreadable or not a save.
  std::unique_ptr<PlayerData> LoadBackUpData();
  void CreateNewData();
  void HandleGameVersion();
  // Request a write of the main / backup file with the state of this moment.
  void SaveData();
  void SaveBackUpData();
  // The first-run tutorial step, at least 1; 6 when the tutorial is switched off.
  int32_t GetCurGuideRate();

  // The current chapter's record (null when curChapter has none).
  ChapterData* curPlayerData() const;
  // A chapter argument of -1 means the current chapter.
  int32_t ChapterOf(int32_t chapter) const { return chapter == -1 && data ? data->curChapter : chapter; }
};

}  // namespace Korvel
