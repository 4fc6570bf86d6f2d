#pragma once
// A downloader that has nothing to fetch: the check does nothing and a
// download succeeds at once.
#include <functional>

namespace Korvel {

class ABDownloadMgr {
 public:
  using Act = std::function<void()>;
  void CheckDownLoad(const Act& succAct, const Act& failAct) {
    (void)succAct;
    (void)failAct;
  }
  void Download(const Act& succAct, const Act& failAct) {
    (void)failAct;
    if (succAct) succAct();
  }
};

}  // namespace Korvel
