#pragma once
// What a script reads of the scene and where it taps: objects found by name
// or path (active ones first), their texts and state as shown, and the
// screen point a tap on them lands on.
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace korvel::app {

// An active object of that name or path, else an inactive one, else null.
engine::GameObject* FindNamed(const std::string& nameOrPath);
// The shown texts of the object and of its active descendants, each quoted,
// or "none shown".
std::string ShownTexts(const engine::GameObject* obj);
// Active or not, world position, its image's sprite, its active children
// and, for a control, its screen point.
std::string ObjectState(const engine::GameObject* obj);
// The screen point of the object: a control through its canvas's camera, a
// scene object through an enabled camera that draws its layer, the main
// camera first, one that has it in view before one that has not. Nothing
// when no enabled camera draws it.
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& obj);
// Simulated seconds as a run prints them: "62.5s".
std::string SimTime(double seconds);

}  // namespace korvel::app
