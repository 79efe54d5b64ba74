/*
 * Runs the fever as a state machine on the song's time. SetHolder takes it out of Disabled, and
 * Update then moves it on as the plan's times pass. Perfect notes counted in OnEvaluated fill the
 * player's gauge, which is reported to the room; the room's signal that all gauges are full, or
 * the player's own support, makes it Ready. Fail and the end of the fever both lead back to
 * Disabled.
 */
#include "game/live/fever/fever_manager.h"

#include "game/app/settings/option.h"
#include "game/live/fever/fever_animations.h"
#include "game/live/live_room.h"
#include "game/live/show/cutin/live_normal_cutin_manager.h"
#include "game/live/sound/sound_manager.h"

namespace Game {
namespace {

/// The player's own member is heard above the others.
constexpr float OtherMemberVolume = 0.5f;

}  // namespace

REGISTER(FeverManager, _soundManager, _normalCutinManager, _feverGauge, _members, _feverCharacters, _fullCharge);

void FeverManager::SetData(const Array<float>& noteTimes, float prepare, float begin, float end,
                           const PassiveSkillData& passive) {
  _plan = FeverPlan(noteTimes, prepare, begin, end, passive);
  _currentCount = 0;
}

void FeverManager::SetHolder(const Ref<ILiveRoom>& room) {
  _room = room;
  if (Option::Current()->ShowFeverEffect) {
    room->Receiver()->OnReceiveFeverAvailableAsObservable().Subscribe(
        this, [this](std::int64_t userId) { ShowMember(_room->GetUserIndex(userId)); });
  }
  room->Receiver()->OnAllUserFeverAvailableAsObservable().First().Subscribe(this,
                                                                            [this] { _status = FeverStatus::Ready; });
  // From here on Update compares the song's time with the plan, so SetData has to have filled the
  // plan by the time it runs.
  _status = FeverStatus::None;
  StandUnderRoomPanels();
}

void FeverManager::StandUnderRoomPanels() {
  // Two by two under the room's four score panels at the top left, smaller, clear of the panels and the left disc.
  // The READY tag keeps its size and hangs below its shrunk portrait, wider than it: the pitches leave a gap between
  // one tag and the next, and between a tag and the portrait below it.
  constexpr float Scale = 0.7f;
  constexpr float Left = 24;
  constexpr float Top = 478;
  constexpr float Across = 124;
  constexpr float Down = 120;
  for (int i = 0; i < _feverCharacters.Count(); ++i) {
    _feverCharacters[i]->Shrink(Scale);
    RectTransform& member = *_feverCharacters[i]->GetRectTransform();
    const float half = member.Width() / 2;
    member.SetAnchors({0, 1}, {0, 1});
    // Portrait 3 is in the second column and second row: 24 + 124 = 148 from the left and 478 +
    // 120 = 598 from the top, each plus half of the width left after Shrink.
    member.SetAnchoredPosition(
        {Left + half + static_cast<float>(i % 2) * Across, -(Top + half + static_cast<float>(i / 2) * Down)});
  }
}

void FeverManager::ShowMember(int index) {
  const auto& sprites = _normalCutinManager->Sprites();
  // The index comes from the room and has to fit both the portraits and the sprites, whose counts
  // may differ. After a failed or finished fever, late reports are ignored.
  if (_status == FeverStatus::Disabled || !_feverCharacters.HasIndex(index) || !sprites.HasIndex(index)) return;
  _feverCharacters[index]->SetSprite(sprites[index]);
  _feverCharacters[index]->Show();
  _normalCutinManager->PlayGeneralVoice(LiveGeneralCueId::FeverAvailable, _normalCutinManager->GetCharacterId(index),
                                        1);
}

void FeverManager::Update() {
  if (_status == FeverStatus::Disabled) return;
  const float now = _soundManager->Time();
  // The checks run in the order of the states, so one frame can pass through several of them if
  // the time has jumped, such as from None through Prepare to Fail.
  if (_status == FeverStatus::None && _plan.PrepareTime < now) {
    _status = FeverStatus::Prepare;
    _feverGauge->Show();
  }
  if (_status == FeverStatus::Prepare && _plan.FinishPrepareTime < now) Fail();
  if (_status == FeverStatus::Ready && _plan.BeginTime < now) Begin();
  if (_status == FeverStatus::Active && _plan.EndTime < now) {
    _status = FeverStatus::Disabled;
    _fullCharge->Finish();
  }
}

void FeverManager::Begin() {
  _status = FeverStatus::Active;
  // Portraits that were never shown are inactive, and ignore this.
  for (const auto& character : _feverCharacters) character->Finish();
  _fullCharge->Begin();
  if (!Option::Current()->ShowFeverEffect) return;
  for (int i = 0; i < std::min(_feverCharacters.Count(), _normalCutinManager->Sprites().Count()); ++i) {
    _normalCutinManager->PlayGeneralVoice(LiveGeneralCueId::FeverStart, _normalCutinManager->GetCharacterId(i),
                                          i == 0 ? 1 : OtherMemberVolume);
  }
}

// Reached from Prepare when time runs out, even if the player's own gauge is full but the room's
// are not. That gauge has then already ended with Finish and ignores Fail, while the full charge
// display still plays it.
void FeverManager::Fail() {
  _status = FeverStatus::Disabled;
  _feverGauge->Fail();
  for (const auto& character : _feverCharacters) character->Fail();
  _fullCharge->Fail();
}

void FeverManager::OnEvaluated(const Ref<Note>&, Evaluation evaluation) {
  if (_status != FeverStatus::Prepare || evaluation > Evaluation::Perfect) return;
  ++_currentCount;
  _feverGauge->SetProgress(InverseLerp(0, static_cast<float>(_plan.NeedCount), static_cast<float>(_currentCount)));
  // Equality makes the filling happen once: without support the status stays Prepare, and further
  // perfects go on raising the count. With a NeedCount of 40, the 10th perfect sets the gauge to
  // 0.25 and the 40th completes it.
  if (_currentCount != _plan.NeedCount) return;

  _feverGauge->Finish();
  if (Option::Current()->ShowFeverEffect) _fullCharge->Show();
  // With support the fever is certain without waiting for the others, but the room is still told.
  if (_plan.HasSupport) _status = FeverStatus::Ready;
  _room->SendFeverAvailableAsync().Forget();
}

bool FeverManager::WillDisplayAnimation(float seconds) const {
  if (_status != FeverStatus::None) return _status == FeverStatus::Prepare || _status == FeverStatus::Active;
  // Before the preparation, only the time left until it counts: with PrepareTime 30 at second 28,
  // a question about 3 seconds gives true, and about 1 second false.
  const float timeToGo = _plan.PrepareTime - _soundManager->Time();
  return 0 < timeToGo && timeToGo < seconds;
}

}  // namespace Game
