#pragma once
// Whole-file writes of the serialisers. Every write goes to a temporary file
// in the same folder, is flushed and then renamed over the target, so a crash
// mid-write leaves the old file whole; a failure is logged and keeps the old
// file. Background writes run on one writer thread, one at a time, in the
// order their paths were first asked for; a path asked for again before its
// write starts has only its newest bytes written, so the later request of one
// path wins and the queue holds at most one write per path. Writes still
// queued when the game quits (or the process ends) are finished first.
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/TypeName.h"

namespace Korvel::FileWriteQueue {

// The serialisers' failure texts, with the name of the type written or read.
void LogWriteFailure(std::string_view typeName, std::string_view why);
void LogReadFailure(std::string_view typeName, std::string_view why);

// The bytes of a T from make(); what it throws is logged as a failed write of T.
template <class T, class Make>
bool MakeBytes(std::string& out, Make&& make) {
  try {
    out = make();
    return true;
  } catch (const std::exception& e) {
    LogWriteFailure(engine::ShortTypeName<T>(), e.what());
    return false;
  }
}

// Writes now, under classLock. typeName names what is written in the failure log.
bool WriteNow(const std::string& filePath, std::string_view bytes, std::mutex& classLock, std::string_view typeName);
// Queues the write of bytes already made; returns at once. Main thread.
void Queue(std::string filePath, std::string bytes, std::mutex& classLock, std::string typeName);
// Blocks until every queued write has finished.
void Flush();
// The writes queued and not yet started (one per path at most).
size_t PendingWrites();

// A failed write, for the player: the next write of the path tries again.
struct WriteFailure {
  std::string path;
  std::string why;
};
// The first failure since writes last succeeded, handed out once; nothing
// while writes succeed or the failure was already taken. Any thread.
std::optional<WriteFailure> TakeNewFailure();

}  // namespace Korvel::FileWriteQueue
