#include "game/core/serialize/FileWriteQueue.h"

#include <map>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "game/core/threads/WorkerPool.h"

namespace Korvel::FileWriteQueue {

namespace {

// Per running game: finish the queue when the game quits.
struct QuitFlush {
  QuitFlush() { engine::Application::AddQuitListener([] { Flush(); }); }
};

// The paths whose last write failed, and the failure nobody has been told of yet.
struct FailureState {
  std::mutex lock;
  std::set<std::string> failing;
  std::optional<WriteFailure> untold;
};

FailureState& Failures() {
  static FailureState state;
  return state;
}

// The newest write asked for each path and not yet started: a disk slower
// than the saves skips the states no one will read, so the queue holds at
// most one save per file, whatever the disk's speed.
struct PendingWrite {
  std::string bytes;
  std::mutex* classLock = nullptr;
  std::string typeName;
};
struct PendingState {
  std::mutex lock;
  std::map<std::string, PendingWrite> byPath;
};

PendingState& Pending() {
  static PendingState state;
  return state;
}

void NoteWrite(const std::string& path, const std::string* error) {
  FailureState& f = Failures();
  std::lock_guard lock(f.lock);
  if (!error) {
    f.failing.erase(path);
    return;
  }
  if (f.failing.insert(path).second && !f.untold) f.untold = WriteFailure{path, *error};
}

// The failure state is made before the writer, so that it outlives the
// writer's thread: statics die in reverse order, and the thread still
// finishes queued writes (and notes their outcome) while the pool is torn
// down at exit.
WorkerPool& Writer() {
  Failures();
  Pending();
  static WorkerPool writer(1);
  return writer;
}

}  // namespace

std::optional<WriteFailure> TakeNewFailure() {
  FailureState& f = Failures();
  std::lock_guard lock(f.lock);
  return std::exchange(f.untold, std::nullopt);
}

void LogWriteFailure(std::string_view typeName, std::string_view why) {
  engine::Log::Error(fmt::format("写入{0}数据失败:{1}", typeName, why));
}

void LogReadFailure(std::string_view typeName, std::string_view why) {
  engine::Log::Error(fmt::format("读取{0}数据失败:{1}", typeName, why));
}

bool WriteNow(const std::string& filePath, std::string_view bytes, std::mutex& classLock, std::string_view typeName) {
  std::lock_guard lock(classLock);
  std::string error;
  if (engine::Files::WriteAtomic(filePath, bytes, &error)) {
    NoteWrite(filePath, nullptr);
    return true;
  }
  LogWriteFailure(typeName, error);
  NoteWrite(filePath, &error);
  return false;
}

void Queue(std::string filePath, std::string bytes, std::mutex& classLock, std::string typeName) {
  engine::Runtime::Get().Extension<QuitFlush>();
  PendingState& p = Pending();
  {
    std::lock_guard lock(p.lock);
    auto [it, first] = p.byPath.try_emplace(filePath);
    it->second = PendingWrite{std::move(bytes), &classLock, std::move(typeName)};
    if (!first) return;  // its write is queued already and takes these bytes
  }
  Writer().Post([path = std::move(filePath)] {
    PendingWrite w;
    {
      PendingState& p = Pending();
      std::lock_guard lock(p.lock);
      auto it = p.byPath.find(path);
      w = std::move(it->second);
      p.byPath.erase(it);
    }
    WriteNow(path, w.bytes, *w.classLock, w.typeName);
  });
}

size_t PendingWrites() {
  PendingState& p = Pending();
  std::lock_guard lock(p.lock);
  return p.byPath.size();
}

void Flush() { Writer().Drain(); }

}  // namespace Korvel::FileWriteQueue
