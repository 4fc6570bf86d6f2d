// Tutorial dialogue (twelve steps) and the customers' bubbles and reviews.
#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

// One utterance of a tutorial step. Its position in the step's list fixes its position in the
// Desc, NPC and Emoji columns, so reordering lines reorders all three together.
struct Line {
  int npc;    // 1 the guide, 2 the other speaker
  int emoji;  // 1 animates the speaker
  const char* en;
  const char* zh;
};

// One GameGuide row. The id and note are written unchanged, while the lines are split into
// parallel lists.
struct Step {
  int id;
  const char* note;
  // May be empty: step 4 has no lines and still gets its row, with empty Desc, NPC and Emoji
  // lists.
  std::vector<Line> lines;  // as many as the step's script shows
};

// Rows 0..4: first-run steps 1..5; rows 5..11: triggered steps 100..106.
const std::vector<Step>& Steps() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Rows reach the sheet in this order.
  static const std::vector<Step> steps{
      {1, "FirstSigninGame",
       {{1, 1, "Welcome to Anvil Vale! Soldiers pass through here on their way to war.", "欢迎来到铁砧谷！士兵们出征前都会经过这里。"},
        {1, 0, "They need gear, and you are going to sell it to them.", "他们需要装备，而你将为他们提供。"},
        {2, 1, "A shopkeeper? We could use one. The monsters grow bolder every day.", "新店主？正好，怪物一天比一天猖狂了。"},
        {1, 1, "Then let's get started. First, a forge!", "那就开始吧。先建一座铁匠铺！"}}},
      {2, "buildFristRoom", {{1, 1, "Well done! Keep the forge busy and the gold will follow.", "干得好！让铁匠铺忙起来，金币自然滚滚而来。"}}},
      {3, "UpStatuary",
       {{1, 0, "The bell tower calls soldiers to town. Ring it louder and more will come.", "钟楼会召唤士兵进城，敲得越响来的人越多。"},
        {2, 1, "Here they come! Look at them queue.", "他们来了！看他们排起了队。"},
        {1, 1, "Each sale pays gold. Every soldier you equip then fights the monsters.", "每卖出一件都有金币。装备好的士兵会去对付怪物。"}}},
      {4, "BuildLogCabin", {}},
      {5, "GuideTask",
       {{1, 0, "Quests show what to do next, and they pay well.", "任务会告诉你下一步做什么，奖励也很丰厚。"},
        {1, 1, "Claim rewards, build more shops and clear the monsters. Good luck!", "领取奖励，扩建商店，清除怪物。祝你好运！"}}},
      {100, "BuildSecondRoom",
       {{1, 1, "You can afford a second shop! Archers will buy there.", "你已经能建第二家店了！弓手会去那里购物。"},
        {2, 0, "More shops, better soldiers.", "商店越多，士兵越强。"}}},
      {101, "unlockShopManager", {{1, 1, "Managers run a shop better than anyone. Recruit one!", "店长最会经营店铺，快去招募一位！"}}},
      {102, "UpShopManager",
       {{1, 0, "Your manager boosts the shop's income.", "店长能提升店铺的收入。"},
        {1, 1, "Spend hero experience to raise their level.", "使用英雄经验提升他们的等级。"}}},
      {103, "unlockTechnical",
       {{1, 1, "The windmill makes technology points.", "风车会生产科技点。"},
        {1, 0, "Spend them on technologies that help every shop.", "用它们研究能惠及所有店铺的科技。"}}},
      {104, "unlockArena",
       {{2, 1, "The arena is open! Test your managers against other teams.", "竞技场开放了！让你的店长与其他队伍一较高下。"},
        {1, 0, "Climb the ladder for daily and season rewards.", "提升排名即可获得每日和赛季奖励。"}}},
      {105, "upCraftsmanHouse",
       {{2, 0, "The forge is out of wood!", "铁匠铺没有木材了！"},
        {1, 0, "Raise the craftsman house so its timberjacks carry more.", "升级工匠之家，让樵夫搬运更多木材。"},
        {1, 1, "More wood, more goods, more gold.", "木材越多，货物越多，金币越多。"}}},
      {106, "BattleBoss", {{2, 1, "The boss has come out. Challenge it before time runs out!", "首领出现了！在时间耗尽前击败它！"}}},
  };
  return steps;
}

// One customer reaction. It yields a single EvaluateShow row, keyed by type, and one EvaluateTXT
// row per speech line, all sharing the same review.
struct Bubble {
  int type;  // BubbleType
  int weight;
  // Goes to YESorNO of EvaluateShow, while good below goes to the column of that name in
  // EvaluateTXT. The two agree in every row of the table, so change them together.
  int pleasant;
  float cooldown;
  // Each entry is an alternative for the same type. The {0} is stored as written, so both
  // languages must carry it. An empty list would leave the type with an EvaluateShow row but no
  // EvaluateTXT row.
  std::vector<std::pair<const char*, const char*>> lines;  // speech bubble, English and Chinese
  const char* reviewEn;
  const char* reviewZh;
  int good;
};

// Types 1, 2 and 13 put the room's name into {0}; the others take no argument.
const std::vector<Bubble>& Bubbles() {
  static const std::vector<Bubble> bubbles{
      {1, 40, 0, 30, {{"Waiting forever at the {0}...", "在{0}等得太久了……"}, {"Is anyone serving at the {0}?", "{0}有人接待吗？"}},
       "Too slow, I left.", "太慢了，我走了。", 0},
      {2, 50, 0, 30, {{"The {0} is packed!", "{0}人满为患！"}, {"No room in the {0}.", "{0}挤不进去。"}},
       "Couldn't even get in.", "连门都进不去。", 0},
      {3, 15, 1, 20, {{"A fine sword!", "好剑！"}, {"Sharp!", "真锋利！"}}, "Great sword, fair price.", "好剑，价格公道。", 1},
      {4, 15, 1, 20, {{"Sturdy shield!", "结实的盾！"}, {"This will hold.", "这个扛得住。"}}, "Solid shields.", "盾牌很结实。", 1},
      {5, 15, 1, 20, {{"Shiny armour!", "闪亮的铠甲！"}, {"Fits like a glove.", "非常合身。"}}, "Armour fits well.", "铠甲很合身。", 1},
      {6, 15, 1, 20, {{"Light and tough.", "轻便又结实。"}, {"Nice leather.", "好皮甲。"}}, "Light and tough coats.", "皮甲轻便耐用。", 1},
      {7, 15, 1, 20, {{"A wall of a shield!", "像墙一样的盾！"}, {"Nothing gets past this.", "什么都挡得住。"}}, "Best shields in town.", "城里最好的盾。", 1},
      {8, 15, 1, 20, {{"Looking sharp!", "很精神！"}, {"My head thanks you.", "我的脑袋感谢你。"}}, "Good helms.", "头盔不错。", 1},
      {9, 15, 1, 20, {{"I feel the magic!", "感受到魔力了！"}, {"Glowing!", "在发光！"}}, "Real enchantments!", "货真价实的附魔！", 1},
      {10, 15, 1, 20, {{"A legendary blade!", "传奇之刃！"}, {"Worth every coin.", "物有所值。"}}, "Legendary blades.", "传奇兵刃。", 1},
      {11, 40, 0, 30, {{"Nothing on the shelves?", "货架上什么都没有？"}, {"Out of stock again.", "又卖光了。"}},
       "Empty shelves.", "货架空空。", 0},
      {12, 20, 0, 60, {{"Where are the soldiers?", "士兵都去哪了？"}}, "The front needs soldiers.", "前线需要士兵。", 0},
      {13, 50, 0, 60, {{"The {0} is still closed.", "{0}还没开张。"}}, "Wish that shop were open.", "真希望那家店开张。", 0},
      {14, 20, 1, 60, {{"Shelves are full!", "货架满了！"}}, "Well stocked.", "货源充足。", 1},
      {15, 40, 0, 30, {{"No wood to forge!", "没有木材锻造了！"}}, "Forge stood idle.", "铁匠铺停工了。", 0},
      {16, 20, 1, 20, {{"Perfect forging!", "完美锻造！"}}, "Masterful work.", "手艺精湛。", 1},
      {17, 40, 0, 20, {{"It cracked!", "裂开了！"}}, "Sloppy forging.", "锻造粗糙。", 0},
      {18, 20, 1, 60, {{"Timber!", "树倒啦！"}}, "Busy town.", "小镇很热闹。", 1},
      {19, 40, 0, 30, {{"This takes ages.", "太费时间了。"}}, "Service is slow.", "服务太慢。", 0},
      {20, 50, 0, 30, {{"We were beaten...", "我们被打败了……"}}, "The monsters are too strong.", "怪物太强了。", 0},
  };
  return bubbles;
}

}  // namespace

// Fills three sheets from the two tables above. Every sentence is first registered through
// Content::Text, and the rows then hold the returned references instead of the words.
void BuildGuideAndReviews(Content& c) {
  Sheet& guide = c.Add("GameGuide");
  for (const Step& s : Steps()) {
    // Fresh lists for each step, so nothing carries over from the row before.
    std::vector<int> desc, npc, emoji;
    for (const Line& l : s.lines) {
      TextRef r = c.Text(section::kGuide, l.en, l.zh);
      // A reference is flattened into two numbers, section then index, so Desc is twice as long as
      // NPC and Emoji. Step 1 has four lines: eight numbers in Desc, four in each of the others.
      // Line i owns Desc entries 2i and 2i + 1.
      desc.push_back(r.section);
      desc.push_back(r.index);
      npc.push_back(l.npc);
      emoji.push_back(l.emoji);
    }
    guide.Add().Set("ID", s.id).Set("bz", s.note).Set("Desc", desc).Set("NPC", npc).Set("Emoji", emoji);
  }

  // This reference is still used after the next Add, so adding a sheet must not move the ones
  // already handed out.
  Sheet& show = c.Add("EvaluateShow");
  Sheet& texts = c.Add("EvaluateTXT");
  for (const Bubble& b : Bubbles()) {
    // The type doubles as the des value, and one cooldown serves both the text and the emoji
    // column.
    show.Add().Set("ID", b.type).Set("Weight", b.weight).Set("des", b.type).Set("YESorNO", b.pleasant).Set(
        "CooldownTxt", double(b.cooldown)).Set("CooldownEmoji", double(b.cooldown));
    // Registered once per type, outside the inner loop, so all alternatives point at the same
    // review. Type 1 gets one review reference and two rows using it.
    TextRef review = c.Text(section::kReview, b.reviewEn, b.reviewZh);
    // Counts the lines within one type and varies the portrait and emoji. The portrait number
    // wraps within 1 to 16: type 1 gives 2 and 3, type 15 gives 16, and type 16 wraps to 1.
    // Neighbouring types can share a face, as the second line of type 3 and the first of type 4
    // both give 5.
    int alternative = 0;
    for (const auto& [en, zh] : b.lines) {
      // Review faces borrow the soldier portraits of the catalogue.
      const std::string icon = "SoldierHalf_" + std::to_string(1 + (b.type + alternative) % (2 * design::kRooms));
      // ID repeats across the alternatives of a type, so it is not a unique key here. Weight is
      // the same for each of them; the type's own weight is in EvaluateShow. Emoji runs 1 to 3 for
      // good reviews and 4 to 6 for bad ones: type 3 gets 1 and 2, type 1 gets 4 and 5.
      texts.Add()
          .Set("ID", b.type)
          .Set("bz", en)
          .Set("Weight", 50)
          .Set("icon", icon)
          .Set("des", review)
          .Set("Makecomplaints", c.Text(section::kReview, en, zh))
          .Set("YESorNO", b.good)
          .Set("Emoji", b.good ? 1 + alternative % 3 : 4 + alternative % 3);
      // Advanced only after the row is written, because the portrait and the emoji both count from
      // zero.
      ++alternative;
    }
  }
}

}  // namespace korvel::contentgen
