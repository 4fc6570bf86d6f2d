/*
 * Buys products through a replaceable service and turns completed transactions into grants.
 * BuyGoods and GrantUnconsumed both lead to Deliver, which checks the ledger, runs the caller's
 * grant, saves, records the id and only then consumes. A step that fails ends that chain and
 * leaves the transaction unconsumed. Update drives the service.
 */
#include "game/store/StoreIAPSDkMgr.h"

#include <utility>

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/store/LocalPurchaseService.h"
#include "game/store/PurchaseLoading_Panel.h"
#include "game/tables/sheets/StoreAPI.h"

namespace Korvel {

StoreIAPSDkMgr::StoreIAPSDkMgr() : service_(std::make_unique<LocalPurchaseService>()) {}
StoreIAPSDkMgr::~StoreIAPSDkMgr() = default;

void StoreIAPSDkMgr::UseService(std::unique_ptr<IPurchaseService> service) {
  // Null brings back the local service, so service_ is never null and the calls through it need no
  // test.
  service_ = service ? std::move(service) : std::make_unique<LocalPurchaseService>();
}

const std::vector<std::string>& StoreIAPSDkMgr::productIDArray() {
  // Built on the first call and kept, so later changes to the table do not reach it.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v;
    for (auto& row : StoreAPI_DataGetter::GetArray()) v.push_back(row.SDKKey);
    return v;
  }();
  return ids;
}

std::string StoreIAPSDkMgr::PurchaseEventValue(StoreType goods) {
  static const char* const kValues[] = {"purchase_adFree",    "purchase_monthCard", "purchase_pass",
                                        "purchase_gift_1",    "purchase_gift_2",    "purchase_gift_3",
                                        "purchase_diamond_1", "purchase_diamond_2", "purchase_diamond_3",
                                        "purchase_diamond_4", "purchase_diamond_5", "purchase_diamond_6"};
  // The values follow StoreType's numbers: 0 gives "purchase_adFree", 11 gives
  // "purchase_diamond_6", and -1 or 12 gives an empty string.
  const int i = static_cast<int>(goods);
  return i >= 0 && i < 12 ? kValues[i] : "";
}

void StoreIAPSDkMgr::SendEvent(StoreType goods) {
  GlobalFunction::FireBaseSendEvent("event_purchase", "purchase_id", PurchaseEventValue(goods));
}

void StoreIAPSDkMgr::BuyGoods(StoreType goods, Success success, Failure failure) {
  const auto& ids = productIDArray();
  const int i = static_cast<int>(goods);
  // A product without a table row fails with an empty id before the waiting panel opens, so
  // nothing has to be hidden.
  if (i < 0 || i >= static_cast<int>(ids.size())) {
    if (failure) failure({});
    return;
  }
  StoreIAPSDkMgr* self = Ins();
  FunctionMerge::ShowUI<PurchaseLoading_Panel>();
  // The callbacks move into the closure because the answer may come after BuyGoods has returned.
  // The manager is held by plain pointer and must outlive a running purchase.
  self->service_->Buy(ids[static_cast<size_t>(i)], [self, success = std::move(success), failure = std::move(failure)](
                                                      bool ok, const PurchaseReceipt& receipt) {
    FunctionMerge::HideUI<PurchaseLoading_Panel>();
    if (!ok) {
      if (failure) failure(receipt.productId);
      return;
    }
    self->Deliver(receipt, success);
  });
}

void StoreIAPSDkMgr::GrantUnconsumed(const Success& success) {
  for (const PurchaseReceipt& r : service_->Unconsumed()) Deliver(r, success);
}

void StoreIAPSDkMgr::Deliver(const PurchaseReceipt& receipt, const Success& success) {
  if (Ledger().Granted(receipt.transactionId)) {
    // The id is on file but the service still reports it, as after a stop between Add and Consume;
    // consuming again ends the repeats without a second grant.
    service_->Consume(receipt.transactionId);
    return;
  }
  // A product we do not know stays unconsumed: nothing was granted for it.
  if (!success || !success(receipt.productId)) return;
  // Queued older writes land first, so the grant is what stays on disk.
  if (!PlayerDataMgr::Ins()->SaveDataNow()) return;
  if (Ledger().Add(receipt.transactionId)) service_->Consume(receipt.transactionId);
}

PurchaseLedger& StoreIAPSDkMgr::Ledger() {
  if (!ledger_) ledger_ = std::make_unique<PurchaseLedger>(PurchaseLedger::DefaultPath());
  return *ledger_;
}

// Unscaled time, so the game's time scale neither stalls nor hurries a purchase.
void StoreIAPSDkMgr::Update() { service_->Tick(engine::Time::unscaledDeltaTime()); }

}  // namespace Korvel
