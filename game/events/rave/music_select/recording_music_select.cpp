/*
 * Builds the song picker for recordings: the chart model's filter groups and the module that feeds
 * them. One trend-and-hint object is shared by the filters and the hint panel's subscription, so
 * changing it in place and refreshing the model is enough to filter by new hints. Initialisation
 * fetches the music info, builds the model and its list, then creates the hint panel and listens
 * to it before starting it. The score toggle comes last.
 */
#include "game/events/rave/music_select/recording_music_select.h"

#include "engine/scene/resources.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/chart_model.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/music_select/rave_music_hint.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/music_select/detail/music_select_window_base.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/sort_filter/chart_filter_item_helper.h"

namespace Game {

DEFINE_RECORD_AS(RecordingMusicSelectSaveData, "RecordingMusicSelectSaveData");

REGISTER(RecordingMusicSortFilterView);
REGISTER(RecordingMusicSelectModule);

namespace {

using Chart = Ref<ChartModel>;

int MusicIdOf(const Chart& chart) { return chart->Master->MusicPrimaryKey; }

// Scans the recordings for the song and gives null when it has none, when its entry is null or
// when the music info itself is missing, so callers need only test the result.
Ref<EventRaveRecordingLive> FindRecording(const Ref<EventRaveMusicInfo>& musicInfo, int musicId) {
  if (!musicInfo) return nullptr;
  return musicInfo->RecordingLiveData.FirstOrDefault(
      [musicId](const auto& recording) { return recording && recording->MusicId == musicId; });
}

}  // namespace

RecordingMusicSelectModel::RecordingMusicSelectModel(Ref<RecordingMusicSelectSaveData> saveData,
                                                     Array<Ref<ChartModel>> charts, bool isMedley,
                                                     Ref<EventRaveMusicInfo> musicInfo,
                                                     Ref<RaveTrendFilterSource> hints)
    : MusicSelectModel(
          saveData, charts, isMedley,
          [&] {
            using Filters = ChartFilterItemHelper;
            // The enclosing lambda runs at once, while the base is being constructed, but the
            // predicates made in it are kept in the filters. They therefore capture the music info
            // by value and not by reference to the constructor's parameter.
            const auto isRecorded = [musicInfo](const Chart& chart) {
              return FindRecording(musicInfo, MusicIdOf(chart)) != nullptr;
            };
            // The raw pointer stays valid because the captured music info keeps its recordings
            // alive while the filter runs.
            auto groups = RaveTrendFilterGroups<Chart>(hints, MusicIdOf, [musicInfo](const Chart& chart) {
              return FindRecording(musicInfo, MusicIdOf(chart)).Get();
            });
            // Both choices ask the same predicate, so a chart matches exactly one of them. Without
            // music info each chart counts as not recorded.
            groups.Add({{std::string(GameText::FilterRecordingOn), isRecorded},
                        {std::string(GameText::FilterRecordingOff),
                         [isRecorded](const Chart& chart) { return !isRecorded(chart); }}});
            groups.AddRange({Filters::CategoryFilterItem(), Filters::UnitFilterItem(charts),
                             Filters::ClearRankFilterItem(), Filters::FavoriteFilterItem(), Filters::OwnedFilterItem(),
                             Filters::RatingFilterItem()});
            return groups;
          }(),
          Choices::OfSize(EnumValues<MusicRecordingFilterType>().Count() + 1),
          ToInt(MusicRecordingFilterType::ClearRank)) {}

Task<> RecordingMusicSelectModule::InitializeAsync(Ref<MusicSelectWindowBase> detailWindow, InitializeParam param) {
  const auto hints = New<RaveTrendFilterSource>();
  hints->NowMusicHintIds = param.NowMusicHintIds;
  hints->NextMusicHintIds = param.NextMusicHintIds;
  const auto charts = ListCharts(param);
  const auto musicInfo = co_await ApiClient::Create<IEventRaveService>().GetMusicInfoAsync(param.EventMasterId);
  // Without music info the trend list stays empty; the picker still opens and its trend filter
  // matches nothing.
  if (musicInfo) hints->TrendMusicIds = musicInfo->TrendMusicIds;
  const auto saveData = RecordingMusicSelectSaveData::Load();
  const auto model = New<RecordingMusicSelectModel>(saveData, charts, detailWindow->IsMedley(), musicInfo, hints);
  InitializeList(detailWindow, param.Mode, model, saveData, param.IsRated);

  _hintWindow = Resources::Instantiate<RaveMusicSelectHintView>("RaveMusicSelect/Hints", GetGameObject());
  AddSE(_hintWindow->OnClickJacket()).Subscribe(this, [this](int musicId) { SelectMusic(musicId); });
  // The lambda must write to the same hint object that the model's filters hold; a fresh object
  // would leave them reading the old hints. Both maps are replaced before the refresh so that the
  // list is filtered once, by one shift's data.
  _hintWindow->OnLoadShift().Subscribe(this, [hints, model](const Ref<EventRaveShift>& shift) {
    hints->NowMusicHintIds = shift->CurrentMusicIds;
    hints->NextMusicHintIds = shift->NextMusicIds;
    model->Refresh();
  });
  // Started only after both subscriptions are in place, so that no shift reported during the start
  // is missed.
  _hintWindow->Initialize(param.EventMasterId);

  // One score only: the recording keeps the ordinary score. Its first report fills the list.
  ScoreToggle()->Initialize(false);
  ScoreToggle()->OnChange().Subscribe(this, [model](ScoreViewType type) { model->UpdateScoreViewType(type); });
}

}  // namespace Game
