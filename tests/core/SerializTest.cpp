/*
 * Runs a small sample type through the JSON and binary serializers, at once and through the write
 * queue, and compares the bytes on disk. Note supplies the JSON functions and an ObjectStream,
 * whose Write and Read produce each outcome on demand: success, another type, damage or an
 * exception. Queued writes land later, so those tests call Flush or Quit before they read the
 * files.
 */
#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>

#include "game/core/serialize/BinarySerializ.h"
#include "game/core/serialize/JsonSerializ.h"
#include "tests/core/CoreTest.h"

namespace {
struct Note {
  std::string text;
  int count = 0;
};
// The JSON library finds these two through the namespace of Note, so they have to stay beside it.
void to_json(nlohmann::json& j, const Note& n) { j = {{"text", n.text}, {"count", n.count}}; }
void from_json(const nlohmann::json& j, Note& n) {
  j.at("text").get_to(n.text);
  j.at("count").get_to(n.count);
}
}  // namespace

// A small stand-in stream for the tests: a four-byte tag, then the text.
template <>
struct Korvel::ObjectStream<Note> {
  static std::string Write(const Note& n) {
    // count is not part of the stream: a negative one only serves to make a write fail, and a Note
    // read back has count 0.
    if (n.count < 0) throw std::runtime_error("cannot write a negative count");
    return "NOTE" + n.text;
  }
  static ObjectStreamRead<Note> Read(std::string_view b) {
    if (b.starts_with("NOTE")) return ObjectStreamRead<Note>::Ok(std::make_unique<Note>(Note{std::string(b.substr(4))}));
    // Kept apart from Fail because the reader logs damage but not data of another type.
    if (b.starts_with("OTHR")) return ObjectStreamRead<Note>::Other();
    return ObjectStreamRead<Note>::Fail("bad header");
  }
};

using namespace Korvel;

namespace {

class SerializTest : public korvel::test::CoreTest {
 protected:
  std::string Path(const char* name) const { return (dataDir_ / name).string(); }
  static std::string Contents(const std::string& path) { return engine::Files::Read(path).value_or("<missing>"); }
};

TEST_F(SerializTest, JsonFileIsScrambledWithTheKeyAndReadsBackWithChineseIntact) {
  UseSettings(GameModel::Debug, 17);
  Note note{"商店里的金币", 3};
  ASSERT_TRUE(JsonSerializ::SerializeObj(Path("n.json"), note));
  std::string plain = nlohmann::json(note).dump();
  // The expected bytes come from dump and the scrambler directly, so a mistake that writing and
  // reading share would still show.
  EXPECT_EQ(Contents(Path("n.json")), EncryptHelp::SimpleEncypt(plain, 17));
  bool ok = false;
  auto back = JsonSerializ::DeserializeObj<Note>(Path("n.json"), ok);
  ASSERT_TRUE(ok && back);
  EXPECT_EQ(back->text, "商店里的金币");
  EXPECT_EQ(back->count, 3);
}

TEST_F(SerializTest, JsonWithKeyZeroIsPlainUtf8) {
  UseSettings(GameModel::Debug, 0);
  ASSERT_TRUE(JsonSerializ::SerializeObj(Path("n.json"), Note{"金币", 1}));
  // count comes first because the JSON library sorts members by name, whatever order to_json gives
  // them.
  EXPECT_EQ(Contents(Path("n.json")), R"({"count":1,"text":"金币"})");
  bool ok = false;
  EXPECT_EQ(JsonSerializ::DeserializeObj<Note>(Path("n.json"), ok)->text, "金币");
  EXPECT_TRUE(ok);
}

TEST_F(SerializTest, JsonReadFailuresReportedThroughTheFlag) {
  UseSettings(GameModel::Debug, 0);
  bool ok = true;
  EXPECT_FALSE(JsonSerializ::DeserializeObj<Note>(Path("missing.json"), ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.Count("读取Note数据失败:"), 1);
  ASSERT_TRUE(engine::Files::WriteAtomic(Path("bad.json"), "{\"text\": "));
  EXPECT_FALSE(JsonSerializ::DeserializeObj<Note>(Path("bad.json"), ok));
  EXPECT_EQ(log_.Count("读取Note数据失败:"), 2);
  // A JSON null is no object, and no fault.
  ASSERT_TRUE(engine::Files::WriteAtomic(Path("null.json"), "null"));
  // Set to true again, since the failures above left it false and the check below would prove
  // nothing.
  ok = true;
  EXPECT_FALSE(JsonSerializ::DeserializeObj<Note>(Path("null.json"), ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.Count("读取Note数据失败:"), 2);
}

TEST_F(SerializTest, BinaryShorterWriteLeavesAShorterFile) {
  ASSERT_TRUE(BinarySerializ::SerializeObj(Path("b.data"), Note{std::string(1000, 'x')}));
  ASSERT_TRUE(BinarySerializ::SerializeObj(Path("b.data"), Note{"short"}));
  EXPECT_EQ(Contents(Path("b.data")), "NOTEshort");
  // Four bytes of tag and five of text: nothing of the earlier 1004 bytes is left behind the new
  // end.
  EXPECT_EQ(std::filesystem::file_size(Path("b.data")), 9u);
  bool ok = false;
  EXPECT_EQ(BinarySerializ::DeserializeObj<Note>(Path("b.data"), ok)->text, "short");
  EXPECT_TRUE(ok);
}

TEST_F(SerializTest, BinaryReadOfAnotherTypeIsQuietAndDamageIsLogged) {
  bool ok = true;
  EXPECT_FALSE(BinarySerializ::BytesDeserializeToObj<Note>("OTHRxyz", ok));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log_.entries().empty());
  EXPECT_FALSE(BinarySerializ::BytesDeserializeToObj<Note>("garbage", ok));
  EXPECT_EQ(log_.Count("读取Note数据失败:bad header"), 1);
  EXPECT_FALSE(BinarySerializ::DeserializeObj<Note>(Path("none.data"), ok));
  // Two by now: the damaged bytes above and this missing file, whose message starts the same; OTHR
  // added none.
  EXPECT_EQ(log_.Count("读取Note数据失败:"), 2);
}

TEST_F(SerializTest, NothingWrittenForAnEmptyPathOrNoObjectAndUnwritableObjectsLogged) {
  const Note* none = nullptr;
  EXPECT_FALSE(BinarySerializ::SerializeObj(Path("n.data"), none));
  EXPECT_FALSE(BinarySerializ::SerializeObj("", Note{"a"}));
  EXPECT_FALSE(std::filesystem::exists(Path("n.data")));
  ASSERT_TRUE(BinarySerializ::SerializeObj(Path("n.data"), Note{"old"}));
  // Write throws on the count of -1 before there are any bytes to store, so the old content stays.
  EXPECT_FALSE(BinarySerializ::SerializeObj(Path("n.data"), Note{"new", -1}));
  EXPECT_EQ(Contents(Path("n.data")), "NOTEold");
  EXPECT_EQ(log_.Count("写入Note数据失败:cannot write a negative count"), 1);
}

TEST_F(SerializTest, FailedFileReplaceIsLoggedAndKeepsWhatWasThere) {
  // A folder stands where the file should go: the rename over it fails.
  std::filesystem::create_directories(dataDir_ / "taken" / "inside");
  EXPECT_FALSE(BinarySerializ::SerializeObj(Path("taken"), Note{"x"}));
  EXPECT_EQ(log_.Count("写入Note数据失败:"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir_ / "taken" / "inside"));
  // No temporary file is left behind.
  int entries = 0;
  // Only the taken folder may be there, and its own content is not walked; a second entry would be
  // a leftover temporary file.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dataDir_.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(SerializTest, QueuedWritesRunInOrderFromBytesMadeAtTheRequest) {
  UseSettings(GameModel::Debug, 17);
  Note note{"first", 1};
  BinarySerializ::SerializeObjUseThread(Path("a.data"), note);
  // The bytes were made inside the call above, so this change must not reach a.data.
  note.text = "changed after the request";
  BinarySerializ::SerializeObjUseThread(Path("b.data"), Note{"other"});
  for (int i = 0; i < 50; ++i) BinarySerializ::SerializeObjUseThread(Path("same.data"), Note{std::to_string(i)});
  JsonSerializ::SerializeObjUseThread(Path("j.json"), Note{"json", 2});
  FileWriteQueue::Flush();
  EXPECT_EQ(Contents(Path("a.data")), "NOTEfirst");
  EXPECT_EQ(Contents(Path("b.data")), "NOTEother");
  EXPECT_EQ(Contents(Path("same.data")), "NOTE49");
  bool ok = false;
  EXPECT_EQ(JsonSerializ::DeserializeObj<Note>(Path("j.json"), ok)->count, 2);
}

// A disk slower than the saves: the writer is held (as a slow fsync holds
// it) while hundreds of saves of two files are asked for. The queue keeps
// the newest of each file and no more; once the disk lets go, each file
// holds its last request.
TEST_F(SerializTest, ASlowDiskKeepsOnlyTheNewestPendingWriteOfEachFile) {
  // The writer needs this mutex for each write, so holding it stalls the disk. Being local, it has
  // to outlive the queued writes, which the Flush below sees to.
  std::mutex disk;
  std::unique_lock held(disk);
  const std::string big(100'000, 's');
  size_t most = 0;
  for (int i = 0; i < 300; ++i) {
    for (const char* name : {"main.data", "backup.data"})
      FileWriteQueue::Queue(Path(name), std::string(name) + std::to_string(i) + big, disk, "PlayerData");
    // Sampled after each request because the peak matters: 600 requests go in, and at most one per
    // file may wait.
    most = std::max(most, FileWriteQueue::PendingWrites());
  }
  EXPECT_LE(most, 2u) << "one pending write per file, whatever the disk's speed";
  EXPECT_GE(most, 1u);
  // Released before Flush, which would otherwise wait for writes that cannot get the mutex.
  held.unlock();
  FileWriteQueue::Flush();
  EXPECT_EQ(FileWriteQueue::PendingWrites(), 0u);
  EXPECT_EQ(Contents(Path("main.data")), "main.data299" + big);
  EXPECT_EQ(Contents(Path("backup.data")), "backup.data299" + big);
}

TEST_F(SerializTest, WritesStillQueuedAtQuitAreFinishedByTheQuit) {
  for (int i = 0; i < 20; ++i)
    BinarySerializ::SerializeObjUseThread(Path(("q" + std::to_string(i) + ".data").c_str()), Note{std::string(100000, 'q')});
  // No Flush here: the quit alone has to drain the queue. Each file has its own name, so none of
  // the twenty writes replaces another, and each size is 4 + 100000.
  engine::Application::Quit();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(std::filesystem::file_size(Path(("q" + std::to_string(i) + ".data").c_str())), 100004u) << i;
}

}  // namespace
