/*
 * Fills the master tables for growth: the total experience for each level of cards, units,
 * players, parameters and skills, and the items that each limit break costs. The curves share one
 * formula and differ in its two numbers. Skill experience and limit break costs also scale with a
 * rarity's star count, so they are made from the rows of RarityMaster.
 */
#include <algorithm>

#include "content/generator/catalog.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

constexpr int MaxCardLevel = 80;
constexpr int MaxUnitLevel = 50;
constexpr int MaxPlayerLevel = 200;
constexpr int MaxParameterLevel = 20;
constexpr int MaxSkillLevel = 10;
/// A deck's support slots: three at first, and the fourth from this player rank on.
constexpr int FirstSupportSlots = 3;
constexpr int FourthSupportSlotRank = 10;
/// Attribute n is broken with the stock of this id plus n.
constexpr int AttributeStockBase = 400;
constexpr int PrismFragmentId = 406;
constexpr int CrystalId = 451;

/// The experience at `level` when the first step costs `first` and each later one `growth` more than the last.
int TotalExp(int level, int first, int growth) {
  // The sum of an arithmetic series, 0 at level 1. Level 4 with 100 and 40 takes 3 steps: 300 + 40
  // * 3 * 2 / 2 = 420, which is 100 + 140 + 180.
  const int steps = level - 1;
  return steps * first + growth * steps * (steps - 1) / 2;
}

}  // namespace

CONTENT_MAKER(ExperienceCurves, Stage::Rows) {
  for (int level = 1; level <= MaxCardLevel; ++level) {
    catalog.AddRow("CardExpMaster", {{"Level", level}, {"TotalExp", TotalExp(level, 100, 40)}});
  }
  for (int level = 1; level <= MaxUnitLevel; ++level) {
    catalog.AddRow("UnitExpMaster", {{"Level", level}, {"TotalExp", TotalExp(level, 200, 100)}});
  }
  // The friend limit starts at 30, gains one every second level and stays at 100 from level 140
  // on. Level 1 restores no voltage, as no level-up leads to it.
  for (int level = 1; level <= MaxPlayerLevel; ++level) {
    catalog.AddRow("UserExpMaster",
                   {{"Level", level},
                    {"TotalExp", TotalExp(level, 100, 50)},
                    {"RecoveryVoltage", level == 1 ? 0 : 5},
                    {"MaxFriendCount", std::min(30 + level / 2, 100)},
                    {"DeckSupportCardNum", FirstSupportSlots + (level >= FourthSupportSlotRank ? 1 : 0)}});
  }
  // Levels 1 to 3 need no character rank, and each later one needs two more: level 5 needs 4,
  // level 20 needs 34. The effect runs from 0 to 9.5.
  for (int level = 1; level <= MaxParameterLevel; ++level) {
    catalog.AddRow("ParameterLevelMaster", {{"Level", level},
                                            {"NeedsCharacterRank", std::max(level - 3, 0) * 2},
                                            {"EffectValue", (level - 1) * 0.5},
                                            {"TotalExp", TotalExp(level, 100, 50)}});
  }
  for (const Json& rarity : catalog.Rows("RarityMaster")) {
    for (int level = 1; level <= MaxSkillLevel; ++level) {
      catalog.AddRow("SkillExpMaster", {{"Level", level},
                                        {"RarityId", rarity["Id"]},
                                        {"TotalExp", TotalExp(level, 50, 50) * rarity["StarCount"].get<int>()}});
    }
  }
}

CONTENT_MAKER(LimitBreakCosts, Stage::Rows) {
  for (const Json& rarity : catalog.Rows("RarityMaster")) {
    for (const Json& attribute : catalog.Rows("AttributeMaster")) {
      const int rarityId = rarity["Id"];
      const int attributeId = attribute["Id"];
      for (int count = 1; count <= std::ssize(rarity["LimitBreakBonuses"]); ++count) {
        const int weight = count * rarity["StarCount"].get<int>();
        // Rarity 3, attribute 2, count 1 gives 3210. `cost` raises it before use, so the rows are
        // 3211 onwards, and with four costs at most they stay below the next count's 3220.
        int id = rarityId * 1000 + attributeId * 100 + count * 10;
        const auto cost = [&](int stockId, int amount) {
          catalog.AddRow("LimitBreakItemMaster", {{"Id", ++id},
                                                  {"RarityPrimaryKey", rarityId},
                                                  {"AttributePrimaryKey", attributeId},
                                                  {"LimitBreakCount", count},
                                                  {"StockPrimaryKey", stockId},
                                                  {"Amount", amount}});
        };
        cost(AttributeStockBase + attributeId, 5 * weight);
        cost(Game::StockMaster::CoinId, 2000 * weight);
        // The first break takes no prism fragments. Crystals are left out only where the weight is
        // 1, the first break of a one-star rarity.
        if (count > 1) cost(PrismFragmentId, weight);
        if (weight > 1) cost(CrystalId, weight);
      }
    }
  }
}

}  // namespace Content
