/*
 * Draws a bingo card and its squares from the model and, when a lottery comes with it, lays out
 * that draw's balls face down in a scrolling list. Zero in the model's numbers means an open
 * square; any other value is still covered. A render with a lottery adds frames and Clear takes
 * them away, so Clear belongs between two such renders. The ball count and squares drawn here are
 * those before the draw; PlayLotteryAnimationAsync moves them on.
 */
#include "game/events/bingo/bingo_card.h"

#include "engine/animation/playable_director.h"
#include "engine/render/image.h"
#include "engine/ui/layout.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/events/bingo/bingo_lottery.h"
#include "game/events/bingo/bingo_rewards.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/animation_helpers.h"
#include "shared/logic/event_bingo.h"

namespace Game {

REGISTER(BingoSquare, _numberText, _closeImage, _openAnimation, _reachAnimation, _resetObjects, _underCover);
REGISTER(BingoCard, _bingoCardNumText, _bingoCardImage, _bonusCardHeaderText, _bonusCardHeaderImage,
         _bingoBallRemaining, _bonusCardHeaderSprites, _bonusCardHeaderTextColors, _completeRewardIcon,
         _completeRewardCardText, _completeRewardNameText, _completeRewardNumText, _squares, _bingoEffects,
         _bingoAnimation, _bingoCountText, _reachAnimation, _reachCountText, _ballContainer, _scrollContent,
         _framesParent, _bingoBallFrameBase, _sdCharacter, _animationSkipButton);

namespace {

constexpr int Balls = EventBingo::BingoMaxNumber;

}  // namespace

void BingoSquare::Render(std::uint8_t number) {
  // An opening played on the card before left the cover shrunk away; the square drawn anew stands at full size.
  _openAnimation->Stop();
  _reachAnimation->Stop();
  for (const auto& object : _resetObjects) object->SetActive(false);
  _closeImage->SetActive(number != 0);
  _closeImage->GetTransform()->SetLocalScale(1);
  for (const auto& object : _underCover) {
    object->SetActive(number == 0);
    object->GetTransform()->SetLocalScale(1);
  }
  // An open square keeps its last text, since zero is no number to show.
  if (number != 0) _numberText->SetText(std::to_string(number));
}

// The first phase that starts above this card counts as the next, so the rows must come in
// ascending order. With phases starting at 1 and 5, card 3 gives 5 - 3 = 2 cards to go, in style
// 0. A phase one card long, say from 5 with the next at 6, gets the bonus card text in style 1.
// After the last phase the heading is hidden.
BingoCard::BonusHeading BingoCard::BonusHeadingOf(const BingoModel& model) {
  const auto own = EventBingo::GetBingoCardMaster(model.CardNumber, model.CardType);
  const auto next = BingoPhasesOf(model.CardType).FirstOrDefault([&](const auto& row) {
    return row->MinCardNumber > model.CardNumber;
  });
  if (!next) return {"", 1, false};
  if (next->MinCardNumber - own->MinCardNumber >= 2)
    return {GameText::BingoBonusCardRemainingX.Format(next->MinCardNumber - model.CardNumber), 0, true};
  return {std::string(GameText::BingoBonusCard), 1, true};
}

Task<> BingoCard::RenderAsync(Ref<BingoModel> model, Ref<BingoLottery> lottery) {
  const auto master = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType);
  co_await BindAsync(master->GetTextureAsync(model->CardNumber), _bingoCardImage);

  const BonusHeading heading = BonusHeadingOf(*model);
  _bonusCardHeaderText->SetText(heading.Text);
  _bonusCardHeaderImage->SetActive(heading.IsShown);
  // A style without an entry keeps the colour or sprite set before.
  if (heading.Style < _bonusCardHeaderTextColors.Count())
    _bonusCardHeaderText->SetColor(_bonusCardHeaderTextColors[heading.Style]);
  if (heading.Style < _bonusCardHeaderSprites.Count())
    _bonusCardHeaderImage->SetSprite(_bonusCardHeaderSprites[heading.Style]);

  _bingoCardNumText->SetText(GameText::BingoCardNo.Format(model->CardNumber));
  if (const auto complete = CompleteRewardOf(*master)) {
    const auto reward = ToReward(*complete);
    _completeRewardIcon->SetIconAsync(reward, false, _iconCanceller.Token()).Forget();
    _completeRewardCardText->SetText(GameText::BingoCardNo.Format(model->CardNumber));
    _completeRewardNameText->SetText(reward->Name());
    _completeRewardNumText->SetText("×" + std::to_string(reward->Num));
  }
  UpdateRemainingBallNum(model->RemainingBingoBallNum);
  for (int i = 0; i < _squares.Count() && i < model->Numbers.Count(); ++i) _squares[i]->Render(model->Numbers[i]);

  if (!lottery) co_return;
  const int frames = AddedFrames(lottery->BallNumbers.Count());
  for (int i = 0; i < frames; ++i) Instantiate(_bingoBallFrameBase, _framesParent)->SetActive(true);
  if (frames > 0) {
    // The new frames count towards the parent's height only after a layout pass, so the height is
    // read after it.
    co_await Yield(Phase::LateUpdate);
    Layout::Flush();
    _scrollContent->SetHeight(_framesParent->Height() + BallFrameMargin);
  }
  _ballContainer->RenderHidingNumbers(lottery->BallNumbers);
}

void BingoCard::Clear() {
  _sdCharacter->SetActive(false);
  _ballContainer->Clear();
  // A line lit by the last draw belongs to the card that it was drawn on.
  for (const auto& flash : _bingoEffects) RewindAndStop(flash);
  // The first ten children are the card's own frames and stay, so added ones must come after them.
  // With none added, the scroll position is left as it is.
  const auto frames = _framesParent->GetGameObject()->Children();
  if (frames.Count() <= BallNumInFrame) return;
  for (int i = BallNumInFrame; i < frames.Count(); ++i) frames[i]->Destroy();
  _scrollContent->SetAnchoredPosition({_scrollContent->AnchoredPosition().x, 0});
}

void BingoCard::ClearCardNumbers() {
  // Zero opens the squares in the view only; the model keeps its numbers.
  for (const auto& square : _squares) square->Render(0);
}

void BingoCard::UpdateRemainingBallNum(int number) { _bingoBallRemaining->SetText(Format("{0} / {1}", number, Balls)); }

}  // namespace Game
