/*
 * Fills a card icon from one card and keeps that card for later calls, such as the hold that opens
 * its detail. `SetDataAsync` stores the card and its settings, sets the number and the marks, and
 * then awaits the face, so the marks can be there before the picture. The number's font size is
 * worked out again whenever a number is shown or the rectangle changes, and starts from the size
 * that the layout gave the text.
 */
#include "game/ui/card/card_icon.h"

#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_detail_popup.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/shiny_effect.h"
#include "game/ui/widgets/hold_button.h"

namespace Game {

namespace {

/// The orders that have no number of their own to show.
const Array<CardParameterType> SortTypeToShowLevel = {
    CardParameterType::CardLevel, CardParameterType::AcquisitionDate, CardParameterType::Rarity,
    CardParameterType::SkillName, CardParameterType::CharacterId,     CardParameterType::StackCount};

}  // namespace

const CardIconSettings CardIconSettings::Default;
const CardIconSettings CardIconSettings::NoDetail{.ShowDetailOnHold = false};

REGISTER(CardIcon, _button, _design, _icon, _rarityFrame, _attributeIcon, _unitLogo, _rarityIcon, _stackCountIcons,
         _parameter, _parameterDisplay, _levelLabel, _affectionMark, _shinyEffect, _attributeHighlightEffect, _selectedNotation,
         _bonusValue, _textureSize);

void CardIcon::Awake() {
  DesignedFontSize();
  _button->OnHold().Subscribe(this, [this] { return ShowDetailAsync(); });
}

Observable<> CardIcon::OnClick() const { return _button->OnClick(); }
bool CardIcon::Interactable() const { return _button->Interactable(); }
void CardIcon::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

Task<> CardIcon::SetDataAsync(Ref<Card> card, Settings settings, CancellationToken token) {
  if (IsDestroyed()) co_return;
  // A card that the master data does not know, as a damaged answer may name, shows as none.
  if (card && !CardMaster::GetOrDefault(card->Id)) card = nullptr;
  // Stored before the return for an empty slot, so that the slot forgets its former card and a
  // hold on it opens nothing.
  _card = card;
  _icon->SetActive(card != nullptr);
  // A bonus belongs to the former card, so `ShowEventSpecialScoreBonus` has to follow this line to
  // be seen.
  SetActiveFromParent(_bonusValue, false);
  if (!card) co_return;

  _settings = settings;
  _parameterDisplay->SetActive(settings.ShowParameter);
  if (settings.ShowParameter) ShowParameter(settings.ParameterType);
  _rarityFrame->Show(card);
  _attributeIcon->Show(card);
  _rarityIcon->Show(card);
  _unitLogo->Show(card);
  for (int index = 0; index < _stackCountIcons.Count(); ++index) {
    // Each icon takes the count less its own index and hides at 0: with a count of 2 the first
    // gets 2, the second 1 and a third 0.
    _stackCountIcons[index]->Render(std::max(0, card->StackCount - index));
  }
  co_await BindAsync(card->LoadIconImageAsync(_textureSize), _icon, token);
}

Task<Ref<Texture>> CardIcon::PreloadAsync(Ref<Card> card) const {
  if (!card || !CardMaster::GetOrDefault(card->Id)) co_return nullptr;
  _unitLogo->Preload(card);
  co_return co_await card->LoadIconImageAsync(_textureSize);
}

void CardIcon::ShowParameter(CardParameterType type) {
  // Replaced before the lookup, as `std::get<int>` throws for a value of another type. The colour
  // below then also goes by the level: an icon sorted by rarity is marked when its level is at the
  // maximum.
  if (SortTypeToShowLevel.Contains(type)) type = CardParameterType::CardLevel;
  const bool isLevel = type == CardParameterType::CardLevel;
  SetInt(_parameter, isLevel ? _card->Level->Value : std::get<int>(_card->GetParameter(type)));
  // Kept rather than applied, because `FitParameterToSize` also hides the label on a small icon
  // and must know whether to bring it back when the icon grows.
  _showsLevelLabel = isLevel || type == CardParameterType::SkillLevel;
  _levelLabel->SetText(isLevel ? GameText::Level : GameText::SkillLevel);
  _affectionMark->SetActive(type == CardParameterType::Affection);
  FitParameterToSize();

  const Color color = _card->IsMaxParameter(type) ? ColorPreset::MaxParameter : Color::White;
  _parameter->SetColor(color);
  _levelLabel->SetColor(color);
}

float CardIcon::DesignedFontSize() {
  // An icon filled while its tab or page is hidden is shown before it wakes, so the size is read on first use.
  if (_parameterFontSize == 0) _parameterFontSize = _parameter->FontSize();
  return _parameterFontSize;
}

void CardIcon::FitParameterToSize() {
  constexpr float SmallestDrawnSize = 22;
  const Vector2 ratio = GetRectTransform()->Size() / _design->Size();
  const float scale = std::min(ratio.x, ratio.y);
  // Before its first layout the icon has no size yet, and shows as designed.
  const bool isShrunk = scale > 0 && scale < 1;
  // The number grows so that it is still drawn at 22 or more: a design of 200 shown at 100 has a
  // scale of 0.5, which asks for a font size of 44. A designed size above that stays.
  _levelLabel->SetActive(_showsLevelLabel && !isShrunk);
  // Read before the font size is set below, since the first read takes whatever size the text has
  // at that moment.
  const float designed = DesignedFontSize();
  _parameter->SetFontSize(isShrunk ? std::max(designed, std::ceil(SmallestDrawnSize / scale)) : designed);
}

void CardIcon::PlayShinyEffect(SpecificBonusMatchType matchType) {
  // The two flags are independent, and a call without one switches its effect off. `SetDataAsync`
  // touches neither effect.
  _shinyEffect->SetEnabled(HasFlag(matchType, SpecificBonusMatchType::Character));
  _attributeHighlightEffect->SetActive(HasFlag(matchType, SpecificBonusMatchType::Attribute));
}

void CardIcon::ShowEventSpecialScoreBonus(EventType eventType, std::string text) {
  const bool hasBonus = eventType != EventType::None && !text.empty();
  SetActiveFromParent(_bonusValue, hasBonus);
  if (hasBonus) _bonusValue->SetText(std::move(text));
}

Task<> CardIcon::ShowDetailAsync() {
  if (!_card || !_settings.ShowDetailOnHold || TutorialManager::IsBeginnerTutorial()) co_return;
  // Another player's card of the same id is a different object.
  const bool isOwn = Player::Cards().Find(_card->Id) == _card;
  co_await CardDetailPopup::OpenDetailAsync(_card->Id, isOwn ? _card : nullptr);
}

}  // namespace Game
