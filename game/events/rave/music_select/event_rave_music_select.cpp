#include "game/events/rave/music_select/event_rave_music_select.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/text_field.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RecordingMusicCell, _jacket, _name, _score, _trendTag, _hintTag, _chosenTag);
REGISTER(RecordingMusicListView);
REGISTER(EventRaveMusicSelectPresenter, _listView, _trendToggle, _hintToggle, _searchField, _emptyText,
         _recordingButton);

Array<RecordingModel> RecordingModel::Filter(const Array<RecordingModel>& all, bool trendOnly, bool hintOnly,
                                             const std::string& search) {
  return all
      .Where([&](const RecordingModel& model) {
        if (trendOnly && !model.IsTrend) return false;
        if (hintOnly && !model.IsHint) return false;
        if (search.empty()) return true;
        const std::string name = model.Music->Name;
        const std::string reading =
            model.Music->ReadName.IsAbsent() ? std::string() : std::string(model.Music->ReadName);
        return name.find(search) != std::string::npos || reading.find(search) != std::string::npos;
      })
      .OrderByDescending([](const RecordingModel& model) { return model.Recording->Score; });
}

void RecordingMusicCell::UpdateData(const RecordingModel& model) {
  BindAsync(model.Music->GetTextureAsync(), _jacket).Forget();
  _name->SetText(model.Music->Name);
  _score->SetText(RaveScoreText(model.Recording->Score));
  _trendTag->SetActive(model.IsTrend);
  _hintTag->SetActive(model.IsHint);
  _chosenTag->SetActive(RaveDeckHelper::MusicIds().Contains(model.Music->Id));
}

Task<> EventRaveMusicSelectPresenter::InitializeAsync(Ref<EventMaster> master, Ref<EventRaveShift> shiftData,
                                                      int deckIndex) {
  _deckIndex = deckIndex;
  SetTitle(GameText::RecordingMusicList, deckIndex == NoDeck ? std::string() : Format("UNIT {0}", deckIndex + 1));
  const auto info = co_await ApiClient::Create<IEventRaveService>().GetMusicInfoAsync(master->Id);
  Array<int> hints;
  for (const auto& [group, ids] : shiftData->CurrentMusicIds) hints.AddRange(ids);
  for (const auto& recording : info->RecordingLiveData) {
    const auto music = MusicMaster::GetOrDefault(recording->MusicId);
    if (!music) continue;
    _all.Add({music, recording, info->TrendMusicIds.Contains(music->Id) || recording->TrendGroupIds.Any(),
              hints.Contains(music->Id)});
  }
  _listView->Initialize();
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const RecordingModel& model) { return ChooseAsync(model); });
  AddSE(_trendToggle->OnChange(), OutgameSE::Select).Subscribe(this, [this](bool) { Refresh(); });
  AddSE(_hintToggle->OnChange(), OutgameSE::Select).Subscribe(this, [this](bool) { Refresh(); });
  _searchField->OnEndEdit().Subscribe(this, [this](const std::string&) { Refresh(); });
  AddSE(_recordingButton->OnClick()).Subscribe(this, [master] {
    Routes::RecordingMusicSelect.OpenAsync(master).Forget();
  });
  Refresh();
}

void EventRaveMusicSelectPresenter::Refresh() {
  const auto shown = RecordingModel::Filter(_all, _trendToggle->IsOn(), _hintToggle->IsOn(), _searchField->GetText());
  _listView->SetList(shown);
  _emptyText->GetGameObject()->SetActive(shown.IsEmpty());
  _emptyText->SetText(_all.IsEmpty() ? "録音済みの楽曲がありません。\nレコーディングライブで録音しましょう。"
                                     : "条件に合う楽曲がありません。");
}

Task<> EventRaveMusicSelectPresenter::ChooseAsync(RecordingModel model) {
  const int deckIndex = _deckIndex;
  if (deckIndex == NoDeck) co_return;
  const int musicId = model.Music->Id;
  RaveDeckHelper::SaveMusic([deckIndex, musicId](EventRaveMusicSelectSaveData& saved) {
    while (saved.MusicIds.Count() < EventRaveData::RaveMusicCount) saved.MusicIds.Add(0);
    saved.MusicIds[deckIndex] = musicId;
  });
  co_await SceneManager::BackAsync();
}

}  // namespace Game
