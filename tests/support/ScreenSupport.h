#pragma once
#include <string>
#include <vector>

namespace korvel::test {

// Screens from the packed game's templates under the UI root, for tests that
// keep their own assets folder and table form: the asset manager gets a
// loader over the packed bundles (its start-up, which would switch the table
// form, does not run), and the UI root comes from its packed template.
void StartScreens();

// The floating tips the general tips screen has shown so far, oldest first.
std::vector<std::string> FloatingTips();

// The amounts of the resource-gain popups on show now, oldest first.
std::vector<std::string> ResPopups();

}  // namespace korvel::test
