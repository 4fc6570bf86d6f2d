/*
 * Checks which component callbacks run, in what order and in which frame, by comparing a list of
 * "tag.method" strings with the sequence expected. The fixture points a file-wide pointer at its
 * own list for the length of a test, and the recording components append to that list through it.
 * Tests build objects, run a number of frames, compare, and clear the list between steps so that
 * each comparison covers one step alone. Two subclasses of the recorder let an Update wake,
 * disable, destroy or add other components while the engine is still walking them. The last
 * fixture repeats such changes across 150 components on one object.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameRest.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // Joins tag and method with a dot, so tag "late" and "Start" give "late.Start". With no list set
  // the call is dropped.
  void Note(const char* what) {
    if (g_calls) g_calls->push_back(tag_ + "." + what);
  }
  std::string tag_;
};

// A recorder whose rest the test sets, and that can wake another one from its Update.
class Rester : public Recorder {
 public:
  using Recorder::Recorder;
  void Rest(bool on) { SetResting(this, on); }
  // Notes its own Update before waking the other, so the waker's entry comes first. It wakes the
  // target again on every Update, so a test that wants the target asleep must put it back to rest
  // after each frame.
  void Update() override {
    Recorder::Update();
    if (Rester* other = wakes.get()) other->Rest(false);
  }
  // A handle and not a raw pointer: it reads as null once its target is destroyed, and Update then
  // skips the wake.
  Ref<Rester> wakes;
};

// A recorder that runs what the test gives it after noting its Update.
class Actor : public Rester {
 public:
  using Rester::Rester;
  void Update() override {
    Rester::Update();
    // Calling an empty std::function throws, and most actors never get an act, hence the check.
    if (act) act();
  }
  std::function<void()> act;
};

class LifecycleTest : public korvel::test::EngineTest {
 protected:
  LifecycleTest() { g_calls = &calls; }
  // Runs before the list and the base fixture are destroyed, so a callback arriving during their
  // teardown finds null and is dropped instead of writing to a dead vector.
  ~LifecycleTest() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, OneFrameRunsThePhasesInTheDocumentedOrder) {
  Time::setFixedDeltaTime(1.0f / 60);
  GameObject::Create("a")->AddComponent<Recorder>();
  // Awake and OnEnable have already run inside AddComponent, before any frame; Start waits for the
  // first frame and does not come back in the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  calls.clear();
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject* g = GameObject::Create("a");
  g->SetActive(false);
  g->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(calls.empty());
  g->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  // No frame runs between the two switches, yet both callbacks are expected. Awake is missing from
  // the list because it runs once in a component's life.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>("c");
  Frames(1);
  calls.clear();
  parent->SetActive(false);
  // The child's own flag stays true while its effective state follows the parent, so the two
  // getters must differ here.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  calls.clear();
  Frames(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      // Without the flag the second frame's Update would spawn another recorder.
      if (!done) {
        done = true;
        GameObject::Create("late")->AddComponent<Recorder>("late");
      }
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  Frames(1);
  // The new component gets neither Start nor LateUpdate in the frame that made it, although
  // LateUpdate comes after the Update that added it.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  calls.clear();
  Frames(1);
  EXPECT_EQ(calls.front(), "late.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndHandlesReadAsGone) {
  GameObject* g = GameObject::Create("a");
  Recorder* r = g->AddComponent<Recorder>();
  Ref<GameObject> handle(g);
  Ref<Recorder> compHandle(r);
  struct Killer : Component {
    Ref<GameObject> target;
    bool seenAliveAfterDestroy = false;
    void Update() override {
      // The handle reads as null from the next frame on, which keeps Destroy from being called
      // twice.
      if (GameObject* t = target.get()) {
        Destroy(t);
        // Read straight after Destroy, while the frame is still running: the object must still be
        // reachable.
        seenAliveAfterDestroy = target.get() != nullptr;
      }
    }
  };
  Killer* k = GameObject::Create("k")->AddComponent<Killer>();
  k->target = handle;
  Frames(1);
  EXPECT_TRUE(k->seenAliveAfterDestroy);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(compHandle);
  // Going through a dead handle throws instead of touching freed memory. The raw pointers g and r
  // have no such check and must not be used after the frame.
  EXPECT_THROW(compHandle->Update(), MissingReference);
  // The size is unsigned, so size() - 2 on a shorter list would wrap to a huge index; ASSERT ends
  // the test before that.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "r.OnDisable");
  EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>("c");
  Ref<GameObject> ch(child);
  Destroy(parent);  // no frame running: at once
  EXPECT_FALSE(ch);
  EXPECT_EQ(calls.back(), "c.OnDestroy");
  EXPECT_EQ(runtime().objectCount(), 0u);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOtherComponentsRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // The thrower is attached first, so its exception comes before the recorder's turn. If it ended
  // the walk, "r.Update" would be missing.
  GameObject::Create("t")->AddComponent<Thrower>();
  GameObject::Create("r")->AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(log_.Contains("boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, FocusAndQuitReachActiveComponents) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  GameObject* off = GameObject::Create("b");
  off->AddComponent<Recorder>("b");
  off->SetActive(false);
  calls.clear();
  bool heard = false;
  // Stores the negated flag, so heard turns true only when the loss of focus (f is false) is
  // delivered.
  Application::AddFocusListener([&](bool f) { heard = !f; });
  Application::SetFocus(false);
  Application::Quit();
  // No frame has run: both notices arrive during the calls themselves, and "b" gets neither
  // because its object is inactive.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Unfocus", "a.Quit"}));
  EXPECT_TRUE(heard);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsStart) {
  GameObject* g = GameObject::Create("a");
  Recorder* r = g->AddComponent<Recorder>();
  Frames(1);
  calls.clear();
  r->setEnabled(false);
  Frames(1);
  r->setEnabled(true);
  Frames(1);
  // The disabled frame adds nothing between OnDisable and OnEnable, and Start does not run a
  // second time.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ARestingComponentGetsNoFrameCallsUntilItWakes) {
  Time::setFixedDeltaTime(1.0f / 60);
  GameObject* g = GameObject::Create("a");
  Rester* r = g->AddComponent<Rester>();
  r->Rest(true);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"})) << "Start is no frame call";
  calls.clear();
  r->setEnabled(false);
  r->setEnabled(true);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"})) << "enabling again does not wake it";
  calls.clear();
  r->Rest(false);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, AWakeDuringUpdateCallsTheComponentThisFrameOnlyIfItsTurnIsStillAhead) {
  // The frame list runs in attach order.
  struct Case {
    const char* name;
    bool wakerFirst;
    std::vector<std::string> frame;  // FixedUpdate left out
  };
  // In the second case the sleeper is attached first, so its Update turn has passed when the waker
  // runs. LateUpdate is a later walk, so the sleeper still gets that call, and gets it before the
  // waker.
  const Case cases[] = {
      {"woken before its turn", true, {"waker.Update", "sleeper.Update", "waker.LateUpdate", "sleeper.LateUpdate"}},
      {"woken after its turn", false, {"waker.Update", "sleeper.LateUpdate", "waker.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = GameObject::Create(c.name);
    Rester* first = g->AddComponent<Rester>(c.wakerFirst ? "waker" : "sleeper");
    Rester* second = g->AddComponent<Rester>(c.wakerFirst ? "sleeper" : "waker");
    Rester* waker = c.wakerFirst ? first : second;
    Rester* sleeper = c.wakerFirst ? second : first;
    sleeper->Rest(true);
    waker->wakes = sleeper;
    Frames(1);  // Start
    calls.clear();
    sleeper->Rest(true);  // the waker's first Update woke it
    Frames(1);
    std::erase_if(calls, [](const std::string& call) { return call.ends_with(".FixedUpdate"); });
    EXPECT_EQ(calls, c.frame);
    calls.clear();
    // Both cases use the same two tags, so components left over from the first would add entries
    // to the second.
    Destroy(g);
    Frames(1);
    calls.clear();
  }
}

// Enough components to fill several words of the phases' due bits, so that
// the walk crosses word ends, and changes made during the walk fall in the
// word being walked and in later ones.
class ManySlotsTest : public LifecycleTest {
 protected:
  // With words of 64 bits, 150 slots cover 0 to 63, 64 to 127 and a partly filled third word, 128
  // to 149.
  static constexpr int kCount = 150;
  ManySlotsTest() {
    GameObject* g = GameObject::Create("many");
    for (int i = 0; i < kCount; ++i) actors.push_back(g->AddComponent<Actor>("c" + std::to_string(i)));
    Frames(1);  // Start
    calls.clear();
  }
  // Turns "c12.Update" into "c12" by cutting the 7 characters of ".Update". The leading dot
  // matters: "c12.FixedUpdate" and "c12.LateUpdate" also end in "Update". It empties the list, so
  // call it once per measured frame.
  std::vector<std::string> Updates() {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.ends_with(".Update")) out.push_back(c.substr(0, c.size() - 7));
    calls.clear();
    return out;
  }
  static std::vector<std::string> Tags(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int i : ids) out.push_back("c" + std::to_string(i));
    return out;
  }
  std::vector<Actor*> actors;
};

TEST_F(ManySlotsTest, OnlyTheDueComponentsRunAndInAttachOrder) {
  std::vector<std::string> want;
  for (int i = 0; i < kCount; ++i) {
    const bool rests = i % 3 == 1 || (i >= 60 && i < 130);  // a whole word and more resting
    if (rests) actors[static_cast<size_t>(i)]->Rest(true);
    if (i % 7 == 0) actors[static_cast<size_t>(i)]->setEnabled(false);
    // Worked from the start: 0 is disabled, 1 and 4 rest, 7 is both, so the expected names begin
    // c2, c3, c5, c6, c8.
    if (!rests && i % 7 != 0) want.push_back("c" + std::to_string(i));
  }
  Frames(1);
  EXPECT_EQ(Updates(), want);
}

TEST_F(ManySlotsTest, WhatAnUpdateChangesCountsByTheTurnOfWhatItChanged) {
  // Asleep at first: 63 and 64 (either side of a word's end), 100 (a later word).
  for (int i : {63, 64, 100, 2}) actors[static_cast<size_t>(i)]->Rest(true);
  Actor* added = nullptr;
  actors[5]->act = [&] {
    actors[2]->Rest(false);   // its turn has passed: next frame
    actors[64]->Rest(false);  // ahead, in the next word
    actors[100]->Rest(false);
    actors[6]->setEnabled(false);       // the very next slot
    actors[62]->setEnabled(false);      // ahead, same word
    // The vector keeps the old pointer at index 65, so nothing may go through that entry
    // afterwards.
    DestroyImmediate(actors[65]);       // ahead: gone before its turn
    added = actors[0]->gameObject()->AddComponent<Actor>("new");  // first call next frame
    // Makes the changes happen in one frame only. It destroys the lambda that is running, captures
    // included, so it has to stay the last statement.
    actors[5]->act = nullptr;
  };
  Frames(1);
  std::vector<std::string> want;
  // Left out are 2 (woken too late), 6 and 62 (disabled), 63 (never woken) and 65 (destroyed),
  // leaving 145 names; 64 and 100 were woken in time and stay in.
  for (int i = 0; i < kCount; ++i)
    if (i != 2 && i != 6 && i != 62 && i != 63 && i != 65) want.push_back("c" + std::to_string(i));
  EXPECT_EQ(Updates(), want);
  // The frame's end closed the destroyed one's slot up: the order holds, with
  // the new one last and the woken ones in place.
  Frames(1);
  want.clear();
  // Now 2 is back in its old place, which gives 146 names, and "new" makes 147.
  for (int i = 0; i < kCount; ++i)
    if (i != 6 && i != 62 && i != 63 && i != 65) want.push_back("c" + std::to_string(i));
  want.push_back("new");
  EXPECT_EQ(Updates(), want);
  ASSERT_NE(added, nullptr);
}

TEST_F(ManySlotsTest, AComponentDestroyedByAnEarlierOneIsNotCalledAndTheRestCloseUp) {
  actors[10]->act = [&] {
    // Picks the very next slot, one in the following word and the last slot of all.
    for (int i : {11, 70, 149}) DestroyImmediate(actors[static_cast<size_t>(i)]);
    actors[10]->act = nullptr;
  };
  Frames(1);
  std::vector<std::string> updates = Updates();
  for (const std::string& gone : Tags({11, 70, 149}))
    EXPECT_EQ(std::count(updates.begin(), updates.end(), gone), 0) << gone;
  // Together with the zero counts above, 147 entries show that the other components were not
  // skipped when slots around them emptied.
  EXPECT_EQ(updates.size(), static_cast<size_t>(kCount - 3));
  Frames(1);
  updates = Updates();
  EXPECT_EQ(updates.size(), static_cast<size_t>(kCount - 3));
  // Compares the numbers after the "c", since as plain text "c10" would sort before "c2".
  EXPECT_TRUE(std::is_sorted(updates.begin(), updates.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
  }));
}

}  // namespace

