// The profile and settings screen in the headless game, through taps and
// typing on its named controls: the music switch, a rename, a head icon and
// a language, read back from the screen lines and the written save.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ProfileHeadlessTest, TapsAndTypingChangeTheMusicTheNameTheIconAndTheLanguage) {
  korvel::test::TempDir data;
  // The first-run guide finished, the first rename still free, English. The
  // typed text goes after the name in the field: "玩家81234567" and "Tom" make 13 units.
  Korvel::PlayerData save = korvel::test::MidGameSave();
  ASSERT_TRUE(Korvel::BinarySerializ::SerializeObj((data / "PlayerData.data").string(), save));
  std::ofstream(data / "script.txt") << "at 8 tap object CloseBtn_Btn\n"  // the offline earnings
                                        "at 10 tap object Setting_Btn\n"
                                        "at 11 print object GameSetting_obj\n"
                                        "at 11.2 tap object MisicOn_btn\n"
                                        "at 11.5 print object MusicOff_obj\n"
                                        "at 12 tap object CloseGameSetting_btn\n"
                                        "at 13 tap object PlayerIcon_btn\n"
                                        "at 14 print object PlayerInfo_obj\n"
                                        "at 14.5 tap object ChangeName_btn\n"
                                        "at 15.5 type inputField Tom\n"
                                        "at 16 tap object Confirm_Btn\n"
                                        "at 17 print text HeroName_Text\n"
                                        "at 17.5 tap object Icon_1002\n"
                                        "at 18 tap object Replacement_Btn\n"
                                        "at 18.5 tap object ClosePlayerInfo_btn\n"
                                        "at 19.5 print object PlayerIcon_img\n"
                                        "at 20 tap object Setting_Btn\n"
                                        "at 21 tap object Language_btn\n"
                                        "at 22 tap object Language_16\n"
                                        "at 22.5 tap object confirm_btn\n"
                                        "at 23 print text SettingTitle_Text\n";
  // A seed whose sales announce no soldier card during the taps: its screen would cover them.
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--seed 2 --data-dir " + data.path().string() + " --minutes 1 --script " + (data / "script.txt").string(), "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  const auto has = [&](const char* re) { return std::regex_search(out, std::regex(re)); };
  EXPECT_TRUE(has(R"(object GameSetting_obj at 11[.\d]*s: active)")) << out.substr(0, 4000);
  EXPECT_TRUE(has(R"(object MusicOff_obj at 11[.\d]*s: active)"));
  EXPECT_TRUE(has(R"(object PlayerInfo_obj at 14[.\d]*s: active)"));
  EXPECT_TRUE(has(R"(text HeroName_Text at 17[.\d]*s: "玩家81234567Tom")"));
  EXPECT_TRUE(has(R"(object PlayerIcon_img at 19[.\d]*s: active [^\n]*sprite=role76x76_1002)"));
  EXPECT_TRUE(has(R"(选择的语言为：简体中文)"));
  EXPECT_TRUE(has(R"(text SettingTitle_Text at 23[.\d]*s: "设置")")) << "the bound texts follow the new language";

  const korvel::test::HeadlessRun dump = korvel::test::RunHeadless("save dump " + (data / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  const auto saved = [&](const char* re) { return std::regex_search(dump.output, std::regex(re)); };
  EXPECT_TRUE(saved(R"("isMusicOn":\s*false)")) << dump.output.substr(0, 3000);
  EXPECT_TRUE(saved(R"("playerName":\s*"玩家81234567Tom")"));
  EXPECT_TRUE(saved(R"("playerIconID":\s*1002)"));
  EXPECT_TRUE(saved(R"("frist":\s*false)"));
  EXPECT_TRUE(saved(R"("playerGameLanguageID":\s*16)"));
}

}  // namespace
