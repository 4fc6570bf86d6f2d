/*
 * Carries one tree from growth to stump and back. Growing draws the wood units and shows the full
 * model, Collected takes one unit at a time and picks the model for what is left, and the last
 * unit starts the cool-down that Update counts before growing the same kind again. The models are
 * listed in reverse child order but the animators in child order, so an index has to be mirrored
 * between the two.
 */
#include "game/shop/wild/WildResTab.h"

#include "engine/core/FrameRest.h"
#include "engine/time/Time.h"
#include "game/shop/wild/WildResourceMgr.h"
#include "game/tables/rules/WorkerRules.h"

namespace Korvel {

void WildResTab::OnInit(WildResGroup* group, const ResourceSpawner_PropertyBase* row) {
  wildResGroup = group;
  Res_proper = row;
  const auto& children = transform()->children();
  // Cleared first because a pooled tree may come here with the lists of its earlier use.
  model_lv.clear();
  animators.clear();
  // Children stump, small, full become full, small, stump, so index 0 is the full tree.
  for (auto it = children.rbegin(); it != children.rend(); ++it) model_lv.emplace_back((*it)->gameObject());
  for (engine::Transform* child : children) animators.emplace_back(child->GetComponent<engine::Animator>());
  engine::Transform* spot = transform()->parent();
  collectPos = spot && spot->childCount() > 0 ? spot->GetChild(0) : nullptr;
  curModelIndex = 0;
  OnInit();
}

void WildResTab::OnInit() {
  // Without a row the tree has 0 units, and its first cut uses it up.
  resMun = resMun_max = Res_proper ? TableRules::DrawWildResourceCuts(*Res_proper) : 0;
  die_ = false;
  ShowOnly(0);
}

void WildResTab::ShowOnly(size_t model) {
  for (size_t i = 0; i < model_lv.size(); ++i)
    if (engine::GameObject* m = model_lv[i].get()) m->SetActive(i == model);
}

bool WildResTab::Collected() {
  --resMun;
  const int32_t models = static_cast<int32_t>(model_lv.size());
  // Also keeps a tree that drew 0 units away from the division by resMun_max below.
  if (resMun < 1) {
    ShowOnly(model_lv.empty() ? 0 : model_lv.size() - 1);
    die_ = true;
    // Update put the component to rest while the tree stood; unless it is woken, the cool-down
    // would not run.
    engine::SetResting(this, false);
    curModelIndex = models - 1;
    refreshCD = Res_proper ? static_cast<float>(Res_proper->Cooldown) : 0.0f;
    return true;
  }
  // The whole percent of wood left, in single precision as the thresholds expect.
  const float left = static_cast<float>(resMun) / static_cast<float>(resMun_max) * 100.0f;
  // The fraction is cut off: 7 of 9 units give 77.
  const int32_t p = static_cast<int32_t>(left);
  const IntArray& visual = WildResourceMgr::Ins()->Consts().VisualLarge;
  // Once an index falls outside the table, known stays false and that model is hidden.
  const auto threshold = [&visual](int32_t i, bool& known) {
    known = known && i >= 0 && i < static_cast<int32_t>(visual.size());
    return known ? visual[static_cast<size_t>(i)] : 0;
  };
  // Model i shows while p is above threshold i and not above threshold i - 1. With thresholds 60
  // and 30, p = 70 shows model 0 and p = 60 model 1. The stump, the last model, is left out of the
  // loop.
  for (int32_t i = 0; i + 1 < models; ++i) {
    bool known = true;
    bool show;
    if (i == 0) {
      const int32_t below = threshold(0, known);
      show = known && below < p;
    } else {
      const int32_t above = threshold(i - 1, known);
      const int32_t below = threshold(i, known);
      show = known && above >= p && below < p;
    }
    if (engine::GameObject* m = model_lv[static_cast<size_t>(i)].get()) m->SetActive(show);
    if (show) curModelIndex = i;
  }
  if (models > 0)
    if (engine::GameObject* stump = model_lv.back().get()) stump->SetActive(false);
  return false;
}

void WildResTab::PlayTreeHitAnimta() {
  // Mirrors the model index into child order: with 3 animators, model 0 is played by animator 2.
  const int32_t at = static_cast<int32_t>(animators.size()) - 1 - curModelIndex;
  if (at < 0 || at >= static_cast<int32_t>(animators.size())) return;
  if (engine::Animator* a = animators[static_cast<size_t>(at)].get()) a->Play("Hit", 0, 0);
}

void WildResTab::Update() {
  if (!die_) {
    engine::SetResting(this, true);
    return;
  }
  refreshCD -= engine::Time::deltaTime();
  if (refreshCD > 0) return;
  OnInit();
  curModelIndex = 0;
}

}  // namespace Korvel
