#pragma once
// The name change screen: the first rename is free, later ones cost
// NameChangeFee gems; the name's length limits depend on the language the
// screen was made in and count 16-bit text units.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct ChangePlayerNamePanelData : UIDataBase {};

class ChangePlayerNamePanel : public UIBase {
 public:
  std::string TypeName() const override { return "ChangePlayerNamePanel"; }
  static void Fields(ChangePlayerNamePanel& p, engine::FieldIO& io);

  engine::Ref<engine::InputField> inputField;
  std::string inputStr;
  std::shared_ptr<ChangePlayerNamePanelData> mPanelData;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Text> LenthDesc_Text;
  engine::Ref<engine::Text> fristDesc_Text;
  engine::Ref<engine::Button> Rename_Btn;
  engine::Ref<engine::Button> Confirm_Btn;
  engine::Ref<engine::Text> Confirm_Text;
  engine::Ref<engine::GameObject> CostGemGroup_obj;
  engine::Ref<engine::Text> CostGem_Text;
  engine::Ref<engine::Button> Cancel_Btn;
  engine::Ref<engine::Text> Cancel_Text;

  // (minimum, maximum) for the save's language: 3 to 9 for the Chinese,
  // Japanese and Korean ids (2, 3, 4, 16), else 5 to 14.
  std::pair<int, int> GetMinAndMaxLenth() const;
  void OnValueChange(const std::string& value);
  void OnEndEditor(const std::string& value);
  void Confirm();

  // The length of a UTF-8 text in UTF-16 units (a character outside the
  // basic plane counts two).
  static int Utf16Length(const std::string& text);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  std::pair<int, int> limits_{5, 14};
};

}  // namespace Korvel
