/*
 * Queues purchases and answers them from Tick once their delay has run down. Completed ones stay
 * in unconsumed_ until Consume removes them by transaction id.
 */
#include "game/store/LocalPurchaseService.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Korvel {

void LocalPurchaseService::Buy(const std::string& productId, Done done) {
  // Outcome and delay are copied, so later changes to the settings affect new purchases only.
  pending_.push_back({productId, outcome, delaySeconds, std::move(done)});
}

void LocalPurchaseService::Consume(const std::string& transactionId) {
  std::erase_if(unconsumed_, [&](const PurchaseReceipt& r) { return r.transactionId == transactionId; });
}

void LocalPurchaseService::Tick(float realSeconds) {
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Hang is tested first, so such an entry never counts down and stays queued.
    if (it->outcome != Outcome::Hang && (it->left -= realSeconds) <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run after the loop over pending_, because one that calls Buy would invalidate its
  // iterator.
  for (Pending& p : due) {
    PurchaseReceipt receipt{p.productId, {}};
    const bool ok = p.outcome == Outcome::Complete;
    if (ok) {
      // Unique across restarts: the clock at start-up of the id, then a counter.
      const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
      receipt.transactionId = "local-" + std::to_string(stamp) + "-" + std::to_string(++next_);
      // Stored before the callback, which may consume it at once.
      unconsumed_.push_back(receipt);
    }
    if (p.done) p.done(ok, receipt);
  }
}

}  // namespace Korvel
