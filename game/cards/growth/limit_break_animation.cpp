/*
 * Plays the stage shown after a limit break: the old illustration gives way to the new one, and a
 * star flies to its place on the card. AnimateAsync loads both images, dresses the stage for the
 * card and starts a clip that ChoosePerformance picks. Events in the clips call RevealPremiumCard
 * and SendStarToItsPlace, so the new star's index and the loaded illustration must be ready before
 * any clip starts.
 */
#include "game/cards/growth/limit_break_animation.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/card/card_marks.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(LimitBreakAnimation, _mainAnimation, _crystals, _crystalColors, _beforeImage, _afterImage, _rarityStars,
         _starAnimation, _newStarAnimation, _plainStar, _plainStarSprites, RevealPremiumCard, SendStarToItsPlace);

namespace {

constexpr float StarPitch = 80;
constexpr float StarFlightSeconds = 0.5f;

struct Performance {
  std::string Clip;
  OutgameSE Sound;
};

// The illustration reached at the maximum takes precedence. Otherwise the image changes only on a
// first break of a card that has an ordinary illustration: a count going from 0 to 1 gives Change,
// from 1 to 2 gives NoChange.
Performance ChoosePerformance(const Card& before, const Card& after) {
  if (after.IllustType == CardIllustType::MaxLimitBreak) return {"Premium", OutgameSE::LimitBreakPremium};
  if (before.Master()->Rarity()->HasOnlyUpgradedIllust() || before.LimitBreakCount >= 1) {
    return {"NoChange", OutgameSE::LimitBreakDefault};
  }
  return {"Change", OutgameSE::LimitBreakCardChange};
}

}  // namespace

Task<> LimitBreakAnimation::AnimateAsync(Ref<Card> before, Ref<Card> after, int) {
  const auto block = InputBlockController::BlockWhileHeld();
  // A card broken before is shown with its limit break illustration, so this has to precede the
  // loading.
  if (before->LimitBreakCount > 0) before->IllustType = CardIllustType::LimitBreak;
  co_await LoadIllustsAsync(before, after);

  for (const auto& crystal : _crystals) crystal->SetColor(_crystalColors[after->Master()->AttributePrimaryKey]);
  const auto rarity = before->Master()->Rarity();
  _plainStar->SetSprite(_plainStarSprites[rarity->IsNavigationCard() ? 2 : rarity->HasOnlyUpgradedIllust() ? 1 : 0]);
  _rarityStars->Show(before);
  // The count before the break is also the zero-based place of the new star: with 2 breaks behind
  // it, the star flies to a height of 2 * 80 = 160.
  _newStarIndex = before->LimitBreakCount;

  const Performance performance = ChoosePerformance(*before, *after);
  SoundPlayer::Play(performance.Sound);
  _mainAnimation->SetActive(true);
  const Task<> mainClip = _mainAnimation->PlayAsync(performance.Clip);
  co_await DelayFrames(2);
  PlaceIllusts(*before, *after);
  co_await mainClip;

  co_await _starAnimation->PlayAsync();
  _newStarAnimation->SetActive(true);
  _newStarAnimation->GetTransform()->SetPosition(_mainAnimation->GetTransform()->Position());
  co_await _newStarAnimation->PlayAsync();
}

void LimitBreakAnimation::RevealPremiumCard() { _afterIllust.SetPlaying(true); }

void LimitBreakAnimation::SendStarToItsPlace() {
  Tween::LocalMove(_newStarAnimation, {0, static_cast<float>(_newStarIndex) * StarPitch, 0}, StarFlightSeconds);
}

Task<> LimitBreakAnimation::LoadIllustsAsync(Ref<Card> before, Ref<Card> after) {
  _beforeImage->SetTexture(co_await before->LoadCardImageAsync());
  // A moving illustration holds still until the clip reveals it.
  _afterImage->SetTexture(co_await _afterIllust.LoadAsync(after, /*isPaused=*/true));
}

void LimitBreakAnimation::PlaceIllusts(const Card& before, const Card& after) {
  RectTransform& beforeRect = *_beforeImage->GetRectTransform();
  RectTransform& afterRect = *_afterImage->GetRectTransform();
  // Taken before the rectangles are adjusted, and shared by both images, which is why the new one
  // is first given the old one's size. An image 1200 high on a stage of 1080 overhangs by 120.
  const Vector2 overhang = beforeRect.Size() - _mainAnimation->GetRectTransform()->Size();
  before.AdjustCardIllustFullScreenPosition(beforeRect, overhang);
  afterRect.SetSize(beforeRect.Size());
  after.AdjustCardIllustFullScreenPosition(afterRect, overhang);
}

}  // namespace Game
