/*
 * Builds the sort keys and filter groups of the card lists and keeps the player's choice in one
 * saved record. The constructor loads the record and hands it to the base model with the groups;
 * CurrentFilteredData then narrows the base's result by the event bonus choices. Those choices are
 * stored as positions, so the order of the bonus filters matters.
 */
#include "game/cards/list/card_list_model.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/app/extensions/collection_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"

namespace Game {

DEFINE_RECORD(CardListSaveData);

namespace {

using Filter = FilterItem<Ref<Card>>;
using Group = FilterGroup<Ref<Card>>;

/// A choice for each row, passed by the cards whose master `idOf` leads to that row.
template <class Row, class Label>
Group GroupOfRows(const Array<Ref<Row>>& rows, Label label, int (*idOf)(const CardMaster&)) {
  // Each filter keeps a copy of the row's id and a plain function pointer, so idOf must be a
  // lambda without captures. The label goes through std::invoke and may be a function or a member
  // such as UnitMaster::Name.
  return rows.Select([&](const Ref<Row>& row) {
    return Filter{std::invoke(label, *row),
                  [idOf, id = row->Id](const Ref<Card>& card) { return idOf(*card->Master()) == id; }};
  });
}

Group RarityGroup() {
  return GroupOfRows(
      RarityMaster::GetList().OrderBy([](const Ref<RarityMaster>& rarity) { return rarity->Value; }),
      [](const RarityMaster& rarity) { return std::to_string(rarity.Id); },
      [](const CardMaster& card) { return card.Rarity()->Id; });
}

Group UnitGroup() {
  // Files a card under its character's latest unit.
  return GroupOfRows(UnitMaster::Where([](const Ref<UnitMaster>& unit) { return unit->IsNormalUnit(); }),
                     &UnitMaster::Name, [](const CardMaster& card) { return card.Character()->LatestUnit()->Id; });
}

Group AttributeGroup() {
  return GroupOfRows(AttributeMaster::GetList(), &AttributeMaster::Name,
                     [](const CardMaster& card) { return card.Attribute()->Id; });
}

Group SkillGroup() {
  return CreateFilterItems<Ref<Card>>(EnumValues<SkillType>(), [](const Ref<Card>& card, SkillType type) {
    return card->Master()->GetSkillParameter()->ContainsType(type);
  });
}

Group PassiveSkillGroup() {
  return CreateFilterItems<Ref<Card>>(
      EnumValues<PassiveSkillType>().Except({PassiveSkillType::None}),
      [](const Ref<Card>& card, PassiveSkillType type) { return card->Master()->PassiveSkill()->Type == type; });
}

Group EpisodeGroup() {
  return CreateFilterItems<Ref<Card>>(EnumValues<EpisodeStatus>(), [](const Ref<Card>& card, EpisodeStatus status) {
    return card->GetEpisodeStatus() == status;
  });
}

Group LimitedTypeGroup() {
  return CreateFilterItems<Ref<Card>>(EnumValues<CardLimitedType>(), [](const Ref<Card>& card, CardLimitedType type) {
    // Compares two booleans, so one line serves both choices: a card that isn't permanent gives
    // false == false for Limited and passes.
    return card->Master()->IsPermanent == (type == CardLimitedType::Permanent);
  });
}

SortKey SortKeyOf(CardParameterType type, const Ref<Card>& card) {
  // The parameter is a variant; the visit builds the key from whichever type it holds.
  return std::visit([](const auto& value) { return SortKey(value); }, card->GetParameter(type));
}

}  // namespace

Array<Ref<Card>> CardExtension::OrderByLatestCharacterId(const Array<Ref<Card>>& cards, SortDirection direction) {
  const auto key = [](const Ref<Card>& card) {
    const auto master = card->Master();
    // Tuples compare from left to right, so rarity counts only within one character, debut order
    // only within one rarity, and the id settles what is still equal.
    return std::tuple(master->Character()->CharacterId(), master->Rarity()->Value, master->DebutOrder, master->Id);
  };
  return OrderBy(cards, key, direction);
}

// The set is saved as text: choices 1 and 2 are joined with a comma, and OnAfterDeserialize splits
// them again.
void CardListSaveData::OnBeforeSerialize() {
  _eventBonusMatchTypeFilterString = Join(",", EventBonusMatchTypeFilter.Items());
}

void CardListSaveData::OnAfterDeserialize() {
  const auto choices = Split(_eventBonusMatchTypeFilterString, ',', true);
  EventBonusMatchTypeFilter = choices.Select([](const std::string& choice) { return ParseInt(choice); }).ToSet();
  // No stored choice means position 0, the one that lets each card through.
  if (choices.IsEmpty()) EventBonusMatchTypeFilter.Add(0);
  // Drops only the sort and filter setting of an older save; the bonus choices stay. If the
  // numbering of sort keys or filters changes, CurrentVersion must rise with it, or old numbers
  // would be read with new meanings.
  if (_version < CurrentVersion) _sortFilterSetting = nullptr;
  _version = CurrentVersion;
}

CardListModel::CardListModel(const Array<Ref<Card>>& cards, const Ref<EventSpecificBonusMaster>& bonusMaster)
    : _record(CardListSaveData::Load()) {
  Initialize(CardExtension::OrderByLatestCharacterId(cards, SortDirection::Ascending), _record,
             SortItem<Ref<Card>>::CreateItems<CardParameterType>(SortKeyOf),
             {RarityGroup(), UnitGroup(), AttributeGroup(), SkillGroup(), PassiveSkillGroup(), EpisodeGroup(),
              LimitedTypeGroup()});
  // Leaves the bonus filters empty. Choices saved from a list with a bonus then find no filter
  // here and have no effect.
  if (!bonusMaster) return;

  using MatchType = EventSpecificBonusMaster::MatchType;
  _eventBonusFilters = CreateFilterItems<Ref<Card>>(Array{MatchType::Character, MatchType::Attribute},
                                                    [bonusMaster](const Ref<Card>& card, MatchType type) {
                                                      return HasFlag(bonusMaster->GetMatchType(card->Master()), type);
                                                    });
  // Goes in front of the others, which makes the positions 0 for all, 1 for character and 2 for
  // attribute, in line with the record's default of 0.
  _eventBonusFilters.Insert(0, {AllLabel(), [](const Ref<Card>&) { return true; }});
}

Array<Ref<Card>> CardListModel::CurrentFilteredData() const {
  Array<Ref<Card>> cards = SortFilterModel::CurrentFilteredData();
  // Each choice narrows what the one before it left, so 1 and 2 together keep the cards that match
  // both character and attribute.
  for (const int choice : EventBonusChoices()) {
    if (_eventBonusFilters.HasIndex(choice)) cards = cards.Where(_eventBonusFilters[choice].IsMatch);
  }
  return cards;
}

// Only stores the choice; CardListView refills its list itself afterwards.
void CardListModel::UpdateEventBonusFilter(Set<int> choices) {
  _record->EventBonusMatchTypeFilter = std::move(choices);
  _record->Save();
}

}  // namespace Game
