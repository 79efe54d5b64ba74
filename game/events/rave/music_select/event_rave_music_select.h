#pragma once

#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "shared/services/event_rave_service.h"

namespace Game {

/// A recorded song with its recording, and whether it is in trend or among the shift's hints.
struct RecordingModel {
  Ref<MusicMaster> Music;
  Ref<EventRaveRecordingLive> Recording;
  bool IsTrend = false;
  bool IsHint = false;

  /// The recorded songs that pass the filters, best score first. A search matches the name or its reading.
  static Array<RecordingModel> Filter(const Array<RecordingModel>& all, bool trendOnly, bool hintOnly,
                                      const std::string& search);
};

class RecordingMusicCell : public SelectableListItemViewBase<RecordingModel> {
  COMPONENT(RecordingMusicCell, SelectableListItemViewBase);

 public:
  void UpdateData(const RecordingModel& model) override;

 private:
  Ref<RawImage> _jacket;
  Ref<Text> _name;
  Ref<Text> _score;
  Ref<GameObject> _trendTag;
  Ref<GameObject> _hintTag;
  Ref<GameObject> _chosenTag;
};

class RecordingMusicListView : public SelectableVerticalGridListManager<RecordingMusicCell, RecordingModel> {
  COMPONENT(RecordingMusicListView, SelectableVerticalGridListManager);
};

/// The song of one unit deck, chosen among the player's recordings of the event.
class EventRaveMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(EventRaveMusicSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  /// Opened from a live's result: the recordings to look over, none to set.
  static constexpr int NoDeck = -1;

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaveShift> shiftData, int deckIndex);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void Refresh();
  Task<> ChooseAsync(RecordingModel model);

  Ref<RecordingMusicListView> _listView;
  Ref<Toggle> _trendToggle;
  Ref<Toggle> _hintToggle;
  Ref<TextField> _searchField;
  Ref<Text> _emptyText;
  Ref<Button> _recordingButton;

  int _deckIndex = 0;
  Array<RecordingModel> _all;
};

}  // namespace Game
