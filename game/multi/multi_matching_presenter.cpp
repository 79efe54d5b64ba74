/*
 * Takes the player into a room, shows who sits in it, and moves on when the server begins the song
 * pick. The connection comes first, because the title, the seats and the stamps all draw on the
 * holder's room. After that the room's messages drive everything: a change of users redraws the
 * seats, and the start of the pick locks the exits and opens the next scene.
 */
#include "game/multi/multi_matching_presenter.h"

#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_music_select_presenter.h"
#include "game/multi/stamp_module.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(MultiMatchingPresenter, _userViews, _readyTicker);

Task<> MultiMatchingPresenter::InitializeAsync(int roomId, Ref<EventMaster> eventMaster) {
  co_await _holder->ConnectAsync(roomId, eventMaster);
  SetTitle(GameText::Live, RoomTitle());
  InvokeInitialize();
}

void MultiMatchingPresenter::InvokeInitialize() {
  // The seats get their colours and empty look before the first change of users can fill them.
  for (int i = 0; i < _userViews.Count(); ++i) _userViews[i]->Initialize(i);
  // Each change redraws all seats from the whole list, so arrivals and departures need no separate
  // handling. With two users and four views, views 0 and 1 are filled, and 2 and 3 are cleared.
  _holder->OnUserChanged().Subscribe(this, [this] {
    const auto& users = _holder->Users();
    for (int i = 0; i < _userViews.Count(); ++i) {
      if (i < users.Count()) {
        _userViews[i]->SetData(users[i]);
      } else {
        _userViews[i]->Clear();
      }
    }
  });
  _stampModule
      ->InitializeAsync(Ref<MultiConnectionHolderModule>(_holder),
                        _userViews.Select([](const auto& view) { return Ref<Component>(view); }))
      .Forget();
  _holder->Receiver()->OnBeginMusicSelectAsObservable().First().Subscribe(
      this, [this](const MultiLiveHubReceiver::MusicSelectStart& start) {
        return InvokeMusicSelectAsync(start.first, start.second);
      });
}

Task<> MultiMatchingPresenter::InvokeMusicSelectAsync(DateTime finishTime, Map<std::int64_t, Ref<Stamina>> voltages) {
  SoundPlayer::Play(OutgameSE::MultiMatched);
  if (const auto voltage = voltages.GetValueOrDefault(Player::Profile().Id())) {
    Player::UpdateStamina(StaminaCategory::Voltage, voltage);
  }
  // From here the seats are fixed, and nobody leaves but by losing the room.
  _backButtonModule->SetInteractable(false);
  _menuButtonModule->Disable();
  // `finishTime` is a point in time, not a span, so showing the ticker does not push it back.
  co_await _readyTicker->ShowAsync();
  co_await Delay(1);
  co_await _readyTicker->HideAsync();
  OpenInRoomAsync(Ref<MultiConnectionHolderModule>(_holder),
                  SceneManager::LoadSceneAsync<MultiMusicSelectPresenter>(finishTime))
      .Forget();
}

}  // namespace Game
