/*
 * Runs the content update against a loopback HTTP server and a package written by the test, then
 * checks the code called back, the files on disk, the log and the requests seen. Most tests
 * package bundles, give the server a manifest and files, and drive the check frame by frame;
 * comparing MD5 digests decides what is downloaded. The server can cut, slow down or ignore
 * ranges, which covers resuming and quitting. The remaining tests cover permitted addresses,
 * certificates and the copying of the bundles the build packed.
 */
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "game/core/download/AssetDownLoadMgr.h"
#include "game/core/download/HttpRequest.h"
#include "game/core/download/NetworkSetting.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/core/serialize/JsonSerializ.h"
#include "tests/core/CoreTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

std::string Md5(const std::string& s) { return EncryptHelp::GetMD5HashFromString(s); }

// Bundle contents in versions: big enough to be sent in several blocks.
std::string Bundle(const std::string& name, int version) {
  // Bundle("a", 1) repeats the five bytes "a v1;" 4000 times and is exactly 20000 bytes long.
  // Bundle("a", 2) has the same length, so versions can be told apart by digest but not by size.
  std::string s;
  while (s.size() < 20000) s += name + " v" + std::to_string(version) + ";";
  return s;
}

nlohmann::ordered_json Manifest(int versionCode, const std::vector<std::pair<std::string, std::string>>& files) {
  // The ordered kind keeps the names in the order given, so a test can speak of a first and a
  // second file.
  nlohmann::ordered_json dic = nlohmann::ordered_json::object();
  for (const auto& [name, bytes] : files) dic[name] = Md5(bytes);
  return {{"gameVersion", {{"versionCode", versionCode}, {"bundleCode", 1}}}, {"allowUpdateList", {1}}, {"md5Dic", dic}};
}

// The content server: the manifest and the bundle files, with ways to misbehave.
struct ContentServer {
  // Guards the manifest and the maps, which the handlers read on the server's threads while a test
  // may change them.
  std::mutex mutex;
  std::string manifest;
  int manifestStatus = 200;
  std::map<std::string, std::string> files;
  std::map<std::string, size_t> cutAfter;  // send this many bytes of the file, then drop the connection
  std::set<std::string> ignoreRange;       // answer the whole file with 200 even to a byte range
  std::atomic<bool> slow{false};           // send the files a block every 20 ms
  // The last member, so it is destroyed before the data its handlers use.
  korvel::test::LoopbackServer http;

  ContentServer() {
    http.Get("/Andriod/MD5File.txt", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.status = manifestStatus;
      if (manifestStatus == 200) res.set_content(manifest, "text/plain");
    });
    http.Get("/Andriod/AssetBundle/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const std::string name = req.matches[1];
      auto it = files.find(name);
      if (it == files.end()) {
        res.status = 404;
        return;
      }
      // A copy, because the content providers below run after the handler has returned and
      // released the lock.
      const std::string body = it->second;
      // httplib applies the parsed ranges itself when it writes the response; with none left it
      // sends the whole body with status 200.
      if (ignoreRange.count(name)) const_cast<httplib::Request&>(req).ranges.clear();
      // httplib sends HEAD requests to this handler too. They are left out here so that asking for
      // the size does not use up the cut.
      if (cutAfter.count(name) && req.method == "GET") {
        const size_t cut = cutAfter[name];
        // The cut works once: the next request for this file is served normally, which is what
        // lets a resume succeed.
        cutAfter.erase(name);
        res.set_content_provider(body.size(), "application/octet-stream",
                                 [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                   // With a cut of 7000 the first call writes bytes 0 to 6999, and
                                   // the second call, at offset 7000, returns false. That ends the
                                   // connection although the full length was announced.
                                   if (offset >= cut) return false;
                                   sink.write(body.data() + offset, cut - offset);
                                   return true;
                                 });
        return;
      }
      if (slow && req.method == "GET") {
        res.set_content_provider(body.size(), "application/octet-stream",
                                 [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                   // Blocks of 512 bytes make 40 blocks of a 20000-byte bundle,
                                   // about 0.8 seconds in all, enough time to quit in the middle.
                                   sink.write(body.data() + offset, std::min<size_t>(length, 512));
                                   return true;
                                 });
        return;
      }
      res.set_content(body, "application/octet-stream");
    });
    http.Start();
  }
  void Set(const nlohmann::ordered_json& m, std::map<std::string, std::string> f) {
    // Manifest and files change under one lock, so no request sees the new manifest with the old
    // files.
    std::lock_guard lock(mutex);
    manifest = m.dump();
    files = std::move(f);
  }
};

class ContentUpdateTest : public korvel::test::CoreTest {
 protected:
  ContentUpdateTest() {
    UseSettings(Korvel::GameModel::Debug, 17);
    NetworkSetting::Set({.assetServerUrl = server_.http.Base()});
  }
  // Runs before the members are destroyed, so no download thread is still talking to server_ when
  // it goes away.
  ~ContentUpdateTest() override { HttpRequest::WaitIdle(); }

  // The game as built: packaged bundles and the packaged manifest.
  void Package(int versionCode, const std::vector<std::pair<std::string, std::string>>& files) {
    ASSERT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "Resources/MD5File.txt", Manifest(versionCode, files).dump()));
    for (const auto& [name, bytes] : files)
      ASSERT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "AllAssetBundles/Andriod" / name, bytes));
  }
  fs::path Local(const std::string& name) const { return fs::path(PlatformLoadPath::GetAssetBundleLocalPath()) / name; }
  // The digest of a downloaded file (the files are too long to print when they differ).
  std::string LocalDigest(const std::string& name) const {
    auto bytes = engine::Files::Read(Local(name));
    // A text instead of a digest for a file that is not there, so the comparison fails with a
    // readable message.
    return bytes ? Md5(*bytes) : "<missing>";
  }
  // The local manifest as the game reads it (scrambled on disk).
  nlohmann::json LocalManifest() const {
    std::string error;
    auto j = JsonSerializ::ReadJson(AssetDownLoadMgr::GetMD5LoaclSavePath(), error);
    // After a failed read this is a null value. Indexing it by name gives null again, so an
    // expectation on a member fails instead of throwing.
    return j ? *j : nlohmann::json();
  }

  // Runs the whole check, frame by frame, until it calls back; then waits for its threads.
  std::vector<ReturnColde> Check() {
    std::mutex m;
    // A list rather than a single value, so that a second callback shows up as a wrong result.
    std::vector<ReturnColde> codes;
    const auto mainThread = std::this_thread::get_id();
    AssetDownLoadMgr::Ins()->CheckDownload([&](ReturnColde c) {
      // The callback may come from a download thread, so the codes and calledOnMain_ are written
      // under the lock that the waiting loop also takes.
      std::lock_guard lock(m);
      codes.push_back(c);
      calledOnMain_ = std::this_thread::get_id() == mainThread;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      {
        std::lock_guard lock(m);
        if (!codes.empty()) break;
      }
      // On a timeout the list stays empty, which never equals the one code a test expects.
      if (std::chrono::steady_clock::now() > until) break;
      // The check moves on with the frames, so waiting without running them would get nowhere.
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The lambda refers to locals of this method, so the threads have to finish before it returns.
    // The two frames after that give a late second callback the chance to be recorded.
    HttpRequest::WaitIdle();
    Frames(2);
    std::lock_guard lock(m);
    return codes;
  }
  std::vector<ReturnColde> Once(ReturnColde c) { return {c}; }

  bool calledOnMain_ = false;  // where the last check called back

  ContentServer server_;
};

TEST_F(ContentUpdateTest, AFreshInstallCopiesThePackageAndFindsNothingToUpdate) {
  const std::string a = Bundle("a", 1), b = Bundle("b", 1);
  Package(3, {{"a.ab", a}, {"b.ab", b}});
  // The server's version 4 is higher than the packaged 3, but the digests are equal, and these
  // decide. No files are offered, so a needless download would get a 404.
  server_.Set(Manifest(4, {{"a.ab", a}, {"b.ab", b}}), {});
  EXPECT_EQ(Check(), Once(ReturnColde::DontNeedUpdate));
  EXPECT_TRUE(calledOnMain_) << "no download: the check ends on the main thread";
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a));
  EXPECT_EQ(LocalDigest("b.ab"), Md5(b));
  EXPECT_EQ(log_.Count("复制文件:a.ab"), 1);
  EXPECT_EQ(log_.Count("没有需要更新的资源"), 1);
  // The packaged manifest became the local one; the server's did not replace it.
  EXPECT_EQ(LocalManifest()["gameVersion"]["versionCode"], 3);
  EXPECT_EQ(AssetDownLoadMgr::Ins()->GetLastGameVersion(), (GameVersion{3, 1}));
  EXPECT_EQ(server_.http.Count("GET", "/Andriod/AssetBundle/a.ab"), 0);

  // A second check copies nothing: the folder already matches.
  log_.Clear();
  // log_ was cleared first, so a copy message found now could come only from this second check.
  EXPECT_EQ(Check(), Once(ReturnColde::DontNeedUpdate));
  EXPECT_FALSE(log_.Contains("复制文件:"));
}

TEST_F(ContentUpdateTest, TwoOutOfDateBundlesAreDownloadedAndVerified) {
  const std::string a1 = Bundle("a", 1), b1 = Bundle("b", 1), c1 = Bundle("c", 1);
  const std::string a2 = Bundle("a", 2), b2 = Bundle("b", 2);
  Package(1, {{"a.ab", a1}, {"b.ab", b1}, {"c.ab", c1}});
  // c.ab has the same digest in both manifests. The server offers it all the same, so a needless
  // request would succeed and show in the count of zero below.
  server_.Set(Manifest(2, {{"a.ab", a2}, {"b.ab", b2}, {"c.ab", c1}}), {{"a.ab", a2}, {"b.ab", b2}, {"c.ab", c1}});
  EXPECT_EQ(Check(), Once(ReturnColde::Complete));
  EXPECT_FALSE(calledOnMain_) << "the download thread that finished calls back";
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a2));
  EXPECT_EQ(LocalDigest("b.ab"), Md5(b2));
  EXPECT_EQ(LocalDigest("c.ab"), Md5(c1));
  // The download is written under the bundle's name with Temp appended, and that file must be gone
  // once the bundle is in place.
  EXPECT_FALSE(fs::exists(Local("a.abTemp")));
  EXPECT_EQ(server_.http.Count("GET", "/Andriod/AssetBundle/a.ab"), 1);
  EXPECT_EQ(server_.http.Count("GET", "/Andriod/AssetBundle/b.ab"), 1);
  EXPECT_EQ(server_.http.Count("GET", "/Andriod/AssetBundle/c.ab"), 0);
  EXPECT_EQ(log_.Count("开始下载更新资源"), 1);
  EXPECT_EQ(log_.Count("下载AB包：a.ab"), 1);
  EXPECT_EQ(log_.Count("下载AB包：b.ab"), 1);
  EXPECT_EQ(log_.Count("下载完毕：Complete"), 1);
  // The server's manifest is now the local one.
  EXPECT_EQ(LocalManifest()["gameVersion"]["versionCode"], 2);
  EXPECT_EQ(LocalManifest()["md5Dic"]["a.ab"], Md5(a2));
}

TEST_F(ContentUpdateTest, ADownloadCutOffMidwayIsResumedWithAByteRange) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  Package(1, {{"a.ab", a1}});
  server_.Set(Manifest(2, {{"a.ab", a2}}), {{"a.ab", a2}});
  server_.cutAfter["a.ab"] = 7000;
  EXPECT_EQ(Check(), Once(ReturnColde::Fail));
  EXPECT_EQ(log_.Count("下载ab包失败："), 1);
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a1)) << "the old file stays until the new one is whole";
  ASSERT_TRUE(fs::exists(Local("a.abTemp"))) << "kept for the resume";
  // Measured on disk instead of assuming the 7000 bytes sent, since the next request must start
  // exactly where the kept file ends.
  const auto partial = fs::file_size(Local("a.abTemp"));
  EXPECT_GT(partial, 0u);
  EXPECT_LT(partial, a2.size());
  EXPECT_EQ(LocalManifest()["gameVersion"]["versionCode"], 1);

  // Forgets the requests of the failed check, so the ranges collected below belong to the resume
  // alone.
  server_.http.ClearSeen();
  EXPECT_EQ(Check(), Once(ReturnColde::Complete));
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a2));
  EXPECT_FALSE(fs::exists(Local("a.abTemp")));
  std::vector<std::string> ranges;
  for (const auto& s : server_.http.seen())
    if (s.method == "GET" && s.path == "/Andriod/AssetBundle/a.ab") ranges.push_back(s.range);
  // One GET with an open-ended range from the kept size: no request for the whole file and no
  // second attempt.
  EXPECT_EQ(ranges, std::vector<std::string>{"bytes=" + std::to_string(partial) + "-"});
}

TEST_F(ContentUpdateTest, AServerThatIgnoresTheRangeGetsTheWholeFileWritten) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  Package(1, {{"a.ab", a1}});
  server_.Set(Manifest(2, {{"a.ab", a2}}), {{"a.ab", a2}});
  // The first 5000 bytes are correct, so a resume is tried. Appending the full answer to them
  // would give 25000 bytes with a wrong digest; the file has to be started over.
  ASSERT_TRUE(engine::Files::WriteAtomic(Local("a.abTemp"), a2.substr(0, 5000)));
  server_.ignoreRange.insert("a.ab");
  EXPECT_EQ(Check(), Once(ReturnColde::Complete));
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a2));
}

TEST_F(ContentUpdateTest, ATemporaryFileHoldingTheWholeFileIsVerifiedWithoutARequest) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  Package(1, {{"a.ab", a1}});
  server_.Set(Manifest(2, {{"a.ab", a2}}), {{"a.ab", a2}});
  // The temporary file already has the 20000 bytes that HEAD reports, so nothing is left to fetch
  // and only the digest check and the move into place remain.
  ASSERT_TRUE(engine::Files::WriteAtomic(Local("a.abTemp"), a2));
  EXPECT_EQ(Check(), Once(ReturnColde::Complete));
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a2));
  EXPECT_EQ(server_.http.Count("HEAD", "/Andriod/AssetBundle/a.ab"), 1);
  EXPECT_EQ(server_.http.Count("GET", "/Andriod/AssetBundle/a.ab"), 0);
}

TEST_F(ContentUpdateTest, AWrongDigestFailsAndKeepsTheOldFile) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  Package(1, {{"a.ab", a1}});
  // Version 3 is as long as version 2, so the size looks right and the digest alone gives the
  // mismatch away.
  server_.Set(Manifest(2, {{"a.ab", a2}}), {{"a.ab", Bundle("a", 3)}});  // the file is not the one listed
  EXPECT_EQ(Check(), Once(ReturnColde::Fail));
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a1));
  EXPECT_FALSE(fs::exists(Local("a.abTemp"))) << "a verified failure leaves nothing to resume";
  EXPECT_EQ(LocalManifest()["gameVersion"]["versionCode"], 1);
}

TEST_F(ContentUpdateTest, AFailureOnTheSecondFileKeepsTheFirstAndTheLocalManifest) {
  const std::string a1 = Bundle("a", 1), b1 = Bundle("b", 1), a2 = Bundle("a", 2), b2 = Bundle("b", 2);
  Package(1, {{"a.ab", a1}, {"b.ab", b1}});
  const auto packaged = nlohmann::json::parse(engine::Files::Read(assetsDir_ / "Resources/MD5File.txt").value());
  struct Case {
    const char* what;
    std::map<std::string, std::string> served;
    ReturnColde code;
  };
  // The code tells the two failures apart: a file whose size cannot be had is a ServerError, one
  // that arrives with a wrong digest is a Fail.
  const Case cases[] = {
      {"the second file is missing (no size)", {{"a.ab", a2}}, ReturnColde::ServerError},
      {"the second file has the wrong digest", {{"a.ab", a2}, {"b.ab", Bundle("b", 9)}}, ReturnColde::Fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left version 2 of a.ab in place. Without going back to version 1 the file
    // would already match and not be downloaded again.
    ASSERT_TRUE(engine::Files::WriteAtomic(Local("a.ab"), a1));
    server_.Set(Manifest(2, {{"a.ab", a2}, {"b.ab", b2}}), c.served);
    log_.Clear();
    EXPECT_EQ(Check(), Once(c.code));
    EXPECT_EQ(log_.Count("下载AB包：a.ab"), 1);
    EXPECT_EQ(LocalDigest("a.ab"), Md5(a2)) << "the first file stays in place";
    EXPECT_EQ(LocalDigest("b.ab"), Md5(b1));
    EXPECT_EQ(LocalManifest(), packaged) << "the local manifest is not replaced by the server's";
  }
}

TEST_F(ContentUpdateTest, ManifestNamesThatAreNotPlainFileNamesAreRefused) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  // The packaged manifest too is checked: its bad names are never copied.
  nlohmann::ordered_json packaged = Manifest(1, {{"a.ab", a1}});
  packaged["md5Dic"]["../p"] = Md5("p");
  ASSERT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "Resources/MD5File.txt", packaged.dump()));
  ASSERT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "AllAssetBundles/Andriod/a.ab", a1));

  nlohmann::ordered_json m = Manifest(2, {{"a.ab", a2}});
  // Climbing out of the folder, an absolute path, a subfolder, the parent itself, the manifest's
  // own name and a backslash: each is refused by name, and the valid a.ab beside them is still
  // updated.
  const std::vector<std::string> bad = {"../x", "/etc/x", "sub/x", "..", "MD5File.txt", "a\\b"};
  for (const auto& name : bad) m["md5Dic"][name] = Md5("evil");
  // The server really offers x, so a request for it would be answered and leave a trace in the
  // requests and on disk.
  server_.Set(m, {{"a.ab", a2}, {"x", "evil"}});
  EXPECT_EQ(Check(), Once(ReturnColde::Complete));
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a2));
  for (const auto& name : bad) {
    int exact = 0;
    // Compares the whole message, because the text for ".." is also the beginning of the text for
    // "../x" and a search by part would count both.
    for (const auto& e : log_.entries()) exact += e.message == "服务器MD5文件中的文件名不合法，已拒绝：" + name;
    EXPECT_EQ(exact, 1) << name;
  }
  EXPECT_EQ(log_.Count("包体MD5文件中的文件名不合法，已拒绝：../p"), 1);
  for (const auto& s : server_.http.seen()) EXPECT_NE(s.path, "/Andriod/AssetBundle/x");
  // The folder above the download folder is where "../x" and "../p" would have ended up.
  EXPECT_FALSE(fs::exists(fs::path(PlatformLoadPath::GetAssetBundleLocalPath()).parent_path() / "x"));
  EXPECT_FALSE(fs::exists(fs::path(PlatformLoadPath::GetAssetBundleLocalPath()).parent_path() / "p"));
  // What is saved as the local manifest holds only the accepted names.
  EXPECT_EQ(LocalManifest()["md5Dic"].size(), 1u);
}

TEST_F(ContentUpdateTest, AnUnusableServerManifestIsAServerError) {
  const std::string a1 = Bundle("a", 1);
  Package(1, {{"a.ab", a1}});
  struct Case {
    const char* what;
    int status;
    std::string body;
    const char* log;
  };
  // A null log means that no message is checked. In each case the server's answer cannot be used,
  // so the check ends before any bundle is asked for.
  const Case cases[] = {
      {"missing", 404, "", nullptr},
      {"empty", 200, "", nullptr},
      {"not JSON", 200, "<html>", "读取Server MD5File错误 ："},
      {"not an object", 200, "[1,2]", "读取Server MD5File错误 ："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Set by hand under the server's lock, since Set takes a JSON value and could not supply a
      // broken text.
      std::lock_guard lock(server_.mutex);
      server_.manifestStatus = c.status;
      server_.manifest = c.body;
    }
    log_.Clear();
    EXPECT_EQ(Check(), Once(ReturnColde::ServerError));
    if (c.log) {
      EXPECT_EQ(log_.Count(c.log), 1);
    }
  }
  // No packaged manifest at all fails before the server is asked.
  fs::remove(assetsDir_ / "Resources/MD5File.txt");
  server_.http.ClearSeen();
  log_.Clear();
  // Fail and not ServerError, as the fault lies in the package; the empty request list confirms
  // that the server was not asked.
  EXPECT_EQ(Check(), Once(ReturnColde::Fail));
  EXPECT_EQ(log_.Count("包体内部没有打入MD5文件"), 1);
  EXPECT_TRUE(server_.http.seen().empty());
}

TEST_F(ContentUpdateTest, AnOlderLocalManifestIsReplacedByThePackagedOne) {
  const std::string a1 = Bundle("a", 1), a0 = Bundle("a", 0);
  Package(5, {{"a.ab", a1}});
  nlohmann::json old = Manifest(2, {{"a.ab", a0}});
  // Written through the game's own serializer, so that the check can read it back as a manifest
  // left by an earlier run.
  ASSERT_TRUE(JsonSerializ::SerializeObj(AssetDownLoadMgr::GetMD5LoaclSavePath(), old.get<MD5Info>()));
  ASSERT_TRUE(engine::Files::WriteAtomic(Local("a.ab"), a0));
  // The server agrees with the package and offers no files, so the new a.ab can come only from the
  // package.
  server_.Set(Manifest(5, {{"a.ab", a1}}), {});
  EXPECT_EQ(Check(), Once(ReturnColde::DontNeedUpdate));
  auto* mgr = AssetDownLoadMgr::Ins();
  EXPECT_TRUE(mgr->isCoverd);
  // The replaced manifest's version 2 is remembered as the last one, next to the packaged 5 as the
  // current one.
  EXPECT_EQ(mgr->lastGameVersion.versionCode, 2);
  EXPECT_EQ(mgr->curGameVersion.versionCode, 5);
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a1));
  EXPECT_EQ(LocalManifest()["gameVersion"]["versionCode"], 5);
}

TEST_F(ContentUpdateTest, QuittingStopsTheDownloadAndKeepsItForAResume) {
  const std::string a1 = Bundle("a", 1), a2 = Bundle("a", 2);
  Package(1, {{"a.ab", a1}});
  server_.Set(Manifest(2, {{"a.ab", a2}}), {{"a.ab", a2}});
  server_.slow = true;
  std::atomic<int> calls{0};
  // Starts as Complete so that finding Fail later proves that the callback has set it.
  std::atomic<ReturnColde> code{ReturnColde::Complete};
  AssetDownLoadMgr::Ins()->CheckDownload([&](ReturnColde c) {
    code = c;
    ++calls;
  });
  // Frames until the download has begun writing.
  for (int i = 0; i < 3000 && !(fs::exists(Local("a.abTemp")) && fs::file_size(Local("a.abTemp")) > 0); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The temporary file now has some bytes but, with the slow server, not yet all of them.
  engine::Application::Quit();
  // Waits for the download thread, which may be the one that calls back into the locals above.
  HttpRequest::WaitIdle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, ReturnColde::Fail);
  EXPECT_EQ(log_.Count("退出游戏"), 2) << "the quit note and the failure's text";
  EXPECT_TRUE(fs::exists(Local("a.abTemp")));
  EXPECT_LT(fs::file_size(Local("a.abTemp")), a2.size());
  EXPECT_EQ(LocalDigest("a.ab"), Md5(a1));
}

TEST_F(ContentUpdateTest, DestroyingTheManagerStopsTheCheckWithoutACallBack) {
  Package(1, {{"a.ab", Bundle("a", 1)}, {"b.ab", Bundle("b", 1)}});
  int calls = 0;
  auto* mgr = AssetDownLoadMgr::Ins();
  mgr->CheckDownload([&](ReturnColde) { ++calls; });
  // One frame lets the check begin without reaching its end, so the manager is destroyed in the
  // middle of it.
  Frames(1);
  engine::DestroyImmediate(mgr->gameObject());
  // Plenty of frames for anything left over to call back, which would raise calls above 0.
  Frames(30);
  EXPECT_EQ(calls, 0);
}

TEST(HttpAddressTest, OnlyVerifiedOrLoopbackPeersAreAsked) {
  struct Case {
    const char* url;
    bool allowFile;
    bool allowed;
  };
  // The host has to match as a whole: 127.0.0.1.example.com merely begins like the loopback
  // address and is refused. A file address passes only if the caller allows it.
  const Case cases[] = {
      {"https://content.example.com/x", false, true}, {"http://127.0.0.1:8080/x", false, true},
      {"http://localhost/x", false, true},            {"http://[::1]/x", false, true},
      {"http://content.example.com/x", false, false}, {"http://127.0.0.1.example.com/x", false, false},
      {"file:///etc/passwd", false, false},           {"file:///game/a.ab", true, true},
      {"ftp://content.example.com/x", false, false},  {"not an address", false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Http::IsAllowedUrl(c.url, c.allowFile, nullptr), c.allowed) << c.url;
  // The same rule seen through the game's request class: a refused address gives the length 0, as
  // a failed request does.
  EXPECT_EQ(HttpRequest::GetTotalLenth("http://content.example.com/x"), 0);
}

// Certificates are checked: chain of trust and host name.
class HttpsTest : public korvel::test::CoreTest {
 protected:
  // The trust setting belongs to the engine and outlives the test, so it is taken back even if an
  // expectation failed.
  ~HttpsTest() override { engine::Http::SetTrustAnchorsFile(std::nullopt); }
};

TEST_F(HttpsTest, AnUntrustedOrMisnamedCertificateFailsTheRequest) {
  // The certificate names localhost and nothing else; the same server is then addressed by name
  // and by number to tell a trust failure from a name mismatch.
  korvel::test::MakeSelfSignedCertificate(dataDir_.path().string(), "localhost");
  korvel::test::LoopbackServer https((dataDir_ / "cert.pem").string(), (dataDir_ / "key.pem").string());
  https.Get("/size", [](const httplib::Request&, httplib::Response& res) { res.set_content("12345", "text/plain"); });
  https.Start();
  const std::string byName = https.Base("localhost") + "size";
  const std::string byAddress = https.Base("127.0.0.1") + "size";
  // Has to come before the anchors file is set, as the same address is accepted afterwards.
  EXPECT_EQ(HttpRequest::GetTotalLenth(byName), 0) << "not trusted";
  // A self-signed certificate is its own issuer, so naming it as the anchor is enough to trust it.
  engine::Http::SetTrustAnchorsFile((dataDir_ / "cert.pem").string());
  EXPECT_EQ(HttpRequest::GetTotalLenth(byName), 5) << "trusted, host name matches";
  EXPECT_EQ(HttpRequest::GetUrlText(byName).value_or(""), "12345");
  EXPECT_EQ(HttpRequest::GetTotalLenth(byAddress), 0) << "the certificate does not name 127.0.0.1";
}

}  // namespace

namespace {

// The game as packed by the build: its digest manifest names every bundle, and
// the copy step brings each into the download folder.
class PackedContentTest : public korvel::test::EngineTest {};

TEST_F(PackedContentTest, TheCopyStepBringsEveryPackagedBundleIntoTheDownloadFolder) {
  auto* mgr = AssetDownLoadMgr::Ins();
  auto packaged = mgr->GetBuildInMD5File();
  ASSERT_TRUE(packaged);
  std::set<std::string> bundles;
  for (const auto& e : fs::directory_iterator(PlatformLoadPath::GetAssetBundleDirPath()))
    if (e.path().extension() == ".ab") bundles.insert(e.path().filename().string());
  std::set<std::string> listed;
  for (const auto& [name, digest] : packaged->md5Dic) listed.insert(name);
  // Compared as sets, so the order does not matter, and both a bundle missing from the manifest
  // and a listed name without a file are caught.
  EXPECT_EQ(listed, bundles);
  EXPECT_EQ(packaged->gameVersion.versionCode, 1);

  std::optional<ReturnColde> code;
  // Starts the copy step by itself, without the rest of the check, so no server is needed.
  engine::Routines::Start(mgr->CopyExcleABToLocal([&](ReturnColde c) { code = c; }), mgr);
  // Each bundle is copied by a worker thread; on a loaded machine that can take a
  // while, so wait generously rather than for a fixed count of frames.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!code && std::chrono::steady_clock::now() < giveUp) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // If the time runs out, code is still empty and this fails instead of the test hanging.
  EXPECT_EQ(code, ReturnColde::Complete);
  for (const auto& [name, digest] : packaged->md5Dic)
    EXPECT_TRUE(AssetDownLoadMgr::IsSameMD5(PlatformLoadPath::GetAssetBundleLocalPath() + "/" + name, digest)) << name;
}

}  // namespace
