/*
 * Decides which charts a song picker lists and which one is selected. The full list passes through
 * three stages: the base class sorts and filters, the search drops songs, and the saved difficulty
 * narrows what is left. Its selection lives in the save data as a chart ID plus a difficulty, so
 * both are needed to find the selected chart. A search or a new score type ends in a refresh of
 * the list. The model for a few given songs keeps its selection in memory and skips sorting,
 * filters and search.
 */
#include "game/music_select/music_select_model.h"

#include <tuple>

#include "game/app/api_client.h"
#include "game/app/player_songs.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/sort_filter/chart_filter_item_helper.h"
#include "shared/services/music_tag_service.h"

namespace Game {

namespace {

/// Another chart of the same song, if there is one of that difficulty.
Ref<ChartModel> ReplaceChartModel(const Array<Ref<ChartModel>>& charts, const Ref<ChartModel>& chart,
                            ChartDifficulty difficulty) {
  // An empty chart yields an empty result, so callers can pass on a failed lookup unchecked. A
  // chart already at the wanted difficulty finds itself.
  if (!chart) return nullptr;
  return charts.FirstOrDefault([&](const auto& other) {
    return other->Master->MusicPrimaryKey == chart->Master->MusicPrimaryKey && other->Master->Difficulty == difficulty;
  });
}

}  // namespace

namespace {

// Positions matter: other code picks a group by the number of its `MusicFilterType`, as the
// clear-rank check does, so this order has to follow that enum.
Array<FilterGroup<Ref<ChartModel>>> FullListGroups(const Array<Ref<ChartModel>>& charts) {
  using Filters = ChartFilterItemHelper;
  return {Filters::CategoryFilterItem(), Filters::UnitFilterItem(charts), Filters::ClearRankFilterItem(),
          Filters::FavoriteFilterItem(), Filters::OwnedFilterItem(),      Filters::RatingFilterItem()};
}

SortFilterModelBase::Choices FullListOverwrites(bool isRated) {
  auto overwrites = SortFilterModelBase::Choices::OfSize(EnumValues<MusicFilterType>().Count());
  // Fixes the rating group at choice 0 for an unrated list. A rated list leaves its slot as
  // `OfSize` made it.
  if (!isRated) overwrites[ToInt(MusicFilterType::HighScoreRating)] = {0};
  return overwrites;
}

}  // namespace

// `charts` is passed on without a move because `FullListGroups(charts)` reads it in the same
// argument list, whose evaluation order is unspecified.
MusicSelectModel::MusicSelectModel(Ref<MusicSelectSaveData> saveData, Array<Ref<ChartModel>> charts, bool isMedley,
                                   bool isRated)
    : MusicSelectModel(std::move(saveData), charts, isMedley, FullListGroups(charts), FullListOverwrites(isRated),
                       ToInt(MusicFilterType::ClearRank)) {}

MusicSelectModel::MusicSelectModel(Ref<IChartSelectSaveData> saveData, Array<Ref<ChartModel>> charts, bool isMedley,
                                   Array<FilterGroup<Ref<ChartModel>>> groups, const Choices& overwrites,
                                   int clearRankGroup)
    : _saveData(std::move(saveData)), _isMedley(isMedley), _clearRankGroup(clearRankGroup) {
  // The keys are computed through `this` when the list is sorted, so a later change of
  // `_scoreViewType` takes effect at the next refresh.
  const auto sortItems = SortItem<Ref<ChartModel>>::CreateItems<MusicSortType>(
      [this](MusicSortType type, const Ref<ChartModel>& chart) { return KeyOf(type, *chart); });

  // Uses the member `_saveData`, since the parameter was moved from above. The forced chart comes
  // afterwards because it is looked up in `AllData()`.
  Initialize(std::move(charts), _saveData, sortItems, std::move(groups), overwrites);
  SelectForcedChart();
}

SortKey MusicSelectModel::KeyOf(MusicSortType type, const ChartModel& chart) const {
  const Ref<MusicMaster> music = chart.Master->Music();
  switch (type) {
    case MusicSortType::ReleaseDate: return music->DefaultOrder;
    case MusicSortType::MusicName: return SortKey(music->ReadName);
    case MusicSortType::Level: return chart.Master->Level;
    case MusicSortType::BestScore: return chart.ClearInfo->GetScore(_scoreViewType);
    case MusicSortType::ClearRank: return chart.ClearInfo->ClearRank;
    case MusicSortType::ArtistName: return music->UnitName();
    case MusicSortType::BPM: return music->MusicBpm;
    case MusicSortType::ClearCount: return chart.ClearInfo->ClearCount;
    case MusicSortType::ScoreRank: return chart.GetScoreRank(_scoreViewType);
  }
  // Reached for a sort type outside the cases above; all charts then share the same empty key.
  return {};
}

void MusicSelectModel::SelectForcedChart() {
  const int forcedId = _saveData->GetForceSelectChartId();
  const auto forced = AllData().FirstOrDefault([&](const auto& chart) { return chart->Master->Id == forcedId; });
  // An ID below 1 means that nothing is forced, and a forced chart missing from this list leaves
  // the saved selection as it was.
  if (forcedId < 1 || !forced) return;
  _saveData->SetSelectedChartId(forcedId);
  _saveData->SetDifficulty(forced->Master->Difficulty, _isMedley);
  // The difficulty has to be saved before this test, because `CurrentFilteredData` narrows by it.
  // A chart that is still hidden is held back by the filters or their settings, which are
  // therefore reset.
  if (!CurrentFilteredData().Contains(forced)) ResetAll();
}

Array<Ref<ChartModel>> MusicSelectModel::CurrentFilteredData() const {
  const bool listsEveryDifficulty = SortType() == MusicSortType::Level;
  const ChartDifficulty chosen = _saveData->GetDifficulty(_isMedley);
  return SortFilterModel::CurrentFilteredData().Where([&](const auto& chart) {
    const ChartMaster& master = *chart->Master;
    if (!_search->Passes(master.MusicPrimaryKey)) return false;
    // A song with four charts that pass the filters gives one row under most sort types but four
    // when sorted by level. Charts of difficulty `None`, the simulator's placeholders, pass at any
    // chosen difficulty.
    return listsEveryDifficulty || master.Difficulty == ChartDifficulty::None || master.Difficulty == chosen;
  });
}

Ref<ChartModel> MusicSelectModel::GetSelectedChartModel() const {
  const auto saved =
      AllData().FirstOrDefault([&](const auto& chart) { return chart->Master->Id == _saveData->GetSelectedChartId(); });
  // The saved ID names the song and the saved difficulty picks its chart. If the song lacks that
  // difficulty, the saved chart itself is returned; if the ID is not in the list, the result is
  // empty.
  const auto sibling = ReplaceChartModel(AllData(), saved, _saveData->GetDifficulty(_isMedley));
  return sibling ? sibling : saved;
}

void MusicSelectModel::Select(const Ref<ChartModel>& chart) {
  const auto selection = [this] {
    // Reads both the medley and the ordinary difficulty, so a change to either one counts as a new
    // selection.
    return std::tuple(_saveData->GetSelectedChartId(), _saveData->GetDifficulty(false), _saveData->GetDifficulty(true));
  };
  const auto before = selection();
  _saveData->SetSelectedChartId(chart->Master->Id);
  _saveData->SetDifficulty(chart->Master->Difficulty, _isMedley);
  // The screen opens on the chart that was chosen last, and writing it again would hold up its first frame.
  if (selection() != before) _saveData->Save();
}

bool MusicSelectModel::SwitchChartDifficulty(ChartDifficulty difficulty) {
  const auto chart = ReplaceChartModel(AllData(), GetSelectedChartModel(), difficulty);
  if (!chart) return false;
  const int group = _clearRankGroup;
  const Array<int> choices = TryGetCurrentFilterValues(group);
  // The new chart must match at least one ticked clear rank. Otherwise it would vanish from the
  // list the moment it was selected.
  if (!choices.Any([&](int choice) { return AllFilterItems()[group][choice].IsMatch(chart); })) return false;
  Select(chart);
  return true;
}

Array<int> MusicSelectModel::TryGetCurrentFilterValues(int group) {
  // With two stored groups, a request for group 2 gives 2 <= 2 and resets first, so the index
  // below stays in range.
  if (CurrentSetting()->OuterFilterValues().Count() <= group) ResetAll();
  return CurrentSetting()->OuterFilterValues()[group].Items();
}

void MusicSelectModel::UpdateScoreViewType(ScoreViewType type) {
  // Must be set before the refresh, since `KeyOf` reads it for the best score and score rank.
  _scoreViewType = type;
  Refresh();
}

Task<> MusicSearch::SearchMusicAsync(std::string keyword) {
  if (keyword.empty()) co_return Apply(std::nullopt, "", "");
  // Nothing changes until the answer arrives. If the call throws, `Apply` is not reached and the
  // earlier search stays in force.
  const Array<int> musicIds = co_await ApiClient::Create<IMusicTagService>().SearchMusicAsync(keyword);
  Apply(musicIds, keyword, "");
}

Task<> MusicSearch::SearchMusicByTagAsync(std::string tag) {
  // Choosing the selected tag again switches it off, so a tag button works as a toggle.
  if (tag.empty() || tag == _selectedTag.Value()) co_return Apply(std::nullopt, "", "");
  const Array<int> musicIds = co_await ApiClient::Create<IMusicTagService>().SearchMusicByTagAsync(tag);
  Apply(musicIds, "", tag);
}

void MusicSearch::Apply(std::optional<Array<int>> musicIds, std::string keyword, std::string tag) {
  // The IDs are stored before the observers and the list are told, so whoever reacts already
  // filters by the new result. No value lets all songs pass, while an empty array, a search
  // without hits, hides them all.
  _filteredMusicIds = std::move(musicIds);
  _searchKeyword.SetValue(std::move(keyword));
  _selectedTag.SetValue(std::move(tag));
  if (_onChange) _onChange();
}

MusicSelectFilteredModel::MusicSelectFilteredModel(const Array<int>& musicIds, ChartDifficulty difficulty) {
  for (const int musicId : musicIds) _models.AddRange(Player::Songs().GetAllDifficultyChartModels(musicId).Values());
  _currentModel = _models.FirstOrDefault([&](const auto& chart) { return chart->Master->Difficulty == difficulty; });
  // Falls back to the first chart when no given song has the wanted difficulty. With no charts at
  // all the selection stays empty.
  if (!_currentModel) _currentModel = _models.FirstOrDefault();
}

Array<Ref<ChartModel>> MusicSelectFilteredModel::CurrentFilteredData() const {
  // `_currentModel` is read once per chart, so an empty `_models` never touches the empty
  // selection. Songs without a chart at the current difficulty drop out of the list.
  return _models.Where(
      [&](const auto& chart) { return chart->Master->Difficulty == _currentModel->Master->Difficulty; });
}

bool MusicSelectFilteredModel::SwitchChartDifficulty(ChartDifficulty difficulty) {
  const auto chart = ReplaceChartModel(_models, _currentModel, difficulty);
  // A failed switch keeps the selection. A successful one changes the difficulty listed for all
  // the songs, not just this one.
  if (chart) _currentModel = chart;
  return chart != nullptr;
}

}  // namespace Game
