/*
 * Reads the known ids into a set once, at construction, and answers from that set; each later id
 * is appended to the file and flushed before it joins the set.
 */
#include "game/store/PurchaseLedger.h"

#include <fstream>
#include <utility>

#include "game/core/paths/PlayerDataPath.h"

namespace Korvel {

PurchaseLedger::PurchaseLedger(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) ids_.insert(line);
}

bool PurchaseLedger::Add(const std::string& transactionId) {
  // A line break inside an id would read back as two ids after a restart.
  if (transactionId.empty() || transactionId.find_first_of("\r\n") != std::string::npos) return false;
  std::ofstream out(path_, std::ios::app);
  out << transactionId << '\n';
  out.flush();
  if (!out) return false;
  ids_.insert(transactionId);
  return true;
}

std::string PurchaseLedger::DefaultPath() { return PlayerDataPath::PlayerDataSaveDir() + "/StorePurchases.data"; }

}  // namespace Korvel
