#pragma once
// State of one conversion between saved records and a stream's object graph.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/save/nrbf/NrbfReader.h"
#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::savegraph {

inline const std::string kLibrary = "Korvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kNumericsLibrary = "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Objects the runtime shares between owners: the default comparer of a key
// type, the empty item array of a list type.
class WriteContext {
 public:
  template <class Make>
  const nrbf::Value& Shared(const std::string& key, Make make) {
    auto it = shared_.find(key);
    if (it == shared_.end()) it = shared_.emplace(key, make()).first;
    return it->second;
  }
  // The graph value already made for a record held in several places, if any.
  const nrbf::Value* Written(const void* record) const {
    auto it = records_.find(record);
    return it == records_.end() ? nullptr : &it->second;
  }
  void Remember(const void* record, const nrbf::Value& v) { records_.emplace(record, v); }

 private:
  std::unordered_map<std::string, nrbf::Value> shared_;
  std::unordered_map<const void*, nrbf::Value> records_;
};

// A stream that does not hold the saved classes as they are laid out.
class GraphError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReadContext {
 public:
  explicit ReadContext(const nrbf::Document& doc) : doc_(doc), copyBudget_(4 * doc.bytesRead + 4096) {
    claimed_.reserve(doc.records.size());
  }

  const nrbf::Value& Resolve(const nrbf::Value& v) const { return doc_.Resolve(v); }

  // An object with slots may fill one place of the records only: a file that
  // shares one (or loops back) would make a record appear twice or forever.
  // Arrays of plain numbers may be shared (the runtime shares one between
  // big integers of the lowest 32-bit value); each copy counts against a
  // budget of the file's size.
  void Claim(const nrbf::Value& v) {
    if (v.kind() == nrbf::Value::Kind::Array && v.array()->HoldsRawPrimitives()) {
      uint64_t n = v.array()->size();
      if (n > copyBudget_) Fail("shared arrays copied more often than a file of this size allows");
      copyBudget_ -= n;
      return;
    }
    bool empty = v.kind() == nrbf::Value::Kind::Class ? v.object()->members.empty() : v.array()->size() == 0;
    if (empty) return;
    if (!claimed_.insert(v.identity()).second) Fail("the same object is used in two places");
  }

  // The record already read for a stream object that several places hold.
  std::shared_ptr<void> Known(const nrbf::Value& v) const {
    auto it = known_.find(v.identity());
    return it == known_.end() ? nullptr : it->second;
  }
  void Know(const nrbf::Value& v, std::shared_ptr<void> record) { known_.emplace(v.identity(), std::move(record)); }

  // Whether a class record of the stream already passed the checks against a
  // known layout (kept as the last layout it passed against).
  bool Matched(const nrbf::ClassType* found, const void* known) const {
    auto it = matched_.find(found);
    return it != matched_.end() && it->second == known;
  }
  void Match(const nrbf::ClassType* found, const void* known) { matched_[found] = known; }

  // The field path for failure texts.
  void Enter(std::string_view name) { path_.push_back({name, -1}); }
  void EnterIndex(int index) { path_.push_back({{}, index}); }
  void Leave() { path_.pop_back(); }

  [[noreturn]] void Fail(const std::string& why) const {
    std::string where;
    for (const auto& p : path_) {
      if (p.index >= 0) where += "[" + std::to_string(p.index) + "]";
      else where += (where.empty() ? "" : ".") + std::string(p.name);
    }
    throw GraphError((where.empty() ? "root" : where) + ": " + why);
  }

 private:
  struct Step {
    std::string_view name;
    int index;
  };
  const nrbf::Document& doc_;
  uint64_t copyBudget_;
  std::unordered_set<const void*> claimed_;
  std::unordered_map<const void*, std::shared_ptr<void>> known_;
  std::unordered_map<const nrbf::ClassType*, const void*> matched_;
  std::vector<Step> path_;
};

}  // namespace Korvel::savegraph
