/*
 * Checks text edits, path helpers, folder walks and stored settings, mostly by comparing whole
 * results on real files. The edit tests share one pattern: File writes edit.txt, a WriteFileHelp
 * call changes it in place, and Text reads it back. The folder test builds its tree with MakeTree,
 * and the log_ counts show which refusals are reported.
 */
#include <filesystem>

#include "engine/Engine.h"
#include "game/core/files/PlayerPrefsbHelp.h"
#include "game/core/files/WriteFileHelp.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class FileHelpersTest : public korvel::test::CoreTest {
 protected:
  // Each call overwrites the same edit.txt, so earlier content is gone. EXPECT is used since
  // ASSERT cannot stand in a function that returns a value.
  std::string File(const std::string& text) {
    std::string path = (dataDir_ / "edit.txt").string();
    EXPECT_TRUE(engine::Files::WriteAtomic(path, text));
    return path;
  }
  static std::string Text(const std::string& path) { return engine::Files::Read(path).value_or("<missing>"); }
  void MakeTree(std::initializer_list<const char*> files) {
    // Each file holds its own relative path as text, which lets the copy test tell by content that
    // d.txt came from a/deep.
    for (const char* f : files) ASSERT_TRUE(engine::Files::WriteAtomic(dataDir_ / "tree" / f, f));
  }
};

TEST_F(FileHelpersTest, WriteBelowPutsOneCopyOnItsOwnLineAfterTheMarkersLine) {
  std::string path = File("using A;\n// MARK\nclass X {}\n");
  ASSERT_TRUE(WriteFileHelp::WriteBelow(path, "// MARK", "added();", true));
  EXPECT_EQ(Text(path), "using A;\n// MARK\nadded();\n\nclass X {}\n");
  // The old copy is taken out but the line breaks around it stay, so the gap after added(); grows
  // from two breaks to four.
  ASSERT_TRUE(WriteFileHelp::WriteBelow(path, "// MARK", "added();", true));
  EXPECT_EQ(Text(path), "using A;\n// MARK\nadded();\n\n\n\nclass X {}\n");
  // Exactly one copy whatever was there.
  std::string text = Text(path);
  EXPECT_EQ(text.find("added();"), text.rfind("added();"));
  // No line break at or before the marker: appended at the end, with a log.
  path = File("// MARK");
  ASSERT_TRUE(WriteFileHelp::WriteBelow(path, "// MARK", "tail", false));
  EXPECT_EQ(Text(path), "// MARK\ntail");
  EXPECT_EQ(log_.Count("找不到结尾标识符号，添加到最后:tail"), 1);
}

TEST_F(FileHelpersTest, MissingMarkersAreLoggedAndLeaveTheFile) {
  std::string path = File("\xEF\xBB\xBFkeep me");
  EXPECT_FALSE(WriteFileHelp::WriteBelow(path, "nope", "x", true));
  EXPECT_FALSE(WriteFileHelp::WriteFront(path, "nope", "x"));
  EXPECT_FALSE(WriteFileHelp::Replace(path, "nope", "x"));
  EXPECT_EQ(log_.Count(path + "中没有找到标致nope"), 3);
  // The byte-order mark is still there because a refused edit does not write the file back.
  EXPECT_EQ(Text(path), "\xEF\xBB\xBFkeep me");
  EXPECT_FALSE(WriteFileHelp::ReplaceContent((dataDir_ / "none.txt").string(), "a", "b"));
  EXPECT_TRUE(log_.Contains("none.txt路径下文件不存在"));
}

TEST_F(FileHelpersTest, FrontReplaceAndQuotedValueEdits) {
  std::string path = File("MARK rest");
  ASSERT_TRUE(WriteFileHelp::WriteFront(path, "MARK", "first "));
  EXPECT_EQ(Text(path), "first MARK rest");
  ASSERT_TRUE(WriteFileHelp::WriteFront(path, "MARK", "first "));  // already there
  EXPECT_EQ(Text(path), "first MARK rest");
  path = File("ab MARK");
  ASSERT_TRUE(WriteFileHelp::WriteFront(path, "MARK", "X"));
  EXPECT_EQ(Text(path), "abX MARK");  // before the character that precedes the marker

  // The literal is split because a hex escape takes in every hex digit that follows, and the first
  // a would become part of it.
  path = File("\xEF\xBB\xBF" "a-b-a");
  ASSERT_TRUE(WriteFileHelp::Replace(path, "a", "zz"));
  EXPECT_EQ(Text(path), "zz-b-zz");  // written back without the byte-order mark

  path = File("version=\"1.0.5\" other=\"x\"\nversion=\"1.0.5\"");
  // An empty last argument keeps the quotes; the next call passes ' and both quotes around the
  // value change to it. Only values behind version= change, at each place it occurs.
  ASSERT_TRUE(WriteFileHelp::ReplaceContentBySymbo(path, "version=", "\"", "1.0.6", ""));
  EXPECT_EQ(Text(path), "version=\"1.0.6\" other=\"x\"\nversion=\"1.0.6\"");
  ASSERT_TRUE(WriteFileHelp::ReplaceContentBySymbo(path, "version=", "\"", "2", "'"));
  EXPECT_EQ(Text(path), "version='2' other=\"x\"\nversion='2'");
  EXPECT_FALSE(WriteFileHelp::ReplaceContentBySymbo(path, "version=", "", "2", ""));
}

TEST_F(FileHelpersTest, PathHelpers) {
  EXPECT_EQ(WriteFileHelp::GetFolderFolderNameByFolderLevel("a/b/c", 1), "c");
  EXPECT_EQ(WriteFileHelp::GetFolderFolderNameByFolderLevel("a/b/c", 2), "");
  // Backslashes, doubled slashes and a trailing slash still give the names x, a, b, c, so level 2
  // counted from the end is b.
  EXPECT_EQ(WriteFileHelp::GetFolderFolderNameByFolderLevel("x\\a//b/c/", 2), "b");
  EXPECT_EQ(WriteFileHelp::GetFolderFolderNameByFolderLevel("a/b/c", 0), "");
  EXPECT_EQ(log_.Count("至少从1开始"), 1);
  EXPECT_EQ(WriteFileHelp::ObsPathToRelativePath("/home/dev/game/Assets/Resources/x.txt"), "Assets/Resources/x.txt");
  EXPECT_EQ(WriteFileHelp::ObsPathToRelativePath("/tmp/x.txt"), "");
  EXPECT_EQ(log_.Count("路径非法，无法将/tmp/x.txt转换为本地路径！"), 1);
}

TEST_F(FileHelpersTest, FolderWalks) {
  MakeTree({"root.txt", "a/a.txt", "a/deep/d.txt", "b/b.txt", ".hidden/h/h.txt"});
  fs::create_directories(dataDir_ / "tree" / "empty");
  fs::path tree = dataDir_ / "tree";
  auto below = WriteFileHelp::FindBelowDirectory(tree.string(), true);
  // With true, these are the folders without subfolders that hold files: a is out because it
  // contains deep, empty because it has no file.
  EXPECT_EQ(below, (std::vector<fs::path>{tree / ".hidden/h", tree / "a/deep", tree / "b"}));
  EXPECT_EQ(WriteFileHelp::FindBelowDirectory(tree.string(), false).size(), 4u);

  std::vector<fs::path> ends;
  WriteFileHelp::GetEndDirectories(tree, ends, false, false, false);
  EXPECT_EQ(ends, (std::vector<fs::path>{tree / "a/deep", tree / "b", tree / "empty"}));
  // Cleared so that the front entry can only come from the second call, whose last flag lets
  // hidden folders in.
  ends.clear();
  WriteFileHelp::GetEndDirectories(tree, ends, false, false, true);
  EXPECT_EQ(ends.front(), tree / ".hidden/h");

  auto files = WriteFileHelp::FindAllFileInfoInDir(tree.string());
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files.front(), tree / "root.txt");

  fs::path copy = dataDir_ / "copy";
  ASSERT_TRUE(WriteFileHelp::CopyDirectory(tree.string(), copy.string(), "b.txt"));
  EXPECT_EQ(Text((copy / "a/deep/d.txt").string()), "a/deep/d.txt");
  EXPECT_FALSE(fs::exists(copy / "b/b.txt"));
  EXPECT_TRUE(fs::is_directory(copy / "empty"));
  ASSERT_TRUE(WriteFileHelp::CopyDirectory(tree.string(), copy.string(), ""));
  EXPECT_TRUE(fs::exists(copy / "b/b.txt"));
}

TEST_F(FileHelpersTest, StoredSettingsAreSavedAtOnceAndBoolsAreOneOrZero) {
  PlayerPrefsbHelp::SetBool("ConsolePanelm_lock", true);
  EXPECT_NE(Text(engine::PlayerPrefs::FilePath()).find("ConsolePanelm_lock"), std::string::npos);
  EXPECT_TRUE(PlayerPrefsbHelp::GetBool("ConsolePanelm_lock", false));
  PlayerPrefsbHelp::SetInt("two", 2);
  // A stored number other than 1 reads as false even with a default of true; the default serves
  // for a missing name.
  EXPECT_FALSE(PlayerPrefsbHelp::GetBool("two", true));
  EXPECT_TRUE(PlayerPrefsbHelp::GetBool("missing", true));
  PlayerPrefsbHelp::SetFloat("f", 0.5f);
  PlayerPrefsbHelp::SetString("s", "金币");
  EXPECT_EQ(PlayerPrefsbHelp::GetFloat("f", 0), 0.5f);
  EXPECT_EQ(PlayerPrefsbHelp::GetString("s", ""), "金币");
  EXPECT_EQ(PlayerPrefsbHelp::GetInt("missing", 7), 7);
}

}  // namespace
