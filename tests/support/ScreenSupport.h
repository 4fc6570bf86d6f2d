#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace korvel::test {

// Screens from the packed game's templates under the UI root, for tests that
// keep their own assets folder and table form: the asset manager gets a
// loader over the packed bundles (its start-up, which would switch the table
// form, does not run), and the UI root comes from its packed template.
void StartScreens();

// Presses a screen control as a player would: a tap at its centre, then the
// frames of the press and the release (1/60 s each).
void Press(engine::GameObject* control);
void Press(engine::Component* control);

// The floating tips the general tips screen has shown so far, oldest first.
std::vector<std::string> FloatingTips();

// The amounts of the resource-gain popups on show now, oldest first.
std::vector<std::string> ResPopups();

// The resource-gain bursts on show: each popup's amount with the resource of
// its icons (ids in the order their icons lie; -1 when the icons of several
// bursts of one resource cannot be told apart).
struct ResBurst {
  int id;
  std::string num;
  bool operator==(const ResBurst&) const = default;
};
std::vector<ResBurst> ResBursts();
// The resource-gain coins flying now.
int ResCoins();

}  // namespace korvel::test
