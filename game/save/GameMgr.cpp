/*
 * Keeps the manager alive across scenes, loads the chapter-change scene and opens chapters in the
 * save.
 */
#include "game/save/GameMgr.h"

#include "engine/Engine.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

void GameMgr::StartGame(GameScene curScene) {
  engine::DontDestroyOnLoad(gameObject());
  engine::Log::Error(std::string("进入场景：") + (curScene == GameScene::Loading ? "Loading" : "Main"));
}

void GameMgr::LoadJumpScene() { engine::SceneManager::LoadScene("Jump"); }

void GameMgr::AddNewChapter(int32_t chapterID) {
  PlayerData& d = *PlayerDataMgr::Ins()->data;
  // A chapter already there is left alone, so its progress survives a repeated call. The save must
  // be loaded first.
  if (d.chapterData.IsNull() || !d.chapterData.ContainsKey(chapterID)) d.AddChapter(chapterID);
}

}  // namespace Korvel
