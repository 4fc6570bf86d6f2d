/*
 * Translates key codes between the engine and SDL. Letters, digits and function keys are converted
 * by their distance from the start of their range, the other supported keys through one shared
 * table, and a key found in neither becomes None or SDLK_UNKNOWN.
 */
#include "Keys.h"

#include <utility>

namespace korvel::window {

namespace {

using engine::KeyCode;

// Searched from either side, so one new pair serves both directions. The first match wins, so a
// key should appear once.
const std::pair<KeyCode, SDL_Keycode> kNamed[] = {
    {KeyCode::Space, SDLK_SPACE},       {KeyCode::Escape, SDLK_ESCAPE},     {KeyCode::Return, SDLK_RETURN},
    {KeyCode::Backspace, SDLK_BACKSPACE}, {KeyCode::Tab, SDLK_TAB},        {KeyCode::LeftShift, SDLK_LSHIFT},
    {KeyCode::LeftControl, SDLK_LCTRL}, {KeyCode::UpArrow, SDLK_UP},        {KeyCode::DownArrow, SDLK_DOWN},
    {KeyCode::LeftArrow, SDLK_LEFT},    {KeyCode::RightArrow, SDLK_RIGHT},
};

}  // namespace

engine::KeyCode FromSdl(SDL_Keycode key) {
  // Relies on both enums numbering these keys in the same unbroken order: SDLK_c is 2 past SDLK_a,
  // which gives KeyCode::A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
  for (const auto& [k, s] : kNamed)
    if (s == key) return k;
  return KeyCode::None;
}

SDL_Keycode ToSdl(engine::KeyCode key) {
  if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (int(key) - int(KeyCode::A));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return SDLK_0 + (int(key) - int(KeyCode::Alpha0));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + (int(key) - int(KeyCode::F1));
  for (const auto& [k, s] : kNamed)
    if (k == key) return s;
  return SDLK_UNKNOWN;
}

}  // namespace korvel::window
