#include "game/live/sound/live_se_player.h"

#include "engine/audio/audio_player.h"
#include "game/app/settings/option.h"
#include "game/live/notes/lane.h"
#include "game/live/notes/note.h"
#include "shared/objects/note_data.h"

namespace Game {

namespace {

constexpr int PositionCount = 7;
constexpr int CenterPosition = 3;
constexpr float DegreesPerPosition = 15;
constexpr int LongEndCueId = 0;
constexpr int LoopCueId = 6;

}  // namespace

LiveSEPlayer::LiveSEPlayer() : _loopSePlayer(New<AudioPlayer>()) {
  for (int position = 0; position < PositionCount; ++position) {
    _sePlayers.Add(New<AudioPlayer>());
    _sePlayers[position]->SetPanAngle(static_cast<float>(position - CenterPosition) * DegreesPerPosition);
  }
  const auto& holdSheet = _seAcb[LiveSECategory::LongLoop];
  _hasLongEnd = holdSheet && holdSheet->FindCue(LongEndCueId);
  _loopSePlayer->SetCue(holdSheet, LoopCueId);
}

void LiveSEPlayer::Play(const Note& note, Evaluation evaluation) {
  Play(note.Lane->SoundIndex, CategoryOf(*note.Data), evaluation);
}

void LiveSEPlayer::Play(int position, LiveSECategory category, Evaluation evaluation) {
  const auto option = Option::Current();
  AudioPlayer& player = *_sePlayers[option->IsStereo ? position : CenterPosition];
  player.SetCue(_seAcb[category], ToInt(option->ModifyEvaluation(evaluation, JustPerfectViewType::SEOff)));
  player.Start();
}

LiveSECategory LiveSEPlayer::CategoryOf(const NoteData& note) const {
  if (note.Type == NoteType::Tap1) return LiveSECategory::Tap1;
  if (note.GetGroup() == NoteGroup::Disc) return LiveSECategory::Scratch;
  if (note.Type == NoteType::LongEnd && _hasLongEnd) return LiveSECategory::LongLoop;
  if (note.Type == NoteType::Slide && note.Direction != 0) return LiveSECategory::SliderFlick;
  return LiveSECategory::Tap2;
}

void LiveSEPlayer::PlayLoop() {
  if (_loopSeCount++ == 0) _loopSe = _loopSePlayer->Start();
}

void LiveSEPlayer::StopLoop() {
  if (--_loopSeCount <= 0) Reset();
}

void LiveSEPlayer::Reset() {
  _loopSeCount = 0;
  _loopSe.Stop();
}

}  // namespace Game
