/*
 * Fills the views of a card's parameters, skill, illustration and titles from the card and its
 * master data. Texts and marks are set before a call returns; only the illustration comes later,
 * through the task that `SetDataAsync` gives back. The views that compare two states first fill
 * themselves as for a single card, which hides the texts for the change, and then show those again
 * where there is something to tell.
 */
#include "game/ui/card/card_views.h"

#include <cstdio>

#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/skill_parameter.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

namespace {

/// Rounded to the seven digits that a float holds, so that 0.3 reads 30 and not 30.000002.
double ToPercent(float share) {
  // Seven digits with a sign, a point and an exponent fit easily into this buffer.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", share * 100);
  return std::stod(digits);
}

}  // namespace

REGISTER(CardParameterView, _beforeParamTexts, _afterParamTexts);
REGISTER(ParameterElement, _parameterView);
REGISTER(CardSkillView, _skillNameText, _skillDescriptionText, _passiveSkillDescriptionText, _skillChangeText,
         _parameterColor);
REGISTER(CardIllustView, _cardIllust, _attributeIcon, _rarityIcon, _stackCountIcon, _rarityFrame);
REGISTER(CardTitleView, _unitLogo, _cardName, _characterName);

void CardParameterView::SetData(const Array<int>& parameters) {
  // The layout needs at least as many texts in both lists as there are parameters.
  for (int index = 0; index < parameters.Count(); ++index) {
    SetInt(_beforeParamTexts[index], parameters[index]);
    SetActiveFromParent(_afterParamTexts[index], false);
  }
}

void CardParameterView::SetData(const Ref<Card>& card, bool ignoreParameterLevel) {
  SetData(ignoreParameterLevel ? card->GetParameters({1, 1, 1}) : card->GetParameters());
}

void CardParameterView::SetData(const Ref<Card>& before, const Ref<Card>& after, bool forceShowDifference) {
  // Both sets stay for `SetProgress`, which counts from one to the other.
  _from = before->GetParameters();
  _to = after->GetParameters();
  SetData(_from);
  for (int index = 0; index < _from.Count(); ++index) {
    const int gain = _to[index] - _from[index];
    const auto& text = _afterParamTexts[index];
    // Going from 100 to 120 shows 120 in the colour for a rise. Going from 100 to 90 stays hidden
    // unless forced, so only then is the colour for a fall seen.
    SetActiveFromParent(text, forceShowDifference || gain > 0);
    SetInt(text, _to[index]);
    text->SetColor(gain > 0 ? ColorPreset::ParameterUp : gain < 0 ? ColorPreset::ParameterDown : Color::White);
  }
}

void CardParameterView::SetProgress(float progress) {
  // Clamped, so that an animation that overshoots never shows a value outside the pair: from 100
  // to 150, 0.5 gives 125 and 1.2 gives 150. Which texts are visible, and their colours, stay as
  // `SetData` left them.
  const float share = Clamp01(progress);
  for (int index = 0; index < _to.Count(); ++index) {
    SetInt(_afterParamTexts[index], _from[index] + std::lround(share * static_cast<float>(_to[index] - _from[index])));
  }
}

void CardSkillView::SetData(const Ref<Card>& card, std::optional<int> skillId) {
  const std::string none = "---";
  if (_skillNameText) {
    _skillNameText->SetText(card ? std::string(card->Master()->SkillName) : none);
    _skillNameText->Play();
  }
  if (_skillDescriptionText) _skillDescriptionText->SetText(card ? SkillParameter(card, skillId).Description() : none);
  if (_passiveSkillDescriptionText) _passiveSkillDescriptionText->SetText(card ? DescribePassiveSkill(*card) : none);
  if (_skillChangeText) SetActiveFromParent(_skillChangeText, false);
}

void CardSkillView::SetChange(const Ref<Card>& before, const Ref<Card>& after) {
  // Comes first because it hides the change text, which is shown again at the end if any line was
  // made.
  SetData(after);
  if (!_skillChangeText) return;
  const SkillParameter from(before);
  const SkillParameter to(after);
  Array<std::string> lines;
  // Goes by the later skill's effects, so one that only the earlier skill has gets no line.
  for (const SkillType type : to.GetSkillTypes()) {
    const std::string was = from.GetParameterUnitText(type);
    const std::string is = to.GetParameterUnitText(type);
    // Compared as the texts to be shown, so a difference that they don't display adds no line.
    if (was == is) continue;
    std::string name = DisplayName(type);
    // A name may be broken over lines for other layouts, but here each effect has to stay on one.
    std::erase(name, '\n');
    lines.Add(
        Format("{0}  {1} <sprite=arrow_forward> <color=#{2}>{3}</color>", name, was, ToHtml(_parameterColor), is));
  }
  _skillChangeText->SetText(Join("\n", lines));
  SetActiveFromParent(_skillChangeText, lines.Any());
}

std::string CardSkillView::DescribePassiveSkill(const Card& card) const {
  const auto skill = card.Master()->PassiveSkill();
  std::string value = Format("{0}", ToPercent(card.GetPassiveSkillValue()));
  // A colour with no alpha, which is the default, means that the layout wants the value in the
  // text's own colour.
  if (_parameterColor.a > 0) value = Format("<color=#{0}>{1}</color>", ToHtml(_parameterColor), value);
  const auto character = CharacterMaster::GetOrDefault(skill->BonusCharacterId);
  // The description's placeholders are, in order, the value, the second value in percent and the
  // first name, which is empty for a skill without a bonus character.
  return Format(PassiveSkillDescriptionMaster::Get(skill->Type)->Description, value, ToPercent(skill->SubValue),
                character ? std::string(character->FirstName) : "");
}

Task<> CardIllustView::SetDataAsync(Ref<Card> card) {
  _attributeIcon->Show(card);
  _rarityIcon->Show(card);
  _rarityFrame->Show(card);
  _stackCountIcon->Render(card);
  return BindAsync(_illust.LoadAsync(card), _cardIllust);
}

void CardTitleView::SetData(const Ref<Card>& card) {
  _cardName->SetText(card->Master()->CardName);
  _characterName->SetText(card->Master()->Character()->FullName);
  _unitLogo->Show(card);
}

}  // namespace Game
