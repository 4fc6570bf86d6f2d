#include "game/save/PlayerDataMgr.h"

#include <filesystem>

#include "engine/Engine.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/DiffGameVersion.h"
#include "game/save/DamagedSaves.h"
#include "game/save/SaveMgr.h"
#include "game/save/graph/PlayerDataStream.h"

namespace Korvel {

void PlayerDataMgr::Init() {
  engine::DontDestroyOnLoad(gameObject());
  LoadPlayerData();
}

void PlayerDataMgr::LoadPlayerData() {
  const std::string mainPath = PlayerDataPath::PlayerDataSavePath();
  if (std::filesystem::exists(mainPath)) {
    bool ok = false;
    data = BinarySerializ::DeserializeObj<PlayerData>(mainPath, ok);
    if (ok && data) {
      engine::Log::Info("读取玩家存档成功！");
    } else {
      data = LoadBackUpData();
      if (!data) {
        engine::Log::Error("错误:读取玩家备份基础数据失败,创建新的存档！！");
        // Neither file loads: keep both aside before the new game is written over them.
        DamagedSaves::MoveAside({mainPath, PlayerDataPath::PlayerBackUpDataSavePath()});
        CreateNewData();
        return;
      }
      engine::Log::Error("错误:读取备份基础存档成功");
    }
  } else {
    data = LoadBackUpData();
    if (!data) {
      engine::Log::Info("没有存档，创建新的玩家数据！");
      DamagedSaves::MoveAside({PlayerDataPath::PlayerBackUpDataSavePath()});
      CreateNewData();
      return;
    }
    engine::Log::Error("没找到存档，但是找到了备份存档！");
  }
  HandleGameVersion();
}

std::unique_ptr<PlayerData> PlayerDataMgr::LoadBackUpData() {
  const std::string path = PlayerDataPath::PlayerBackUpDataSavePath();
  if (!std::filesystem::exists(path)) return nullptr;
  bool ok = false;
  auto backup = BinarySerializ::DeserializeObj<PlayerData>(path, ok);
  return ok ? std::move(backup) : nullptr;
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
  if (data) BinarySerializ::SerializeObjUseThread(PlayerDataPath::PlayerDataSavePath(), *data);
}

void PlayerDataMgr::SaveBackUpData() {
  if (data) BinarySerializ::SerializeObjUseThread(PlayerDataPath::PlayerBackUpDataSavePath(), *data);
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
