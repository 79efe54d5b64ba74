/*
 * Checks the sort and filter model on the numbers 1 to 6, then the order of text keys, then the
 * check box panel that gathers ticks. A model takes its saved setting from a record, drops what no
 * longer fits and yields the filtered, sorted list. In a group, tick 0 stands for all and tick n
 * for the nth filter; ticks of one group widen the result, while separate groups narrow it.
 */
#include "engine/serialization/json.h"
#include "engine/ui/toggle.h"
#include "game/ui/sort_filter/check_box_panel.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

constexpr auto Up = SortDirection::Ascending;
constexpr auto Down = SortDirection::Descending;
using Choices = SortFilterSetting::Choices;

struct MemoryRecord : RefCounted, ISortFilterSaveData {
  Ref<SortFilterSetting> GetSortFilterSetting() const override { return Setting; }
  void SetSortFilterSetting(Ref<SortFilterSetting> setting) override { Setting = setting; }
  int DefaultSortId() const override { return 1; }
  // Nothing is written out; the setting lives in the field for the test's length.
  void Save() override {}
  Ref<SortFilterSetting> Setting;
};

/// The numbers 1 to 6, by size or by parity, filtered by divisors and by halves.
struct Numbers : SortFilterModel<int> {
  // Overwrites are forced ticks, one list for each filter group; by default there are none.
  explicit Numbers(Ref<SortFilterSetting> saved, const Choices& overwrites = {}) {
    const auto record = New<MemoryRecord>();
    record->Setting = saved;
    Initialize(Range(1, 6), record,
               {{"Size", "", [](int number) { return number; }}, {"Parity", "", [](int number) { return number % 2; }}},
               {{{"2", [](int number) { return number % 2 == 0; }}, {"3", [](int number) { return number % 3 == 0; }}},
                {{"low", [](int number) { return number <= 3; }}, {"high", [](int number) { return number > 3; }}}},
               overwrites);
  }
};

TEST(SortFilterTest, FiltersAndSortsByASavedSettingHoweverStale) {
  struct Case {
    int Sort;
    SortDirection Direction;
    Choices Ticks;
    const char* Shown;
    bool IsFiltered;
  };
  // Sorting is stable in both directions: by parity downward the odd numbers come first, but 1, 3,
  // 5 still rise. An empty saved group shows nothing, whereas a missing group, or one with only
  // unknown ticks, counts as all. In the last row sort 5 doesn't exist, so the default sort 1 is
  // used.
  const Case cases[] = {{0, Down, {{0}, {0}}, "654321", false},
                        {1, Up, {{0}, {0}}, "246135", false},
                        {1, Down, {{0}, {0}}, "135246", false},
                        {0, Up, {{1, 2}, {0}}, "2346", true},
                        {0, Up, {{1}, {2}}, "46", true},
                        {0, Up, {{}, {0}}, "", true},
                        {0, Up, {{2}}, "36", true},
                        {0, Up, {{2, 9}, {-1}, {4}}, "36", true},
                        {5, Up, {{7}, {0}}, "246135", false}};
  for (const Case& each : cases) {
    const Numbers model(New<SortFilterSetting>(each.Sort, each.Direction, each.Ticks));
    EXPECT_EQ(Join("", model.CurrentFilteredData()), each.Shown);
    EXPECT_EQ(model.IsFilterEnable(), each.IsFiltered) << each.Shown;
  }
}

TEST(SortFilterTest, ForcedChoicesOutlastEveryChangeAndAreNeverSaved) {
  // The empty first list forces nothing, and the second forces high over the saved low. Of 2, 3, 4
  // and 6 only 4 and 6 remain, shown downward after the toggle.
  Numbers model(New<SortFilterSetting>(0, Up, Choices{{1, 2}, {1}}), {{}, {2}});
  model.ToggleSortDirection();
  EXPECT_EQ(Join("", model.CurrentFilteredData()), "64");
  const std::string saved = JsonSerializer::Serialize(model.CurrentSetting());
  // The player's own tick 1 is saved, not the forced 2; a model without overwrites therefore shows
  // 3 and 2 again.
  EXPECT_EQ(saved, R"({"_sortType":0,"_sortDirection":1,"_filterValuesSaveString":["1,2","1"]})");
  EXPECT_EQ(Join("", Numbers(JsonSerializer::Deserialize<Ref<SortFilterSetting>>(saved)).CurrentFilteredData()), "32");
  model.ResetAll();
  // The reset restores the default parity sort and clears the player's ticks, but high stays
  // forced: 5 is odd and comes first, then 4 and 6.
  EXPECT_EQ(Join("", model.CurrentFilteredData()), "546");
}

TEST(SortFilterTest, TextsSortAsInADictionaryAfterMissingKeys) {
  const Array<std::optional<std::string>> titles = {"き", "カ", "Beat", std::nullopt, "acid", "あ"};
  const auto sorted = titles.OrderBy([](const std::optional<std::string>& title) { return SortKey(title); });
  // Plain code order would put Beat before acid and both hiragana before the katakana; the key
  // ignores case and mixes the two scripts by sound.
  EXPECT_EQ(Join(" ", sorted.Select([](const auto& title) { return title.value_or("-"); })), "- acid Beat あ カ き");
}

using CheckBoxPanelTest = UiTest;

TEST_F(CheckBoxPanelTest, KeepsItsTicksConsistent) {
  struct Case {
    FilterType Type;
    bool HasAll;
    const char* Reports;
  };
  // With an all box, ticking another clears it, and tapping the last tick leaves it on, so 2 is
  // reported twice. Without one, box 0 is ordinary and the ticks may run empty. The Lock type
  // holds a single tick, each tap replacing the one before.
  const Case cases[] = {{MusicFilterType::Category, true, "1;1,2;2;2;0;"},
                        {MusicFilterType::Category, false, "0,1;0,1,2;0,2;0;;"},
                        {CharacterAlbumCardFilterType::Lock, true, "1;2;1;2;0;"}};
  for (const Case& each : cases) {
    Show(R"(<CheckBoxPanel name="Panel"/>)");
    const auto panel = Get<CheckBoxPanel>("Panel");
    panel->Show(each.Type, {"a", "b", "c"}, each.HasAll);
    panel->SetValue({0});
    RunFrames();
    std::string reports;
    panel->OnValueChanged().Subscribe(panel, [&] { reports += Join(",", panel->GetOnValues()) + ";"; });
    for (const char* box : {"1", "2", "1", "2", "0"}) Tap(box);
    EXPECT_EQ(reports, each.Reports);
  }
}

}  // namespace
}  // namespace Game
