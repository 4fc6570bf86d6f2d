#pragma once
// What the game needs of an app store's in-app purchase service: buy a
// product by its id and hear, on the main thread, either the completed
// purchase (product id and the store's transaction id) or a failure; consume
// a purchase once it is granted; list the completed purchases not consumed
// yet, which a restart must still grant.
#include <functional>
#include <string>
#include <vector>

namespace Korvel {

struct PurchaseReceipt {
  std::string productId;
  std::string transactionId;
};

class IPurchaseService {
 public:
  // ok false: failed or cancelled by the player; the receipt then holds only the product id.
  using Done = std::function<void(bool ok, const PurchaseReceipt& receipt)>;
  virtual ~IPurchaseService() = default;
  virtual void Buy(const std::string& productId, Done done) = 0;
  virtual void Consume(const std::string& transactionId) = 0;
  virtual std::vector<PurchaseReceipt> Unconsumed() const = 0;
  // Runs the service's pending answers; the gateway calls it each frame.
  virtual void Tick(float /*realSeconds*/) {}
};

}  // namespace Korvel
