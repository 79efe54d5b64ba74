/*
 * Builds the boxes of one filter group and keeps their ticks consistent. `Show` makes a box for
 * each label, and from then on a box is known by its position, which `SetValue`, `GetOnValues` and
 * `HandleChange` share. With an "all" entry, position 0 is that entry and the real choices start
 * at 1. `Show` has to come before `SetValue`, which reaches only boxes that exist.
 */
#include "game/ui/sort_filter/check_box_panel.h"

#include "game/app/player.h"
#include "game/app/player_songs.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/ui/card/card_marks.h"
#include "shared/objects/music_favorite_deck.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(CheckBox, _text, _toggle, _unitLogo, _attributeIcon, _rarityStarIcon, _checkLook, _radioLook);
REGISTER(CheckBoxPanel, _checkBoxBase, _checkBoxArea, _headerText, _alphabetsText, _toggleGroup);

namespace {

bool IsAnyOf(FilterType type, const Array<FilterType>& types) { return types.Contains(type); }

// The groups in which one choice replaces another. Their boxes become radio buttons.
bool IsSingleChoice(FilterType type) {
  return IsAnyOf(
      type, {CharacterAlbumCardFilterType::Lock, CharacterAlbumCardFilterType::LimitBreak, MusicFilterType::Favorites});
}

// Only cards within their valid term count. The card list is searched anew for each skill box, up
// to the first match.
bool AnyCardHas(SkillType type) {
  return CardMaster::GetList().Any([type](const Ref<CardMaster>& card) {
    return card->IsValidTerm() && card->GetSkillParameter()->ContainsType(type);
  });
}

// Dresses a box by the kind of its group. A label is all that it gets to find a unit by name or a
// rarity by id, so those labels must stay in that form. The `position - 1` for decks and skills
// relies on an "all" box at position 0: box 1 is deck 0, and box 3 is skill type 2.
void Decorate(CheckBox& box, FilterType type, const std::string& label, int position) {
  if (IsAnyOf(type, {MusicFilterType::Unit, MusicRaveFilterType::Unit, MusicRecordingFilterType::Unit,
                     CardFilterType::Unit})) {
    box.ShowUnitLogo(label);
  } else if (IsAnyOf(type, {MusicFilterType::Favorites, MusicRecordingFilterType::Favorites})) {
    box.ShowFavoriteDeck(position - 1);
  } else if (type == CardFilterType::Rarity) {
    box.ShowRarity(label);
  } else if (type == CardFilterType::Attribute) {
    box.ShowAttribute(label);
  } else if (type == CardFilterType::Skill) {
    // A skill that no current card has is hidden, not left out, so the boxes after it keep their
    // positions.
    box.SetActive(AnyCardHas(static_cast<SkillType>(position - 1)));
  }
}

}  // namespace

void CheckBox::SetText(std::string text) { _text->SetText(std::move(text)); }

void CheckBox::ShowUnitLogo(const std::string& unitName) {
  const auto unit = UnitMaster::FirstOrDefault([&](const Ref<UnitMaster>& row) { return row->Name == unitName; });
  if (!unit || !unit->IsNormalUnit()) return;
  _unitLogo->Show(unit);
  _text->SetActive(false);
}

void CheckBox::ShowAttribute(const std::string& attributeName) { _attributeIcon->Show(attributeName); }

void CheckBox::ShowRarity(const std::string& rarityId) {
  const auto rarity = RarityMaster::GetOrDefault(ParseInt(rarityId));
  // With no such rarity the box keeps its text, which is hidden only once the stars are there to
  // replace it.
  if (!rarity) return;
  _rarityStarIcon->Show(rarity, 0);
  _text->SetActive(false);
}

void CheckBox::ShowFavoriteDeck(int deckId) {
  // The deck's name is free text, so the label is made literal before the name goes in.
  _text->SetLiteral(true);
  // Without a deck the box goes on showing its label, the deck's id.
  if (const auto deck = Player::Songs().FavoriteDecks().GetValueOrDefault(deckId)) SetText(deck->Name);
  // Renames of any deck arrive here, so the id is compared before the text changes.
  Player::OnUpdateMusicFavoriteDeckName().Subscribe(this, [this, deckId](const std::pair<int, std::string>& renamed) {
    if (renamed.first == deckId) SetText(renamed.second);
  });
}

void CheckBox::SetAsRadioButton(const Ref<ToggleGroup>& group) {
  _toggle->SetGroup(group);
  _checkLook->SetActive(false);
  _radioLook->SetActive(true);
}

void CheckBoxPanel::Show(FilterType type, const Array<std::string>& labels, bool hasAll, bool disableInteraction) {
  _headerText->SetText(type.Title());
  if (_alphabetsText) _alphabetsText->SetText(ToUpper(type.Identifier()));
  _hasAll = hasAll;
  // Must be settled before the loop, which reads the mode to turn boxes into radio buttons.
  if (IsSingleChoice(type)) _selectionMode = CheckBoxSelectionMode::One;

  for (int position = 0; position < labels.Count(); ++position) {
    const auto box = Instantiate(_checkBoxBase, _checkBoxArea);
    box->GetGameObject()->SetName(std::to_string(position));
    box->SetActive(true);
    box->SetText(labels[position]);
    if (_selectionMode == CheckBoxSelectionMode::One) box->SetAsRadioButton(_toggleGroup);
    // The "all" box keeps its plain text. Without one, position 0 is a real choice and is dressed
    // like the others.
    if (position > 0 || !hasAll) Decorate(*box, type, labels[position], position);

    // One toggle is added for each label, hidden boxes included, so the index in this list equals
    // the position.
    const auto toggle = _checkBoxList.Add(box->GetToggle());
    toggle->SetInteractable(!disableInteraction);
    toggle->OnChange().Subscribe(this, [this, position](bool isOn) { HandleChange(position, isOn); });
  }
}

void CheckBoxPanel::SetValue(const Set<int>& positions) {
  // Writes each box, so those missing from the set go off. Positions beyond the last box have no
  // effect.
  for (int position = 0; const auto& box : _checkBoxList) box->SetIsOn(positions.Contains(position++));
}

Set<int> CheckBoxPanel::GetOnValues() const {
  return Range(0, _checkBoxList.Count())
      .Where([this](int position) { return _checkBoxList[position]->IsOn(); })
      .ToSet();
}

void CheckBoxPanel::HandleChange(int position, bool isOn) {
  if (_selectionMode == CheckBoxSelectionMode::One) {
    // A new radio choice also switches the old one off; dropping that change leaves one report for
    // the pair.
    if (!isOn) return;
  } else if (_hasAll && isOn) {
    // With boxes all, A, B and C, ticking "all" clears A, B and C, while ticking B clears "all"
    // and leaves A and C alone. The boxes are changed without notice, so this handler is not
    // entered again and listeners hear of one change.
    for (const auto& excluded : position == 0 ? _checkBoxList.Skip(1) : _checkBoxList.Take(1)) {
      excluded->SetIsOnWithoutNotify(false);
    }
  } else if (_hasAll && GetOnValues().IsEmpty()) {
    // The last tick was just removed, so it is put back. Listeners are still told, though the set
    // is the same as before.
    _checkBoxList[position]->SetIsOnWithoutNotify(true);
  }
  _onValueChanged.OnNext();
}

}  // namespace Game
