/*
 * Cuts the entries past the content's rows out of a loaded save and lends them back for each
 * write. Take fills the tails and a report line for each cut. A Whole moves them back into their
 * lists when it is made and cuts them off again when it ends, so the save must outlive it. Just
 * one Whole may be alive at a time: a second would find the lists longer than at the cut and zero
 * the counts the first needs to take its entries out again.
 */
#include "game/save/HeldBack.h"

#include "game/tables/sheets/GameChapter.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

namespace {

// A sheet without rows (not shipped, as in a test) bounds nothing.
template <class T>
std::vector<T> PastRows(NetList<T>& list, int rows) {
  if (rows <= 0 || list.IsNull()) return {};
  return list.TakeTail(static_cast<size_t>(rows));
}

ChapterData* Find(PlayerData& data, int32_t chapter) {
  Box<ChapterData>* c = data.chapterData.IsNull() ? nullptr : data.chapterData.Find(chapter);
  return c && *c ? c->get() : nullptr;
}

}  // namespace

bool HeldBack::ChapterKnown(int32_t chapter) {
  const int chapters = GameChapter_DataGetter::GetArrayLenth();
  // With 5 chapters in the sheet, 1 to 5 are known and 0 and 6 are not.
  return chapters <= 0 || (chapter >= 1 && chapter <= chapters);
}

void HeldBack::Take(PlayerData& data, std::vector<std::string>& lines) {
  tails_.clear();
  if (data.chapterData.IsNull()) return;
  const int rooms = StoreBasicInfo_DataGetter::GetArrayLenth();
  const int crews = HandymanAtt_DataGetter::GetArrayLenth();
  for (int32_t id : data.chapterData.Keys()) {
    ChapterData* c = Find(data, id);
    if (!c) continue;
    const std::string at = "chapterData[" + std::to_string(id) + "]";
    if (!ChapterKnown(id)) {
      lines.push_back(at + ": a chapter the game does not have (1.." + std::to_string(GameChapter_DataGetter::GetArrayLenth()) +
                      "), kept and not played");
      continue;
    }
    // The braces evaluate from left to right, so both sizes are read after the cuts. With 12 rooms
    // saved and 10 in the sheet, 2 are taken and roomsAt is 10.
    Tail t{id, c, PastRows(c->shopRoomSaveList, rooms), PastRows(c->warehouseSaveList, crews), c->shopRoomSaveList.size(),
           c->warehouseSaveList.size()};
    if (!t.rooms.empty())
      lines.push_back(at + ".shopRoomSaveList: " + std::to_string(t.rooms.size()) + " rooms past the " + std::to_string(rooms) +
                      " the game has, kept and not played");
    if (!t.crews.empty())
      lines.push_back(at + ".warehouseSaveList: " + std::to_string(t.crews.size()) + " crews past the " + std::to_string(crews) +
                      " the game has, kept and not played");
    if (!t.rooms.empty() || !t.crews.empty()) tails_.push_back(std::move(t));
  }
}

// A chapter made anew since the cut (a first-run tutorial that starts over)
// takes nothing back: its lists no longer stand where they were cut.
HeldBack::Whole::Whole(PlayerData& data, HeldBack& held) : data_(data), held_(held) {
  for (Tail& t : held_.tails_) {
    ChapterData* c = Find(data_, t.chapter);
    // Both the record's address and the two lengths must match, or the entries would land at other
    // positions than they came from.
    const bool same = c == t.record && c && c->shopRoomSaveList.size() == t.roomsAt && c->warehouseSaveList.size() == t.crewsAt;
    // Counted before the move below empties the vectors; the destructor relies on these counts.
    t.roomsBack = same ? t.rooms.size() : 0;
    t.crewsBack = same ? t.crews.size() : 0;
    if (!same) continue;
    c->shopRoomSaveList.PutTail(std::move(t.rooms));
    c->warehouseSaveList.PutTail(std::move(t.crews));
  }
}

HeldBack::Whole::~Whole() {
  for (Tail& t : held_.tails_) {
    // Nothing was put back here, so a tail that no longer fits stays held and is not overwritten.
    if (t.roomsBack == 0 && t.crewsBack == 0) continue;
    ChapterData* c = Find(data_, t.chapter);
    // Cuts by the count put back: 12 rooms with 2 lent leave the first 10 in play. The lists must
    // not change while the Whole lives, or other entries would be cut.
    t.rooms = c->shopRoomSaveList.TakeTail(c->shopRoomSaveList.size() - t.roomsBack);
    t.crews = c->warehouseSaveList.TakeTail(c->warehouseSaveList.size() - t.crewsBack);
  }
}

}  // namespace Korvel
