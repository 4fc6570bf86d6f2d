#pragma once
// Offers to make up a gold shortfall: the pay-the-difference screen opened
// with the missing amount, except for a first-chapter player with fewer rooms
// than the constants row's AutoFillRoomID.
#include <memory>

#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/store/PayTheDifferencePanel.h"

namespace Korvel {

class MakeFullMgr : public Singleton<MakeFullMgr> {
 public:
  MakeFullMgr() { DisableFrameCalls(); }
  // One record, made on first use and reused for every opening.
  std::shared_ptr<PayTheDifferencePanelData> panelData;

  void SetMakeFullBtn(const BigInt& gold);
};

}  // namespace Korvel
