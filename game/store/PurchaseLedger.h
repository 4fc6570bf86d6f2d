#pragma once
// The transactions already granted, one id a line in their own file beside
// the save, so that a purchase the service reports twice, or again after a
// restart, is granted once. An id goes in only after the grant is on disk.
#include <set>
#include <string>

namespace Korvel {

class PurchaseLedger {
 public:
  explicit PurchaseLedger(std::string path);
  bool Granted(const std::string& transactionId) const { return ids_.contains(transactionId); }
  // False when the id cannot be kept (empty, several lines, or the write failed).
  bool Add(const std::string& transactionId);
  // "StorePurchases.data" in the save folder.
  static std::string DefaultPath();

 private:
  std::string path_;
  std::set<std::string> ids_;
};

}  // namespace Korvel
