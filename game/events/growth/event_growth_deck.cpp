/*
 * Keeps the two decks of a growth run as rows of slots and draws them. Ids from the event's data
 * become members and action cards in the model, and the cells and panels turn those into texts,
 * icons and marks. The views never write to the model: a tap goes out through a subject, with the
 * card or the slot's index, and the subscriber decides. A cell can be filled again, so its old
 * marks and values are cleared first.
 */
#include "game/events/growth/event_growth_deck.h"
#include "game/ui/card/card_marks.h"
#include "pumice/adv/adv_folder_path.h"

#include "engine/render/image.h"
#include "engine/text/icon.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/skill_parameter.h"
#include "pumice/adv/adv_folder_path.h"

namespace Game {

REGISTER(EventGrowthActionCard, _button, _emptyIcon, _icon, _shinyEffect, _paramLabels, _baseFrame, _moveCountFrame,
         _moveCount, _level);
REGISTER(SkillLabel, _skillType, _value, _icon);
REGISTER(EventGrowthMemberParametersView, _totalValue, _parameters, _skillLabels, _skillIcons);
REGISTER(EventGrowthMemberDeckEditCell, _cardIcon, _parametersView, _frameButton, _emptyText);
REGISTER(EventGrowthMemberBonusView, _face, _unitLogo);
REGISTER(EventGrowthCardBonusView, _cardIcon);
REGISTER(EventGrowthBonusView, _memberBase, _cardBase, _cardTitle);

// Slots keep their places: member ids {0, 7, 0, 0} give four slots with a member in the second. It
// starts from a minimum card of that id, not from the player's own copy.
EventGrowthDeckModel::EventGrowthDeckModel(const EventGrowthData& data)
    : _members(data.MemberIds.Select([](int id) {
        return id == 0 ? EmptyMember() : MemberOf(Card::CreateMinimumCard(id, CardIllustType::Normal));
      })),
      _actionCards(data.ActionCardIds.Select([](int id) { return GrowthActionCard::CreateGrowthActionCard(id); })) {}

Ref<GrowthMember> EventGrowthDeckModel::EmptyMember() {
  const auto member = New<GrowthMember>();
  member->Parameters = {0, 0, 0};
  return member;
}

Ref<GrowthActionCard> EventGrowthDeckModel::EmptyActionCard() {
  const auto card = New<GrowthActionCard>();
  card->Level = 1;
  card->MoveCount = 1;
  return card;
}

Ref<GrowthMember> EventGrowthDeckModel::MemberOf(const Ref<Card>& card) {
  if (!card) return EmptyMember();
  const auto member = New<GrowthMember>();
  member->CardId = card->Id;
  // Each call fills an array of levels of its own.
  member->Parameters = card->GetParameters(Array<int>{1, 1, 1});
  // A member made here has three parameters whatever the card returns: {120, 80} would become {0,
  // 0, 0}.
  if (member->Parameters.Count() != 3) member->Parameters = {0, 0, 0};
  member->SkillId = card->Master()->SkillParameterPrimaryKey;
  member->SkillLevel = card->SkillLevel ? card->SkillLevel->Value : 1;
  return member;
}

void EventGrowthDeckModel::SetMember(int index, const Ref<Card>& card) { _members[index] = MemberOf(card); }

// Each slot is filled anew from its card id, so changes made to the old object are not carried
// over, and a view keeps the one it was given until its next `SetDataAsync`.
void EventGrowthDeckModel::UpdateActionCards() {
  for (auto& card : _actionCards) card = GrowthActionCard::CreateGrowthActionCard(card->CardId);
}

// The model is read at the tap, so one subscription serves each later card; an empty slot reports
// too, with null or an empty card.
void EventGrowthActionCard::Awake() {
  Component::Awake();
  _button->OnClick().Subscribe(this, [this] { _onClick.OnNext(_model); });
}

// Everything but the picture is set before the wait, so level and marks are right while it loads.
// The model is stored first because `UpdateParameters` reads it.
Task<> EventGrowthActionCard::SetDataAsync(Ref<GrowthActionCard> model, CancellationToken token) {
  _model = model;
  const bool isEmpty = !model || model->IsEmpty();
  _emptyIcon->SetActive(isEmpty);
  _icon->SetActive(!isEmpty);
  _moveCountFrame->SetActive(!isEmpty);
  UpdateParameters();
  if (isEmpty) co_return;
  const auto card = model->Card();
  if (!card) co_return;
  co_await BindAsync(card->LoadIconImageAsync(CardIconTextureSize::Big), _icon, token);
}

// Marks go by parameter index: entries for 0 and 2 light the first and third, and an index past
// the last mark is passed over.
void EventGrowthActionCard::UpdateParameters() {
  for (const auto& label : _paramLabels) label->SetActive(false);
  if (!_model || _model->IsEmpty()) {
    _level->SetText("");
    return;
  }
  _moveCount->SetText(ToString(_model->MoveCount));
  _level->SetText(GameText::LevelUnit.ToString() + ToString(_model->Level));
  for (const auto& [index, value] : _model->GetMemberCardParameters())
    if (_paramLabels.HasIndex(index)) _paramLabels[index]->SetActive(true);
}

void EventGrowthActionCard::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

// Just a match on the character shines; other matches, an empty slot or no bonus turn the effect
// off. It looks at the stored model, so call it after `SetDataAsync`.
void EventGrowthActionCard::PlayShinyEffect(const Array<Ref<GrowthMember>>& members,
                                            const Ref<GrowthSpecificBonusMaster>& bonus) {
  const bool shines = _model && !_model->IsEmpty() && bonus &&
                      _model->ConvertSpecificBonusToMatchType(members, bonus) == SpecificBonusMatchType::Character;
  _shinyEffect->SetActive(shines);
}

void SkillLabel::SetData(const std::string& name, const std::string& value, const std::string& icon) {
  _skillType->SetText(name);
  _value->SetText(value);
  _icon->SetIcon(icon);
}

void EventGrowthMemberParametersView::SetEmpty() {
  _totalValue->SetText("0");
  for (const auto& text : _parameters) text->SetText("0");
  for (const auto& label : _skillLabels) label->SetActive(false);
}

// Turns skill rows on but never off, so `SetEmpty` has to come first: after a skill with three
// effects, one with a single effect would otherwise leave two old rows. The symbol goes by row,
// not by effect.
void EventGrowthMemberParametersView::SetData(const Array<int>& parameters,
                                              const std::optional<SkillParameter>& skill) {
  SetInt(_totalValue, parameters.Sum());
  for (int i = 0; i < std::min(parameters.Count(), _parameters.Count()); ++i) SetInt(_parameters[i], parameters[i]);
  if (!skill) return;
  const auto types = skill->GetSkillTypes();
  for (int i = 0; i < std::min(types.Count(), _skillLabels.Count()); ++i) {
    _skillLabels[i]->SetActive(true);
    _skillLabels[i]->SetData(Replace(DisplayName(types[i]), "\n", ""), skill->GetParameterUnitText(types[i]),
                             _skillIcons.ElementAtOrDefault(i));
  }
}

void EventGrowthMemberDeckEditCell::Awake() {
  Component::Awake();
  _cardIcon->OnClick().Subscribe(this, [this] { _onClick.OnNext(_index); });
  _frameButton->OnClick().Subscribe(this, [this] { _onClick.OnNext(_index); });
}

// Both `SetData` overloads start here, so an empty slot ends with zeros, no skill rows and its own
// index, while the picture loads on its own.
void EventGrowthMemberDeckEditCell::Prepare(const Ref<Card>& card, int index) {
  _cardIcon->SetDataAsync(card, {.ShowParameter = false, .ShowDetailOnHold = false}).Forget();
  _index = index;
  _parametersView->SetEmpty();
  if (_emptyText) _emptyText->SetActive(!card);
}

void EventGrowthMemberDeckEditCell::SetData(const Ref<Card>& card, int index) {
  Prepare(card, index);
  if (!card) return;
  const auto overwrite = card->OverwriteParameter;
  std::optional<int> skillId;
  if (overwrite && overwrite->SkillId) skillId = *overwrite->SkillId;
  _parametersView->SetData(card->GetParameters(Array<int>{1, 1, 1}), SkillParameter(card, skillId));
}

// Shows the parameters stored in the member, not those of the card it is turned into, which serves
// for the picture and the skill.
void EventGrowthMemberDeckEditCell::SetData(const Ref<GrowthMember>& member, int index) {
  const auto card = member ? member->ToCard() : nullptr;
  Prepare(card, index);
  if (!card) return;
  _parametersView->SetData(member->Parameters, SkillParameter(card, member->SkillId));
}

void EventGrowthMemberBonusView::SetBonusData(const Ref<Card>& card) {
  _unitLogo->Show(card);
  BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(card->Master()->Character()->CharacterId()), _face)
      .Forget();
}

void EventGrowthCardBonusView::SetBonusData(int cardId, const CardIconSettings& settings) {
  _cardIcon->SetDataAsync(Card::CreateMinimumCard(cardId, CardIllustType::LimitBreak), settings).Forget();
}

// The two bases are hidden templates, and a copy is made and shown for each filled member slot and
// each favoured card. Copies are added and none removed, so the panel is to be filled once.
void EventGrowthBonusView::SetData(const Array<Ref<GrowthMember>>& members,
                                   const Ref<GrowthSpecificBonusMaster>& bonus) {
  _memberBase->SetActive(false);
  _cardBase->SetActive(false);
  for (const auto& member : members) {
    if (member->CardId == 0) continue;
    const auto face = InstantiateBeside(_memberBase);
    face->SetActive(true);
    face->SetBonusData(member->ToCard());
  }
  const bool hasCards = bonus && bonus->CardIdsPrimaryKey.Any();
  _cardTitle->SetActive(hasCards);
  if (!hasCards) return;
  for (const int cardId : bonus->CardIdsPrimaryKey) {
    const auto card = InstantiateBeside(_cardBase);
    card->SetActive(true);
    card->SetBonusData(cardId, {.ShowParameter = false, .ShowDetailOnHold = false});
  }
}

}  // namespace Game
