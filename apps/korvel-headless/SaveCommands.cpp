/*
 * Reads one save file, decodes it, and prints it as JSON or reports on its state. The steps run
 * from the coarsest failure to the finest: size, reading, type of object, damage, then the check
 * itself, each returning as soon as it has an answer. What is learned about the file goes to
 * standard output, while usage errors and read failures go to standard error.
 */
#include "SaveCommands.h"

#include <iostream>

#include "engine/ui/Utf8.h"
#include "engine/util/Files.h"
#include "game/save/check/SaveCheck.h"
#include "game/save/graph/PlayerDataStream.h"

namespace korvel::app {

namespace {

const char* kUsage =
    "usage: korvel-headless save dump FILE   print the saved game as JSON\n"
    "       korvel-headless save check FILE  say whether the file loads, what the game would mend, and why not\n";

}  // namespace

bool IsSaveCommand(const std::vector<std::string>& args) { return !args.empty() && args[0] == "save"; }

int RunSaveCommand(const std::vector<std::string>& args) {
  // The count is tested first, so args[1] and args[2] are only touched when they exist. args[0] is
  // the word "save" itself, which IsSaveCommand has matched.
  if (args.size() != 3 || (args[1] != "dump" && args[1] != "check")) {
    std::cerr << "korvel-headless: " << (args.size() < 2 ? "save needs a command" : "bad save command") << "\n" << kUsage;
    return 2;
  }
  const std::string& file = args[2];
  const std::string name = engine::Utf8::Escaped(file);
  engine::Files::ReadError error;
  auto bytes = engine::Files::Read(file, &error, Korvel::MaxSaveFileBytes());
  // Tested before the general read failure because it is a finding about the file, printed on
  // standard output like the other "does not load" answers.
  if (!bytes && error.kind == engine::Files::ReadError::Kind::TooLarge) {
    std::cout << name << ": does not load: " << Korvel::TooLargeReason(error.size) << "\n";
    return 1;
  }
  if (!bytes) {
    std::cerr << "korvel-headless: cannot read " << name << ": " << error.why << "\n";
    return 1;
  }
  Korvel::PlayerDataRead r = Korvel::DecodePlayerData(*bytes);
  if (r.outcome == Korvel::PlayerDataRead::Outcome::OtherType) {
    std::cout << name << ": does not load: the stream holds another type of object, not a saved game\n";
    return 1;
  }
  if (r.outcome == Korvel::PlayerDataRead::Outcome::Damaged) {
    // The reason may quote bytes of the file.
    std::cout << name << ": does not load: " << engine::Utf8::Escaped(r.error) << "\n";
    return 1;
  }
  if (args[1] == "dump") {
    // With its default handler, dump throws on a string that is not valid UTF-8. The replace
    // handler writes U+FFFD for the bad bytes instead, so a save with odd text can still be
    // printed.
    std::cout << Korvel::PlayerDataToJson(*r.data).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
  }
  // Mends do not make the command fail: only an unusable report returns 1, and a file with a list
  // of mends still exits with 0.
  const Korvel::SaveCheck::Report report = Korvel::SaveCheck::Run(*r.data);
  if (!report.Usable()) {
    std::cout << name << ": cannot be used: " << engine::Utf8::Escaped(report.unusable) << "\n";
    return 1;
  }
  // A save without a moduleRequest gets an empty SaveString, which is printed as "(none)" below.
  // The conditional yields a temporary, and binding it to a const reference keeps it alive until
  // the function ends.
  const auto& version = r.data->moduleRequest ? r.data->moduleRequest->gameVersion : Korvel::SaveString();
  std::cout << name << ": loads: a saved game of version " << engine::Utf8::Escaped(version.value_or("(none)")) << ", "
            << r.data->chapterData.Count() << " chapter(s), " << bytes->size() << " bytes";
  std::cout << (!report.mends.empty() ? "; the game would mend:\n" : !report.kept.empty() ? "; the game would keep:\n" : "\n");
  for (const std::string& mend : report.mends) std::cout << "  " << engine::Utf8::Escaped(mend) << "\n";
  for (const std::string& kept : report.kept) std::cout << "  " << engine::Utf8::Escaped(kept) << "\n";
  return 0;
}

}  // namespace korvel::app
