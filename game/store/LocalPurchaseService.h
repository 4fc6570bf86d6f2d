#pragma once
// The purchase service of a game with no app store attached: a purchase
// completes after a short real-time delay with a new transaction id and
// charges nothing. Settings make purchases fail, be cancelled or never answer.
#include <cstdint>
#include <vector>

#include "game/store/IPurchaseService.h"

namespace Korvel {

class LocalPurchaseService : public IPurchaseService {
 public:
  enum class Outcome { Complete, Fail, Cancel, Hang };
  Outcome outcome = Outcome::Complete;
  float delaySeconds = 0.5f;

  void Buy(const std::string& productId, Done done) override;
  void Consume(const std::string& transactionId) override;
  std::vector<PurchaseReceipt> Unconsumed() const override { return unconsumed_; }
  void Tick(float realSeconds) override;

 private:
  struct Pending {
    std::string productId;
    Outcome outcome;
    float left;
    Done done;
  };
  std::vector<Pending> pending_;
  std::vector<PurchaseReceipt> unconsumed_;
  uint64_t next_ = 0;
};

}  // namespace Korvel
