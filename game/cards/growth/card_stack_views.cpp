/*
 * Draws the stacking of a card: a row of steps with a figure on the reached one, and a comparison
 * with the card one stack further. ShowAsync places the figure at once, while AdvanceAsync makes
 * her jump after the count has grown. CardStackView picks the parameter that is compared and hands
 * the same index to both sides, so that their numbers can be set against each other.
 */
#include "game/cards/growth/card_stack_views.h"

#include "engine/animation/ease.h"
#include "engine/serialization/message_pack.h"
#include "game/app/extensions/text_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/card_views.h"
#include "game/ui/widgets/diff_object_container.h"
#include "game/ui/widgets/sd_character.h"

namespace Game {

REGISTER(CardStackSteps, _steps, _figure);
REGISTER(CardStackCardView, _stackCountIcon, _parameterText, _passiveSkillLevelText, _passiveSkillView);
REGISTER(CardStackView, _cardIcon, _titleView, _parameterLabels, _beforeView, _afterView);

namespace {

constexpr float JumpHeight = 120;
constexpr float JumpSeconds = 0.5f;
constexpr float CountUpSeconds = 0.5f;

/// Stacks go to the strongest parameter.
int StackedParameterIndex(const Card& card) {
  // An overwrite without any parameters counts as none, and the master's maximum parameters decide
  // instead.
  const bool isOverwritten = card.OverwriteParameter && card.OverwriteParameter->Parameters.Any();
  return CardMaster::GetMaxParameterIndex(isOverwritten ? card.OverwriteParameter->Parameters
                                                        : card.Master()->MaxParameters);
}

}  // namespace

Task<> CardStackSteps::ShowAsync(const Card& card) {
  RenderSteps(card);
  _figure->GetTransform()->SetLocalPosition(FigurePlace(card));
  return _figure->LoadAsync(card.Master()->GetClothCardId());
}

Task<> CardStackSteps::AdvanceAsync(Ref<Card> card) {
  RenderSteps(*card);
  _figure->ChangePose(Card::SDPose::Good);
  co_await Tween::LocalJump(_figure, FigurePlace(*card), JumpHeight, 1, JumpSeconds);
  _figure->ChangePose(Card::SDPose::Normal);
}

void CardStackSteps::RenderSteps(const Card& card) {
  for (int index = 0; index < _steps.Count(); ++index) {
    // Count zero has a step of its own, so a maximum of 4 shows five steps, from 0 to 4.
    _steps[index]->SetActive(index <= card.Master()->MaxStackCount());
    // Passes the distance from the reached step: at a count of 2, step 0 gets -2, step 2 gets 0
    // and step 3 gets 1.
    _steps[index]->Render(index - card.StackCount);
  }
}

Vector3 CardStackSteps::FigurePlace(const Card& card) const {
  Vector3 place = _figure->GetTransform()->LocalPosition();
  // Only x follows the step; the figure keeps her own height and depth.
  place.x = _steps[card.StackCount]->GetTransform()->LocalPosition().x;
  return place;
}

void CardStackCardView::Render(const Ref<Card>& card, int parameterIndex) {
  _stackCountIcon->Render(card);
  const int parameter = card->GetParameters()[parameterIndex];
  // A count still running from an earlier render would go on writing over the new number.
  Tween::KillAll(_parameterText);
  if (_shownParameter && *_shownParameter < parameter) {
    Tween::Count(_parameterText, *_shownParameter, parameter, CountUpSeconds, [this](int64_t shown) {
      SetInt(_parameterText, shown);
    }).SetEase(Ease::OutCubic);
  } else {
    SetInt(_parameterText, parameter);
  }
  // Stored at once, even while the text is still counting, so the next render starts from the true
  // value.
  _shownParameter = parameter;
  SetInt(_passiveSkillLevelText, card->PassiveSkillLevel());
  _passiveSkillView->SetData(card);
}

void CardStackView::Render(const Ref<Card>& card) {
  _cardIcon->SetDataAsync(card, CardIcon::Settings::NoDetail).Forget();
  _titleView->SetData(card);
  const int stacked = StackedParameterIndex(*card);
  for (int index = 0; index < _parameterLabels.Count(); ++index) _parameterLabels[index]->SetActive(index == stacked);

  // Raising the count on a clone leaves the player's own card as it is.
  const auto after = Clone(card);
  ++after->StackCount;
  _beforeView->Render(card, stacked);
  _afterView->Render(after, stacked);
}

}  // namespace Game
