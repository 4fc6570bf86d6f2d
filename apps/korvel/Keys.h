#pragma once
// The engine's keys and SDL's, both ways.
#include <SDL.h>

#include "engine/platform/Input.h"

namespace korvel::window {

engine::KeyCode FromSdl(SDL_Keycode key);
SDL_Keycode ToSdl(engine::KeyCode key);

}  // namespace korvel::window
