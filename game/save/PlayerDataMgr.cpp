#include "game/save/PlayerDataMgr.h"

#include <filesystem>

#include "engine/Engine.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/save/DiffGameVersion.h"
#include "game/save/DamagedSaves.h"
#include "game/save/SaveMgr.h"
#include "game/save/check/SaveCheck.h"
#include "game/save/graph/PlayerDataStream.h"

namespace Korvel {

void PlayerDataMgr::Init() {
  engine::DontDestroyOnLoad(gameObject());
  LoadPlayerData();
  // What the clock ended while the game was away settles before any later
  // start-up step reads it: the arena's catch-up (GlobalFunction::Init) adds
  // the card's challenges, the chapter scene its income.
  ExpireLapsedMonthlyCard();
}

namespace {

// A file's save after the check of its meaning, with what it holds past the
// content taken into held; null when the file does not load or the save
// cannot be used (logged).
std::unique_ptr<PlayerData> ReadCheckedSave(const std::string& path, HeldBack& held) {
  bool ok = false;
  std::unique_ptr<PlayerData> save = BinarySerializ::DeserializeObj<PlayerData>(path, ok);
  if (!ok || !save) return nullptr;
  SaveCheck::Report report = SaveCheck::Run(*save);
  for (const std::string& mend : report.mends) engine::Log::Error("存档修正 " + path + ": " + mend);
  for (const std::string& kept : report.kept) engine::Log::Error("存档保留 " + path + ": " + kept);
  if (report.Usable()) {
    held = std::move(report.held);
    return save;
  }
  engine::Log::Error("存档无法使用 " + path + ": " + report.unusable);
  return nullptr;
}

}  // namespace

void PlayerDataMgr::LoadPlayerData() {
  loadNotice.clear();
  // The arena keeps entries of the loaded ladder; none of them is in the next save.
  ArenaLadder::ForgetEntries();
  const std::string mainPath = PlayerDataPath::PlayerDataSavePath();
  const std::string backupPath = PlayerDataPath::PlayerBackUpDataSavePath();
  heldBack_ = HeldBack();
  if (std::filesystem::exists(mainPath)) {
    data = ReadCheckedSave(mainPath, heldBack_);
    if (data) {
      engine::Log::Info("读取玩家存档成功！");
    } else {
      data = LoadBackUpData();
      if (!data) {
        engine::Log::Error("错误:读取玩家备份基础数据失败,创建新的存档！！");
        // Neither file loads: keep both aside before the new game is written over them.
        const std::vector<std::string> kept = DamagedSaves::MoveAside({mainPath, backupPath});
        loadNotice = "the saved game " + mainPath + " did not load and is kept as " + (kept[0].empty() ? "(not moved)" : kept[0]) +
                     "; no backup loaded, a new game starts";
        engine::Log::Error(loadNotice);
        CreateNewData();
        return;
      }
      engine::Log::Error("错误:读取备份基础存档成功");
      // The backup is older: what the damaged file held since then stays on the disk.
      const std::string kept = DamagedSaves::MoveAside({mainPath})[0];
      loadNotice = "the saved game " + mainPath + " did not load and is kept as " + (kept.empty() ? "(not moved)" : kept) +
                   "; the backup " + backupPath + " was loaded";
    }
  } else {
    data = LoadBackUpData();
    if (!data) {
      engine::Log::Info("没有存档，创建新的玩家数据！");
      DamagedSaves::MoveAside({backupPath});
      CreateNewData();
      return;
    }
    engine::Log::Error("没找到存档，但是找到了备份存档！");
  }
  if (!loadNotice.empty()) engine::Log::Error(loadNotice);
  HandleGameVersion();
}

std::unique_ptr<PlayerData> PlayerDataMgr::LoadBackUpData() {
  const std::string path = PlayerDataPath::PlayerBackUpDataSavePath();
  if (!std::filesystem::exists(path)) return nullptr;
  return ReadCheckedSave(path, heldBack_);
}

void PlayerDataMgr::CreateNewData() {
  data = std::make_unique<PlayerData>();
  data->Init();
  SaveData();
}

void PlayerDataMgr::HandleGameVersion() {
  const std::string& running = engine::Application::version();
  const SaveString& saved = data->moduleRequest ? data->moduleRequest->gameVersion : SaveString();
  if (saved && *saved == running) return;
  engine::Log::Error("处理版本号不一致：存档版本号" + saved.value_or("") + "，当前版本号" + running);
  DiffGameVersion::HandleDiffGameVersion(*data);
  SaveData();
}

void PlayerDataMgr::SaveData() {
  if (!data) return;
  HeldBack::Whole whole(*data, heldBack_);
  BinarySerializ::SerializeObjUseThread(PlayerDataPath::PlayerDataSavePath(), *data);
}

void PlayerDataMgr::SaveBackUpData() {
  if (!data) return;
  HeldBack::Whole whole(*data, heldBack_);
  BinarySerializ::SerializeObjUseThread(PlayerDataPath::PlayerBackUpDataSavePath(), *data);
}

bool PlayerDataMgr::SaveDataNow() {
  if (!data) return false;
  FileWriteQueue::Flush();  // queued older writes land first
  HeldBack::Whole whole(*data, heldBack_);
  return BinarySerializ::SerializeObj(PlayerDataPath::PlayerDataSavePath(), *data);
}

ChapterData* PlayerDataMgr::curPlayerData() const {
  if (!data) return nullptr;
  Box<ChapterData>* c = data->chapterData.IsNull() ? nullptr : data->chapterData.Find(data->curChapter);
  return c ? c->get() : nullptr;
}

ChapterData* PlayerDataMgr::GetChapter(int32_t chapter) const {
  if (!data || data->chapterData.IsNull()) return nullptr;
  Box<ChapterData>* c = data->chapterData.Find(ChapterOf(chapter));
  return c ? c->get() : nullptr;
}

void PlayerDataMgr::OnApplicationFocus(bool focus) {
  if (!focus) SaveMgr::SaveOnLeave();
}

void PlayerDataMgr::OnApplicationQuit() { SaveMgr::SaveOnLeave(); }

}  // namespace Korvel
