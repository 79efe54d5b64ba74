#pragma once

#include <gtest/gtest.h>

#include "engine/serialization/schema.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "pumice/asset_management/master_loader.h"

namespace Game {

/// Starts with empty master tables and a stopped game clock.
class MasterTest : public testing::Test {
 protected:
  MasterTest() {
    MasterLoader::DirectoryName = "/nowhere/";
    MasterLoader::ClearCacheAll();
    DateTime::SetUtcClock([] { return DateTime(2030, 1, 1); });
    SetNow("2030-01-10 12:00");
  }
  ~MasterTest() override {
    DateTime::SetUtcClock(nullptr);
    DateTimeHelper::SetServerTime(DateTime::Now());
    MasterLoader::DirectoryName = _formerDirectory;
    MasterLoader::ClearCacheAll();
  }

  static DateTime At(std::string_view time) { return DateTime::Parse(time); }
  static void SetNow(std::string_view time) { DateTimeHelper::SetServerTime(At(time)); }

  template <class Row>
  static Array<int> Ids(const Array<Ref<Row>>& rows) {
    return rows.Select([](const auto& row) { return row->Id; });
  }

  /// Replaces a table. `columns` names members, a reference without its "PrimaryKey"; `rows` are JSON arrays in that
  /// order. A term whose end is not given never ends.
  template <class Row>
  static void Fill(std::string_view columns, std::string_view rows) {
    Fill(Row::Table(), columns, rows);
  }
  static void Fill(MasterTable& table, std::string_view columns, std::string_view rows) {
    const Array<std::string> names = Split(columns, ' ');
    Array<std::string> objects;
    for (const Array<std::string>& values : SplitRows(rows)) {
      auto members = values.SelectIndexed([&](const std::string& value, int index) {
        const char* suffix = table.Row().FindMember(names[index]) ? "" : "PrimaryKey";
        return '"' + names[index] + suffix + "\":" + value;
      });
      if (table.Row().FindMember("EndDate") && !names.Take(values.Count()).Contains("EndDate")) {
        members.Add(R"("EndDate": "2099-01-01")");
      }
      objects.Add("{" + Join(",", members) + "}");
    }
    table.LoadJson("[" + Join(",", objects) + "]");
  }

  /// Units 1 to 3, of which 3 is special. Character 11 is in unit 1. Character 21 is in unit 2 and used to be 12 of
  /// unit 1. The cards are 1 (character 11, attribute 1, three stars), 2 (12, 2, four stars) and 3 (21, 1, four stars).
  static void FillCards() {
    Fill<CommonValueMaster>("Id Value", R"(["AvailableLatestNormalUnitId", 2], ["GameLogicHours", 4],
        ["HighScoreRatingDivisionCoefficient", 100], ["GachaTopRandomPickupMemberMaxCount", 2])");
    Fill<UnitMaster>("Id Name", R"([1, "Dawn"], [2, "Dusk"], [3, "Guests"])");
    Fill<CharacterMaster>("Id FullName FirstName Unit IdHistories", R"([11, "Aki Ono", "Aki", 1, [11]],
        [12, "Bel Uta", "Bel", 1, [21, 12]], [21, "Bel Uta", "Bel", 2, [21, 12]])");
    Fill<AttributeMaster>("Id Name", R"([1, "Calm"], [2, "Wild"])");
    Fill<RarityMaster>(
        "Id Value RarityName MaxLevels MaxLevelParameterRates LimitBreakBonuses CardStackBonuses",
        R"([3, 3000, "★3", [41, 51, 51], [1, 1.5, 1.5], [100, 50], [30, 20]], [4, 4000, "★4", [41], [1], [], []])");
    Fill<SkillExpMaster>("Level RarityId", "[1, 3], [4, 3], [5, 4]");
    Fill<ParameterLevelMaster>("Level EffectValue", "[1, 0], [2, 50], [3, 0.9]");
    Fill<CardMaster>("Id CardName Character Attribute Rarity MaxParameters",
                     R"([1, "One", 11, 1, 3, [1000, 2000, 2000]],
        [2, "Two", 12, 2, 4, [3000, 6200, 4000]], [3, "Three", 21, 1, 4, [5000, 5000, 3000]])");
  }

 private:
  /// The text of each value of each row.
  static Array<Array<std::string>> SplitRows(std::string_view text) {
    Array<Array<std::string>> rows;
    int depth = 0;
    bool isQuoted = false;
    for (const char letter : text) {
      if (letter == '"') isQuoted = !isQuoted;
      if (!isQuoted && letter == ']') --depth;
      if (!isQuoted && letter == ',' && depth == 1) {
        rows.Last().Add("");
      } else if (depth > 0) {
        rows.Last().Last() += letter;
      }
      if (!isQuoted && letter == '[' && depth++ == 0) rows.Add({""});
    }
    return rows;
  }

  std::string _formerDirectory = MasterLoader::DirectoryName;
};

}  // namespace Game
