#pragma once
// The chapter scene controller, the entry of the town: it builds the scene's
// shared objects from templates, and once the eleven it needs are in place it
// repairs the save, initialises the town's managers in one fixed order, opens
// the home screens, starts the chapter's music, places the camera and runs the
// once-per-start checks. Each frame it counts down the customer speed-up and
// the double-income bonus.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Korvel {

struct ChapterData;
struct PlayerData;
struct CustomerFlowSave;
struct StoreDataSave;
class RecruitmentSpeedSceneUI;

class SceneChapterCol : public engine::Component {
 public:
  std::string TypeName() const override { return "SceneChapterCol"; }

  // The component of the current scene; none before the first chapter scene.
  static SceneChapterCol* Ins();
  // Card ids unlocked and not yet announced (a new empty list at each scene start).
  static std::vector<int32_t>& unlockCardId();

  bool GameBegin = false;
  CustomerFlowSave* customerFlowSave = nullptr;
  StoreDataSave* storedataSave = nullptr;
  engine::Ref<RecruitmentSpeedSceneUI> recruitmentSpeedSceneUI;

  // The scene objects the start-up waits for, and their holder.
  engine::Ref<engine::GameObject> holder;
  engine::Ref<engine::GameObject> WindmillUI, AiPath, MonsterPath, WordCanvas, daditu, WitchDownTime, HeroicBattle,
      Fog_1, Fog_2, bellhouseUI, WildResMgr;

  // The steps the start-up and the once-per-start checks took, in order, by
  // the name of what each called: the order is what the town relies on.
  std::vector<std::string> startupSteps;

  void Awake() override;
  void Update() override;

  void SceneLoadTexture();
  void InitMgr();
  // First camera placement: over the last owned room, or a glide to the door.
  void SceneManager_sceneLoaded();
  void Init();
  // The rooms' set-up and the once-per-start checks again (nothing calls it).
  void GuideInit();
  // Chapter 1's rooms take their managers from the hero table's ShopID1.
  static void SeatChapterOneManagers();

  // The repair pass over the save: every derived number of chapter 1's rooms,
  // crews and scene level, and of the heroes and soldier cards, rebuilt from
  // their levels and the tables.
  static void CheckGameData();
  static void CheckRoomSave(ChapterData& chapter);
  static void CheckWarehouseSave(ChapterData& chapter);
  static void checkGameLevel(ChapterData& chapter);
  static void CheckRole(PlayerData& save);
  static void CheckSoldier(PlayerData& save);

 private:
  // Whether the eleven objects are present; the first time they are, InitMgr.
  void CheckAllLoaded();
  void Step(const char* name) { startupSteps.emplace_back(name); }
  bool initDone_ = false;
};

}  // namespace Korvel
