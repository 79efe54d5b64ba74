/*
 * Shows the names and trends of the songs hinted for the club shift now open and for the next one,
 * in a panel that opens and closes over the song select. SetOpenAsync is the one way in: it asks
 * the server for the hints when the shift has changed since the last load, fills a cell for each
 * shift that has some, and passes the answer on to subscribers. Taps on a jacket travel from the
 * trend through the cell to the view's own subject.
 */
#include "game/events/rave/music_select/rave_music_hint.h"

#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "engine/ui/controls.h"
#include "game/app/api_client.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/music/music_master.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/list_extensions.h"
#include "shared/services/event_rave_service.h"

namespace Game {

REGISTER(RaveMusicHintCell, _openTime, _turnObjects, _trend, _musicNames);
REGISTER(RaveMusicSelectHintView, _openButton, _closeButton, _outsideButton, _hintView, _contentRectTransform, _nowHintCell,
         _nextHintCell);

// Goes group by group and skips ids that the master lacks. A song in two groups is named twice:
// group 1 with songs 10 and 11 and group 2 with song 10 give three names.
Array<std::string> RaveMusicHintCell::HintedNames(const Map<int, Array<int>>& musicHintIds) {
  Array<std::string> names;
  for (const auto& [groupId, musicIds] : musicHintIds) {
    for (const int musicId : musicIds) {
      if (const auto music = MusicMaster::GetOrDefault(musicId)) names.Add(music->Name);
    }
  }
  return names;
}

void RaveMusicHintCell::Initialize(const std::string& openTime, TurnType turn,
                                   const Map<int, Array<int>>& musicHintIds) {
  _openTime->SetText(openTime);
  for (int index = 0; index < _turnObjects.Count(); ++index) {
    _turnObjects[index]->SetActive(index == static_cast<int>(turn));
  }
  _trend->ShowTrend(musicHintIds);
  // Initialize runs again for each new shift, and a second subscription would report every tap
  // twice.
  if (!_trendSubscribed) {
    _trendSubscribed = true;
    _trend->OnTapIcon().Subscribe(this, [this](const TrendTap& tap) { _onClickJacket.OnNext(tap.MusicId); });
  }
  // All are hidden first, so texts left over from a longer list do not stay: with five texts and
  // three names, two remain hidden.
  for (const auto& name : _musicNames) SetActiveFromParent(name, false);
  Pumice::ZipExecute(_musicNames, HintedNames(musicHintIds), [](const Ref<LoopText>& text, const std::string& name) {
    SetActiveFromParent(text, true);
    text->SetText(name);
    text->Play();
  });
}

void RaveMusicSelectHintView::Initialize(int eventId) {
  _eventId = eventId;
  // Forgets the loaded shift, so that the opening call below fetches the hints.
  _nowShiftMasterId = 0;
  _itemCellSize = _nowHintCell->GetComponent<RectTransform>()->Size();
  // Goes by whether the panel is in view at the tap, so the three buttons can share it.
  const auto toggle = [this] { SetOpenAsync(!_hintView->IsActiveSelf()).Forget(); };
  AddSE(_openButton->OnClick(), OutgameSE::Select).Subscribe(this, toggle);
  AddSE(_closeButton->OnClick(), OutgameSE::Select).Subscribe(this, toggle);
  AddSE(_outsideButton->OnClick(), OutgameSE::Select).Subscribe(this, toggle);
  _nowHintCell->OnClickJacket().Subscribe(this, [this](int musicId) { _onClickJacket.OnNext(musicId); });
  _nextHintCell->OnClickJacket().Subscribe(this, [this](int musicId) { _onClickJacket.OnNext(musicId); });
  SetOpenAsync(true).Forget();
}

Task<> RaveMusicSelectHintView::SetOpenAsync(bool isOpen) {
  const auto now = EventRaveClubHelper::NowShiftMaster();
  if (!now) {
    // With no shift open there is nothing to hint at, so a request to open ends up closed.
    isOpen = false;
  } else if (now->Id != _nowShiftMasterId) {
    // Both stay hidden during the request, and afterwards too if their shift has no hints.
    _nowHintCell->SetActive(false);
    _nextHintCell->SetActive(false);
    const auto shift = co_await ApiClient::Create<IEventRaveService>().GetShiftInfoAsync(_eventId, now->Id);
    const auto next = EventRaveClubHelper::NextShiftMaster();
    int shown = 0;
    if (!shift->CurrentMusicIds.IsEmpty()) {
      _nowHintCell->Initialize(EventRaveClubHelper::OpenTimeText(*now), RaveMusicHintCell::TurnType::Now,
                               shift->CurrentMusicIds);
      _nowHintCell->SetActive(true);
      ++shown;
    }
    if (next && !shift->NextMusicIds.IsEmpty()) {
      _nextHintCell->Initialize(EventRaveClubHelper::OpenTimeText(*next), RaveMusicHintCell::TurnType::Next,
                                shift->NextMusicIds);
      _nextHintCell->SetActive(true);
      ++shown;
    }
    _contentRectTransform->SetSize(GetMaxContentSize(shown));
    // Noted only after the answer has arrived, so a failed request is tried again at the next
    // toggle.
    _nowShiftMasterId = now->Id;
    _onLoadShift.OnNext(shift);
  }
  _hintView->SetActive(isOpen);
  _openButton->SetActive(!isOpen);
}

}  // namespace Game
