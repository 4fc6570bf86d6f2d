/*
 * Writes saved records as one binary stream, driven by a queue. Run writes the header and queues
 * the root, then calls each queued body, which may write, take ids and queue more objects, until
 * none are left. Objects, structs and libraries draw on one counter, so the order of calls decides
 * the numbers in the stream.
 */
#include "game/save/graph/RecordWriter.h"

#include "game/save/nrbf/WriteParts.h"

#include <functional>

namespace Korvel::savegraph {

using nrbf::RecordType;

PointerIds::PointerIds(size_t capacity) : slots_(capacity, {nullptr, 0}) {}

size_t PointerIds::Index(const void* key) const {
  // The mask works as a modulo only while the slot count is a power of two; the capacities used
  // here (64, 256 and 2048) are, and doubling keeps it so.
  return (std::hash<const void*>()(key) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
}

int32_t PointerIds::Find(const void* key) const {
  for (size_t i = Index(key);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].first == key) return slots_[i].second;
    if (!slots_[i].first) return 0;
  }
}

void PointerIds::Put(const void* key, int32_t id) {
  // With 64 slots the 33rd key gives 2 * 33 = 66 and doubles the table to 128 before it goes in.
  // At least half the slots thus stay empty, which is what ends the search in Find for a missing
  // key.
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<std::pair<const void*, int32_t>> old(slots_.size() * 2, {nullptr, 0});
    old.swap(slots_);
    used_ = 0;
    for (const auto& [k, v] : old)
      if (k) Put(k, v);
  }
  size_t i = Index(key);
  while (slots_[i].first && slots_[i].first != key) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].first) ++used_;
  slots_[i] = {key, id};
}

namespace {
// The sizes of the stream last written on this thread: the next save is
// about as large, so one buffer of that size takes it without growing.
thread_local size_t lastBytes = 32 * 1024;
thread_local size_t lastObjects = 1024;
}  // namespace

RecordWriter::RecordWriter() : shared_(2048), layouts_(256) {
  out_.Reserve(lastBytes + lastBytes / 8);
  queue_.reserve(lastObjects + lastObjects / 8);
  layoutsByName_.reserve(256);
}

std::string RecordWriter::Run(Body root, const void* object) {
  int32_t rootId = FreshObject();
  out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  out_.I32(rootId);
  out_.I32(-1);
  out_.I32(1);
  out_.I32(0);
  Later(root, object, rootId);
  for (size_t next = 0; next < queue_.size(); ++next) {
    // A copy, as the body may call Later, and growing the queue would invalidate a reference into
    // it.
    const Pending p = queue_[next];
    p.body(*this, p.object, p.id);
  }
  out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
  lastBytes = out_.size();
  lastObjects = queue_.size();
  return out_.Take();
}

// Every request takes a number, even one for an object that already has its
// id, unless it asks about the object it asked about last.
int32_t RecordWriter::SharedObject(const void* key, bool& isNew) {
  if (key == previous_) {
    isNew = false;
    return previousId_;
  }
  // An object with id 5 asked for again when the counter stands at 9 still gets 5, but the counter
  // moves to 10 and 9 goes unused.
  int32_t candidate = counter_++;
  int32_t id = shared_.Find(key);
  isNew = id == 0;
  if (isNew) {
    id = candidate;
    shared_.Put(key, id);
  }
  previous_ = key;
  previousId_ = id;
  return id;
}

int32_t RecordWriter::LibraryId(const std::string& library) {
  if (library.empty()) return 0;
  for (const auto& [l, id] : libraries_)
    if (l == &library) return id;
  for (const auto& [l, id] : libraries_)
    if (*l == library) return id;
  // Forgets the last object, so that asking for it again after a library record takes a number.
  previous_ = nullptr;
  const int32_t id = counter_++;
  libraries_.emplace_back(&library, id);
  out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
  out_.I32(id);
  out_.String(library);
  return id;
}

void RecordWriter::TypeInfo(const nrbf::MemberType& t) {
  nrbf::WriteTypeInfo(out_, t, [this](const std::string& l) { return LibraryId(l); });
}

void RecordWriter::ClassHeader(const nrbf::ClassType& t, int32_t id) {
  int32_t layoutId = layouts_.Find(&t);
  if (layoutId == 0) {
    auto known = layoutsByName_.find(t.name);
    if (known == layoutsByName_.end()) {
      // The key is a view of the type's own name, so the type must outlive this writer.
      layoutsByName_.emplace(t.name, Layout{id, &t});
      layouts_.Put(&t, id);
      layoutId = kEveryTime;  // written in full this once
    } else if (known->second.type == &t ||
               (known->second.type->memberNames == t.memberNames && known->second.type->memberTypes == t.memberTypes)) {
      layoutId = known->second.id;
      layouts_.Put(&t, layoutId);
    } else {
      layouts_.Put(&t, kEveryTime);
      layoutId = kEveryTime;
    }
  }
  if (layoutId != kEveryTime) {
    out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
    out_.I32(id);
    out_.I32(layoutId);
    return;
  }
  // Must come before the class record is begun, since a new library writes its own record into the
  // same buffer.
  const int32_t libraryId = LibraryId(t.library);
  nrbf::WriteClassLayout(out_, t, id, libraryId, [this](const std::string& l) { return LibraryId(l); });
}

void RecordWriter::Nulls(int32_t& n) {
  nrbf::WriteNulls(out_, n);
  n = 0;
}

}  // namespace Korvel::savegraph

#include <mutex>
#include <set>

namespace Korvel::savegraph {

const std::string* Interned(const std::string& text) {
  if (text.empty()) return nullptr;
  static std::mutex lock;
  static std::set<std::string> names;
  std::lock_guard<std::mutex> hold(lock);
  // Set nodes do not move on later inserts, so equal texts keep sharing one address.
  return &*names.insert(text).first;
}

}  // namespace Korvel::savegraph
