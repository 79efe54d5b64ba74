/*
 * Fills the panels of the card detail from one card and wires their buttons to the growth scenes.
 * Each SetData copies the card's values into texts, gauges and icons, and LeadTo ties a button to
 * a presenter, greyed out when that growth is not possible. CardDetailView also keeps the card and
 * the current pose, because its figure goes on changing after the panel is filled. The affection
 * panel makes a cell for each reward step, and the stack panel stops early for cards that cannot
 * be stacked.
 */
#include "game/cards/detail/card_detail_views.h"

#include "game/app/exp_models.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/growth/card_stack_presenter.h"
#include "game/cards/growth/card_stack_views.h"
#include "game/cards/growth/level_upgrade_presenters.h"
#include "game/cards/growth/limit_break_presenter.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/stock/stock_icon.h"
#include "game/ui/stock/use_item_views.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(CardDetailView, _currentLevelText, _maxLevelText, _expGauge, _nextExpText, _maxExpMark, _upgradeButton,
         _limitBreakButton, _figure, _poseButton, _totalParameterText, _parameterTexts, _parameterBonusTexts,
         _skillView, _skillLevelText, _skillUpgradeButton);
REGISTER(AffectionRewardCellView, _affectionText, _rewardIcon, _receivedMark);
REGISTER(CardDetailAffectionView, _currentAffectionText, _affectionGauge, _cellBase);
REGISTER(CardDetailStackView, _stackableContent, _unstackableContent, _stepsView, _passiveSkillLevelText,
         _passiveSkillView, _duplicateIcon, _stackButton);
REGISTER(EpisodeButton, _playButton, _titleText, _lockedIcon, _achieveIcon);

namespace {

constexpr float FlipSeconds = 0.1f;

// Presenter is named by the caller and cannot be deduced. The lambda holds its own reference to
// the card, so the card lives as long as the subscription. Every call adds another subscription,
// so a panel counts on being filled once.
template <class Presenter>
void LeadTo(const Ref<Button>& button, const Ref<Card>& card, bool isPossible) {
  button->SetInteractable(isPossible);
  AddSE(button->OnClick()).Subscribe(button, [card] { return LoadCardSceneAsync<Presenter>(card); });
}

}  // namespace

void CardDetailView::SetData(const Ref<Card>& card) {
  _card = card;
  ShowLevel();
  ShowParameters();
  _skillView->SetData(card);
  SetInt(_skillLevelText, card->SkillLevel->Value);

  // Exactly one of these two buttons shows. A card at the top of its levels that cannot break its
  // limit either still shows the limit break button, but greyed out by LeadTo.
  _upgradeButton->SetActive(card->CanLevelUp());
  _limitBreakButton->SetActive(!card->CanLevelUp());
  LeadTo<CardUpgradePresenter>(_upgradeButton, card, card->CanLevelUp());
  LeadTo<LimitBreakPresenter>(_limitBreakButton, card, card->CanLimitBreak());
  LeadTo<SkillUpgradePresenter>(_skillUpgradeButton, card, card->CanSkillLevelUp());

  ChangeSDPoseAsync(Card::SDPose::Normal).Forget();
  AddSE(_poseButton->OnClick(), OutgameSE::Select).Subscribe(this, [this] {
    // The remainder wraps the last pose round to the first: with three poses, 2 leads to (2 + 1) %
    // 3 = 0. This needs the enum's values to run from zero without gaps.
    return ChangeSDPoseAsync(Card::SDPose((ToInt(_pose) + 1) % EnumValues<Card::SDPose>().Count()));
  });
}

void CardDetailView::ShowLevel() {
  const ExpGaugeModel gauge(_card->Level, _card->LevelToExp());
  SetInt(_currentLevelText, gauge.Level->Value);
  SetInt(_maxLevelText, _card->MaxLevel());
  _expGauge->SetFillAmount(gauge.Progress);
  _maxExpMark->SetActive(gauge.IsMaxLevel);
  SetActiveFromParent(_nextExpText, !gauge.IsMaxLevel);
  SetInt(_nextExpText, gauge.ExpToNextLevel);
}

void CardDetailView::ShowParameters() {
  const Array<int> parameters = _card->GetParameters();
  // These levels are looked up by character, not by card, so two cards of one character show the
  // same bonuses. They are read by the same index as the parameters, so both arrays must keep one
  // order.
  const Array<int> levels = Player::Cards().GetParameterRawLevels(_card->CharacterId());
  _totalParameterText->SetText(Format("{0:0000}", parameters.Sum()));
  for (int index = 0; index < CardParameterCount; ++index) {
    _parameterTexts[index]->SetText(Format("{0:0000}", parameters[index]));
    _parameterBonusTexts[index]->SetText("(" + ParameterLevelMaster::Get(levels[index])->EffectValueText() + ")");
  }
}

// Turns the figure like a sheet of paper: its width shrinks to nothing, the picture is swapped
// while it cannot be seen, and the width grows back. The pose is stored at once, so the next tap
// counts from it.
Task<> CardDetailView::ChangeSDPoseAsync(Card::SDPose pose) {
  _pose = pose;
  const auto picture = Card::LoadSDImageAsync(pose, _card->Master()->GetClothCardId(), false);
  // Stays off until the turn ends, so that two turns cannot pull the same width in opposite
  // directions. A slow picture prolongs this, as it is awaited between the halves.
  _poseButton->SetInteractable(false);
  co_await Tween::ScaleX(_figure, 0, FlipSeconds);
  _figure->SetTexture(co_await picture);
  // Without a texture the figure is hidden, yet the button comes back below, so the next pose can
  // still be tried.
  _figure->SetEnabled(static_cast<bool>(_figure->GetTexture()));
  co_await Tween::ScaleX(_figure, 1, FlipSeconds);
  _poseButton->SetInteractable(true);
}

void AffectionRewardCellView::SetData(const Card& card, const CardAffectionRewardMaster& reward, bool isRepeating) {
  _affectionText->SetText(isRepeating ? GameText::AffectionRewardCondition.Format(reward.Affection)
                                      : std::to_string(reward.Affection));
  const bool isStock = reward.Category == RewardCategory::Stock;
  _rewardIcon->SetIconAsync(reward.ToRewardOf(card.Id), isStock).Forget();
  if (isStock) {
    _rewardIcon->SetNumText(reward.Amount);
  } else {
    _rewardIcon->HideNumText();
  }
  // A repeating reward is never marked as received, however high the affection, because it can be
  // earned again.
  _receivedMark->SetActive(!isRepeating && card.Affection >= reward.Affection);
}

void CardDetailAffectionView::SetData(const Ref<Card>& card) {
  SetInt(_currentAffectionText, card->Affection);
  const auto steps = card->Master()->GetAffectionRewardMasters();
  const int level = GetLevelFromAffection(steps, card->Affection);
  const int reached = GetAffectionFromLevel(steps, level);
  // The gauge measures the stretch between two steps, not the whole affection. With steps at 100
  // and 300 and an affection of 150, it is given 50 out of 200.
  _affectionGauge->SetData(card->Affection - reached, GetAffectionFromLevel(steps, level + 1) - reached, false);
  for (const auto& step : steps) {
    const auto cell = InstantiateBeside(_cellBase);
    cell->SetActive(true);
    // The last step stands for the repeating reward, so its cell shows a condition in words
    // instead of a bare number.
    cell->SetData(*card, *step, step == steps.Last());
  }
}

void CardDetailStackView::SetData(const Ref<Card>& card) {
  const bool isStackable = card->Master()->MaxStackCount() > 0;
  _stackableContent->SetActive(isStackable);
  _unstackableContent->SetActive(!isStackable);
  // The rest is left unfilled for such a card, and the stack button gets no subscription.
  if (!isStackable) return;

  _stepsView->ShowAsync(*card).Forget();
  SetInt(_passiveSkillLevelText, card->PassiveSkillLevel());
  _passiveSkillView->SetData(card);
  _duplicateIcon->SetIconAsync(card->Id, true, RewardCategory::DuplicateCard).Forget();
  _duplicateIcon->SetNumText(card->DuplicateCardCount());
  LeadTo<CardStackPresenter>(_stackButton, card, card->CanStack());
}

Observable<> EpisodeButton::OnClick() const { return _playButton->OnClick(); }

void EpisodeButton::SetTitle(std::string title) { _titleText->SetText(std::move(title)); }

}  // namespace Game
