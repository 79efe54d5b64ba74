#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"
#include "game/ui/card/card_illust_loader.h"
#include "pumice/popup/elements.h"
#include "shared/objects/card.h"

// The views that every screen which inspects a card is made of.
namespace Game {

class CardStackCountIcon;
class RarityFrame;

/// `<CardParameterView>`: the three parameters, optionally with what they will become.
class CardParameterView : public Component {
  COMPONENT(CardParameterView, Component);

 public:
  void SetData(const Array<int>& parameters);
  /// With `ignoreParameterLevel`, as if the character's parameter levels were all 1.
  void SetData(const Ref<Card>& card, bool ignoreParameterLevel = false);
  /// Shows the later value where it is greater, or with `forceShowDifference` everywhere.
  void SetData(const Ref<Card>& before, const Ref<Card>& after, bool forceShowDifference = false);
  /// Shows the later values of the last pair on their way up, from the earlier ones at 0 to themselves at 1.
  void SetProgress(float progress);

 private:
  Array<Ref<Text>> _beforeParamTexts;
  Array<Ref<Text>> _afterParamTexts;

  Array<int> _from;
  Array<int> _to;
};

/// That view as a part of a popup.
class ParameterElement : public BaseElement {
  COMPONENT(ParameterElement, BaseElement);

 public:
  void UpdateParameter(const Ref<Card>& before, const Ref<Card>& after) { _parameterView->SetData(before, after); }

 private:
  Ref<CardParameterView> _parameterView;
};

/// `<CardSkillView>` or `<CardPassiveSkillView>`: it fills the texts that its layout has.
class CardSkillView : public Component {
  COMPONENT(CardSkillView, Component);

 public:
  /// Dashes without a card. `skillId` replaces the card's skill.
  void SetData(const Ref<Card>& card, std::optional<int> skillId = {});
  /// The later skill, and beneath it each effect that differs from the earlier one.
  void SetChange(const Ref<Card>& before, const Ref<Card>& after);

 private:
  std::string DescribePassiveSkill(const Card& card) const;

  OptionalRef<LoopText> _skillNameText;
  OptionalRef<Text> _skillDescriptionText;
  OptionalRef<Text> _passiveSkillDescriptionText;
  OptionalRef<Text> _skillChangeText;
  Color _parameterColor = Color::Clear;
};

/// `<CardIllustView>`: the illustration with its marks. The one for the last limit break moves.
class CardIllustView : public Component {
  COMPONENT(CardIllustView, Component);

 public:
  const Ref<RawImage>& Illust() const { return _cardIllust; }
  /// Ends when the picture is there.
  Task<> SetDataAsync(Ref<Card> card);
  void SetData(Ref<Card> card) { SetDataAsync(std::move(card)).Forget(); }

 private:
  Ref<RawImage> _cardIllust;
  Ref<AttributeIcon> _attributeIcon;
  Ref<RarityStarIcon> _rarityIcon;
  Ref<CardStackCountIcon> _stackCountIcon;
  Ref<RarityFrame> _rarityFrame;

  CardIllustLoader _illust;
};

/// `<CardTitleView>`: the names of the card and of its character, with her unit's logo.
class CardTitleView : public Component {
  COMPONENT(CardTitleView, Component);

 public:
  void SetData(const Ref<Card>& card);

 private:
  Ref<UnitLogo> _unitLogo;
  Ref<Text> _cardName;
  Ref<Text> _characterName;
};

}  // namespace Game
