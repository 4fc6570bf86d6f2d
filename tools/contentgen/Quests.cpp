// Main quests: eleven phases that follow the opening of the rooms, each ending
// in a chest; the task types with their icons and descriptions.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

using namespace design;

// TaskType values used by the quests.
enum Type {
  // The numbers are written as they are into the Type column of Quest and the id column of
  // QuestType, which ties the two sheets together. They are not consecutive, so give each new type
  // an explicit value.
  kBuild = 1, kRoomLevel = 2, kForgeTime = 3, kSeats = 4, kClerk = 6, kFlow = 9, kKill = 10, kBoss = 11, kRecruit = 12,
  kHeroLevel = 13, kHeroStar = 14, kTechUnlock = 16, kTechLevel = 17, kGold = 18, kCrewLevel = 19, kCrewHire = 20,
  kHireClerks = 21, kClerkLevel = 22,
};

// What obj and num mean depends on the type. A kClerk task with {4, 2} and 5 asks for clerk 2 of
// room 4 at level 5, while for kHeroLevel and kHeroStar obj holds how many managers are needed.
// Types without a target, such as kFlow or kKill, leave obj empty.
struct Task {
  int type;
  std::vector<int> obj;
  long long num;
};

// Phase n mostly concerns room n; phases 9 to 11 the long end of chapter 1.
const std::vector<std::vector<Task>>& Phases() {
  // Position carries meaning: the outer index plus one becomes TaskPhaseId, the inner index plus
  // one becomes Sorting. Inserting a task renumbers those after it in its phase.
  static const std::vector<std::vector<Task>> phases{
      {{kRoomLevel, {1}, 3}, {kHireClerks, {1}, 1}, {kFlow, {}, 2}, {kSeats, {1}, 2}, {kRoomLevel, {1}, 6},
       {kKill, {}, 3}, {kBoss, {}, 2}},
      {{kBuild, {2}, 1}, {kRoomLevel, {2}, 5}, {kForgeTime, {1}, 3}, {kClerkLevel, {1, 1}, 5}, {kFlow, {}, 4},
       {kRoomLevel, {1}, 10}, {kBoss, {}, 3}},
      {{kBuild, {3}, 1}, {kRoomLevel, {3}, 8}, {kHireClerks, {2}, 2}, {kRecruit, {}, 1}, {kCrewLevel, {1}, 5},
       {kGold, {}, 20000}, {kBoss, {}, 4}},
      {{kBuild, {4}, 1}, {kRoomLevel, {4}, 10}, {kHeroLevel, {1}, 5}, {kCrewHire, {1}, 2}, {kSeats, {3}, 3},
       {kFlow, {}, 8}, {kBoss, {}, 5}},
      {{kBuild, {5}, 1}, {kRoomLevel, {5}, 10}, {kTechUnlock, {1001}, 1}, {kClerk, {4, 2}, 5}, {kKill, {}, 50},
       {kRoomLevel, {2}, 25}, {kBoss, {}, 6}},
      {{kBuild, {6}, 1}, {kRoomLevel, {6}, 10}, {kTechLevel, {1001}, 3}, {kHeroLevel, {2}, 10}, {kRecruit, {}, 5},
       {kCrewLevel, {2}, 10}, {kBoss, {}, 7}},
      {{kBuild, {7}, 1}, {kRoomLevel, {7}, 10}, {kHeroStar, {1}, 3}, {kTechUnlock, {1005}, 1}, {kFlow, {}, 20},
       {kForgeTime, {5}, 10}, {kBoss, {}, 8}},
      {{kBuild, {8}, 1}, {kRoomLevel, {8}, 10}, {kHeroLevel, {3}, 20}, {kTechLevel, {1003}, 5}, {kCrewHire, {3}, 3},
       {kRoomLevel, {4}, 50}, {kBoss, {}, 9}},
      {{kRoomLevel, {8}, 30}, {kHeroStar, {2}, 6}, {kFlow, {}, 30}, {kCrewLevel, {4}, 20}, {kRoomLevel, {6}, 60},
       {kKill, {}, 500}},
      {{kRoomLevel, {8}, 60}, {kHeroLevel, {5}, 40}, {kTechLevel, {1012}, 8}, {kRoomLevel, {7}, 80}, {kRecruit, {}, 20},
       {kHeroStar, {3}, 9}},
      {{kRoomLevel, {8}, 100}, {kRoomLevel, {1}, 100}, {kFlow, {}, 40}, {kHeroLevel, {8}, 60}, {kHeroStar, {5}, 12},
       {kCrewLevel, {1}, 50}},
  };
  return phases;
}

struct TypeText {
  int type;
  int icon;
  const char* en;  // placeholders as the quest screens fill them for the type
  const char* zh;
};

// One row for each value of Type; a new type needs its row here as well. Related types may share
// an icon, as the three clerk types do with icon 5.
const TypeText kTypes[] = {
    {kBuild, 1, "Build the {0}", "建造{0}"},
    {kRoomLevel, 2, "Raise the {0} to level {1}", "将{0}提升到{1}级"},
    {kForgeTime, 3, "Cut the forge time of the {0} to {1}", "将{0}的锻造时间缩短到{1}"},
    {kSeats, 4, "Give the {0} {1} forge seats", "为{0}增加到{1}个锻造位"},
    {kClerk, 5, "Raise clerk {1} of the {0} to level {2}", "将{0}的{1}号店员提升到{2}级"},
    {kFlow, 6, "Raise the customer flow to level {0}", "将客流提升到{0}级"},
    {kKill, 7, "Defeat {0} monsters", "击败{0}只怪物"},
    {kBoss, 8, "Defeat the next boss {0}", "击败下一个首领 {0}"},
    {kRecruit, 9, "Recruit {0} times", "招募{0}次"},
    {kHeroLevel, 10, "Raise {0} managers to level {1}", "将{0}名店长提升到{1}级"},
    {kHeroStar, 11, "Raise {0} managers to {1}", "将{0}名店长提升到{1}"},
    {kTechUnlock, 12, "Unlock the technology {0}", "解锁科技：{0}"},
    {kTechLevel, 12, "Raise {0} to level {1}", "将{0}提升到{1}级"},
    {kGold, 13, "Earn {0} gold", "赚取{0}金币"},
    {kCrewLevel, 14, "Raise craftsman house {0} to level {1}", "将工匠之家{0}提升到{1}级"},
    {kCrewHire, 14, "Hire timberjacks at craftsman house {0}: {1}", "工匠之家{0}雇佣樵夫：{1}名"},
    {kHireClerks, 5, "Hire {1} clerks in the {0}", "为{0}雇佣{1}名店员"},
    {kClerkLevel, 5, "Raise clerk {1} of the {0} to level {2}", "将{0}的{1}号店员提升到{2}级"},
};

}  // namespace

// Walks the phases once, writing a Quest row per task and a QuestPhase row per phase, then lists
// the task types. The reference to the Quest sheet is taken before the next sheet is added and
// used afterwards, so it has to stay valid across Add.
void BuildQuests(Content& c) {
  Sheet& quests = c.Add("Quest");
  Sheet& phases = c.Add("QuestPhase");
  for (int p = 1; p <= int(Phases().size()); ++p) {
    const auto& tasks = Phases()[p - 1];
    int room = std::min(p, kRooms);
    // Gold fits a 32-bit column only in the first phases; later quests pay gems and experience.
    int gold = p <= 3 ? int(Nice(RoomUnit(room) * 15).get_si()) : 0;
    for (int k = 0; k < int(tasks.size()); ++k) {
      const Task& t = tasks[k];
      // Rewards depend on the phase alone, so all its tasks pay the same. Phase 3 gives 5 + 2 * 3
      // = 11 in QuestDiamond and 50 * 1.5 * 1.5 = 112.5, cut to 112, in QuestExp.
      quests.Add()
          .Set("TaskPhaseId", p)
          .Set("Sorting", k + 1)
          .Set("Bz", "Phase " + std::to_string(p) + " task " + std::to_string(k + 1))
          .Set("QuestGold", gold)
          .Set("QuestDiamond", 5 + 2 * p)
          .Set("QuestExp", int(50 * std::pow(1.5, p - 1)))
          .Set("Type", t.type)
          .Set("objID", t.obj)
          .Set("objNum", std::vector<long long>{t.num});
    }
    // RewardType and RewardNum pair by position, so keep both lists the same length. In phase 4
    // the amounts are 110, 25 and 2; the third uses integer division and goes up only at phases 4
    // and 8.
    phases.Add()
        .Set("ID", p)
        .Set("boxLv", p <= 5 ? 1 : 2)
        .Set("RewardType", std::vector<int>{2, 8, 10})
        .Set("RewardNum", std::vector<int>{30 + 20 * p, 5 + 5 * p, 1 + p / 4})
        .Set("HeroShred", std::vector<int>{})
        .Set("Heroshred", std::vector<int>{});
  }
  // Types that share an icon register the same sprite name more than once. The English text goes
  // untranslated into bz, while QuestDec receives what Text returns for the two languages.
  Sheet& types = c.Add("QuestType");
  for (const TypeText& t : kTypes) {
    c.assets.Sprite("QuestIcon", "QuestIcon_" + std::to_string(t.icon));
    types.Add()
        .Set("id", t.type)
        .Set("bz", t.en)
        .Set("bz2", "")
        .Set("icon", t.icon)
        .Set("QuestDec", c.Text(section::kQuest, t.en, t.zh));
  }
}

}  // namespace korvel::contentgen
