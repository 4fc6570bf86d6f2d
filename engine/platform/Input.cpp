/*
 * Turns injected events into a per-frame picture of keys, touches, mouse and scroll. The Inject
 * functions, and the helpers built on them, queue events under an absolute frame number through
 * Push. BeginFrame, called by a frame-begin hook, applies the events that are due to InputState,
 * and the reading functions look only at that state. The one-frame flags therefore hold until the
 * next BeginFrame clears them.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace engine::Input {

namespace {

struct Event {
  enum Kind { Key, TouchEv, Scroll } kind = Key;
  KeyCode key = KeyCode::None;
  bool down = false;
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 pos;
  float scroll = 0;
};

struct InputState {
  // Ordered by frame, so BeginFrame can take due batches from the front; within a frame, events
  // keep the order they were pushed in.
  std::map<int, std::vector<Event>> queue;  // by absolute frame
  std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
  std::vector<Touch> touches;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vector2 mouse;
  float scroll = 0;
  bool keyboard = true;

  // The hook is added when the state is first created, that is, on the first call that reaches
  // S(). The callback captures nothing and looks the state up again on each run.
  InputState() {
    Runtime::Get().AddFrameBeginHook([] { BeginFrame(); });
  }
  static void BeginFrame();
};

InputState& S() { return Runtime::Get().Extension<InputState>(); }

int TargetFrame(int offset) {
  // During a frame "next frame" is frameCount + 1; between frames the next
  // frame to run is frameCount + 1 too.
  return Time::frameCount() + 1 + std::max(0, offset);
}

void Push(Event e, int offset) { S().queue[TargetFrame(offset)].push_back(e); }

size_t Idx(KeyCode k) { return static_cast<size_t>(k); }

void InputState::BeginFrame() {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.mouseDown = s.mouseUp = false;
  s.scroll = 0;
  // Touches that ended last frame are gone; the rest stand still until moved.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // Without this reset a resting finger would repeat its last phase and movement every frame.
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  int frame = Time::frameCount();
  // Uses <= rather than ==, so a batch whose frame has already passed is still applied instead of
  // staying at the front. The batch is moved out and erased before its events are handled.
  while (!s.queue.empty() && s.queue.begin()->first <= frame) {
    auto events = std::move(s.queue.begin()->second);
    s.queue.erase(s.queue.begin());
    for (auto& e : events) {
      switch (e.kind) {
        case Event::Key:
          // Edges come from comparing with held, so a repeated down does not raise GetKeyDown
          // again. A down and an up in the same frame raise both flags and leave held false.
          if (e.down && !s.held[Idx(e.key)]) s.down[Idx(e.key)] = true;
          if (!e.down && s.held[Idx(e.key)]) s.up[Idx(e.key)] = true;
          s.held[Idx(e.key)] = e.down;
          break;
        case Event::Scroll:
          s.scroll += e.scroll;
          break;
        case Event::TouchEv: {
          auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](auto& t) { return t.fingerId == e.finger; });
          if (e.phase == TouchPhase::Began) {
            // A second Began for a finger already in the list is ignored; Moved or Ended for an
            // unknown finger is dropped below.
            if (it == s.touches.end()) {
              s.touches.push_back({e.finger, e.pos, {}, TouchPhase::Began, Time::unscaledDeltaTime(), 1});
            }
          } else if (it != s.touches.end()) {
            // The delta must be taken before position is overwritten on the next line.
            it->deltaPosition = e.pos - it->position;
            it->position = e.pos;
            // A touch that began this frame keeps Began until the next frame
            // unless it also ends now.
            if (e.phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = e.phase;
          }
          break;
        }
      }
    }
  }
  // Mouse follows the first touch (finger 0).
  auto first = std::find_if(s.touches.begin(), s.touches.end(), [](auto& t) { return t.fingerId == 0; });
  // With no finger 0 in the list the button reads as released, while mouse keeps its last
  // position. An ending touch stays listed for one frame, which is what lets mouseUp be seen.
  bool nowHeld = false;
  if (first != s.touches.end()) {
    s.mouse = first->position;
    nowHeld = first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled;
    if (first->phase == TouchPhase::Began) s.mouseDown = true;
    if (!nowHeld) s.mouseUp = true;
  }
  s.mouseHeld = nowHeld;
}

}  // namespace

bool GetKey(KeyCode key) { return S().held[Idx(key)]; }
bool GetKeyDown(KeyCode key) { return S().down[Idx(key)]; }
bool GetKeyUp(KeyCode key) { return S().up[Idx(key)]; }
// Touches count as well, so a second finger alone makes this true even though the mouse button is
// up.
bool anyKey() {
  auto& s = S();
  return s.mouseHeld || std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; }) || !s.touches.empty();
}
bool anyKeyDown() {
  auto& s = S();
  return s.mouseDown || std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}
bool GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 mousePosition() { return S().mouse; }
float mouseScrollDelta() { return S().scroll; }
int touchCount() { return static_cast<int>(S().touches.size()); }
Touch GetTouch(int index) {
  auto& t = S().touches;
  // A bad index yields a default Touch, which reads as finger 0 in phase Began; only the index
  // check against touchCount() tells it from a real one.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& touches() { return S().touches; }
bool keyboardAttached() { return S().keyboard; }
void SetKeyboardAttached(bool attached) { S().keyboard = attached; }

void InjectKey(KeyCode key, bool down, int frameOffset) {
  Event e;
  e.kind = Event::Key;
  e.key = key;
  e.down = down;
  Push(e, frameOffset);
}

void PressKey(KeyCode key) {
  InjectKey(key, true, 0);
  InjectKey(key, false, 1);
}

void InjectTouch(int fingerId, TouchPhase phase, Vector2 position, int frameOffset) {
  Event e;
  e.kind = Event::TouchEv;
  e.finger = fingerId;
  e.phase = phase;
  e.pos = position;
  Push(e, frameOffset);
}

void InjectScroll(float delta, int frameOffset) {
  Event e;
  e.kind = Event::Scroll;
  e.scroll = delta;
  Push(e, frameOffset);
}

void Tap(Vector2 position, int holdFrames, int fingerId) {
  InjectTouch(fingerId, TouchPhase::Began, position, 0);
  // The lift comes at least one frame after the press, even for holdFrames 0, so Began is visible
  // for a full frame.
  InjectTouch(fingerId, TouchPhase::Ended, position, std::max(1, holdFrames));
}

// With frames 4 from x 0 to x 100, the finger goes down at 0, moves to 25, 50, 75 and 100 at
// offsets 1 to 4, and lifts at offset 5.
void Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
  frames = std::max(1, frames);
  InjectTouch(fingerId, TouchPhase::Began, from, 0);
  for (int i = 1; i <= frames; ++i)
    InjectTouch(fingerId, TouchPhase::Moved, Vector2::Lerp(from, to, static_cast<float>(i) / frames), i);
  InjectTouch(fingerId, TouchPhase::Ended, to, frames + 1);
}

// Counts single events, not frames: one PressKey that has not started yet adds 2.
int pendingEvents() {
  int n = 0;
  for (auto& [f, v] : S().queue) n += static_cast<int>(v.size());
  return n;
}

KeyCode KeyFromName(std::string_view name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Relies on A to Z being consecutive in KeyCode, as Alpha0 to Alpha9 must be below: "C" becomes
  // 'c', offset 2 from A.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(Idx(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(Idx(KeyCode::Alpha0) + (n[0] - '0'));
  static const std::map<std::string, KeyCode> named = {
      {"space", KeyCode::Space},   {"escape", KeyCode::Escape}, {"return", KeyCode::Return},
      {"enter", KeyCode::Return},  {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
      {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow}};
  auto it = named.find(n);
  // Names outside the table, such as those of the function keys, give None.
  return it == named.end() ? KeyCode::None : it->second;
}

}  // namespace engine::Input
