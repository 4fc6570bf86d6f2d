// The save reader on arbitrary bytes: it must refuse or load without a crash,
// a hang or a sanitizer report, and whatever it loads must write and load
// again to the same state. The state is compared as written bytes: a NaN
// float is the same state as itself though it never compares equal. The
// game's direct codec must also agree with the path through the whole object
// graph: the same outcome and reason on reading, the same bytes on writing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save/graph/PlayerDataStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Korvel::PlayerDataRead r = Korvel::DecodePlayerData(bytes);
  Korvel::PlayerDataRead graph = Korvel::DecodePlayerDataAsGraph(bytes);
  if (r.outcome != graph.outcome || r.error != graph.error) std::abort();
  if (r.outcome == Korvel::PlayerDataRead::Outcome::Read) {
    std::string again = Korvel::EncodePlayerData(*r.data);
    if (again != Korvel::EncodePlayerDataAsGraph(*r.data) || again != Korvel::EncodePlayerDataAsGraph(*graph.data)) std::abort();
    Korvel::PlayerDataRead back = Korvel::DecodePlayerData(again);
    if (back.outcome != Korvel::PlayerDataRead::Outcome::Read || Korvel::EncodePlayerData(*back.data) != again) std::abort();
  }
  return 0;
}
