#pragma once
// Touches, mouse and keys as the game reads them each frame, fed by injected
// events (tests, scripts, later a window). Events injected between frames or
// during a frame take effect at the start of the next frame. The first touch
// also drives mouse button 0, as on a phone.
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class KeyCode {
  None, Space, Escape, Return, Backspace, Tab, LeftShift, LeftControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  float deltaTime = 0;
  int tapCount = 1;
};

namespace Input {
// Reading, valid for the current frame.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
float mouseScrollDelta();
int touchCount();
Touch GetTouch(int index);
const std::vector<Touch>& touches();
// Whether a keyboard is attached (the test keys read only from one).
bool keyboardAttached();
void SetKeyboardAttached(bool attached);

// Injection. Frame offsets count from the next frame (0 = next frame).
void InjectKey(KeyCode key, bool down, int frameOffset = 0);
void PressKey(KeyCode key);  // down next frame, up the frame after
void InjectTouch(int fingerId, TouchPhase phase, Vector2 position, int frameOffset = 0);
void InjectScroll(float delta, int frameOffset = 0);
// A tap: the finger goes down next frame and up holdFrames later.
void Tap(Vector2 position, int holdFrames = 1, int fingerId = 0);
// A drag from one point to another over the given frames, then the finger lifts.
void Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);
// Frames of injected events still waiting.
int pendingEvents();
KeyCode KeyFromName(std::string_view name);
}  // namespace Input

}  // namespace engine
