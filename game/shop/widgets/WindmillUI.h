#pragma once
// The windmill: once the technology room is owned and the technology tree
// built, it yields its level's points per minute of town time into a pile
// (up to the level's cap) that a tap on its marker collects.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/singleton/Singleton.h"
#include "game/tables/sheets/TechBuilding.h"

namespace Korvel {

struct TechSkillSave;

class WindmillUI : public Singleton<WindmillUI> {
 public:
  std::string TypeName() const override { return "WindmillUI"; }

  TechSkillSave* techSkillSave = nullptr;
  // The output of the current windmill level.
  TechBuilding_PropertyBase* techOutputConfig_Proper = nullptr;
  engine::Ref<engine::GameObject> tipeUI;  // the collect marker
  engine::Ref<engine::Text> num_text;      // the pile on the marker
  bool beginDownTime = false;
  float downtime = 0;

  // Shows or hides the windmill and its marker.
  void OnInit();
  // One minute's output.
  void GetTechSkillPoint();
  // The pile into the technology points.
  void ReceiveTechSkillPoint();
  void Update() override;

 private:
  void ShowPile();
};

}  // namespace Korvel
