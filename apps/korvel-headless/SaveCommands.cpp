#include "SaveCommands.h"

#include <iostream>

#include "engine/util/Files.h"
#include "game/save/graph/PlayerDataStream.h"

namespace korvel::app {

namespace {

const char* kUsage =
    "usage: korvel-headless save dump FILE   print the saved game as JSON\n"
    "       korvel-headless save check FILE  say whether the file loads, and why not\n";

}  // namespace

bool IsSaveCommand(const std::vector<std::string>& args) { return !args.empty() && args[0] == "save"; }

int RunSaveCommand(const std::vector<std::string>& args) {
  if (args.size() != 3 || (args[1] != "dump" && args[1] != "check")) {
    std::cerr << "korvel-headless: " << (args.size() < 2 ? "save needs a command" : "bad save command") << "\n" << kUsage;
    return 2;
  }
  const std::string& file = args[2];
  auto bytes = engine::Files::Read(file);
  if (!bytes) {
    std::cerr << "korvel-headless: cannot read " << file << "\n";
    return 1;
  }
  Korvel::PlayerDataRead r = Korvel::DecodePlayerData(*bytes);
  if (r.outcome == Korvel::PlayerDataRead::Outcome::OtherType) {
    std::cout << file << ": does not load: the stream holds another type of object, not a saved game\n";
    return 1;
  }
  if (r.outcome == Korvel::PlayerDataRead::Outcome::Damaged) {
    std::cout << file << ": does not load: " << r.error << "\n";
    return 1;
  }
  if (args[1] == "dump") {
    std::cout << Korvel::PlayerDataToJson(*r.data).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
  }
  const auto& version = r.data->moduleRequest ? r.data->moduleRequest->gameVersion : Korvel::SaveString();
  std::cout << file << ": loads: a saved game of version " << version.value_or("(none)") << ", " << r.data->chapterData.Count()
            << " chapter(s), " << bytes->size() << " bytes\n";
  return 0;
}

}  // namespace korvel::app
