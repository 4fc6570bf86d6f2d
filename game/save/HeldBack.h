#pragma once
// What a save holds past what the content knows (rooms past the room sheet's
// rows, crews past the crew sheet's): taken out of play at load, so that no
// screen or walker meets an entry without its row, and put back for every
// write, so that the file keeps them whole. Chapters the content does not
// know stay in the save's map, where nothing plays them.
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/records/PlayerData.h"

namespace Korvel {

class HeldBack {
 public:
  // Takes from data what lies past the content's rows, in the chapters the
  // content knows; one line each for what it took.
  void Take(PlayerData& data, std::vector<std::string>& lines);
  bool empty() const { return tails_.empty(); }
  // Whether the content has the chapter (a content without the chapter sheet's rows bounds nothing).
  static bool ChapterKnown(int32_t chapter);

  // The save whole for the length of a write: the held entries are back in
  // their lists while it lives, out of play again when it ends.
  class Whole {
   public:
    Whole(PlayerData& data, HeldBack& held);
    ~Whole();
    Whole(const Whole&) = delete;
    Whole& operator=(const Whole&) = delete;

   private:
    PlayerData& data_;
    HeldBack& held_;
  };

 private:
  struct Tail {
    int32_t chapter;
    const ChapterData* record;
    std::vector<Box<ShopRoomSave>> rooms;
    std::vector<Box<WarehouseSave>> crews;
    size_t roomsAt, crewsAt;  // the lists' lengths at the cut: entries go back only where they were cut
    size_t roomsBack = 0, crewsBack = 0;  // how many a write put back
  };
  std::vector<Tail> tails_;
};

}  // namespace Korvel
