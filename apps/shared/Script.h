#pragma once
// The lines of a --script file, done at simulated times:
//   at SECONDS [every SECONDS] tap object NAME | tap point X Y
//   at SECONDS tap object NAME when [OTHER] shown [after SECONDS] [within SECONDS]
//   at SECONDS [every SECONDS] print text NAME | print object NAME
//   at SECONDS print status
//   at SECONDS [every SECONDS] key NAME
//   at SECONDS type NAME TEXT
//   at SECONDS screenshot FILE   (a PNG of what the window drew)
//   at SECONDS resize WIDTH HEIGHT   (the screen's new size in pixels)
// NAME is an object's name or a path from a root object ("UIRoot/Canvas/x").
// Blank lines and lines starting with '#' are skipped.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Input.h"

namespace korvel::app {

struct ScriptLine {
  enum class Action { TapObject, TapPoint, TapWhenShown, PrintText, PrintObject, PrintStatus, Key, Type, Screenshot, Resize };
  Action action = Action::TapPoint;
  double at = 0;
  std::optional<double> every;
  std::string object;        // the named object of taps, prints and typing
  engine::Vector2 point{};   // tap point: a screen point; resize: the new size
  std::optional<double> after, within;  // tap ... when shown
  std::string watched;       // tap NAME when OTHER shown: the object waited for (empty: NAME)
  engine::KeyCode key = engine::KeyCode::None;
  std::string text;          // typed; the screenshot's file
  int line = 0;
};

// The lines of a script's text; on a bad line returns nothing and sets error.
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, std::string& error);

}  // namespace korvel::app
