#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/events/growth/event_growth_deck_edit.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/ui/card/skill_parameter.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Engine {
class Icon;
}  // namespace Engine

namespace Game {

class CardIconAndParametersView;
class CardParameterView;
class RewardIcon;
class UIGradient;

/// "ハート", "テクニック", "フィジカル".
std::string ParameterName(CardParameter parameterType);
/// At least four digits, or "---" for none.
std::string ParameterValueText(int value);

/// One row of a skill comparison: the effect before and the one after; an unchanged one shows its values only when
/// the caller asks.
struct SkillComparisonRow {
  SkillType BeforeType{};
  SkillType AfterType{};
  bool IsUnchanged = false;
  bool operator==(const SkillComparisonRow&) const = default;
};
/// Lost effects paired with gained ones, then changed, gained, lost and unchanged ones; effects absent on both sides
/// have no row.
Array<SkillComparisonRow> SkillComparisonRows(const Array<SkillChangedData>& differences);

/// A value's text with its number coloured by how it changed; what is around the number stays as it is.
std::string ColourNumber(const std::string& part, int difference);
/// "30%(5秒)" and the like: the value and the seconds each coloured by their own change.
std::string ColourSkillText(const std::string& text, int valueDifference, float secondsDifference);

/// One cell of a comparison: a skill's effect or a card parameter, under a label plate of its colour.
class CardOverwriteParameterView : public Component {
  COMPONENT(CardOverwriteParameterView, Component);

 public:
  /// A parameter, coloured by how it compares when there is something to compare with.
  void SetData(CardParameter parameterType, int value, std::optional<int> compareValue, bool isShowParamName);
  /// A skill's effect as it is.
  void SetData(SkillType skillType, const SkillParameter& parameter, bool isViewBeforeParameter);
  /// A skill's effect as it will be, against the one that it takes the place of.
  void SetData(SkillType skillType, const SkillParameter& parameter, SkillType compareSkillType,
               const SkillParameter& compareParameter, bool isShowSkillName, bool isViewAfterParameter);
  void SetValueColor(Color color) { _parameterValue->SetColor(color); }

 private:
  void ShowSkillName(SkillType skillType);

  Ref<UIGradient> _baseImageUIGradient;
  Ref<Icon> _parameterIcon;
  Ref<Text> _parameterName;
  Ref<Text> _parameterValue;
  /// Icon-font symbols, by `CardParameter` and by `SkillType`.
  Array<std::string> _parameterIcons = {"favorite", "music_note", "bolt"};
  Array<std::string> _skillIcons = {"trending_up", "link", "autorenew", "stars"};
  Array<Color> _parameterBaseColors = {{1.0f, 0.231f, 0.658f, 1}, {0.27f, 0.301f, 0.972f, 1},
                                       {0.713f, 0.588f, 0.196f, 1}};
  Color _skillBaseColorGradientLeft{0.054f, 0.439f, 0.886f, 1};
  Color _skillBaseColorGradientRight{0, 0.717f, 0.905f, 1};
};

/// A row: before and after.
class CardOverwriteComparatorView : public Component {
  COMPONENT(CardOverwriteComparatorView, Component);

 public:
  void CompareSkill(SkillType beforeSkillType, const SkillParameter& beforeParameter, SkillType afterSkillType,
                    const SkillParameter& afterParameter, bool isViewBeforeParameter, bool isViewAfterParameter);
  void CompareParameter(CardParameter parameterType, int beforeValue, int afterValue);

 private:
  Ref<CardOverwriteParameterView> _beforeParameterView;
  Ref<CardOverwriteParameterView> _afterParameterView;
};

/// The effects of a card's skill now and after an overwrite, one row each.
class CardOverwriteComparator : public Component {
  COMPONENT(CardOverwriteComparator, Component);

 public:
  void CompareOverwriteSkill(const Ref<Card>& card, std::optional<int> overwriteSkillId,
                             std::optional<int> overwriteSkillLevel, bool isViewBeforeParameter,
                             bool isViewAfterParameter);

 private:
  Ref<CardOverwriteComparatorView> _comparatorView;
};

/// An overwriter: its picture and what it carries.
class CardParameterOverwriterCell : public Component {
  COMPONENT(CardParameterOverwriterCell, Component);

 public:
  Task<> SetDataAsync(int id, Ref<CardOverwriteParameter> parameter);

 private:
  Ref<RewardIcon> _stockIcon;
  Ref<EventGrowthMemberParametersView> _parametersView;
};

/// An overwriter received.
class CardParameterOverwriterPopup : public ZVNPopupContentBase {
  COMPONENT(CardParameterOverwriterPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(int id, Ref<CardOverwriteParameter> parameter);

 private:
  Ref<Text> _confirmText;
  Ref<CardParameterOverwriterCell> _cell;
};

/// Which of two overwriters of one card to keep: the one held or the new one.
class CardParameterOverwriterSelectPopup : public ZVNPopupContentBase {
  COMPONENT(CardParameterOverwriterSelectPopup, ZVNPopupContentBase);

 public:
  /// One choice after another, each saved before the next. The waiting cards are taken from the event data first, so
  /// that a second call, at once or later, finds none.
  static Task<> TryToShowCardParameterOverwriterSelectPopupAsync(int eventId, Ref<EventGrowthData> data);

  /// Ends once decided and saved, or when the event has ended.
  Task<> ShowAsync(int id, int eventId, Ref<CardOverwriteParametersDiff> diff);

 private:
  Array<Ref<Toggle>> _toggles;
  Array<Ref<CardParameterOverwriterCell>> _overwriterCells;
  Ref<Text> _selectText;
};

class CardParameterOverwriterSelectConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(CardParameterOverwriterSelectConfirmPopup, ZVNPopupContentBase);

 public:
  Task<bool> ShowAsync(int id, Ref<CardOverwriteParameter> parameter);

 private:
  Ref<Text> _confirmText;
  Ref<CardParameterOverwriterCell> _cell;
};

/// Writes a held overwriter onto a card for good.
class EventGrowthOverwriteParameterPresenter : public EventSceneBase {
  COMPONENT(EventGrowthOverwriteParameterPresenter, EventSceneBase);
  MARKS(NeedsContext{});

 public:
  using EventSceneBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> eventMaster);
  /// With the overwriters held already known.
  Task<> InitializeAsync(Ref<EventMaster> eventMaster, Map<int, Ref<CardOverwriteParameter>> overwriteItems);

 private:
  bool IsLocked(const Ref<Card>& card) const;
  void Choose(const Ref<Card>& card);
  Task<> ShowConditionsAsync(Ref<Card> card);
  Task<> OverwriteAsync();
  void ClearChoice();

  Ref<CardIconAndParametersView> _beforeCardView;
  Ref<CardIconAndParametersView> _afterCardView;
  Ref<CardOverwriteComparator> _skillCompareView;
  Ref<EventGrowthCardListView> _listView;
  Ref<Button> _overwriteButton;

  Map<int, Ref<CardOverwriteParameter>> _overwriteItems;
  Ref<Card> _selectedCard;
  Ref<Card> _overwriteCardData;
};

class EventGrowthOverwriteParameterConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthOverwriteParameterConfirmPopup, ZVNPopupContentBase);

 public:
  Task<bool> ShowAsync(Ref<Card> baseCard, Ref<Card> overwriteCard, bool isDone);

 private:
  Ref<Text> _description;
  Ref<CardIcon> _icon;
  Ref<CardParameterView> _paramView;
  Ref<CardOverwriteComparator> _skillCompareView;
  Ref<RewardIcon> _overwriterIcon;
};

}  // namespace Game
