/*
 * Fills a card's icon, total and single parameters, colouring each number against the same number
 * of a second card. Without a card the numbers become white dashes.
 */
#include "game/cards/list/card_icon_and_parameters_view.h"

#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/ui/card/card_icon.h"

namespace Game {

REGISTER(CardIconAndParametersView, _cardIcon, _totalText, _parameterTexts);

namespace {

void SetNumberText(const Ref<Text>& text, int number, int compareNumber) {
  SetInt(text, number);
  text->SetColor(number > compareNumber   ? ColorPreset::ParameterUp
                 : number < compareNumber ? ColorPreset::ParameterDown
                                          : Color::White);
}

}  // namespace

Task<> CardIconAndParametersView::SetDataAsync(Ref<Card> card, Ref<Card> compareCard, bool ignoreParameterLevel,
                                               SpecialScoreBonus bonus) {
  if (card) {
    const auto parametersOf = [&](const Card& shown) {
      // Both cards pass through this lambda, so the flag applies to both or to neither and the
      // comparison stays like for like.
      return ignoreParameterLevel ? shown.GetParameters({1, 1, 1}) : shown.GetParameters();
    };
    const Array<int> parameters = parametersOf(*card);
    // Without a second card the numbers are compared with themselves, which leaves them white.
    const Array<int> compared = compareCard ? parametersOf(*compareCard) : parameters;
    SetNumberText(_totalText, parameters.Sum(), compared.Sum());
    for (int index = 0; index < _parameterTexts.Count(); ++index) {
      SetNumberText(_parameterTexts[index], parameters[index], compared[index]);
    }
  } else {
    for (const auto& text : _parameterTexts.Concat({_totalText})) {
      text->SetText("---");
      text->SetColor(Color::White);
    }
  }
  // The task is returned, not awaited, so the bonus is put on the icon without waiting for the
  // face.
  const Task<> face = _cardIcon->SetDataAsync(card);
  if (card) _cardIcon->ShowEventSpecialScoreBonus(bonus.Type, bonus.Text);
  return face;
}

}  // namespace Game
