#pragma once
// An emoticon over a figure ("Ai_Emo" for customers, "Ai_Emo2" and "Ai_Emo3"
// for workers), at its picture's own size.
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class WarriorUI_Emj : public WorldUIFollower {
 public:
  std::string TypeName() const override { return "WarriorUI_Emj"; }

  std::vector<std::shared_ptr<engine::Sprite>> Emoticons_arr;
  engine::Ref<engine::Image> icon;

  // Shows emoticon index; an index outside the pictures logs and shows
  // nothing (false).
  bool ShowWarrior_Emj(AiMove_Base* ai, int index);
  // Places it over the agent, keeping its picture.
  void ShowWarrior_Emj(AiMove_Base* ai);
};

}  // namespace Korvel
