#pragma once
// Everything shown over a walking figure, reached through the component on
// its root: the service countdown bar, the weapon sign, emoticons and the
// comments that also become customer reviews in the save.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "game/core/time/TimeHelp.h"
#include "game/shop/bubbles/BubbleType.h"

namespace Korvel {

class AiBubble;
class AiMove_Base;
class WarriorUI_Weap;

// When each (type, room) last commented, for the whole run (not saved).
struct BubbleCooldowns {
  using Key = std::pair<BubbleType, int32_t>;
  std::map<Key, DateTime> bubbleDialogueCD;
  std::map<Key, DateTime> bubbleEmoDCD;
  static BubbleCooldowns& Get();
};

class AiUISet : public engine::Component {
 public:
  using Callback = std::function<void(AiMove_Base*)>;
  static constexpr float kGuide1Delay = 4.5f;
  static constexpr float kGuide2Delay = 5.5f;

  AiUISet() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AiUISet"; }

  float m_TimeCD = 0;
  float Cur_CDDownTime = 0;
  bool m_CDing = false;
  Callback finishCDAction;
  engine::Ref<AiBubble> _aiBubble;
  bool bubbleShow = false;  // while set no comment is shown; the shop never sets it

  // The agent on the same root, looked up on first use.
  AiMove_Base* aiLogic();
  // The weapon sign, taken from the pool on first use ("Ai_Weap").
  WarriorUI_Weap* warriorUI_Weap();

  void Init() { m_CDing = false; }
  void SetCDTime(float cd) { m_TimeCD = Cur_CDDownTime = cd; }
  // Starts a countdown bar ("Ai_shoppingCD") of m_TimeCD seconds over the agent.
  void BeginRunCD(Callback callback);
  // Shows a comment when its chance and cool-down allow; true when shown.
  bool ShowBubble(BubbleType type, int32_t roomID);
  // Weighted choice among the type's review texts: its position, or -1.
  int32_t GetBubbleAppraise(BubbleType type);
  void SetAtkText(int32_t /*oldnum*/, int32_t /*newNum*/) {}
  void SetBubble_Guide1();
  void SetBubble_Guide2();
  void SetBubble();
  void SetBubble2();
  void ShowEmj_NotWeaps();
  void ShowEmj_Weaps(std::shared_ptr<engine::Sprite> picture);
  void ShowEmj_Despawn();

 private:
  void ShowText(const std::string& text);
  engine::Ref<AiMove_Base> _aiLogic;
  engine::Ref<WarriorUI_Weap> _warriorUI_Weap;
};

}  // namespace Korvel
