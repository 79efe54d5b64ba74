/*
 * Builds a full-screen popup of characters grouped by unit and reports the one picked, in two
 * ways. Opened with a scene context, a pick asks the optional confirmer, hides the popup and
 * updates the context. Opened with a list, a pick goes out through OnPick, and PickCharacterAsync
 * returns it to the route's caller. Both ways meet in the private ShowAsync, which clones a unit
 * cell for each group, and that cell clones the icon cells. One selection callback is handed down
 * through these levels to the icon's button.
 */
#include "game/characters/character_units_popup.h"

#include "engine/ui/grid_layout.h"
#include "game/app/display/screen_utility.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/widgets/hold_button.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(CharacterPopupIconCell, _characterIcon, _sdCharacter, _characterNameText, _onClickIconButton,
         _sdImageRectTransform, _selectedFrame);
REGISTER(PopupUnitCharactersCell, _unitNameBaseImage, _unitNamePanel, _unitNameText, _characterIconCellBase,
         _characterIconsField);
REGISTER(CharacterUnitsPopup, _unitCell, _content, _scrollView);

namespace {

/// The card whose costume her figure wears: the first in-term card of the newest of her ids that has one.
Ref<CardMaster> ShownCard(const CharacterMaster& character) {
  // The first hit wins, so this relies on the history running from newest to oldest. With the ids
  // 12 and 5 and an in-term card for 5 alone, the card of 5 is returned.
  for (const int id : character.IdHistories) {
    if (auto card = CardMaster::FirstOrDefault(
            [&](const auto& row) { return row->IsValidTerm() && row->Character()->Id == id; })) {
      return card;
    }
  }
  return nullptr;
}

/// A confirmer that answers no leaves the popup open and the character as she was.
Task<> SelectAsync(Weak<CharacterUnitsPopup> popup, Ref<CharacterSceneContext> context,
                   CharacterSceneContext::Confirmer confirmer, Ref<CharacterMaster> character) {
  if (confirmer && !co_await confirmer()) co_return;
  // The popup may be gone by the time the confirmer answers, so the weak reference is tested here.
  // Hiding is not awaited, and the character changes without waiting for it.
  if (popup) popup->HideAsync().Forget();
  context->UpdateCharacter(character);
}

}  // namespace

void CharacterPopupIconCell::SetCharacterIconData(const Ref<CharacterMaster>& character, Selection onSelect,
                                                  int currentCharacterId) {
  _characterNameText->SetText(character->FullName);
  const Ref<CardMaster> card = ShownCard(*character);
  BindAsync(character->LoadCharacterIconImageAsync(), _characterIcon).Forget();

  const float scale = character->CharacterId() == ExceptionCharacterId ? 0.5f : 0.55f;
  // Scale and size change in opposite ways, so the rectangle covers the same area: a width of 110
  // becomes 200 at scale 0.55, which is again 110 on screen. Both lines build on the current
  // values, so a second call on the same cell would add up.
  _sdImageRectTransform->SetLocalScale(_sdImageRectTransform->LocalScale() * scale);
  _sdImageRectTransform->SetSizeDelta(_sdImageRectTransform->SizeDelta() / scale);

  AddSE(_onClickIconButton->OnClick()).Subscribe(this, [onSelect, character] { return onSelect(character); });
  _selectedFrame->SetActive(currentCharacterId == character->CharacterId());
  // Without an in-term card there is no costume to load, and the cell still shows her face and
  // name.
  if (card) {
    BindAsync(Card::LoadSDImageAsync(Card::SDPose::Good, card->GetClothCardId(true), false), _sdCharacter, {}, true)
        .Forget();
  }
}

void PopupUnitCharactersCell::Initialize(const Array<Ref<CharacterMaster>>& characters,
                                         CharacterPopupIconCell::Selection onSelect, int currentCharacterId) {
  // The array must not be empty, as its first character names the unit. The groups that ShowAsync
  // passes hold at least one.
  const Ref<UnitMaster> unit = characters[0]->LatestUnit();
  _unitNameText->SetText(unit->Name);
  _unitNameBaseImage->Show(unit);
  if (const auto color = ParseHtmlColor(unit->MainColorCode)) _unitNamePanel->SetColor(color->WithAlpha(0.9f));
  for (const auto& character : characters) {
    // One who has come over from a special unit is listed once, under her own.
    if (!character->Unit()->IsNormalUnit() && unit->IsNormalUnit()) continue;
    const auto icon = Instantiate(_characterIconCellBase, _characterIconsField);
    // Makes the copy visible even if the template itself is kept inactive.
    icon->SetActive(true);
    icon->SetCharacterIconData(character, onSelect, currentCharacterId);
  }
}

Task<> CharacterUnitsPopup::ShowAsync(Ref<CharacterSceneContext> context,
                                      CharacterSceneContext::Confirmer loadSceneConfirmer) {
  // The callback ends up in the popup's own cells and may still be waiting for the confirmer when
  // the popup goes, so it holds the popup weakly.
  const Weak<CharacterUnitsPopup> self = this;
  const auto onSelect = [self, context, loadSceneConfirmer](Ref<CharacterMaster> character) {
    return SelectAsync(self, context, loadSceneConfirmer, std::move(character));
  };
  co_await ShowAsync(CharacterMaster::Where([](const auto& row) { return row->HasCard(); }), onSelect,
                     context->Character()->CharacterId());
}

Task<> CharacterUnitsPopup::ShowAsync(Array<Ref<CharacterMaster>> characters,
                                      CharacterPopupIconCell::Selection onSelect, int currentCharacterId) {
  SetTitle(GameText::CharacterSelect);
  const bool isPortrait = ScreenUtility::GetOrientation() == ScreenOrientation::Portrait;
  _content->SetColumns(isPortrait ? 1 : 2);
  // Halves the present width to fit the single column, for example 1600 to 800. A second call on
  // the same popup would halve it again.
  if (isPortrait) _scrollView->SetSizeDelta({_scrollView->SizeDelta().x / 2, _scrollView->SizeDelta().y});

  // Grouping by the latest unit puts a special unit's row with the normal unit that the character
  // now belongs to, where the unit cell can skip it.
  const auto groups = characters.GroupBy([](const auto& character) { return character->LatestUnit()->Id; });
  for (const int unit : groups.Keys().OrderBy([](int id) { return id; })) {
    Instantiate(_unitCell, _content)
        ->Initialize(groups.At(unit).OrderBy([](const auto& character) { return character->CharacterId(); }), onSelect,
                     currentCharacterId);
  }
  // The template is hidden only after the copies are made, because nothing here switches a copied
  // unit cell on.
  _unitCell->SetActive(false);
  co_await FullScreenPopupContentBase::ShowAsync(true);
}

Task<> CharacterUnitsPopup::ShowAsync(Array<Ref<CharacterMaster>> characters, int currentCharacterId) {
  // This only publishes the pick and leaves the popup open; PickCharacterAsync hides it.
  const auto pick = [this](Ref<CharacterMaster> character) {
    _picked.OnNext(std::move(character));
    return Task<>();
  };
  return ShowAsync(std::move(characters), pick, currentCharacterId);
}

namespace {

// The answer is awaited here rather than in the popup, whose own waits end as it goes.
Task<Ref<CharacterMaster>> PickCharacterAsync(Array<Ref<CharacterMaster>> characters, int currentCharacterId) {
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<CharacterUnitsPopup>();
  // Both waits are set up before the popup is shown, so that a pick or a close during the opening
  // is not missed.
  const Task<Ref<CharacterMaster>> picked = popup->OnPick().FirstAsync();
  const Task<> closed = popup->OnClose().FirstAsync();
  co_await popup->ShowAsync(std::move(characters), currentCharacterId);
  // Index 1 is the close, which gives the caller null. Otherwise the pick has already completed,
  // and its result can be read after hiding.
  if (co_await WhenAny(picked, closed) == 1) co_return nullptr;
  co_await popup->HideAsync();
  co_return picked.Result();
}

// The questionnaire's result and the town's birthday halls.
const Route pickRoute(Routes::PickCharacter, &PickCharacterAsync);

}  // namespace

}  // namespace Game
