#pragma once
// What the step scripts share: the overlay reset of every entry, the
// continuations that enter a routine again, the dialogue sub-step, the tip
// line, pressing a control as a player's tap would, and camera glides that go
// on at once when their target is missing.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvel {

class Area_Store;
class GameGuidePanel;
class InitGameGuide;
class SceneEffertAnchor;
class WaitOpen;

namespace GuideScript {

// Entry i of the chapter's room list, or none.
Area_Store* RoomAt(int index);
// The build sign of entry i of the room list, or none.
WaitOpen* RoomSign(int index);
SceneEffertAnchor* Anchors();
// The view point of room i (`LookShopRoomPos`[i]), or none.
engine::Transform* RoomView(int index);

inline engine::Transform* NodeOf(engine::GameObject* obj) { return obj ? obj->transform() : nullptr; }
inline engine::Transform* NodeOf(engine::Component* c) { return c ? c->transform() : nullptr; }

// Presses a control as the player's tap would: its click handlers run when it
// takes taps.
void Press(engine::Button* button);
void Press(engine::GameObject* control);

// The tip line with the text (58, index).
void Tip(GameGuidePanel* panel, int index);

// A camera glide whose target is missing would leave the guide waiting for
// an arrival that never comes: it goes on at once, logged.
void GlideOrGoOn(engine::Transform* target, const char* what, const std::function<void(engine::Transform*)>& glide,
                 const std::function<void()>& then);

// The overlay reset every entry starts with; the overlay, or none.
GameGuidePanel* ResetOverlay(InitGameGuide& guide);

// The continuation that enters the routine again.
std::function<void()> Again(InitGameGuide& guide, void (InitGameGuide::*routine)());

// A dialogue sub-step of `lines` lines: the next entry is the next sub-step.
void Lines(InitGameGuide& guide, int lines, std::function<void()> next);
inline void OneLine(InitGameGuide& guide, std::function<void()> next) { Lines(guide, 1, std::move(next)); }

}  // namespace GuideScript
}  // namespace Korvel
