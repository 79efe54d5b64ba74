/*
 * Plays a roulette whose outcome is already settled: the first entry of the list given to
 * InitializeAsync is the chosen song, and the cursor is merely steered to its player's seat. Picks
 * coming from the room's receiver fill the cells and `_results`, both indexed by seat.
 * FinishOpenAsync then reads those results to dim or reveal cells, runs the cursor, shows the
 * result cell and opens the difficulty select with the same deadline. It relies on InitializeAsync
 * having fetched the song and its key, which the music needs at the end of the roulette.
 */
#include "game/multi/multi_music_roulette_presenter.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live/multi_live_consts.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_difficulty_select_presenter.h"
#include "game/multi/stamp_module.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/honor_icon.h"
#include "game/ui/widgets/animation_helpers.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/extensions/animation_extensions.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(MultiMusicRouletteCell, _jacketImage, _randomJakectImage, _randomObject, _revailAnimation,
         _revailEventReceiver, _icon, _name, _honorIcons, _coloredImages, _musicNameText, _cursor, _disablePanel);
REGISTER(MultiMusicRoulettePresenter, _cells, _resultCell, _guideTicker);

namespace {

/// The order in which the cursor goes round the seats of a two by two grid.
constexpr int BaseOrder[] = {0, 1, 3, 2};

}  // namespace

void MultiMusicRouletteCell::SetUserData(int index, const Ref<RoomUser>& userInfo) {
  for (const auto& image : _coloredImages) image->SetColor(MultiLiveConsts::PlayerTextColor(index));
  _icon->SetDataAsync(userInfo->Card, CardIcon::Settings::NoDetail).Forget();
  _name->SetText(userInfo->Name);
  _name->SetActive(true);
  for (int i = 0; i < _honorIcons.Count(); ++i) {
    _honorIcons[i]->SetActive(true);
    // A player with fewer honors than icons yields a default value here, so each icon is still set
    // up.
    _honorIcons[i]->Setup(userInfo->Honors.ElementAtOrDefault(i));
  }
}

void MultiMusicRouletteCell::SetMusicData(int musicId, bool isRandom) {
  _hasPick = true;
  _musicId = musicId;
  _music = MusicMaster::GetOrDefault(musicId);
  _isRandom = isRandom;
  _musicNameText->SetText(isRandom || !_music ? std::string(GameText::Omakase) : std::string(_music->Name));
  _musicNameText->Play();
  _jacketImage->SetActive(!isRandom);
  _randomObject->SetActive(isRandom);
  // The texture of a pick left to chance goes to the image used by the random face, while its name
  // stays hidden until the reveal.
  if (_music) BindAsync(_music->GetTextureAsync(false), isRandom ? _randomJakectImage : _jacketImage).Forget();
}

void MultiMusicRouletteCell::SetDisableCell() { _disablePanel->SetActive(_isRandom || !_music); }

Task<> MultiMusicRouletteCell::PlayRevealAnimationAsync() {
  // An id with no master has no name or jacket to reveal.
  if (!_music) co_return;
  // Subscribed before the animation starts, so that its event finds a listener; the name changes
  // at the event, not at the end.
  _revailEventReceiver->OnTrigger().Subscribe(this, [this](const std::string&) {
    _musicNameText->SetText(_music->Name);
    _musicNameText->Play();
  });
  co_await Pumice::PlayAndWaitFinishedAsync(_revailAnimation);
}

Task<> MultiMusicRouletteCell::PlayDecideAnimationAsync() {
  constexpr int Blinks = 5;
  constexpr float BlinkSeconds = 0.2f;
  for (int i = 0; i < Blinks; ++i) {
    co_await Delay(BlinkSeconds);
    _cursor->SetActive(!_cursor->IsActiveSelf());
  }
  // Five toggles turn a lit cursor off but an unlit one on, as when the roulette had nothing to go
  // round; this ends both cases dark.
  _cursor->SetActive(false);
}

void MultiMusicRouletteCell::SetActiveCursor(bool isActive) { _cursor->SetActive(isActive); }

bool MultiMusicRoulettePresenter::IsAllRandom() const {
  // Seats without a pick count as left to chance, so this is also true before any pick has
  // arrived.
  return _results.All([](const auto& result) { return !result || result->IsDelegation; });
}

Task<> MultiMusicRoulettePresenter::InitializeAsync(Array<MultiLiveSelectMusicInfo> musicInfos, DateTime deadline) {
  StopUnlessInRoom();
  _backButtonModule->SetButtonActive(false);
  _menuButtonModule->Disable();
  SetTitle(RoomTitle(), GameText::MusicSelect);
  _stampModule
      ->InitializeAsync(Ref<MultiConnectionHolderModule>(_holder),
                        _cells.Select([](const auto& cell) { return Ref<Component>(cell); }))
      .Forget();
  _musicInfos = musicInfos;
  _deadline = deadline;
  const auto& users = _holder->Users();
  _results = Array<std::optional<MultiLiveSelectMusicInfo>>::Repeat(std::nullopt, users.Count());
  // The list must not be empty, since its first entry is taken as the chosen one here and wherever
  // the result is needed.
  _decideMusic = MusicMaster::Get(musicInfos.First().MusicId);
  _decideMusicEncKey = co_await _decideMusic->GetEncryptKeyAsync();
  // Checked again because the room may have been left or lost while the key was awaited.
  StopUnlessInRoom();

  for (int i = 0; i < _cells.Count(); ++i) {
    if (i < users.Count()) {
      _cells[i]->SetUserData(i, users[i]);
    } else {
      _cells[i]->SetActive(false);
    }
  }
  BatchFrame(_holder->Receiver()->OnSelectMusicAsObservable())
      .Subscribe(this, [this](const Array<MultiLiveSelectMusicInfo>& picks) {
        for (const auto& pick : picks) {
          const int seat = _holder->GetUserIndex(pick.UserId);
          // The player may have no seat here, and `_results` has one entry per user while the
          // cells are fixed, so both bounds are tested.
          if (seat < 0 || seat >= _cells.Count() || seat >= _results.Count()) continue;
          _cells[seat]->SetMusicData(pick.MusicId, pick.IsDelegation);
          _results[seat] = pick;
        }
        const auto& chosen = _musicInfos.First();
        if (const auto user = _holder->GetUser(chosen.UserId)) {
          _resultCell->SetUserData(std::max(_holder->GetUserIndex(chosen.UserId), 0), user);
        }
        // Never shown as random, so the result names its song even when the pick was left to
        // chance.
        _resultCell->SetMusicData(chosen.MusicId, false);
      });
}

Task<> MultiMusicRoulettePresenter::FinishOpenAsync() {
  SoundPlayer::BGM()->Stop();
  // The picks replayed at the scene's start come with the first frame.
  co_await DelayFrames(2);
  // Read after the wait: earlier, with `_results` still empty, it would be true for any room.
  const bool isAllRandom = IsAllRandom();
  if (!isAllRandom) {
    for (const auto& cell : _cells) cell->SetDisableCell();
  } else {
    std::vector<Task<>> reveals;
    for (int seat = 0; seat < _cells.Count(); ++seat) {
      if (seat < _results.Count() && _results[seat]) {
        reveals.push_back(_cells[seat]->PlayRevealAnimationAsync());
      } else {
        _cells[seat]->SetDisableCell();
      }
    }
    co_await WhenAll(std::move(reveals));
  }
  co_await InvokeRouletteAsync();

  for (const auto& cell : _cells) cell->SetActive(false);
  _resultCell->SetActive(true);
  co_await _guideTicker->ShowAsync();
  co_await Delay(1);
  co_await _guideTicker->HideAsync();
  const auto musicIds = _musicInfos.Select([](const auto& info) { return info.MusicId; });
  OpenInRoomAsync(Ref<MultiConnectionHolderModule>(_holder),
                  SceneManager::LoadSceneAsync<MultiDifficultySelectPresenter>(musicIds, _deadline))
      .Forget();
}

Task<> MultiMusicRoulettePresenter::InvokeRouletteAsync() {
  const bool isAllRandom = IsAllRandom();
  const auto hasPick = [this](int seat) { return seat < _results.Count() && _results[seat].has_value(); };
  Array<int> order;
  for (const int seat : BaseOrder) {
    // Picks left to chance are passed over unless all are. With songs picked at seats 0, 2 and 3
    // and chance at seat 1, the cursor goes 0, 3, 2.
    if (hasPick(seat) && (isAllRandom || !_results[seat]->IsDelegation)) order.Add(seat);
  }
  const int decideSeat = _holder->GetUserIndex(_musicInfos.First().UserId);
  int excluded = 0;
  for (int seat = 0; seat < MultiLiveConsts::Seats; ++seat) {
    if (!hasPick(seat) || (!isAllRandom && _results[seat]->IsDelegation)) ++excluded;
  }
  // With nothing to go round, the chosen song is shown at once.
  if (order.Any()) {
    // Fewer seats make a shorter run: none excluded gives 2 seconds, two excluded give 1.
    const float duration = 2.0f - 0.5f * static_cast<float>(excluded);
    // Bounds the search for the chosen seat, which may not be in `order` at all, for instance when
    // its player has no seat any more.
    const float timeOut = duration + 2.0f;
    float elapsed = 0;
    int current = -1;
    // The waits grow with the cube of the step, so the cursor starts at one seat a frame and slows down.
    for (int step = 0; (elapsed < duration || current != decideSeat) && elapsed < timeOut; ++step) {
      SoundPlayer::Play(OutgameSE::Select);
      const float wait = static_cast<float>(step) * step * step / 12000.0f;
      co_await (wait > 0 ? Delay(wait) : DelayFrames(1));
      // Counts the planned waits, at least a sixtieth of a second each, not measured time. With
      // four seats, 2 seconds are passed at step 17, whose wait is about 0.41; three more steps
      // still fit before the limit of 4, enough to reach any seat.
      elapsed += std::max(wait, 1.0f / 60);
      current = order[step % order.Count()];
      for (const int seat : order) _cells[seat]->SetActiveCursor(seat == current);
    }
  }
  SoundPlayer::Play(OutgameSE::Start);
  if (decideSeat >= 0 && decideSeat < _cells.Count()) co_await _cells[decideSeat]->PlayDecideAnimationAsync();
  SoundPlayer::BGM()->Play(_decideMusic->MusicFileName(), 1, _decideMusicEncKey);
}

}  // namespace Game
