// The developer console from its packed template: capture and folding, the
// list page with its filters and stored switches, the overlay states, the
// information pages, and its absence in the release model.
#include <string>
#include <thread>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/develop/DevelopBtnResgiter.h"
#include "game/core/develop/DevelopConsolePanel.h"
#include "game/core/develop/DevelopMgr.h"
#include "game/core/develop/DevelopPanelBase.h"
#include "game/core/develop/DevelopPanelMgr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

// Runs under the debug model, which is set before anything calls DevelopMgr's Init(), since the
// model decides whether a console is made. Tests then log messages, step frames and click through
// the event system, and compare the captured entries in the manager with the lines drawn on the
// page.
class ConsoleTest : public korvel::test::EngineTest {
 protected:
  ConsoleTest() { UseModel(GameModel::Debug); }
  // Puts a new GameConfig in place, so every setting but the model is back at its default.
  static void UseModel(GameModel model) {
    auto config = std::make_shared<GameConfig>();
    config->gameModel = model;
    GameConfig::SetGameSetting(config);
  }
  // The console as the bootstrap's first step makes it, with nothing captured yet.
  DevelopPanelMgr* Start() {
    DevelopMgr::Ins()->Init();
    DevelopPanelMgr* mgr = engine::FindObjectOfType<DevelopPanelMgr>();
    // mgr is null when Init() made no console, and the caller gets that null back.
    if (mgr) mgr->ConsoleLogParmList.clear();
    return mgr;
  }
  // The full console on its log page.
  DevelopConsolePanel* OpenLogPage(DevelopPanelMgr* mgr) {
    mgr->ShowFullIcon();
    // The pages sit in a fixed order: 0 log, 1 cheats, 2 memory, 3 other information.
    return mgr->topWindosList[0]->GetComponent<DevelopConsolePanel>();
  }
  // Reads the lines as drawn, after the type switches and the filter, whereas GetConsoleLogDic()
  // holds the captured entries.
  static std::vector<std::string> ShownTexts(DevelopConsolePanel* page) {
    std::vector<std::string> out;
    for (auto& line : page->DevelopLogIDList) out.push_back(line->logText->text);
    return out;
  }
  static std::vector<std::string> Messages(DevelopPanelMgr* mgr) {
    std::vector<std::string> out;
    for (auto& p : mgr->GetConsoleLogDic()) out.push_back(p.message);
    return out;
  }
};

TEST_F(ConsoleTest, TheDebugModelLoadsTheConsoleAsTheSmallIconOnTheLogTab) {
  DevelopPanelMgr* mgr = Start();
  ASSERT_NE(mgr, nullptr);
  EXPECT_TRUE(engine::Log::IsEnabled());
  EXPECT_EQ(mgr->transform()->parent(), DevelopMgr::Ins()->transform());
  EXPECT_TRUE(mgr->SmallPanel->activeSelf());
  EXPECT_FALSE(mgr->FullPanel->activeSelf());
  EXPECT_EQ(mgr->errorCountText->text, "0");
  EXPECT_EQ(mgr->warningCountText->text, "0");

  // Tapping the icon opens the console; the tabs switch pages; close returns to the icon.
  Frames(1);
  EXPECT_TRUE(engine::EventSystem::Click(mgr->SmallPanel.get()));
  EXPECT_TRUE(mgr->FullPanel->activeSelf());
  EXPECT_FALSE(mgr->SmallPanel->activeSelf());
  Frames(1);  // lays the opened console out
  std::vector<bool> pages;
  for (auto& page : mgr->topWindosList) pages.push_back(page->activeSelf());
  EXPECT_EQ(pages, (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(engine::EventSystem::Click(mgr->OherInfoBtn->gameObject()));
  pages.clear();
  for (auto& page : mgr->topWindosList) pages.push_back(page->activeSelf());
  EXPECT_EQ(pages, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(engine::EventSystem::Click(mgr->CloseBtn->gameObject()));
  EXPECT_TRUE(mgr->SmallPanel->activeSelf());
  EXPECT_FALSE(mgr->FullPanel->activeSelf());
}

TEST_F(ConsoleTest, TheReleaseModelHasNoConsoleAndNoLog) {
  UseModel(GameModel::Release);
  DevelopMgr::Ins()->Init();
  EXPECT_FALSE(engine::Log::IsEnabled());
  // Sent while logging is off; it must not turn up later either, when the global switch is turned
  // back on.
  engine::Log::Error("不应出现");
  engine::Log::SetEnabled(true);
  EXPECT_EQ(engine::FindObjectOfType<DevelopPanelMgr>(true), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<DevelopConsolePanel>(true), nullptr);
  EXPECT_TRUE(log_.entries().empty()) << "no message reached any hook";
}

TEST_F(ConsoleTest, AMissingTemplateIsLoggedAndTheGameGoesOnWithoutAConsole) {
  korvel::test::TempDir empty;
  // An empty directory as the asset path makes the template impossible to find.
  engine::Paths::SetStreamingAssetsPath(empty.path());
  DevelopMgr::Ins()->Init();
  EXPECT_TRUE(log_.Contains("找不到调试面板预制体"));
  EXPECT_EQ(engine::FindObjectOfType<DevelopPanelMgr>(true), nullptr);
}

TEST_F(ConsoleTest, SevenIdenticalErrorsGiveFiveEntriesTheFirstReadingSix) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  // The starting value is taken because Start() empties the list but does not reset this counter.
  const uint64_t errorsBefore = mgr->ErrorCount;
  for (int i = 0; i < 7; ++i) engine::Log::Error("炸了");
  // The first five occurrences each get an entry; later ones only raise the count of the first.
  // That count is the occurrences after the first, so 7 errors read 6 and the 8 warnings below
  // read 7.
  ASSERT_EQ(mgr->GetConsoleLogDic().size(), 5u);
  EXPECT_EQ(mgr->GetConsoleLogDic()[0].count, 6);
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(mgr->GetConsoleLogDic()[i].count, 0) << i;
  // The counter follows the entries and not the calls, so the two folded errors are not counted.
  EXPECT_EQ(mgr->ErrorCount - errorsBefore, 5u);
  EXPECT_EQ(mgr->errorCountText->text, std::to_string(mgr->ErrorCount));
  const std::string line = "<color=red>炸了</color>";
  EXPECT_EQ(ShownTexts(page), (std::vector<std::string>{line + " (6)", line, line, line, line}));

  // The same for a warning: from the sixth occurrence the count stays.
  for (int i = 0; i < 5; ++i) engine::Log::Warning("慢");
  const uint64_t warnings = mgr->WarningCount;
  for (int i = 0; i < 3; ++i) engine::Log::Warning("慢");
  EXPECT_EQ(mgr->WarningCount, warnings);
  EXPECT_EQ(page->DevelopLogIDList[5]->logText->text, "<color=yellow>慢</color> (7)");
}

TEST_F(ConsoleTest, OneHundredFiftyMessagesKeepTheLast99WithTheTopLineRecycled) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  // The id the next message will get, so message n has id firstId + n.
  const uint64_t firstId = mgr->id;
  for (int i = 0; i < 150; ++i) engine::Log::Info("消息" + std::to_string(i));
  ASSERT_EQ(mgr->GetConsoleLogDic().size(), 99u);
  // Messages 0 to 149 with room for 99 leave 150 - 99 = 51 as the oldest one.
  EXPECT_EQ(mgr->GetConsoleLogDic().front().message, "<color=white>消息51</color>");
  EXPECT_EQ(mgr->GetConsoleLogDic().back().id, firstId + 149);

  ASSERT_EQ(page->DevelopLogIDList.size(), 99u);
  EXPECT_EQ(page->spawnPoolList.size(), 99u) << "lines are reused, not made anew";
  EXPECT_EQ(page->DevelopLogIDList.front()->id, firstId + 51);
  EXPECT_EQ(page->DevelopLogIDList.back()->logText->text, "<color=white>消息149</color>");
  // Screen order follows the list.
  engine::Transform* content = page->logTextParent.get();
  // A recycled line must also move to the end of its parent's children, or the newest text would
  // appear at the top.
  EXPECT_EQ(content->GetChild(content->childCount() - 1), page->DevelopLogIDList.back()->transform());
  EXPECT_EQ(content->GetChild(0), page->DevelopLogIDList.front()->transform());
}

TEST_F(ConsoleTest, LinesLoggedInOneFrameAreLaidOutAtItsEndWithTheListAtTheBottom) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  Frames(1);
  // 1 is the top and 0 the bottom. Starting at the top makes sure that the 0 checked below comes
  // from the console's own scrolling.
  page->scrollRect->setVerticalNormalizedPosition(1);
  for (int i = 0; i < 150; ++i) engine::Log::Info("消息" + std::to_string(i));
  Frames(1);
  auto* content = page->scrollRect->content.get();
  ASSERT_NE(content, nullptr);
  const float laidOut = content->rect().height;
  EXPECT_GT(laidOut, 0);
  // A forced rebuild gives the height with all lines counted; an equal height before it means the
  // frame's own layout had missed none.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_FLOAT_EQ(content->rect().height, laidOut) << "the list was laid out with every line";
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 0) << "scrolled to the newest line";

  // A locked list stays where the reader left it.
  page->lockToggle->setIsOn(true);
  // Moved to the top after locking, so any scrolling by the new line would show as a value other
  // than 1.
  page->scrollRect->setVerticalNormalizedPosition(1);
  engine::Log::Info("锁定");
  Frames(1);
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 1);
}

TEST_F(ConsoleTest, TypeSwitchesAndTheFilterChooseTheLinesAndTheSwitchesAreStored) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  engine::Log::Info("一般");
  engine::Log::Warning("警告一");
  engine::Log::Error("错误一");

  page->WarningLogToggle->setIsOn(false);
  // Logged while its type is off, so it is absent from the page now but must appear when the
  // switch is turned on again.
  engine::Log::Warning("警告二");
  EXPECT_EQ(ShownTexts(page), (std::vector<std::string>{"<color=white>一般</color>", "<color=red>错误一</color>"}));
  EXPECT_EQ(mgr->GetConsoleLogDic().size(), 4u) << "still captured";
  EXPECT_EQ(mgr->WarningCount, 2u) << "and counted";
  // The default -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DevelopConsolePanel::kWarningKey, -1), 0);
  page->WarningLogToggle->setIsOn(true);
  EXPECT_EQ(ShownTexts(page).size(), 4u) << "turned on, the warnings are drawn again";

  // The stored messages carry their markup: "color" matches every entry.
  struct Case {
    std::string filter;
    size_t lines;
  };
  // The match is case-sensitive and covers the whole stored text: "red" finds the one error by its
  // colour tag, "Color" finds nothing, and an empty filter lets all four through.
  for (const Case& c : std::vector<Case>{{"color", 4}, {"警告", 2}, {"red", 1}, {"Color", 0}, {"", 4}}) {
    page->filterInput->setText(c.filter);
    // The end-edit event is raised by hand, as the text is set from code and nobody leaves the
    // field.
    page->filterInput->onEndEdit.Invoke(c.filter);
    EXPECT_EQ(ShownTexts(page).size(), c.lines) << c.filter;
  }

  page->lockToggle->setIsOn(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DevelopConsolePanel::kLockKey, -1), 1);

  // The clear button empties the list and the lines; ids go on.
  const uint64_t nextId = mgr->id;
  Frames(1);  // lays the tool bar out
  EXPECT_TRUE(engine::EventSystem::Click(page->ClearLogBtn->gameObject()));
  EXPECT_TRUE(mgr->GetConsoleLogDic().empty());
  EXPECT_TRUE(page->DevelopLogIDList.empty());
  engine::Log::Info("之后");
  EXPECT_EQ(mgr->GetConsoleLogDic().front().id, nextId);
}

TEST_F(ConsoleTest, StoredSwitchesAreReadWhenThePageIsMade) {
  // The values are stored before the console exists, because the page takes them over when it is
  // made. The warning key is left unset, so its switch shows the default.
  engine::PlayerPrefs::SetInt(DevelopConsolePanel::kLockKey, 1);
  engine::PlayerPrefs::SetInt(DevelopConsolePanel::kNormalKey, 0);
  engine::PlayerPrefs::SetInt(DevelopConsolePanel::kErrorKey, 7);  // anything but 1 is off
  DevelopConsolePanel* page = OpenLogPage(Start());
  EXPECT_TRUE(page->m_lock);
  EXPECT_FALSE(page->m_normalLog);
  EXPECT_TRUE(page->m_warningLog) << "never stored: on";
  EXPECT_FALSE(page->m_errorLog);
  EXPECT_TRUE(page->lockToggle->isOn());
  EXPECT_FALSE(page->NormalLogToggle->isOn());
}

TEST_F(ConsoleTest, ATappedLineShowsItsMessageAndStackAndAnUnknownIdIsLogged) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  engine::Log::Warning("看这里");
  Frames(1);
  ASSERT_TRUE(engine::EventSystem::Click(page->DevelopLogIDList[0]->gameObject()));
  // Message, blank line, stack: the stack of this warning is empty, so only its white colour tags
  // remain.
  EXPECT_EQ(page->detailText->text, "<color=yellow>看这里</color>\n\n<color=white></color>");
  // An id that no entry has; the detail text keeps the last tapped line.
  page->OnLogClick(12345);
  EXPECT_TRUE(log_.Contains("找不到ID: 12345"));
  EXPECT_EQ(page->detailText->text, "<color=yellow>看这里</color>\n\n<color=white></color>");
}

TEST_F(ConsoleTest, LinesDrawnWhileThePageWasHiddenShowOnce) {
  DevelopPanelMgr* mgr = Start();
  DevelopConsolePanel* page = OpenLogPage(mgr);
  mgr->ShowSmallIcon();
  engine::Log::Info("隐藏时");
  // The message could be drawn once on arrival and once more on reopening, so the check wants
  // exactly one line.
  mgr->ShowFullIcon();
  EXPECT_EQ(ShownTexts(page), (std::vector<std::string>{"<color=white>隐藏时</color>"}));
}

TEST_F(ConsoleTest, OnlyTheMainThreadsMessagesAreCapturedAndNothingAfterQuit) {
  DevelopPanelMgr* mgr = Start();
  // Joined at once, so the message has been sent by the time the list is checked.
  std::thread([] { engine::Log::Error("后台线程"); }).join();
  EXPECT_TRUE(mgr->GetConsoleLogDic().empty());
  engine::Application::Quit();
  engine::Log::Error("退出后");
  EXPECT_TRUE(mgr->GetConsoleLogDic().empty());
}

TEST_F(ConsoleTest, FiveFingersHideEverythingAndTheNextGestureBringsTheIconBack) {
  DevelopPanelMgr* mgr = Start();
  auto touchFive = [] {
    // Five fingers in a row, 50 pixels apart from x = 100 to 300. An injected touch takes effect
    // when a frame runs, so Frames(1) follows each gesture.
    for (int f = 0; f < 5; ++f) engine::Input::InjectTouch(f, engine::TouchPhase::Began, {100.0f + 50 * f, 600});
  };
  auto liftFive = [] {
    for (int f = 0; f < 5; ++f) engine::Input::InjectTouch(f, engine::TouchPhase::Ended, {100.0f + 50 * f, 600});
  };
  Frames(150);  // more than 2 s of game time since the start
  touchFive();
  Frames(1);
  EXPECT_FALSE(mgr->SmallPanel->activeSelf());
  EXPECT_FALSE(mgr->FullPanel->activeSelf());
  liftFive();
  Frames(2);
  // The panels were hidden three frames earlier, so this gesture falls within the 2 s lock and is
  // ignored.
  touchFive();
  Frames(1);
  EXPECT_FALSE(mgr->SmallPanel->activeSelf()) << "within 2 s of the last toggle";
  liftFive();
  // 130 frames at 60 a second are about 2.17 s, enough for the lock to run out.
  Frames(130);
  touchFive();
  Frames(1);
  EXPECT_TRUE(mgr->SmallPanel->activeSelf());
  EXPECT_FALSE(mgr->FullPanel->activeSelf());
  liftFive();
}

TEST_F(ConsoleTest, TheIconFollowsADragKeepingItsGripAndADragOpensNothing) {
  DevelopPanelMgr* mgr = Start();
  Frames(1);
  engine::Transform* icon = mgr->SmallPanel->transform();
  const engine::Vector2 centre = engine::EventSystem::ScreenCenterOf(mgr->SmallPanel.get());
  const engine::Vector2 grip = centre + engine::Vector2{20, -10};  // off the icon's centre
  const engine::Vector3 before = icon->position();
  engine::Input::Drag(grip, grip + engine::Vector2{300, -400}, 10);
  // More frames than the drag's ten steps, so the drag is over when the position is read.
  Frames(13);
  // The drag begins at the first step (30, -40), where the grip is taken; the
  // icon then follows the finger by the rest of the way (overlay: pixels).
  const engine::Vector3 moved = icon->position() - before;
  EXPECT_NEAR(moved.x, 270, 1);
  EXPECT_NEAR(moved.y, -360, 1);
  EXPECT_FALSE(mgr->FullPanel->activeSelf()) << "a drag is no tap";
}

TEST_F(ConsoleTest, TheFrameCounterCountsRealTime) {
  DevelopPanelMgr* mgr = Start();
  engine::Time::setTimeScale(0.01f);
  // 61 frames are just over one real second but about 0.01 s of game time, so a counter on game
  // time would not have been updated yet.
  Frames(61);
  EXPECT_EQ(mgr->fpsCountText->text, "60");
}

TEST_F(ConsoleTest, InformationLinesArePaddedToTwelveCharacters) {
  // Labels are padded by characters and not bytes: the three-character first label takes nine
  // bytes in UTF-8 but still gets nine spaces. A label longer than twelve is kept whole.
  struct Case {
    std::string label, value, line;
  };
  for (const Case& c : std::vector<Case>{
           {"游戏名", "Korvel", "游戏名         :      Korvel"},
           {"BundleID", "x", "BundleID    :      x"},
           {"PersistentDa", "p", "PersistentDa:      p"},
           {"Total Allocated Memory", "1 KB", "Total Allocated Memory:      1 KB"},
       })
    EXPECT_EQ(DevelopPanelMgr::GetInserSpaceString(c.label, c.value), c.line) << c.label;
}

TEST_F(ConsoleTest, TheInformationPagesListTheirLinesAndTheMemoryPageRefreshes) {
  DevelopPanelMgr* mgr = Start();
  mgr->ShowFullIcon();
  mgr->ShowPanel(3);
  auto* other = mgr->topWindosList[3]->GetComponent<DevelopOtherPanel>();
  const auto* lines = other->Lines(DevelopOtherPanel::kPage);
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->size(), 15u);
  EXPECT_EQ((*lines)[0], DevelopPanelMgr::GetInserSpaceString("游戏名", engine::SystemInfo::productName()));
  EXPECT_EQ((*lines)[4], DevelopPanelMgr::GetInserSpaceString("分辨率", std::to_string(engine::Screen::width()) + " X " +
                                                                        std::to_string(engine::Screen::height())));
  int shown = 0;
  for (auto& item : other->itemObjList) shown += item->activeSelf();
  EXPECT_EQ(shown, 15);
  EXPECT_EQ(other->itemObjList[0]->GetComponent<engine::Text>()->text, (*lines)[0]);

  mgr->ShowPanel(2);
  auto* memory = mgr->topWindosList[2]->GetComponent<DevelopProfilerPanel>();
  ASSERT_EQ(memory->Lines(DevelopProfilerPanel::kPage)->size(), 10u);
  // Emptied by hand, so ten lines afterwards can only come from a refresh.
  memory->Lines(DevelopProfilerPanel::kPage)->clear();
  Frames(70);  // the next refresh, one second later
  EXPECT_EQ(memory->Lines(DevelopProfilerPanel::kPage)->size(), 10u);
  EXPECT_EQ(memory->Lines(DevelopProfilerPanel::kPage)->front(), DevelopPanelMgr::GetInserSpaceString("是否支持", "True"));

  // A page name with no lines is refused.
  other->topBtnsArray.push_back("没有的页");
  other->ShowTopBtnItem(1);
  EXPECT_TRUE(log_.Contains("请先注册按钮"));
}

TEST_F(ConsoleTest, TheCheatPageHasOneButtonPerCheatInOrder) {
  DevelopPanelMgr* mgr = Start();
  mgr->ShowFullIcon();
  mgr->ShowPanel(1);
  auto* grid = mgr->topWindosList[1]->transform()->Find("Grid");
  ASSERT_NE(grid, nullptr);
  const auto& cheats = DevelopBtnResgiter::GetDevelopResgiterBtnDic();
  ASSERT_EQ(cheats.size(), 19u);
  // The exact count also rules out a template item left among the buttons.
  ASSERT_EQ(grid->childCount(), 19);
  // The label is the text on each button's first child, and the position in the grid must match
  // the position in the registry.
  for (int i = 0; i < 19; ++i)
    EXPECT_EQ(grid->GetChild(i)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, cheats[size_t(i)].first);
  Frames(1);
  // Set to 1 first, so the one press must give exactly 2.
  engine::Time::setTimeScale(1);
  EXPECT_TRUE(engine::EventSystem::Click(grid->GetChild(3)->gameObject()));  // "加速"
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

}  // namespace
