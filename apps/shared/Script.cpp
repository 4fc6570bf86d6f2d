/*
 * Plays script lines against a clock the caller supplies. Advance visits the lines whose time has
 * come and passes them to Do, or to Wait when they must first see an object, and the ScriptHands
 * decide how taps, keys, screenshots and resizes are carried out. Each line keeps its own next due
 * time, its notices and the moment its object was first seen, so lines run independently. Advance
 * expects times that do not go back, and ReportUnmetWaits belongs after the last call.
 */
#include "Probe.h"
#include "ScriptRunner.h"
#include "Status.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/InputField.h"
#include "engine/util/Notice.h"
#include "engine/util/Printable.h"

namespace korvel::app {

namespace {

using Action = ScriptLine::Action;

std::string Where(const ScriptLine& l) { return "script line " + std::to_string(l.line); }

// The script's names, as printed.
std::string Named(const std::string& name) { return engine::Printable::Name(name); }

void Type(const ScriptLine& l, engine::Log::RepeatedNotice& notices) {
  engine::GameObject* target = FindNamed(l.object);
  // FindNamed may return an inactive object, so the field counts only when it is active in the
  // scene.
  engine::InputField* field = target && target->activeInHierarchy() ? target->GetComponent<engine::InputField>() : nullptr;
  if (!field) {
    notices.Say(Where(l) + ": no input field shown named " + Named(l.object));
    return;
  }
  field->ActivateInputField();
  // Activating a field does not guarantee focus, so this is tested before any text is typed.
  if (!field->isFocused()) {
    notices.Say(Where(l) + ": the input field " + Named(l.object) + " takes no typing");
    return;
  }
  notices.Settle();
  field->Type(l.text);
  field->DeactivateInputField();  // its end-of-edit callback
}

}  // namespace

ScriptHands ScriptHands::Headless() {
  ScriptHands h;
  h.tap = [](engine::Vector2 at) { engine::Input::Tap(at); };
  h.key = [](engine::KeyCode key) { engine::Input::PressKey(key); };
  h.screenshot = [](const std::string& file) {
    engine::Log::Notice("no window draws here: no screenshot " + Named(file));
  };
  h.resize = [](int w, int height) { engine::Screen::SetResolution(w, height); };
  return h;
}

// The tap goes to a screen point, not to the object, so it travels the same way as a tap at fixed
// coordinates.
void ScriptRunner::Tap(Pending& p, const engine::GameObject& target) {
  if (auto at = ScreenPointOf(target)) {
    p.notices.Settle();
    hands_.tap(*at);
  } else {
    p.notices.Say(Where(p.line) + ": no camera shows " + Named(p.line.object));
  }
}

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, ScriptHands hands) : hands_(std::move(hands)) {
  for (ScriptLine& l : lines) {
    const double at = l.at;
    lines_.push_back({std::move(l), at});
  }
}

bool ScriptRunner::Advance(double now) {
  for (Pending& p : lines_) {
    if (now < p.next) continue;
    // A wait keeps its due time, so it is asked again on each call until Wait marks it done.
    if (p.line.action == Action::TapWhenShown) {
      if (!Wait(p, now)) return false;
      continue;
    }
    // The next time counts from the planned one, not from now, so repeats do not drift: a line at
    // 2 every 5, run at 2.01, is due again at 7. It runs at most once per call.
    p.next = p.line.every ? p.next + *p.line.every : kDone;
    Do(p, now);
  }
  return true;
}

void ScriptRunner::Do(Pending& p, double now) {
  const ScriptLine& l = p.line;
  switch (l.action) {
    case Action::TapPoint:
      hands_.tap(l.point);
      break;
    case Action::TapObject: {
      // Finds active objects only, while the print actions use FindNamed and can report on
      // inactive ones too.
      engine::GameObject* target = engine::GameObject::Find(l.object);
      if (target)
        Tap(p, *target);
      else
        p.notices.Say(Where(l) + ": nothing to tap named " + Named(l.object));
      break;
    }
    case Action::PrintText:
      PrintLine("text " + Named(l.object) + " at " + SimTime(now) + ": " + ShownTexts(FindNamed(l.object)));
      break;
    case Action::PrintObject:
      PrintLine("object " + Named(l.object) + " at " + SimTime(now) + ": " + ObjectState(FindNamed(l.object)));
      break;
    case Action::PrintStatus:
      PrintLine("[at " + SimTime(now) + "] " + StatusFields());
      break;
    case Action::Key:
      hands_.key(l.key);
      break;
    case Action::Screenshot:
      hands_.screenshot(l.text);
      break;
    case Action::Resize:
      hands_.resize(int(l.point.x), int(l.point.y));
      break;
    case Action::Type:
      Type(l, p.notices);
      break;
    case Action::TapWhenShown:
      break;  // waits are done by Wait
  }
}

// Taps once the object is active (and, with 'after', still active that much
// later); false when it has not shown within the line's limit.
bool ScriptRunner::Wait(Pending& p, double now) {
  const ScriptLine& l = p.line;
  // With a watched object the line waits for that one but taps l.object; otherwise the same object
  // serves for both.
  const std::string& awaited = l.watched.empty() ? l.object : l.watched;
  engine::GameObject* target = engine::GameObject::Find(awaited);  // active ones only
  if (!target) {
    // Hiding again clears the moment, so the 'after' delay starts over at the next showing.
    p.shownAt = -1;
    // The limit counts from the line's own time: at 10 within 5 still waits at 15 and fails on the
    // first call after it. Advance then returns at once, without visiting the lines that follow.
    if (l.within && now > l.at + *l.within) {
      PrintLine(Where(l) + ": " + Named(awaited) + " did not show within " + SimTime(*l.within) + " (at " + SimTime(now) + ")");
      p.next = kDone;  // named here, not again at the end
      return false;
    }
    return true;
  }
  if (p.shownAt < 0) p.shownAt = now;
  // Seen at 12 with an 'after' of 1.5, the tap comes on the first call at 13.5 or later; without
  // 'after' it comes in this same call.
  if (now < p.shownAt + l.after.value_or(0)) return true;
  p.next = kDone;
  // The object to tap is looked up only now. The line is already done, so if that object is not
  // active there is a notice and no second try.
  if (!l.watched.empty()) target = engine::GameObject::Find(l.object);
  if (target)
    Tap(p, *target);
  else
    p.notices.Say(Where(l) + ": nothing to tap named " + Named(l.object));
  return true;
}

int ScriptRunner::ReportUnmetWaits() {
  for (Pending& p : lines_) p.notices.Settle();
  int unmet = 0;
  for (const Pending& p : lines_)
    if (p.line.action == Action::TapWhenShown && p.next != kDone) {
      PrintLine(Where(p.line) + ": " + Named(p.line.watched.empty() ? p.line.object : p.line.watched) + " never showed");
      ++unmet;
    }
  return unmet;
}

}  // namespace korvel::app
