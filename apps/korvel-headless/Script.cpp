/*
 * Parses script text into taps and carries them out as simulated time passes. ParseScript gives
 * each line its own string stream and gives up at the first bad one. ScriptRunner holds a due time
 * for each tap at the same index, and Advance turns a due tap into a screen point for the engine's
 * input.
 */
#include "Script.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "engine/util/Notice.h"

namespace korvel::headless {

namespace {
// Times must be finite because the runner uses infinity to mark a tap as done, and a NaN would
// make "now < next" false and so count as due at every call.
bool Seconds(std::istringstream& in, double& out) { return static_cast<bool>(in >> out) && std::isfinite(out) && out >= 0; }
}  // namespace

std::optional<std::vector<ScriptTap>> ParseScript(const std::string& text, std::string& error) {
  std::vector<ScriptTap> taps;
  std::istringstream lines(text);
  std::string raw;
  // n counts blank lines and comments too, so the number in a message matches the line in the
  // script.
  for (int n = 1; std::getline(lines, raw); ++n) {
    std::istringstream in(raw);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    ScriptTap tap;
    tap.line = n;
    // Sets the message and returns nullopt, which converts to the function's result, so a check
    // can report and leave in one statement.
    auto bad = [&](const std::string& why) {
      error = "script line " + std::to_string(n) + ": " + why;
      return std::nullopt;
    };
    if (word != "at" || !Seconds(in, tap.at)) return bad("expected 'at SECONDS'");
    if (!(in >> word)) return bad("expected 'tap'");
    if (word == "every") {
      double every = 0;
      // An interval of 0 would never move the due time on, and the tap would repeat at every call.
      if (!Seconds(in, every) || every <= 0) return bad("'every' needs seconds above 0");
      tap.every = every;
      if (!(in >> word)) return bad("expected 'tap'");
    }
    if (word != "tap" || !(in >> word)) return bad("expected 'tap object NAME' or 'tap point X Y'");
    if (word == "object") {
      // The name is the rest of the line, so it may contain spaces: "tap object  Big Shop " gives
      // "Big Shop". The loop below also strips the carriage return of a Windows line ending.
      std::getline(in >> std::ws, tap.object);
      while (!tap.object.empty() && std::isspace(static_cast<unsigned char>(tap.object.back()))) tap.object.pop_back();
      if (tap.object.empty()) return bad("'tap object' needs a name");
    } else if (word == "point") {
      if (!(in >> tap.point.x >> tap.point.y)) return bad("'tap point' needs X and Y");
      if (in >> word) return bad("unexpected '" + word + "'");
    } else {
      return bad("expected 'object' or 'point' after 'tap'");
    }
    taps.push_back(std::move(tap));
  }
  return taps;
}

void ScriptRunner::Advance(double now) {
  for (size_t i = 0; i < taps_.size(); ++i) {
    if (now < next_[i]) continue;
    const ScriptTap& t = taps_[i];
    // Moved on before the target is looked up, so a tap that finds nothing uses up its turn and is
    // not retried on the next frame. The interval is added to the due time, not to now, so repeats
    // don't drift: "at 10 every 5" stays at 10, 15, 20 even if a frame comes late. Each call makes
    // at most one tap per entry.
    next_[i] = t.every ? next_[i] + *t.every : std::numeric_limits<double>::infinity();
    engine::Vector2 at = t.point;
    if (!t.object.empty()) {
      engine::GameObject* target = engine::GameObject::Find(t.object);
      engine::Camera* cam = engine::Camera::main();
      if (!target || !target->activeInHierarchy() || !cam) {
        engine::Log::Notice("script line " + std::to_string(t.line) + ": nothing to tap named " + t.object);
        continue;
      }
      // A control on a canvas is tapped through that canvas's camera (none for
      // an overlay, whose positions are screen points); a scene object
      // through the main camera.
      engine::Canvas* canvas = target->GetComponentInParent<engine::Canvas>();
      const engine::Camera* through = canvas ? canvas->rootCanvas()->eventCamera() : cam;
      at = engine::RectTransformUtility::WorldToScreenPoint(through, target->transform()->position());
    }
    engine::Input::Tap(at);
  }
}

}  // namespace korvel::headless
