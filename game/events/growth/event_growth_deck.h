#pragma once

#include "engine/async/cancellation.h"
#include "engine/reactive/subject.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/event_growth_service.h"

namespace Engine {
class Icon;
}  // namespace Engine

namespace Game {

class UnitLogo;
struct CardIconSettings;

class CardIcon;
class SkillParameter;

/// The run's two decks as fixed rows of slots; an empty slot has card id 0. The deck edit's context owns it.
class EventGrowthDeckModel : public RefCounted {
 public:
  EventGrowthDeckModel(Array<Ref<GrowthMember>> members, Array<Ref<GrowthActionCard>> actionCards)
      : _members(std::move(members)), _actionCards(std::move(actionCards)) {}
  explicit EventGrowthDeckModel(const EventGrowthData& data);

  const Array<Ref<GrowthMember>>& Members() const { return _members; }
  const Array<Ref<GrowthActionCard>>& ActionCards() const { return _actionCards; }

  /// A member of the card's own first level with the character's levels left out; none empties the slot.
  void SetMember(int index, const Ref<Card>& card);
  void SetMember(int index, Ref<GrowthMember> member) { _members[index] = std::move(member); }
  void SetActionCard(int index, Ref<GrowthActionCard> card) { _actionCards[index] = std::move(card); }
  /// Levels and base values follow the owned cards as they are now.
  void UpdateActionCards();

  static Ref<GrowthMember> MemberOf(const Ref<Card>& card);
  static Ref<GrowthMember> EmptyMember();
  /// Level 1, no base value, one move.
  static Ref<GrowthActionCard> EmptyActionCard();

 private:
  Array<Ref<GrowthMember>> _members;
  Array<Ref<GrowthActionCard>> _actionCards;
};

/// One action card: its picture, level, move count and the parameters that it trains.
class EventGrowthActionCard : public Component {
  COMPONENT(EventGrowthActionCard, Component);

 public:
  /// Every tap, with the card shown.
  Observable<Ref<GrowthActionCard>> OnClick() const { return _onClick; }
  const Ref<GrowthActionCard>& Model() const { return _model; }

  virtual Task<> SetDataAsync(Ref<GrowthActionCard> model, CancellationToken token = {});
  void UpdateParameters();
  void SetInteractable(bool isInteractable);
  /// Shines when the event favours the card for these members.
  void PlayShinyEffect(const Array<Ref<GrowthMember>>& members, const Ref<GrowthSpecificBonusMaster>& bonus);

 protected:
  void Awake() override;

  Ref<Button> _button;
  Ref<GameObject> _emptyIcon;
  Ref<RawImage> _icon;
  Ref<GameObject> _shinyEffect;
  /// One mark for each parameter, heart first.
  Array<Ref<GameObject>> _paramLabels;
  Ref<GameObject> _baseFrame;
  Ref<GameObject> _moveCountFrame;
  Ref<Text> _moveCount;
  Ref<Text> _level;
  Ref<GrowthActionCard> _model;

 private:
  Subject<Ref<GrowthActionCard>> _onClick;
};

/// One effect of a skill: its icon, its name and its value.
class SkillLabel : public Component {
  COMPONENT(SkillLabel, Component);

 public:
  /// Shows or hides the whole row. A row whose screen has gone has no parent left, and nothing to show.
  void SetActive(bool isActive) {
    if (GameObject* row = _value->GetGameObject()->ParentOrNull()) row->SetActive(isActive);
  }
  void SetData(const std::string& name, const std::string& value, const std::string& icon);

 private:
  Ref<Text> _skillType;
  Ref<Text> _value;
  Ref<Icon> _icon;
};

/// A member's three parameters, their total and the effects of the skill.
class EventGrowthMemberParametersView : public Component {
  COMPONENT(EventGrowthMemberParametersView, Component);

 public:
  void SetEmpty();
  void SetData(const Array<int>& parameters, const std::optional<SkillParameter>& skill);

 private:
  Ref<Text> _totalValue;
  /// Heart, technique, physical.
  Array<Ref<Text>> _parameters;
  Array<Ref<SkillLabel>> _skillLabels;
  /// Icon-font symbols, by row.
  Array<std::string> _skillIcons;
};

/// One member slot; a tap reports its index.
class EventGrowthMemberDeckEditCell : public Component {
  COMPONENT(EventGrowthMemberDeckEditCell, Component);

 public:
  Observable<int> OnClick() const { return _onClick; }
  /// A card at its first level, with its own skill or the one written over it.
  void SetData(const Ref<Card>& card, int index);
  /// A trained member.
  void SetData(const Ref<GrowthMember>& member, int index);

 private:
  void Awake() override;
  void Prepare(const Ref<Card>& card, int index);

  Ref<CardIcon> _cardIcon;
  Ref<EventGrowthMemberParametersView> _parametersView;
  Ref<Button> _frameButton;
  OptionalRef<Text> _emptyText;
  int _index = 0;
  Subject<int> _onClick;
};

/// The characters of the members, whose cards train more, and the cards that the event favours.
/// A deck member's character in the bonus panel: the face and the unit's logo.
class EventGrowthMemberBonusView : public Component {
  COMPONENT(EventGrowthMemberBonusView, Component);

 public:
  void SetBonusData(const Ref<Card>& card);

 private:
  Ref<RawImage> _face;
  Ref<UnitLogo> _unitLogo;
};

/// One of the event's own cards in the bonus panel.
class EventGrowthCardBonusView : public Component {
  COMPONENT(EventGrowthCardBonusView, Component);

 public:
  void SetBonusData(int cardId, const CardIconSettings& settings);

 private:
  Ref<CardIcon> _cardIcon;
};

class EventGrowthBonusView : public Component {
  COMPONENT(EventGrowthBonusView, Component);

 public:
  void SetData(const Array<Ref<GrowthMember>>& members, const Ref<GrowthSpecificBonusMaster>& bonus);

 private:
  Ref<EventGrowthMemberBonusView> _memberBase;
  Ref<EventGrowthCardBonusView> _cardBase;
  Ref<GameObject> _cardTitle;
};

}  // namespace Game
