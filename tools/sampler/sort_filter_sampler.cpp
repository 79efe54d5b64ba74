/*
 * Sorts and filters two sets of data through the shared sort and filter model: plain numbers in a
 * list, and charts behind the song filters. Each model hands its items, saved setting, sort keys
 * and filter groups to Initialize. The buttons and the popup change the model and do not touch the
 * list; the model then announces the change, and Refresh redraws from its filtered data. The
 * charts go the same way but show only the share that passes. Two check box panels are filled
 * separately from master data.
 */
#include "engine/serialization/record_definition.h"
#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/sliding_window.h"
#include "game/ui/sort_filter/chart_filter_item_helper.h"
#include "game/ui/sort_filter/check_box_panel.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "tools/sampler/sample_list.h"

namespace Game {

// The values serve as indexes into the array of keys in SampleNumbers, so a new sort type needs a
// key at the same place there.
ENUM(SampleSortType, int, Number = Displayed(0, "番号"), LastDigit = Displayed(1, "一の位"),
     DigitSum = Displayed(2, "各桁の和"));
// The filter types stand in the order in which SampleNumbers passes its groups: multiples, then
// lengths.
ENUM(SampleFilterType, int, Divisor = Displayed(0, "倍数"), Length = Displayed(1, "桁数"));

/// How the sampler's numbers were last sorted and filtered.
struct SampleSortSaveData : SortFilterSaveData<SampleSortSaveData> {
  // Numbers and songs have a save type each, so loading one setting does not bring in the other.
  RECORD(SampleSortSaveData, _sortFilterSetting);
};
DEFINE_RECORD(SampleSortSaveData);

/// The same for its songs.
struct SampleSongSaveData : SortFilterSaveData<SampleSongSaveData> {
  RECORD(SampleSongSaveData, _sortFilterSetting);
};
DEFINE_RECORD(SampleSongSaveData);

namespace {

// Takes the last digit and goes on with the rest until nothing is left: 407 gives 7 + 0 + 4 = 11.
int DigitSum(int number) { return number == 0 ? 0 : number % 10 + DigitSum(number / 10); }

/// The numbers up to 5000.
struct SampleNumbers : SortFilterModel<int> {
  SampleNumbers() {
    // All three keys are computed and the type picks one. For 1234 they are 1234, 4 and 10.
    const auto keys = SortItem<int>::CreateItems<SampleSortType>(
        [](SampleSortType type, int number) { return Array{number, number % 10, DigitSum(number)}[ToInt(type)]; });
    // Each item carries its caption and its test, with the divisor captured by value so that every
    // test keeps its own. The number 12 passes the tests for 2 and 3.
    const auto multiples = Array{2, 3, 5, 7, 11, 13}.Select([](int divisor) {
      return FilterItem<int>{Format("{0}の倍数", divisor), [divisor](int number) { return number % divisor == 0; }};
    });
    // One to four digits are enough, as the largest number is 5000.
    const auto lengths = Range(1, 4).Select([](int digits) {
      return FilterItem<int>{Format("{0}桁", digits),
                             [digits](int number) { return std::ssize(std::to_string(number)) == digits; }};
    });
    Initialize(Range(1, 5000), SampleSortSaveData::Load(), keys, {multiples, lengths});
  }
};

/// Every chart, unplayed, under the song select's filters with the last group forced.
struct SampleCharts : SortFilterModel<Ref<ChartModel>> {
  SampleCharts() {
    using Filters = ChartFilterItemHelper;
    const auto charts =
        ChartMaster::GetList().Select([](const Ref<ChartMaster>& row) { return New<ChartModel>(row, nullptr); });
    // The sort type is ignored, so every music sort type orders the charts by id.
    const auto byId = [](MusicSortType, const Ref<ChartModel>& chart) { return chart->Master->Id; };
    // The last argument has one list for each filter group, in the same order. Five are empty and
    // the rating group has its item 0 forced, so a group added above needs a list here too.
    Initialize(charts, SampleSongSaveData::Load(), SortItem<Ref<ChartModel>>::CreateItems<MusicSortType>(byId),
               {Filters::CategoryFilterItem(), Filters::UnitFilterItem(charts), Filters::ClearRankFilterItem(),
                Filters::FavoriteFilterItem(), Filters::OwnedFilterItem(), Filters::RatingFilterItem()},
               {{}, {}, {}, {}, {}, {0}});
  }
};

class SampleSortFilterView : public SortFilterViewBase<SampleFilterType, SampleSortType> {
  COMPONENT(SampleSortFilterView, SortFilterViewBase);
};
REGISTER(SampleSortFilterView);

class SampleSortFilterPopup : public SortFilterPopup {
  COMPONENT(SampleSortFilterPopup, SortFilterPopup);
};
REGISTER(SampleSortFilterPopup);

/// A long list with its sort buttons.
class SortFilterSampler : public Component {
  COMPONENT(SortFilterSampler, Component);

  void Start() override {
    _model = New<SampleNumbers>();
    // The event reports later changes only, which is why Refresh is also called once by hand
    // below.
    _model->OnUpdateSetting().Subscribe(this, [this] { Refresh(); });
    _buttons->OnClickSortTypeButton().Subscribe(this, [this] { return ShowPopupAsync<SampleSortFilterPopup>(_model); });
    // Nothing is redrawn here; the list follows through the model's update event.
    _buttons->OnClickSortDirectionButton().Subscribe(this, [this] { _model->ToggleSortDirection(); });
    Refresh();

    const auto charts = New<SampleCharts>();
    _songView->Edit(charts);
    charts->OnUpdateSetting().Subscribe(this, [this, charts] {
      // The multiplication comes first because the division is between integers: 7 of 30 charts
      // give 700 / 30 = 23, while dividing first would give 0.
      _chartCount->SetText(Format("{0}%", 100 * charts->CurrentFilteredData().Count() / charts->AllData().Count()));
    });
    _window->OnPushOpenButton().Subscribe(this, [this] { _window->Toggle(); });
    ShowPicturedGroups();
  }

  void ShowPicturedGroups() {
    // The labels are taken by value, so the entry for all goes into a private copy. It takes index
    // 0 and moves every real label up by one. The panel number is an index into _panels, which
    // must hold both panels used below.
    const auto show = [this](int panel, FilterType type, Array<std::string> labels) {
      labels.Insert(0, GameText::All);
      _panels[panel]->Show(type, labels, true);
    };
    show(0, CardFilterType::Rarity,
         RarityMaster::GetList().Select([](const auto& row) { return std::to_string(row->Id); }));
    show(1, CardFilterType::Attribute,
         AttributeMaster::GetList().Select([](const auto& row) { return std::string(row->Name); }));
  }

  void Refresh() {
    _list->SetList(_model->CurrentFilteredData());
    _buttons->SetButtonTexts(*_model);
    // The numbers are read back from the list after SetList, so the report shows the first three
    // as the list now holds them.
    _report->SetText(Join(" ", _list->DataList().Take(3)));
  }

  Ref<SampleList> _list;
  Ref<SortFilterButtonView> _buttons;
  Ref<Text> _report;
  Ref<SlidingWindow> _window;
  Ref<SortFilterView> _songView;
  Ref<Text> _chartCount;
  Array<Ref<CheckBoxPanel>> _panels;
  // Created in Start and therefore not among the registered fields below.
  Ref<SampleNumbers> _model;
};
REGISTER(SortFilterSampler, _list, _buttons, _report, _window, _songView, _chartCount, _panels);

}  // namespace
}  // namespace Game
