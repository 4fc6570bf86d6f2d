#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "game/core/zip/UnZip.h"
#include "game/core/zip/Zip.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

struct Item {
  std::string name;
  std::string data;
  bool link = false;  // a link entry whose data is its target
};

// An archive made by the general ZIP library, so that names it is given stay as they are.
std::vector<uint8_t> MakeArchive(const std::vector<Item>& items, const char* password = nullptr) {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
  zip_source_keep(src);
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
  EXPECT_NE(za, nullptr);
  for (const Item& it : items) {
    zip_int64_t idx;
    if (!it.name.empty() && it.name.back() == '/') {
      idx = zip_dir_add(za, it.name.c_str(), 0);
    } else {
      zip_source_t* data = zip_source_buffer(za, it.data.data(), it.data.size(), 0);
      idx = zip_file_add(za, it.name.c_str(), data, 0);
    }
    EXPECT_GE(idx, 0) << it.name;
    if (it.link) zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    if (password) zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_AES_256, password);
  }
  EXPECT_EQ(zip_close(za), 0);
  std::vector<uint8_t> bytes;
  zip_source_open(src);
  zip_source_seek(src, 0, SEEK_END);
  bytes.resize(size_t(zip_source_tell(src)));
  zip_source_seek(src, 0, SEEK_SET);
  zip_source_read(src, bytes.data(), bytes.size());
  zip_source_close(src);
  zip_source_free(src);
  return bytes;
}

struct Entry {
  std::string name;
  int method;
};
// With the consistency check unless the archive has equal names on purpose (the check refuses those).
std::vector<Entry> ListArchive(const fs::path& archive, bool check = true) {
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | (check ? ZIP_CHECKCONS : 0), &err);
  EXPECT_NE(za, nullptr) << "libzip error " << err;
  std::vector<Entry> out;
  if (!za) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, zip_uint64_t(i), 0, &st);
    out.push_back({st.name, st.comp_method});
  }
  zip_discard(za);
  return out;
}

std::string Read(const fs::path& p) { return engine::Files::Read(p).value_or("<missing>"); }

// Records every callback in order.
class Recorder : public UnZip {
 public:
  bool accept = true;
  std::vector<std::string> post;
  std::vector<bool> finished;
  bool OnPreUnzip(const ZipEntry&) override { return accept; }
  void OnPostUnzip(const ZipEntry& e) override { post.push_back(e.Name); }
  void OnFinished(bool r) override { finished.push_back(r); }
};

class ZipTest : public korvel::test::EngineTest {
 protected:
  fs::path out() const { return dataDir_ / "out"; }
  void Write(const fs::path& p, const std::string& s) { ASSERT_TRUE(engine::Files::WriteAtomic(p, s)); }
  // Every file below the data folder, as relative paths.
  std::set<std::string> AllFiles() const {
    std::set<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(dataDir_.path()))
      if (e.is_symlink() || !e.is_directory()) files.insert(e.path().lexically_relative(dataDir_.path()).string());
    return files;
  }
};

TEST_F(ZipTest, FlatFolderRoundTripsThroughAStoredArchive) {
  const std::string binary("\0\x01\xff\x7f zero", 9);
  Write(dataDir_ / "in/a.txt", "alpha");
  Write(dataDir_ / "in/b.bin", binary);
  Write(dataDir_ / "in/empty", "");
  const fs::path archive = dataDir_ / "flat.zip";
  Zip::ZipFile((dataDir_ / "in").string(), archive.string());

  auto entries = ListArchive(archive);  // the general reader checks the archive's consistency
  ASSERT_EQ(entries.size(), 3u);
  for (const Entry& e : entries) EXPECT_EQ(e.method, ZIP_CM_STORE) << e.name;

  Recorder rec;
  ASSERT_TRUE(UnZip::UnzipFile(archive.string(), out().string(), "", &rec));
  EXPECT_EQ(Read(out() / "a.txt"), "alpha");
  EXPECT_EQ(Read(out() / "b.bin"), binary);
  EXPECT_EQ(Read(out() / "empty"), "");
  EXPECT_EQ(std::set<std::string>(rec.post.begin(), rec.post.end()), (std::set<std::string>{"a.txt", "b.bin", "empty"}));
  EXPECT_EQ(rec.finished, std::vector<bool>{true});
}

TEST_F(ZipTest, FolderPackingKeepsOnlyFileNamesAndTheCallersStreamStaysOpen) {
  Write(dataDir_ / "in/a/1.txt", "from a");
  Write(dataDir_ / "in/b/1.txt", "from b");
  fs::create_directory_symlink(dataDir_ / "in", dataDir_ / "in/a/loop");  // a linked folder is not followed
  const fs::path archive = dataDir_ / "same.zip";
  Zip::ZipFile((dataDir_ / "in/").string(), archive.string());
  auto entries = ListArchive(archive, false);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "1.txt");
  EXPECT_EQ(entries[1].name, "1.txt");

  // Into a stream of the caller's: packing adds to it and leaves it open.
  const fs::path second = dataDir_ / "two.zip";
  ZipOutputStream stream(second.string());
  Zip::ZipFile((dataDir_ / "in/a").string(), "unused", &stream);
  EXPECT_FALSE(stream.finished());
  Zip::ZipFile((dataDir_ / "in/b").string(), "unused", &stream);
  stream.Finish();
  EXPECT_EQ(ListArchive(second, false).size(), 2u);
  // Both still extract (the second over the first).
  ASSERT_TRUE(UnZip::UnzipFile(archive.string(), out().string(), "", nullptr));
  EXPECT_TRUE(Read(out() / "1.txt") == "from a" || Read(out() / "1.txt") == "from b");
  EXPECT_FALSE(fs::exists("unused"));

  EXPECT_THROW(Zip::ZipFile((dataDir_ / "missing").string(), (dataDir_ / "x.zip").string()), std::exception);
}

TEST_F(ZipTest, NestedEntriesGetTheirFoldersAndTheEndIsReportedOnce) {
  auto bytes = MakeArchive({{"top.txt", "t"}, {"d1/d2/deep.txt", "deep"}, {"empty/", ""}, {"d1/side.txt", "s"}});
  Recorder rec;
  ASSERT_TRUE(UnZip::UnzipFile(&bytes, out().string(), "", &rec));
  EXPECT_EQ(Read(out() / "top.txt"), "t");
  EXPECT_EQ(Read(out() / "d1/d2/deep.txt"), "deep");
  EXPECT_EQ(Read(out() / "d1/side.txt"), "s");
  EXPECT_TRUE(fs::is_directory(out() / "empty"));
  EXPECT_EQ(rec.post, (std::vector<std::string>{"top.txt", "d1/d2/deep.txt", "d1/side.txt"}));
  EXPECT_EQ(rec.finished, std::vector<bool>{true});

  // The same from a stream, over files already there (replaced).
  Write(out() / "top.txt", "old and longer");
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  Recorder again;
  ASSERT_TRUE(UnZip::UnzipFile(&in, out().string(), "", &again));
  EXPECT_EQ(Read(out() / "top.txt"), "t");
  EXPECT_EQ(again.finished, std::vector<bool>{true});
}

TEST_F(ZipTest, EntriesThatWouldLandOutsideTheFolderAreRefusedAndLogged) {
  const std::string outsideAbs = (dataDir_ / "abs.txt").string();
  fs::create_directories(out());
  fs::create_directories(dataDir_ / "elsewhere");
  fs::create_directory_symlink(dataDir_ / "elsewhere", out() / "linked");  // a link already on disk
  struct Case {
    std::string name;
    bool link;
  };
  const Case cases[] = {
      {"../x.txt", false},      {"/x.txt", false},        {outsideAbs, false},        {"a/../../y.txt", false},
      {"..\\z.txt", false},     {"sub/..", false},        {"evil-link", true},        {"linked/through.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    auto bytes = MakeArchive({{c.name, c.link ? std::string("../elsewhere") : "bad", c.link}, {"good.txt", "ok"}});
    Recorder rec;
    EXPECT_TRUE(UnZip::UnzipFile(&bytes, out().string(), "", &rec));
    EXPECT_EQ(log_.Count(std::string("[ZipUtility.UnzipFile]: 拒绝解压条目：") + c.name), 1);
    EXPECT_EQ(rec.post, std::vector<std::string>{"good.txt"});
    EXPECT_EQ(rec.finished, std::vector<bool>{true});
    EXPECT_EQ(AllFiles(), (std::set<std::string>{"out/good.txt", "out/linked"})) << "only the good entry is written";
    EXPECT_FALSE(fs::exists("/x.txt") && Read("/x.txt") == "bad");
  }
}

TEST_F(ZipTest, CallbacksAndFailuresEachReportTheEndOnce) {
  auto good = MakeArchive({{"a.txt", "a"}, {"b/c.txt", "c"}});

  Recorder refuseAll;
  refuseAll.accept = false;
  EXPECT_TRUE(UnZip::UnzipFile(&good, out().string(), "", &refuseAll));
  EXPECT_TRUE(refuseAll.post.empty());
  EXPECT_EQ(refuseAll.finished, std::vector<bool>{true});
  EXPECT_FALSE(fs::exists(out() / "a.txt"));

  // Missing input, damaged archives and missing files: false, one OnFinished(false).
  std::vector<uint8_t> damaged(good.begin(), good.begin() + long(good.size() / 2));
  std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'z', 'i', 'p'};
  struct Case {
    const char* what;
    std::function<bool(UnZip*)> run;
    bool logged;
  };
  const std::string o = out().string();
  const Case cases[] = {
      {"null bytes", [&](UnZip* cb) { return UnZip::UnzipFile(static_cast<const std::vector<uint8_t>*>(nullptr), o, "", cb); }, false},
      {"empty folder name", [&](UnZip* cb) { return UnZip::UnzipFile(&good, "", "", cb); }, false},
      {"null stream", [&](UnZip* cb) { return UnZip::UnzipFile(static_cast<std::istream*>(nullptr), o, "", cb); }, false},
      {"empty path", [&](UnZip* cb) { return UnZip::UnzipFile(std::string(), o, "", cb); }, false},
      {"cut archive", [&](UnZip* cb) { return UnZip::UnzipFile(&damaged, o, "", cb); }, true},
      {"not an archive", [&](UnZip* cb) { return UnZip::UnzipFile(&junk, o, "", cb); }, true},
      {"no such file", [&](UnZip* cb) { return UnZip::UnzipFile((dataDir_ / "none.zip").string(), o, "", cb); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.Clear();
    Recorder rec;
    EXPECT_FALSE(c.run(&rec));
    EXPECT_EQ(rec.finished, std::vector<bool>{false});
    EXPECT_EQ(log_.Count("[ZipUtility.UnzipFile]: "), c.logged ? 1 : 0);
    EXPECT_FALSE(c.run(nullptr)) << "no callback is fine too";
  }

  // The callback class passes the result on and logs its note.
  std::vector<bool> results;
  UnZipCallBack cb([&](bool r) { results.push_back(r); });
  log_.Clear();
  EXPECT_FALSE(UnZip::UnzipFile(&junk, o, "", &cb));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(log_.Count("解压完成"), 1);
  EXPECT_TRUE(UnZip::UnzipFile(&good, o, "", &cb));
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(ZipTest, TheUnpackedTotalIsCapped) {
  const uint64_t saved = UnZip::maxUnzipBytes;
  UnZip::maxUnzipBytes = 100;
  auto bytes = MakeArchive({{"first.txt", std::string(60, 'a')}, {"second.txt", std::string(60, 'b')}});
  Recorder rec;
  EXPECT_FALSE(UnZip::UnzipFile(&bytes, out().string(), "", &rec));
  UnZip::maxUnzipBytes = saved;
  EXPECT_EQ(Read(out() / "first.txt"), std::string(60, 'a')) << "entries before stay";
  EXPECT_FALSE(fs::exists(out() / "second.txt")) << "no half-written file";
  EXPECT_EQ(rec.finished, std::vector<bool>{false});
  EXPECT_EQ(log_.Count("[ZipUtility.UnzipFile]: 解压大小超过上限：second.txt"), 1);
}

TEST_F(ZipTest, EncryptedEntriesNeedTheirPassword) {
  if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "this libzip cannot encrypt";
  auto bytes = MakeArchive({{"secret.txt", "hidden"}}, "pass-word");
  Recorder wrong;
  EXPECT_FALSE(UnZip::UnzipFile(&bytes, out().string(), "other", &wrong));
  EXPECT_EQ(wrong.finished, std::vector<bool>{false});
  EXPECT_FALSE(fs::exists(out() / "secret.txt"));
  EXPECT_FALSE(UnZip::UnzipFile(&bytes, out().string(), "", nullptr));
  ASSERT_TRUE(UnZip::UnzipFile(&bytes, out().string(), "pass-word", nullptr));
  EXPECT_EQ(Read(out() / "secret.txt"), "hidden");
}

TEST_F(ZipTest, ListedFilesPackDeflatedUnderTheirNames) {
  Write(dataDir_ / "x/one.txt", std::string(500, '1'));
  Write(dataDir_ / "y/two.txt", "two");
  const fs::path archive = dataDir_ / "list.zip";
  ASSERT_TRUE(Zip::ZipFile({(dataDir_ / "x/one.txt").string(), (dataDir_ / "y/two.txt").string()}, archive.string()));
  auto entries = ListArchive(archive);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "one.txt");
  EXPECT_EQ(entries[0].method, ZIP_CM_DEFLATE);
  ASSERT_TRUE(UnZip::UnzipFile(archive.string(), out().string(), "", nullptr));
  EXPECT_EQ(Read(out() / "one.txt"), std::string(500, '1'));
  EXPECT_EQ(Read(out() / "two.txt"), "two");

  const fs::path failed = dataDir_ / "failed.zip";
  EXPECT_FALSE(Zip::ZipFile({(dataDir_ / "x/one.txt").string(), (dataDir_ / "gone.txt").string()}, failed.string()));
  EXPECT_TRUE(log_.Contains("压缩文件夹出错：找不到文件 " + (dataDir_ / "gone.txt").string()));
  EXPECT_FALSE(fs::exists(failed));
}

}  // namespace
