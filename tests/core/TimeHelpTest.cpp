/*
 * Tests the time helpers with a wall clock and frame steps that the tests set themselves, so day
 * limits and delays do not depend on when the tests run. Durations and countdown texts are plain
 * checks of input against output. The waiting component is shown to count real time and the
 * coroutine host game time, both by stepping frames of known length under changed time scales.
 */
#include "game/core/time/TimeHelp.h"

#include <ctime>

#include "engine/Engine.h"
#include "game/core/time/CoroutineManager.h"
#include "game/core/time/WaitingExecution.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
using namespace std::chrono;

namespace {

class TimeHelpTest : public korvel::test::CoreTest {
 protected:
  // A local calendar date-time, to the millisecond.
  static DateTime Local(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 lets mktime decide whether daylight saving time applies on that date; a fixed 0 would be
    // an hour off in summer where it does.
    tm.tm_isdst = -1;
    // The converted time carries no milliseconds, so they are added after the conversion.
    return system_clock::from_time_t(std::mktime(&tm)) + milliseconds(ms);
  }
};

TEST_F(TimeHelpTest, DurationIsWholeSecondsNeverNegativeAndClamped) {
  DateTime a = Local(2024, 3, 1, 12, 0, 0);
  EXPECT_EQ(TimeHelp::TimeDuration(a, a + milliseconds(59900), 1000), 59);
  EXPECT_EQ(TimeHelp::TimeDuration(a + milliseconds(59900), a, 1000), 59);
  EXPECT_EQ(TimeHelp::TimeDuration(a, a + seconds(5000), 1000), 1000);
  // 200 years of 365 days are 6,307,200,000 s, more than an int holds, so the result stops at
  // INT_MAX.
  EXPECT_EQ(TimeHelp::TimeDuration(a, a + hours(24 * 365 * 200)), INT_MAX);
  EXPECT_EQ(TimeHelp::TimeDuration(a, a + seconds(10), -5), 0);
}

TEST_F(TimeHelpTest, DurationOfFarApartDatesDoesNotOverflow) {
  const DateTime a = Local(2024, 3, 1, 12, 0, 0);
  // The two dates taken around this one lie at -9.7 s and -11.2 s; rounding each toward zero first
  // would give -9 and -11, 2 s apart instead of the true 1.5 s.
  const DateTime before1970 = system_clock::from_time_t(-10);
  struct Case {
    DateTime one, two;
    int seconds;
  } cases[] = {
      {DateTime::min(), a, INT_MAX},
      {a, DateTime::max(), INT_MAX},
      {DateTime::min(), DateTime::max(), INT_MAX},
      {DateTime::min() + milliseconds(1500), DateTime::min(), 1},
      {DateTime::max(), DateTime::max() - milliseconds(2999), 2},
      // Remainders of dates before the epoch: 1.5 s apart.
      {before1970 + milliseconds(300), before1970 - milliseconds(1200), 1},
      {before1970 - milliseconds(1200), before1970 + milliseconds(300), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeHelp::TimeDuration(c.one, c.two), c.seconds) << &c - cases;
}

TEST_F(TimeHelpTest, CountdownTexts) {
  struct Case {
    float seconds;
    bool haveHour;
    const char* text;
  } timers[] = {{3725, true, "01:02:05"},  {90000, true, "25:00:00"}, {59, true, "00:00:59"}, {3725, false, "02:05"},
                {0, true, "00:00:00"},     {59.9f, false, "00:59"},   {36000, true, "10:00:00"}, {86400, true, "24:00:00"},
                {-5, true, "00:00:00"}};
  // Hours run on past a day, as 90000 s reads 25:00:00; without hours, 3725 s loses its first hour
  // and reads 02:05.
  for (const auto& c : timers) EXPECT_EQ(TimeHelp::CoverNumberToTimer(c.seconds, c.haveHour), c.text) << c.seconds;
  // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(TimeHelp::CoverNumberToDayTimer(90061), "1D:01:01:01");
  EXPECT_EQ(TimeHelp::CoverNumberToDayTimer(59), "0D:00:00:59");
  EXPECT_EQ(TimeHelp::CoverNumberToDayTimer(0), "0D:00:00:00");
  EXPECT_EQ(TimeHelp::CoverNumberToDay_Hours(90060), "1D:01");
  EXPECT_EQ(TimeHelp::CoverNumberToDay_Hours(12 * 86400 + 23 * 3600), "12D:23");
}

TEST_F(TimeHelpTest, SecondsLeftInTheDayAndSameDate) {
  UseSettings(GameModel::Debug);
  engine::WallClock::UseFixed(Local(2024, 3, 1, 23, 59, 59, 500));
  // A started second counts in full: 0.5 s left reads 1, and 86399.8 s left just after midnight
  // reads 86400.
  EXPECT_EQ(TimeHelp::GetCurrdayLeftSecond(), 1);
  DateTime yesterdayLate = Local(2024, 3, 1, 23, 59, 0);
  EXPECT_TRUE(TimeHelp::IsSameDate(yesterdayLate));
  engine::WallClock::UseFixed(Local(2024, 3, 2, 0, 0, 0, 200));
  EXPECT_EQ(TimeHelp::GetCurrdayLeftSecond(), 86400);
  EXPECT_FALSE(TimeHelp::IsSameDate(yesterdayLate));
}

TEST_F(TimeHelpTest, DebugModelFollowsTheDeviceClockReleaseModelDoesNot) {
  engine::WallClock::UseFixed(Local(2024, 3, 1, 10, 0, 0));
  auto record = UseSettings(GameModel::Debug);
  DateTime before = TimeHelp::Now();
  engine::WallClock::SetUserOffset(hours(24));
  EXPECT_EQ(TimeHelp::Now() - before, hours(24));

  engine::WallClock::SetUserOffset(seconds(0));
  record->gameModel = GameModel::Release;
  DateTime guarded = TimeHelp::Now();
  EXPECT_EQ(guarded, before);
  // The user's change of the device clock, a whole day, leaves the release time where it was.
  engine::WallClock::SetUserOffset(hours(24));
  EXPECT_EQ(TimeHelp::Now(), guarded);
  // Time that really passes does move it.
  engine::WallClock::Advance(seconds(90));
  EXPECT_EQ(TimeHelp::Now() - guarded, seconds(90));
}

TEST_F(TimeHelpTest, WaitingExecutionCountsRealTimeWhateverTheGameSpeed) {
  for (float scale : {1.0f, 0.01f, 0.0f, 3.0f}) {
    engine::Time::setTimeScale(scale);
    auto* wait = engine::GameObject::Create("Button")->AddComponent<WaitingExecution>();
    int fired = 0, replaced = 0;
    wait->WaitExecution(5, [&] { ++replaced; });
    wait->WaitExecution(1, [&] { ++fired; });
    Frames(1, 0.0f);  // Start, no time yet
    Frames(4, 0.25f);
    EXPECT_EQ(fired, 0) << scale;  // exactly 1 s has passed, not more
    Frames(1, 0.25f);
    EXPECT_EQ(fired, 1) << scale;
    // This takes the total to 6.25 s, past the 5 s of the first wait, which the second one
    // replaced.
    Frames(20, 0.25f);
    EXPECT_EQ(fired, 1) << scale;
    EXPECT_EQ(replaced, 0) << scale;
  }
}

TEST_F(TimeHelpTest, WaitingExecutionPausesWhileItsObjectIsInactive) {
  auto* go = engine::GameObject::Create("Button");
  auto* wait = go->AddComponent<WaitingExecution>();
  int fired = 0;
  wait->WaitExecution(0.5f, [&] { ++fired; });
  Frames(1, 0.1f);
  go->SetActive(false);
  // Two seconds go by while the object is off, four times the wait, and none of it counts.
  Frames(20, 0.1f);
  EXPECT_EQ(fired, 0);
  go->SetActive(true);
  Frames(6, 0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeHelpTest, CoroutineHostDelaysOnGameTimeAndSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Chapter_1", [](engine::Scene&) {});
  int fired = 0;
  engine::Time::setTimeScale(0.5f);
  CoroutineManager::Ins()->DelayToDo(1, [&] { ++fired; });
  engine::SceneManager::LoadScene("Chapter_1");
  Frames(11, 0.1f);  // 0.55 s of game time
  EXPECT_EQ(fired, 0);
  // 23 frames of 0.1 s at half speed make 1.15 s, past the 1 s delay.
  Frames(12, 0.1f);
  EXPECT_EQ(fired, 1);
  CoroutineManager::Ins()->DelayToDo(0, nullptr);  // no action: simply ends
  Frames(3);
  EXPECT_EQ(engine::Routines::RunningCount(), 0);
}

}  // namespace
