#pragma once
// Application-wide events and facts: focus, pause, quit, version, platform.
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

namespace Application {
// Tells every component of an active object (OnApplicationFocus), then the listeners.
void SetFocus(bool hasFocus);
void SetPause(bool paused);
// OnApplicationQuit for every component of an active object, then the quit
// listeners, then the stored settings are saved; quitRequested() turns true.
void Quit();
bool quitRequested();
bool isFocused();

int AddFocusListener(std::function<void(bool)> fn);
int AddPauseListener(std::function<void(bool)> fn);
int AddQuitListener(std::function<void()> fn);
void RemoveListener(int id);

const std::string& version();
void setVersion(std::string v);
RuntimePlatform platform();
void setPlatform(RuntimePlatform p);
}  // namespace Application

}  // namespace engine
