#pragma once
// Opens a link with the desktop's handler for it. Every link asked for is
// recorded (tests and tools read them back); the desktop is asked only where
// the host allows it (the window build), by starting xdg-open with the link
// as its one argument, never through a shell.
#include <string>
#include <vector>

namespace engine::Application {

void OpenURL(const std::string& url);
const std::vector<std::string>& openedUrls();
void ClearOpenedUrls();
// Off by default (headless runs and tests open nothing on the desktop).
void setOpensUrlsOnDesktop(bool on);

}  // namespace engine::Application
