#pragma once

namespace korvel::test {

// The asset manager over the packed game assets and the UI root from its
// template, as the start-up leaves them: screens then open from their templates.
void StartScreens();

}  // namespace korvel::test
