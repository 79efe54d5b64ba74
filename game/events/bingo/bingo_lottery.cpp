/*
 * Makes the balls of a draw and plays that draw on a card which RenderAsync has laid out with the
 * same lottery. The lines before and after the draw are compared first, and from them one voice is
 * chosen for the whole play. The hits are then written into the model as zeros, and the steps
 * follow in turn: balls and squares, new lines, reaches. React is called along the way but acts
 * only where the step's type matches the chosen voice.
 */
#include "game/events/bingo/bingo_lottery.h"

#include "engine/animation/playable_director.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "game/app/sound/sound_player.h"
#include "game/events/bingo/bingo_card.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/scaffold/character/character_voice_player.h"
#include "shared/logic/event_bingo.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(BingoBallView, _hideImage, _numberText, _openAnimation);
REGISTER(BingoBallContainer, _ballBase, _container);

void BingoBallView::RenderHidingNumber(std::uint8_t number) {
  _numberText->SetText(std::to_string(number));
  _numberText->SetActive(false);
  _hideImage->SetActive(true);
}

void BingoBallView::OpenImmediately() {
  _numberText->SetActive(true);
  _hideImage->SetActive(false);
}

void BingoBallContainer::RenderHidingNumbers(const Bytes& numbers) {
  // Balls of an earlier draw go first, so that _balls holds this draw's alone.
  Clear();
  for (const std::uint8_t number : numbers) {
    const auto ball = Instantiate(_ballBase, _container);
    ball->RenderHidingNumber(number);
    ball->SetActive(true);
    _balls.Add(ball);
  }
}

void BingoBallContainer::AllOpenImmediately() {
  for (const auto& ball : _balls) ball->OpenImmediately();
}

void BingoBallContainer::Clear() {
  for (const auto& ball : _balls) ball->GetGameObject()->Destroy();
  _balls.Clear();
}

Array<Ref<Animation>> BingoBallContainer::OpenAnimations() const {
  return _balls.Select([](const Ref<BingoBallView>& ball) { return ball->OpenAnimation(); });
}

// The draw played on the card.

namespace {

// One source serves all cards and lives on between draws, so each pick continues its sequence
// instead of starting it over.
RandomSource& CharacterChance() {
  static RandomSource chance(20'241'224);
  return chance;
}

}  // namespace

// Rounds the balls beyond ten up to whole rows of five: 11 to 15 balls add 5 frames, 16 add (6 +
// 4) / 5 * 5 = 10.
int BingoCard::AddedFrames(int balls) {
  if (balls <= BallNumInFrame) return 0;
  return (balls - BallNumInFrame + RowBallNumInFrame - 1) / RowBallNumInFrame * RowBallNumInFrame;
}

// A new line outranks any reach, and five new lines still give level 3. Four reach lines speak
// even when none is new; three old ones fall through to NoReach.
BingoCard::Voice BingoCard::ChooseVoice(int newBingoLines, int reachLines, bool hasNewReach) {
  if (newBingoLines >= 1) return {static_cast<int>(CharacterVoiceType::Bingo), std::min(newBingoLines, 3)};
  if (reachLines > 3 || hasNewReach) return {static_cast<int>(CharacterVoiceType::Reach), std::min(reachLines, 4)};
  return {static_cast<int>(CharacterVoiceType::NoReach), 0};
}

Array<int> BingoCard::ReachSquares(const Bytes& numbers, const Set<int>& reachLines) {
  Array<int> lines = reachLines.ToArray();
  // The set promises no line order, so it is sorted here.
  lines.Sort();
  Array<int> squares;
  for (const int line : lines) {
    for (const int cell : EventBingo::BingoIndexes()[line]) {
      // Zero is an open square. A square shared by two reach lines is taken once, at the first of
      // them.
      if (numbers[cell] != 0 && !squares.Contains(cell)) squares.Add(cell);
    }
  }
  return squares;
}

Task<> BingoCard::PrepareCharacterAsync(Ref<EventMaster> eventMaster, bool hasNewBingo, Voice voice) {
  // Set before the early returns below, since React compares against it even when no character
  // could be loaded.
  _voice = voice;
  Array<int> candidates = eventMaster->EpisodeCharacters;
  if (const auto bonus = EventSpecificBonusMaster::FirstOrDefault(
          [&](const auto& row) { return row->EventPrimaryKey == eventMaster->Id; });
      bonus && bonus->CharacterIds.Any())
    candidates = bonus->CharacterIds;
  if (candidates.IsEmpty()) co_return;
  const int character = CharacterChance().Pick(candidates);
  _voicePlayer = co_await CharacterVoicePlayer::CreateAsync(character);
  const auto card = CardMaster::FirstOrDefault([&](const Ref<CardMaster>& row) {
    return row->IsValidTerm() && row->Character()->IdHistories.Contains(character) && row->RarityPrimaryKey < 3;
  });
  if (!card) co_return;
  const auto picture = co_await Card::CreatePerfectCard(card->Id, CardIllustType::Normal)
                           ->LoadSDImageAsync(hasNewBingo ? Card::SDPose::Good : Card::SDPose::Normal, false);
  // The card may have been destroyed while the picture loaded.
  if (!picture || _sdCharacter->IsDestroyed()) co_return;
  _sdCharacter->SetTexture(picture);
  _sdCharacter->SetNativeSize();
}

void BingoCard::React(int type, bool withPerformance) {
  if (type != _voice.Type) return;
  _sdCharacter->SetActive(true);
  // A fade left from an earlier reaction would go on lowering the alpha set next.
  Tween::KillAll(_sdCharacter);
  _sdCharacter->SetAlpha(1);
  if (_voicePlayer) _voicePlayer->Play(static_cast<CharacterVoiceType>(_voice.Type), _voice.Level);
  // With a performance the caller hides the character when its step ends; without one nothing else
  // does, so it fades by itself after 1.5 seconds.
  if (!withPerformance) Tween::Fade(_sdCharacter, 0, 0.2f).SetDelay(1.5f);
}

Task<bool> BingoCard::StepAsync(Task<> step) {
  co_await _animationCancel.Step(std::move(step));
  // Read before Rearm, which readies the button for the next step. True tells the caller to bring
  // its own animations to their end.
  const bool skipped = _animationCancel.IsPressed();
  _animationCancel.Rearm();
  co_return skipped;
}

Task<> BingoCard::PlayLotteryAnimationAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model,
                                            Ref<BingoLottery> lottery) {
  const auto before = EventBingo::CheckBingo(model->Numbers);
  // The result is worked out on a copy, because the loop further down still finds the hit squares
  // by their numbers in the model.
  Bytes opened = model->Numbers;
  for (auto& cell : opened) {
    if (lottery->BallNumbers.Contains(cell)) cell = 0;
  }
  const auto after = EventBingo::CheckBingo(opened);
  Array<int> newLines;
  for (const int line : after.Completed)
    if (!before.Completed.Contains(line)) newLines.Add(line);
  bool hasNewReach = false;
  for (const int line : after.Reach) hasNewReach = hasNewReach || !before.Reach.Contains(line);
  const Voice voice = ChooseVoice(newLines.Count(), after.Reach.Count(), hasNewReach);
  // Awaited before the first animation, so that voice and picture are ready when React wants them.
  co_await PrepareCharacterAsync(eventMaster, newLines.Any(), voice);

  Array<Ref<Animation>> squareOpenings;
  for (int i = 0; i < model->Numbers.Count() && i < _squares.Count(); ++i) {
    if (model->Numbers[i] == 0 || !lottery->BallNumbers.Contains(model->Numbers[i])) continue;
    // From here on the model holds the result, whatever becomes of the animations.
    model->Numbers[i] = 0;
    squareOpenings.Add(_squares[i]->OpenAnimation());
  }
  _animationCancel = Skip(_animationSkipButton);
  _animationSkipButton->SetActive(true);

  // The balls and the squares they hit.
  const auto openings = squareOpenings.Concat(_ballContainer->OpenAnimations());
  for (const auto& animation : openings) animation->Restart();
  SoundPlayer::Play(OutgameSE::BingoOpenBall);
  // Only the display goes down; the model's remaining count is not written here.
  UpdateRemainingBallNum(model->RemainingBingoBallNum - lottery->BallNumbers.Count());
  React(static_cast<int>(CharacterVoiceType::NoReach), false);
  // The step lasts a fixed second, not the length of the openings; a skip ends both.
  if (co_await StepAsync(Delay(1.0f)))
    for (const auto& animation : openings) animation->JumpToEnd();

  // New lines.
  if (newLines.Any()) {
    for (const int line : newLines)
      if (line < _bingoEffects.Count()) _bingoEffects[line]->Restart();
    _bingoCountText->SetText(GameText::BingoLineCount.Format(newLines.Count()));
    React(static_cast<int>(CharacterVoiceType::Bingo), true);
    SoundPlayer::Play(OutgameSE::BingoBingoLine);
    _bingoAnimation->SetActive(true);
    // Only the director is awaited. The line flashes run beside it, so a skip has to end them
    // separately.
    if (co_await StepAsync(_bingoAnimation->PlayAsync())) {
      for (const int line : newLines)
        if (line < _bingoEffects.Count()) _bingoEffects[line]->JumpToEnd();
      _bingoAnimation->Stop();
    }
    _bingoAnimation->SetActive(false);
    _sdCharacter->SetActive(false);
  }

  // Reaches, when the draw changed something.
  if (after.Reach.Count() > 0 && (newLines.Any() || hasNewReach)) {
    // The hits are already zero in the model, so squares opened by this draw are not pointed out.
    const auto reach = ReachSquares(model->Numbers, after.Reach);
    _reachCountText->SetText(GameText::BingoLineReach.Format(after.Reach.Count()));
    SoundPlayer::Play(OutgameSE::BingoReachSquare);
    Array<Task<>> pointing;
    for (const int cell : reach) pointing.Add(_squares[cell]->ReachAnimation()->PlayAsync());
    if (co_await StepAsync(WhenAll(pointing)))
      for (const int cell : reach) _squares[cell]->ReachAnimation()->JumpToEnd();
    SoundPlayer::Play(OutgameSE::BingoReachLine);
    // Silent when the draw also made a line, as the voice is then of the Bingo type.
    React(static_cast<int>(CharacterVoiceType::Reach), true);
    _reachAnimation->SetActive(true);
    if (co_await StepAsync(_reachAnimation->PlayAsync())) _reachAnimation->Stop();
    _reachAnimation->SetActive(false);
    _sdCharacter->SetActive(false);
  } else {
    // Reached with a Reach voice when four or more old reach lines stand unchanged: the character
    // speaks and fades without the performance.
    React(static_cast<int>(CharacterVoiceType::Reach), false);
  }
  _animationSkipButton->SetActive(false);
}

}  // namespace Game
