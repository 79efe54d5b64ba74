/*
 * Makes the characters on stage dance to the song and react to judged notes, and lets connected
 * notes fire at an opponent if there is one. SetCharacters and SetRhythmTimes supply the cast and
 * the beats, Update plays the beats, and OnEvaluated sorts each note into ending a hold, starting
 * a reaction or firing. A character other than the DJ is either in _freeCharacterQueue or tied to
 * a hold in _longCharacters, and must go back to the queue when the hold ends.
 */
#include "game/live/show/stage/live_character_manager.h"

#include "engine/async/time.h"
#include "engine/scene/transform.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/show/stage/raid_boss_attack_effect.h"
#include "game/live/show/stage/stage_opponent.h"
#include "game/live/sound/sound_manager.h"
#include "game/live/stage/club_character.h"

namespace Game {
namespace {

/// A bob starts this early, so that its lowest point falls on the beat.
constexpr float RhythmDelaySeconds = 1.f / 12;
// The delay between neighbours in a wave.
constexpr float WaveStepSeconds = 0.05f;
constexpr int AttackEffectCount = 8;

using SDPose = Card::SDPose;

// Every note of one hold leads to the same last note, so its address identifies the hold from any
// point of it.
const Note* EndOfHold(const Note& start) {
  const Note* end = &start;
  while (end->Next) end = end->Next.Get();
  return end;
}

}  // namespace

REGISTER(LiveCharacterManager, _raidBossSupport, _raidBossDamage, _attackEffectBase);

void LiveCharacterManager::Awake() { _presenter = GetComponentInParent<LiveMainPresenter>(); }

// The first character is the DJ, who handles scratches and stop notes and so is never in the free
// queue. The sorting by x gives PlayWave its order from left to right.
void LiveCharacterManager::SetCharacters(const Array<Ref<ClubCharacter>>& characters) {
  _djCharacter = characters.First();
  _characters = characters.OrderBy([](const auto& character) { return character->GetTransform()->LocalPosition().x; });
  _freeCharacterQueue = characters.Skip(1);
}

void LiveCharacterManager::SetRhythmTimes(const Array<float>& times) {
  // Reversed, so the next beat is the last entry.
  _rhythmTimes = times.Reversed();
  _isFinished = false;
}

bool LiveCharacterManager::IsOnStage() const { return _djCharacter && !_presenter->IsMovieMode(); }

void LiveCharacterManager::Update() {
  // Comes before the stage checks, so hits already fired still land when the dancing is over or a
  // movie is shown. Every shot has the same delay, so the front of the queue is always the
  // earliest.
  if (!_bossDamageTimes.empty() && _bossDamageTimes.front() < Time::Now()) {
    _bossDamageTimes.pop();
    if (_opponent) _opponent->PlayDamage();
  }
  if (_isFinished || !IsOnStage()) return;
  const SoundManager& song = *_presenter->GetSoundManager();
  if (song.MeasureIndexAndPosition() == 0) return;
  for (const auto& character : _characters) character->SetAnimationTime(song.MeasurePosition());

  // A beat at 10 seconds starts its bob once the song has passed about 9.917.
  if (_rhythmTimes.IsEmpty() || _rhythmTimes.Last() >= song.Time() + RhythmDelaySeconds) return;
  _rhythmTimes.RemoveLast();
  // The last beat also ends the dancing: the good state fades out, and OnEvaluated starts no new
  // one until SetRhythmTimes is called again.
  _isFinished = _rhythmTimes.IsEmpty();
  for (const auto& character : _characters) {
    character->PlayRhythm();
    if (_isFinished) character->FadeOutGood();
  }
}

void LiveCharacterManager::OnEvaluated(const Ref<Note>& note, Evaluation evaluation) {
  if (!IsOnStage()) return;
  const LiveModel& model = *_presenter->Model();
  const bool isConnected = IsConnected(evaluation);
  // Equality makes this happen on reaching the count, not on each note beyond it.
  if (!note->IsAssisted() && model.Combo() == model.EffectTriggerComboCount() && !model.IsDanger() && !_isFinished) {
    for (const auto& character : _characters) character->PlayGood();
  }
  if (!isConnected) {
    for (const auto& character : _characters) character->StopGood(model.IsDanger() ? SDPose::Bad : SDPose::Normal);
  }
  const NoteType type = note->Data->Type;
  // A hold can break at a middle note. Its character is freed there, and a later end note of the
  // same hold finds no entry and changes nothing.
  if (type == NoteType::LongEnd || (type == NoteType::LongMiddle && !isConnected)) {
    EndHold(*note, isConnected);
  } else if (type == NoteType::StopEnd) {
    _djCharacter->StopLong(isConnected);
  } else if (isConnected) {
    React(*note);
  }
  if (isConnected) Shoot();
}

// Fires at most once per BossDamageIntervalSeconds of song time, however dense the notes are.
void LiveCharacterManager::Shoot() {
  if (!_opponent) return;
  const float songTime = _presenter->GetSoundManager()->Time();
  if (songTime < _prevShootTime + BossDamageIntervalSeconds) return;
  _attackEffectBuffer.Get()->Play();
  // The hit is due when the effect's animation ends. It is timed by the clock that Update compares
  // with, not by the song.
  _bossDamageTimes.push(Time::Now() + RaidBossAttackEffect::AnimationSeconds);
  _prevShootTime = songTime;
}

Ref<Transform> LiveCharacterManager::OpenPlace(OpponentPlace place) const {
  const Ref<GameObject>& object = place == OpponentPlace::Support ? _raidBossSupport : _raidBossDamage;
  object->SetActive(true);
  return object->GetTransform();
}

void LiveCharacterManager::SetOpponent(Ref<StageOpponent> opponent) {
  _opponent = std::move(opponent);
  // Made only here, which is enough because Shoot returns early while there is no opponent.
  _attackEffectBuffer = RingBuffer<RaidBossAttackEffect>(_attackEffectBase, AttackEffectCount);
}

void LiveCharacterManager::SendOffOpponent() {
  if (_opponent) _opponent->Hide();
}

void LiveCharacterManager::OnScoreRankChanged(ScoreRank rank) {
  if (_opponent) _opponent->OnScoreRankChanged(rank);
}

void LiveCharacterManager::EndHold(const Note& note, bool isSuccess) {
  const int index = _longCharacters.FindIndex([&](const auto& hold) { return hold.first == EndOfHold(note); });
  // The character joins the back of the queue, behind those who have been free for longer.
  if (index >= 0) _freeCharacterQueue.Add(_longCharacters.RemoveAt(index).second)->StopLong(isSuccess);
}

void LiveCharacterManager::React(const Note& note) {
  switch (note.Data->Type) {
    case NoteType::Tap1:
    case NoteType::Tap2:
      // Only double taps get a reaction, and their two notes share an id, so the second is skipped
      // and one character answers for the pair.
      if (note.DoubleLineId == 0 || note.DoubleLineId == _lastDoubleLineId || _freeCharacterQueue.IsEmpty()) break;
      _lastDoubleLineId = note.DoubleLineId;
      // Taking from the front and adding to the back passes the taps around: A, B, C becomes B, C,
      // A after A has played.
      _freeCharacterQueue.Add(_freeCharacterQueue.RemoveFirst())->PlayTap();
      break;
    case NoteType::ScratchLeft:
    case NoteType::ScratchRight: _djCharacter->PlayScratch(); break;
    case NoteType::StopStart: _djCharacter->PlayLong(); break;
    case NoteType::LongStart:
      // When everyone is busy with other holds, this one goes without a character, and EndHold
      // will find no entry for it.
      if (_freeCharacterQueue.IsEmpty()) break;
      _longCharacters.Add({EndOfHold(note), _freeCharacterQueue.RemoveFirst()}).second->PlayLong();
      break;
    case NoteType::Slide: PlayWave(note.Data->Direction); break;
    default: break;
  }
}

void LiveCharacterManager::PlayWave(int direction) {
  if (direction == 0) return;
  const int count = _characters.Count();
  for (int index = 0; index < count; ++index) {
    // With four characters, a positive direction gives delays of 0, 0.05, 0.1 and 0.15 seconds
    // from the left, and a negative one the same from the right.
    _characters[index]->PlayFlick(WaveStepSeconds * static_cast<float>(direction > 0 ? index : count - 1 - index));
  }
}

void LiveCharacterManager::OnRecover() {
  // The first character's pose stands for all, since a miss in danger puts the bad pose on
  // everyone together.
  if (!IsOnStage() || _characters.First()->CurrentPose() != SDPose::Bad || _presenter->Model()->IsDanger()) return;
  for (const auto& character : _characters) character->ChangePose(SDPose::Normal);
}

void LiveCharacterManager::Reset() {
  for (const auto& character : _characters) {
    character->StopGood(SDPose::Normal);
    // Holds are broken off as failures, and their characters must return to the free queue, or
    // they would be missing from later taps and holds.
    character->StopLong(false);
  }
  while (_longCharacters.Any()) _freeCharacterQueue.Add(_longCharacters.RemoveFirst().second);
  // The song starts again from an earlier time, and the opponent is fired at again from there.
  _prevShootTime = 0;
}

void LiveCharacterManager::OnDestroy() {
  for (const auto& character : _characters) character->StopLoopAnimations();
}

}  // namespace Game
