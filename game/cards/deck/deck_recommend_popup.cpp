/*
 * Asks what the player wants from a recommended deck and sends out the card ids that answer it.
 * ShowAsync adds the unit and attribute toggles, presets the event choice and connects the buttons
 * before the popup appears. On OK, ReadWishes gathers the toggles into wishes for the
 * DeckRecommender, whose result goes out through _onDecide. AddChoice keeps each master id in its
 * toggle's object name, where ChosenId finds it again.
 */
#include "game/cards/deck/deck_recommend_popup.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(DeckRecommendPopup, _priorityToggles, _unitToggles, _attributeToggles, _parameterToggles, _unitToggleBase,
         _attributeToggleBase);

namespace {

Ref<Toggle> AddChoice(const Ref<Toggle>& original, int id) {
  const auto toggle = InstantiateBeside(original);
  toggle->GetGameObject()->SetName(std::to_string(id));
  toggle->SetActive(true);
  return toggle;
}

int ChosenId(const Toggles& toggles) {
  const int index = GetOnIndex(toggles);
  // The first toggle stands for no preference and gives 0, as does having none on. A later one
  // named "12" gives 12.
  return index > 0 ? ParseInt(toggles[index]->GetGameObject()->Name()) : 0;
}

}  // namespace

Task<> DeckRecommendPopup::ShowAsync() {
  SetTitle(GameText::DeckRecommend);
  OfferUnitsAndAttributes();

  const DeckRecommender recommender;
  // The priority toggles must stand in the order of SortOrder, as ReadWishes casts the position
  // straight back to it.
  const Ref<Toggle> eventToggle = _priorityToggles[ToInt(SortOrder::EventBonus)];
  eventToggle->SetText(recommender.BonusName().value_or(GameText::DeckRecommendEventBonus));
  eventToggle->SetInteractable(recommender.HasEventBonus());
  if (recommender.HasEventBonus()) eventToggle->SetIsOn(true);
  for (const auto& toggle : _priorityToggles.Concat(_unitToggles).Concat(_attributeToggles).Concat(_parameterToggles)) {
    // Subscribed after the preset above, which therefore plays nothing. Only the toggle that goes
    // on makes a sound, not the one it replaces.
    toggle->OnChange().Subscribe(this, [](bool isOn) {
      if (isOn) SoundPlayer::Play(OutgameSE::Select);
    });
  }

  co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(true);
  ok->OnClick().Subscribe(this, [this, recommender] { _onDecide.OnNext(recommender.Recommend(ReadWishes())); });
  co_await Base::ShowAsync();
}

void DeckRecommendPopup::OfferUnitsAndAttributes() {
  for (const auto& unit : UnitMaster::GetList()) {
    if (!unit->IsNormalUnit()) continue;
    _unitToggles.Add(AddChoice(_unitToggleBase, unit->Id))->GetComponentInChildren<UnitLogo>(true)->Show(unit);
  }
  for (const auto& attribute : AttributeMaster::GetList()) {
    const auto toggle = _attributeToggles.Add(AddChoice(_attributeToggleBase, attribute->Id));
    toggle->SetText(attribute->Name);
    toggle->GetComponentInChildren<AttributeIcon>(true)->Show(attribute->Id);
  }
}

DeckRecommender::Wishes DeckRecommendPopup::ReadWishes() const {
  DeckRecommender::Wishes wishes{.Priority = static_cast<SortOrder>(GetOnIndex(_priorityToggles)),
                                 .UnitId = ChosenId(_unitToggles),
                                 .AttributeId = ChosenId(_attributeToggles)};
  // Position 0 leaves the parameter unset, and the rest are shifted by one: position 2 asks for
  // parameter type 1.
  if (const int index = GetOnIndex(_parameterToggles); index > 0) wishes.Parameter = Card::GetParameterType(index - 1);
  return wishes;
}

}  // namespace Game
