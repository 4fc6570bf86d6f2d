#pragma once
// An ad network for tests: answers each show at once with a set result, or
// holds it until the test answers (to stand for a video that closes later).
#include <functional>
#include <optional>
#include <vector>

#include "game/platform/IAdNetwork.h"

namespace korvel::test {

class ScriptedAdNetwork : public Korvel::IAdNetwork {
 public:
  // The answer given at once; none: the show waits for Answer.
  std::optional<Korvel::EADShowResult> atOnce;
  // Placements asked for, oldest first.
  std::vector<Korvel::AdPlacement> asked;

  void ShowRewardedVideo(Korvel::AdPlacement placement, ShowDone done) override {
    asked.push_back(placement);
    if (atOnce) done(*atOnce);
    else waiting_.push_back(std::move(done));
  }
  // Answers the show of the i-th held request (in the order they were held).
  void Answer(size_t i, Korvel::EADShowResult result) {
    ShowDone done = std::move(waiting_.at(i));
    done(result);
  }
  size_t Waiting() const { return waiting_.size(); }

 private:
  std::vector<ShowDone> waiting_;
};

}  // namespace korvel::test
