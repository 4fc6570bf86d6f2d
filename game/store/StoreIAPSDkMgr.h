#pragma once
// The store gateway: the one place the game meets the in-app purchase
// service. It gives the product ids (the StoreAPI rows in StoreType order),
// buys a product with the waiting panel shown, and grants each completed
// transaction once: the grant is written to the save before the transaction
// goes into the ledger and the service may consume it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/store/IPurchaseService.h"
#include "game/store/PurchaseLedger.h"
#include "game/store/StoreType.h"

namespace Korvel {

class StoreIAPSDkMgr : public Singleton<StoreIAPSDkMgr> {
 public:
  // Gets the bought product's id; true when it was granted.
  using Success = std::function<bool(const std::string& productId)>;
  using Failure = std::function<void(const std::string& productId)>;

  StoreIAPSDkMgr();
  ~StoreIAPSDkMgr() override;
  std::string TypeName() const override { return "StoreIAPSDkMgr"; }

  static const std::vector<std::string>& productIDArray();
  static void BuyGoods(StoreType goods, Success success, Failure failure = nullptr);
  // "event_purchase" / "purchase_id" with the product's value; empty above S_jewel_6.
  static void SendEvent(StoreType goods);
  static std::string PurchaseEventValue(StoreType goods);
  // The store's price labels stay empty.
  static std::string GetPriceString(StoreType) { return {}; }
  static std::string GetDiscountPrice(StoreType, float) { return {}; }

  // Grants (once) and consumes what the service completed but never saw consumed.
  void GrantUnconsumed(const Success& success);

  IPurchaseService* service() const { return service_.get(); }
  // The local stand-in unless something else was attached.
  void UseService(std::unique_ptr<IPurchaseService> service);
  // The ledger beside the save; tests point it elsewhere.
  void UseLedger(std::unique_ptr<PurchaseLedger> ledger) { ledger_ = std::move(ledger); }

  void Update() override;

 private:
  void Deliver(const PurchaseReceipt& receipt, const Success& success);
  PurchaseLedger& Ledger();
  std::unique_ptr<IPurchaseService> service_;
  std::unique_ptr<PurchaseLedger> ledger_;
};

}  // namespace Korvel
