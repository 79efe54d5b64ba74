/*
 * Holds what the room's scenes share: the title, the check that the player is still in a room, the
 * countdown, and the views of the members. The countdown watches the clock and reports its end
 * once. The member views keep no list of users themselves; the scenes fill them by seat index,
 * which also picks the colour.
 */
#include "game/multi/multi_module_base.h"

#include <cmath>

#include "game/app/extensions/text_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live/multi_live_consts.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/stamp_module.h"
#include "game/scaffold/status_header_module_base.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/honor_icon.h"

namespace Game {

REGISTER(MultiModuleBase, _holder, _stampModule);
REGISTER(MultiDeadLineTimer, _timerText);
REGISTER(MultiUserStatusCell, _name, _decidedText, _waitingText, _nameBar);
REGISTER(MultiUserStatus, _cells, _totalUserNumber, _decidedUserNumber);
REGISTER(MultiMatchingUserView, _icon, _name, _honorIcons, _coloredImages, _matchingTextArea, _isPlayingArea,
         _isPlayingText, _matchingTexts);

// The buttons are disabled after the base has initialized, so that its set-up cannot come after
// and undo it.
Task<> MultiModuleBase::InitializeAsync() {
  co_await Base::InitializeAsync();
  _statusHeaderModule->DisableButtons();
}

// A raid boss's name goes before the room's own; without either the title is empty.
std::string MultiModuleBase::RoomTitle() const {
  if (const auto boss = _holder->GetRaidBossMaster()) return boss->Name;
  return _holder->Master ? std::string(_holder->Master->Name) : std::string();
}

// Ends the calling flow by cancellation when there is no room to go on with, so code after the
// call can count on a room.
void MultiModuleBase::StopUnlessInRoom() const {
  if (!_holder->Master || _holder->HasLostRoom()) throw OperationCanceled();
}

void MultiDeadLineTimer::Initialize(DateTime deadline) {
  const auto secondsLeft = [deadline] {
    // Rounded up, so 4.2 seconds left show as 5, and 0 comes only once the deadline is reached.
    return static_cast<int>(std::ceil((deadline - DateTimeHelper::Now()).TotalSeconds()));
  };
  // The first value is handled at once, so a deadline that has passed completes here.
  EveryValueChanged(secondsLeft).Subscribe(this, [this](int seconds) { Show(seconds); });
}

// Called once for each new number of seconds, so the countdown sound plays once each at 5, 4, 3, 2
// and 1.
void MultiDeadLineTimer::Show(int seconds) {
  // The watched value goes on falling below 0 after the deadline; without this the completion
  // would be reported again each second.
  if (_isComplete) return;
  SetInt(_timerText, std::max(seconds, 0));
  if (seconds < 1) {
    _isComplete = true;
    _onTimerComplete.OnNext();
  } else if (seconds <= 5) {
    SoundPlayer::Play(OutgameSE::CountdownAlart);
  }
}

void MultiUserStatusCell::SetData(const Ref<RoomUser>& user, int index) {
  _nameBar->SetColor(MultiLiveConsts::PlayerTextColor(index));
  _decidedText->SetActive(false);
  _waitingText->SetActive(true);
  _name->SetText(user->Name);
  SetActive(true);
}

void MultiUserStatusCell::SetDecided() {
  _decidedText->SetActive(true);
  _waitingText->SetActive(false);
}

void MultiUserStatus::Initialize(const Array<Ref<RoomUser>>& users) {
  // Never more than there are cells, so that `SetDecided` can use it as the bound for its index.
  _userCount = std::min(users.Count(), _cells.Count());
  for (int i = 0; i < _cells.Count(); ++i) {
    if (i < _userCount) {
      _cells[i]->SetData(users[i], i);
    } else {
      _cells[i]->SetActive(false);
    }
  }
  SetInt(_totalUserNumber, users.Count());
  SetInt(_decidedUserNumber, _decidedUserCount);
}

// An index outside the shown seats, such as -1, is ignored. Each accepted call adds one to the
// count, so a seat is to be reported once.
void MultiUserStatus::SetDecided(int index) {
  if (index < 0 || index >= _userCount) return;
  _cells[index]->SetDecided();
  SetInt(_decidedUserNumber, ++_decidedUserCount);
}

// In seat order and with the hidden cells included, so an index here is the same seat as in
// `SetDecided`.
Array<Ref<Component>> MultiUserStatus::StampAreas() const {
  return _cells.Select([](const auto& cell) { return Ref<Component>(cell); });
}

void MultiMatchingUserView::Initialize(int index) {
  const Color color = MultiLiveConsts::PlayerTextColor(index);
  for (const auto& image : _coloredImages) image->SetColor(color);
  for (const auto& text : _matchingTexts) text->SetColor(color);
  _name->SetActive(false);
  _isPlayingArea->SetActive(false);
  _isPlayingText->SetText(GameText::WaitForJoinRoom);
}

void MultiMatchingUserView::SetData(const Ref<RoomUser>& userInfo) {
  _icon->SetActive(true);
  // The icon loads on its own while the rest of the seat is filled at once.
  _icon->SetDataAsync(userInfo->Card, CardIcon::Settings::NoDetail).Forget();
  _name->SetText(userInfo->Name);
  _matchingTextArea->SetActive(false);
  _name->SetActive(true);
  _isPlayingArea->SetActive(userInfo->IsPlaying);
  // A user with fewer honors than there are icons gets an empty one in each place left over.
  for (int i = 0; i < _honorIcons.Count(); ++i) {
    _honorIcons[i]->SetActive(true);
    _honorIcons[i]->Setup(userInfo->Honors.ElementAtOrDefault(i));
  }
}

void MultiMatchingUserView::SetVacantText(const std::string& text) {
  for (const auto& label : _matchingTexts) label->SetText(text);
}

// Brings back the waiting text for a seat that has become free; the colours set by `Initialize`
// stay, as they belong to the seat and not to the user.
void MultiMatchingUserView::Clear() {
  _icon->SetActive(false);
  _name->SetText("");
  _name->SetActive(false);
  _matchingTextArea->SetActive(true);
  _isPlayingArea->SetActive(false);
  for (const auto& honor : _honorIcons) honor->SetActive(false);
}

}  // namespace Game
