#pragma once
// One customer review on the administration screen's reviews tab: its text,
// the soldier's icon, the room it is about and the good or bad mark.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComButton.h"
#include "game/tables/sheets/EvaluateTXT.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct AppraiseSave;

class ReviewItem : public engine::Component {
 public:
  std::string TypeName() const override { return "ReviewItem"; }

  const EvaluateTXT_PropertyBase* appraise2_Proper = nullptr;
  engine::Ref<engine::Text> decText, roomNameText;
  engine::Ref<engine::Image> icon_img;
  engine::Ref<ComButton> appraise_Nbtn;

  void OnInit(const AppraiseSave& review);
  // The room a review names: its own, or for a kind-20 review without one the
  // current chapter's weakest room; 0 for none.
  static int NamedRoom(const AppraiseSave& review);

  static void Fields(ReviewItem& r, engine::FieldIO& io);
};

}  // namespace Korvel
