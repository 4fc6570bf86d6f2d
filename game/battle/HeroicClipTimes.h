#pragma once
// When the hero clips raise their events, in seconds, by hero id: one table
// for the run-time events and for the clips the content generator writes.
#include <array>

namespace Korvel {

struct HeroicClipTimes {
  int heroId;  // 0: any other hero
  float Act1_hit, PlayAct1Eff, Act1_Over, DieOver, PlaySkill1Eff, Skill1Hit, Skill1Over;
};

inline constexpr std::array<HeroicClipTimes, 11> kHeroicClipTimes = {{
    {1, 0.34f, 0.25f, 1.0f, 2.8f, 0.1f, 0.75f, 0.85f},
    {2, 0.25f, 0.2f, 0.9f, 1.8f, 0.01f, 0.95f, 2.0f},
    {3, 0.34f, 0.25f, 1.2f, 2.8f, 0.4f, 0.7f, 2.0f},
    {4, 0.34f, 0.25f, 1.0f, 2.0f, 0.1f, 0.72f, 3.1f},
    {5, 0.5f, 0.25f, 1.1f, 2.8f, 0.5f, 1.5f, 2.5f},
    {6, 0.3f, 0.25f, 1.1f, 1.8f, 0.3f, 0.32f, 1.0f},
    {7, 0.41f, 0.4f, 0.8f, 2.0f, 0.3f, 0.7f, 1.3f},
    {8, 0.36f, 0.25f, 1.0f, 2.0f, 0.3f, 0.8f, 1.3f},
    {9, 0.38f, 0.05f, 1.0f, 2.0f, 0.4f, 1.8f, 2.1f},
    {10, 0.84f, 0.75f, 1.7f, 2.5f, 0.1f, 1.4f, 3.2f},
    {0, 0.34f, 0.25f, 1.0f, 2.8f, 0.4f, 0.7f, 1.5f},
}};

// Hero 1's second skill clip: PlaySkill2Eff, Skill2Hit, Skill2Over.
inline constexpr std::array<float, 3> kHero1Skill2Times = {0.1f, 0.75f, 0.85f};

constexpr const HeroicClipTimes& HeroicClipTimesOf(int heroId) {
  for (const HeroicClipTimes& t : kHeroicClipTimes)
    if (t.heroId == heroId) return t;
  return kHeroicClipTimes.back();
}

}  // namespace Korvel
