/*
 * Adds named events to hero animation clips at times taken from a per-hero table. The overload
 * taking a hero id is the entry point: it checks a list of finished ids held by the engine
 * runtime, then calls the single-event overload for each event.
 */
#include "game/battle/SetHeroicAnimatEvent.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/battle/HeroicClipTimes.h"

namespace Korvel {

namespace {
struct AlreadyRoles {
  std::vector<int> ids;
};
}  // namespace

std::vector<int>& SetHeroicAnimatEvent::alreadyRoleId() { return engine::Runtime::Get().Extension<AlreadyRoles>().ids; }

void SetHeroicAnimatEvent::AddAnimationEvent(engine::Animation* animation, const std::string& clipName, float time,
                                             const std::string& eventName) {
  if (!animation || !animation->clips) return;
  auto& clips = animation->clips->clips;
  auto clip = std::find_if(clips.begin(), clips.end(), [&](const engine::AnimationClip& c) { return c.name == clipName; });
  if (clip == clips.end()) return;
  engine::AnimationEvent e;
  e.time = time;
  e.functionName = eventName.empty() ? clipName : eventName;
  // Keeps the events in time order, which relies on the list being sorted already. Into 0.2, 0.5,
  // 0.9 a new 0.5 goes after the existing 0.5, so events with equal times stay in the order they
  // were added.
  auto at = std::upper_bound(clip->events.begin(), clip->events.end(), time,
                             [](float t, const engine::AnimationEvent& ev) { return t < ev.time; });
  clip->events.insert(at, std::move(e));
}

void SetHeroicAnimatEvent::AddAnimationEvent(int heroId, engine::Animation* animation) {
  auto& done = alreadyRoleId();
  if (std::find(done.begin(), done.end(), heroId) != done.end()) return;
  // The id is marked before any clip is touched, so the first call for a hero must bring an
  // animation that has its clips.
  done.push_back(heroId);
  if (heroId == 1) {
    AddAnimationEvent(animation, "Skill_2", kHero1Skill2Times[0], "PlaySkill2Eff");
    AddAnimationEvent(animation, "Skill_2", kHero1Skill2Times[1], "Skill2Hit");
    AddAnimationEvent(animation, "Skill_2", kHero1Skill2Times[2], "Skill2Over");
  }
  const HeroicClipTimes& t = HeroicClipTimesOf(heroId);
  AddAnimationEvent(animation, "Act1", t.Act1_hit, "Act1_hit");
  AddAnimationEvent(animation, "Act1", t.PlayAct1Eff, "PlayAct1Eff");
  AddAnimationEvent(animation, "Act1", t.Act1_Over, "Act1_Over");
  AddAnimationEvent(animation, "Die", t.DieOver, "DieOver");
  AddAnimationEvent(animation, "Skill_1", t.PlaySkill1Eff, "PlaySkill1Eff");
  AddAnimationEvent(animation, "Skill_1", t.Skill1Hit, "Skill1Hit");
  AddAnimationEvent(animation, "Skill_1", t.Skill1Over, "Skill1Over");
}

}  // namespace Korvel
