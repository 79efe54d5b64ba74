/*
 * Lets the player try costumes on a live character, in landscape or portrait, and confirm one. Two
 * ids drive it: _initCharaClothId is the costume set and _currentClothId the one tried, with 0 for
 * the default costume. Refresh derives the entries, buttons and marks of every view from them, so
 * it has to run after either changes. Trying on, turning the screen and hiding the interface block
 * input while they run. Leaving goes through ConfirmLeaveAsync, which asks when a change could
 * still be confirmed, and CloseAsync restores the shared interface.
 */
#include "game/characters/character_cloth_select_presenter.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/serialization/record_definition.h"
#include "engine/ui/toggle.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/canvas_hider.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/reward_acquisition_popup.h"
#include "pumice/adv/adv_table.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/live2d/live2d_character_cross_fader.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"
#include "shared/objects/reward.h"
#include "shared/services/character_service.h"
#include "shared/services/user_response.h"

namespace Game {

DEFINE_RECORD_AS(ClothSaveData, "ClothSaveData");
REGISTER(CharacterClothSelectListCell, _newBadge, _button, _infoButton, _icon, _statusObjects);
REGISTER(ClothSelectView, _rotateScreenButton, _hideUIButton, _hideUIButtonLockIcon, _clothConfirmButton, _defaultClothButton, _clothName,
         _currentSDCharacter, _defaultClothButtonWearing, _defaultClothButtonTryOnCloth, _cellBase, _listManager,
         _curtainCanvasObject, _curtainBalanceAnimation, _displayOwnClothCheckBox);
REGISTER(CharacterClothSelectPresenter, _characterModule, _clothSelectViews, _characterAbstractView,
         _characterSelectButton, _canvasScaler, _landScapeView, _portraitView, _backgroundView, _noSafeArea,
         _safeAreaCanvasGroup, _showUIButtons, _portraitBackButton);

namespace {

constexpr float ShowUIButtonFadeSeconds = 0.5f;
/// How long the button that brings the interface back stays in sight.
constexpr float ShowUIButtonSeconds = 2;

// A costume id may belong to a card or to a cloth, so both collections are asked. The default
// costume, 0, is not handled here; Refresh tests for it separately.
bool OwnsCostume(int clothId) {
  return Player::Cards().All().ContainsKey(clothId) || Player::Profile().Clothes().Contains(clothId);
}

const Route route(Routes::CharacterClothSelect, [](Ref<CharacterMaster> character, bool offersOthers) {
  return SceneManager::LoadSceneAsync<CharacterClothSelectPresenter>(
      New<CharacterSceneContext>(std::move(character), offersOthers));
});

}  // namespace

// An entry holds a card or a cloth, with null for the other. GetClothStatus reads both members, so
// they must be declared before Status. The status is a snapshot: it goes stale when the costume
// tried or set changes, and Refresh then builds new entries.
CharacterClothSelectData::CharacterClothSelectData(int currentClothId, Ref<CardMaster> card, Ref<ClothMaster> cloth)
    : Card(std::move(card)), Cloth(std::move(cloth)), Status(GetClothStatus(currentClothId)) {}

int CharacterClothSelectData::ClothId() const { return Card ? Card->Id : Cloth->Id; }

// The order of the tests sets the priority. Ownership comes first, then the costume set, then the
// one tried: if 30 is both set and tried, the result is CurrentSet and not TryOn.
CharacterClothSelectStatus CharacterClothSelectData::GetClothStatus(int currentClothId) const {
  const int characterId = (Card ? Card->Character() : Cloth->Character())->CharacterId();
  const bool isTried = currentClothId == ClothId();
  const bool isOwned =
      Card ? Player::Cards().All().ContainsKey(ClothId()) : Player::Profile().Clothes().Contains(ClothId());
  if (!isOwned) return isTried ? CharacterClothSelectStatus::LockedTryOn : CharacterClothSelectStatus::Locked;
  // The -1 stands for a character with no costume recorded, so that no entry is taken for the one
  // set.
  if (Player::Cards().CharacterClothes().GetValueOrDefault(characterId, -1) == ClothId()) {
    return CharacterClothSelectStatus::CurrentSet;
  }
  return isTried ? CharacterClothSelectStatus::TryOn : CharacterClothSelectStatus::Settable;
}

void ClothSaveData::SetDisplayed(int clothId) {
  DisplayedClothes.Add(clothId);
  SaveOrLater();
}

void ClothSaveData::SaveDontHaveDisplayedSetting(bool saveValue) {
  IsDontHaveClothDisplayed = saveValue;
  Save();
}

void CharacterClothSelectListCell::Start() {
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return ShowAcquisitionAsync(); });
}

// Passes the context's confirmer along, so a link followed from the popup can ask about an
// unconfirmed try-on before the scene changes. Does nothing until the cell has an entry.
Task<> CharacterClothSelectListCell::ShowAcquisitionAsync() {
  if (!_entry) co_return;
  const auto category = _entry->Card ? RewardCategory::Card : RewardCategory::Cloth;
  co_await ShowPopupAsync<RewardAcquisitionPopup>(Reward::Create(category, _entry->ClothId(), 1),
                                                  _context->LoadSceneConfirmer);
}

void CharacterClothSelectListCell::UpdateData(const CharacterClothSelectData& entry,
                                              const Ref<CharacterClothSelectListContext>& context) {
  _entry = entry;
  _context = context;
  ClothSaveData& record = *context->SaveData;
  // Read before the entry is marked below, so the cell that marks a costume still shows its badge
  // in this draw. A costume that is merely listed, or tried while locked, is not marked.
  const bool isNew = record.IsNewCloth(entry.ClothId());
  if (isNew &&
      (entry.Status == CharacterClothSelectStatus::CurrentSet || entry.Status == CharacterClothSelectStatus::TryOn)) {
    record.SetDisplayed(entry.ClothId());
  }
  _newBadge->SetActive(isNew);
  BindAsync(Card::LoadSDImageAsync(Card::SDPose::Good, entry.ClothId(), false), _icon, {}, true).Forget();
  // _statusObjects follows the numeric order of CharacterClothSelectStatus; the one at the entry's
  // status is switched on and the rest off.
  for (int status = 0; status < _statusObjects.Count(); ++status) {
    _statusObjects[status]->SetActive(status == ToInt(entry.Status));
  }
}

Observable<> CharacterClothSelectListCell::OnSelected() const { return AddSE(_button->OnClick()); }

void ClothSelectView::SetClothName(std::string name) { _clothName->SetText(std::move(name)); }

void ClothSelectView::LoadSDCharacterByClothID(int clothId) {
  BindAsync(Card::LoadSDImageAsync(Card::SDPose::Good, clothId, false), _currentSDCharacter, {}, true).Forget();
}

// The wearing mark follows the costume set, not the one tried. With 30 set and 0 tried, the try-on
// mark shows; once 0 is confirmed, the wearing mark takes its place. With 0 set and 30 tried, the
// wearing mark stays.
void ClothSelectView::UpdateDefaultClothButtonView(int initClothId, int currentClothId) {
  _defaultClothButtonWearing->SetActive(initClothId == 0);
  _defaultClothButtonTryOnCloth->SetActive(currentClothId == 0 && initClothId != 0);
}

// Reuses its cells: new ones are made only when there are too few, and spare ones are hidden.
// Going from 8 entries to 5 hides the cells at 5, 6 and 7, which come back when the list grows.
void ClothSelectView::SetList(const Array<CharacterClothSelectData>& entries) {
  _cellBase->SetActive(false);
  while (_cells.Count() < entries.Count()) {
    const auto cell = _cells.Add(Instantiate(_cellBase, _listManager));
    const int index = _cells.Count() - 1;
    // Captures the position, not the entry, and looks it up in _shown at the tap. A reused cell
    // therefore reports what it shows now, and needs just this one subscription.
    cell->OnSelected().Subscribe(cell, [this, index] { _selected.OnNext(_shown[index]); });
  }
  // Must be replaced together with the cells' data, or a tap would select an entry from the
  // previous list.
  _shown = entries;
  for (int index = 0; index < _cells.Count(); ++index) {
    _cells[index]->SetActive(index < entries.Count());
    if (index < entries.Count()) _cells[index]->UpdateData(entries[index], _context);
  }
}

Task<> ClothSelectView::PlayCurtainAnimationAsync(bool isOpen) {
  co_await _curtainBalanceAnimation->PlayAsync(isOpen ? "Open" : "Close");
}

void ClothSelectView::SetActiveAnimationObject(bool isActive) { _curtainCanvasObject->SetActive(isActive); }

void ClothSelectView::SetHideUIButtonActive(bool isActive) {
  _hideUIButton->SetInteractable(isActive);
  _hideUIButtonLockIcon->SetActive(!isActive);
}

Observable<> ClothSelectView::OnRotationScreen() const { return AddSE(_rotateScreenButton->OnClick()); }
Observable<> ClothSelectView::OnHideUIButton() const { return AddSE(_hideUIButton->OnClick()); }
Observable<> ClothSelectView::OnClothConfirm() const { return AddSE(_clothConfirmButton->OnClick()); }
Observable<> ClothSelectView::OnDefaultClothButton() const { return AddSE(_defaultClothButton->OnClick()); }

// Read from the screen's size each time instead of from a stored flag, so the answer changes only
// once the screen has really turned. A square screen counts as landscape.
bool CharacterClothSelectPresenter::IsPortrait() const { return Screen::Width() < Screen::Height(); }

// Finds the costume set and the default card, then wires every view before the first Refresh,
// which needs both of them as well as the save data.
Task<> CharacterClothSelectPresenter::InitializeInternalAsync() {
  SetTitle(GameText::Character, GameText::ClothChange);
  _characterAbstractView->SetData(Character());
  _backgroundView->SetData(Character());
  ApplyOrientation();
  // Leaving for another screen through the menu or a shop would drop the try-on without a word.
  _menuButtonModule->Disable();
  _statusHeaderModule->DisableButtons();
  AddSE(_portraitBackButton->OnClick()).Subscribe(this, [this] { return RotateAsync(); });
  _backButtonModule->OnClickInScene().Subscribe(this, [this] { return BackAsync(); });

  const int characterId = Character()->CharacterId();
  const auto deck = Player::Cards().MainDeck();
  // The first card of this character in the main deck decides what the default costume looks like.
  // Without a deck, or without such a card, the fallback below is used.
  for (const int cardId : deck ? deck->MainCardIds() : Array<int>()) {
    const auto card = Player::Cards().Find(cardId);
    if (card && card->CharacterId() == characterId) {
      _defaultCard = card->Master();
      break;
    }
  }
  if (!_defaultCard) _defaultCard = CardMaster::GetLatestUnitDefaultCard(Character());
  // A character without a recorded costume gets 0, the default one. Both ids start equal, so
  // nothing waits to be confirmed.
  _initCharaClothId = _currentClothId = Player::Cards().CharacterClothes().GetValueOrDefault(characterId);
  _record = ClothSaveData::Load();
  co_await Pumice::ADV::ADVTable::LoadAllAsync();
  // Lets Update start handling swipes and pinches, which it leaves alone until the tables are in.
  _areStoryTablesLoaded = true;
  for (const auto& view : _clothSelectViews) {
    const auto& checkBox = view->DisplayOwnClothCheckBox();
    checkBox->SetIsOnWithoutNotify(_record->GetDontHaveDisplayedSetting());
    AddSE(checkBox->OnChange()).Subscribe(this, [this](bool isOn) {
      _record->SaveDontHaveDisplayedSetting(isOn);
      // Keeps the views' check boxes in step. Setting them without notifying keeps the change from
      // coming back into this handler.
      for (const auto& other : _clothSelectViews) other->DisplayOwnClothCheckBox()->SetIsOnWithoutNotify(isOn);
      Refresh();
    });
  }

  AddSE(_characterSelectButton->OnClick()).Subscribe(this, [this] {
    _context->ShowCharacterSelectPopup([self = Weak<CharacterClothSelectPresenter>(this)] {
      // Passes false because choosing another character does not need the screen turned back here.
      // If the presenter is already gone, nothing is left to lose and the answer is yes.
      return self ? self->ConfirmLeaveAsync(false) : Task<bool>::FromResult(true);
    });
  });
  for (const auto& button : _showUIButtons) {
    const auto group = button->GetComponent<CanvasGroup>();
    // The buttons start invisible and deaf to touches; ToggleInterfaceAsync brings one in when the
    // interface is hidden.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    AddSE(button->OnClick()).Subscribe(this, [this] { return ToggleInterfaceAsync(true); });
  }
  const auto listContext = New<CharacterClothSelectListContext>();
  listContext->SaveData = _record;
  // A link out of the screen drops a try-on only when the player agrees, and turns the screen back first.
  listContext->LoadSceneConfirmer = [self = Weak<CharacterClothSelectPresenter>(this)] {
    return self ? self->ConfirmLeaveAsync(true) : Task<bool>::FromResult(true);
  };
  for (const auto& view : _clothSelectViews) {
    view->Initialize(listContext);
    view->SetActiveAnimationObject(false);
    view->SetClothName(NameOf(_currentClothId));
    view->OnRotationScreen().Subscribe(this, [this] { return RotateAsync(); });
    view->OnHideUIButton().Subscribe(this, [this] { return ToggleInterfaceAsync(false); });
    view->OnClothConfirm().Subscribe(this, [this] { return ConfirmAsync(); });
    // Tapping the costume already tried does nothing, here and in the list below, so the curtain
    // does not play for no change.
    view->OnDefaultClothButton().Subscribe(this, [this] { return _currentClothId == 0 ? Task<>() : TryOnAsync(0); });
    view->OnSelected().Subscribe(this, [this](const CharacterClothSelectData& entry) {
      return entry.ClothId() == _currentClothId ? Task<>() : TryOnAsync(entry.ClothId());
    });
  }
  Refresh();
}

Task<> CharacterClothSelectPresenter::OpenAsync() {
  // Not awaited, so the opening does not wait for the character to load.
  ShowCharacterAsync().Forget();
  return Base::OpenAsync();
}

Task<> CharacterClothSelectPresenter::FinishOpenAsync() {
  // Once the screen left has let its targets go: what the portrait draws into is made now, not in the turn's frames.
  Rendering::ReadyForTheTurn();
  Pumice::Addons::Live2D::Live2DCharacterCrossFader::ReadyForTheTurn();
  return Base::FinishOpenAsync();
}

// However the player leaves, by a link or a change that a failed load put off, the next screen gets the landscape,
// the shared header and the way back that this one turned away or put out of sight.
Task<> CharacterClothSelectPresenter::CloseAsync() {
  // Runs whether or not the interface was hidden, so the shared headers cannot stay out of sight
  // on the next screen.
  CanvasHider::Toggle(InterfaceGroups(), true);
  // Dropping these two gives the back key up; a handler kept past this point would still take
  // presses.
  _portraitBackKey = {};
  _hiddenInterfaceBackKey = {};
  // SwitchScreenAsync turns to the other orientation, whichever it is, so without this test a
  // landscape screen would leave in portrait.
  if (IsPortrait()) co_await SwitchScreenAsync();
  _characterModule->RescaleCharacterSize();
  _characterModule->ResetCamera();
  _backButtonModule->ToggleShowUIs(true);
  _titleHeaderModule->ToggleShowUIs(true);
  _statusHeaderModule->ToggleShowUIs(true);
  _menuButtonModule->ToggleShowUIs(true);
  co_await Base::CloseAsync();
}

// Tries 0 first, as it is no row's id, then a card with a name. An id with no card, or whose card
// has an empty name, is looked up among the cloths.
std::string CharacterClothSelectPresenter::NameOf(int clothId) const {
  if (clothId == 0) return GameText::CardDefaultCloth;
  if (const auto card = CardMaster::GetOrDefault(clothId); card && !card->CardName.empty()) return card->CardName;
  return ClothMaster::Get(clothId)->ClothName;
}

void CharacterClothSelectPresenter::Update() {
  if (!_areStoryTablesLoaded || !_characterModule) return;
  _characterModule->SwipeMove();
  _characterModule->PinchScaleCharacter();
}

// Fits the views, headers and back key to the orientation the screen has now, so RotateAsync calls
// it after the turn is complete and not before.
void CharacterClothSelectPresenter::ApplyOrientation() {
  const bool isPortrait = IsPortrait();
  SwapScreenResolution(_canvasScaler);
  _portraitView->SetActive(isPortrait);
  _portraitBackButton->SetActive(isPortrait);
  _landScapeView->SetActive(!isPortrait);
  // Portrait has a way back of its own, which only turns the screen: the key presses it too.
  _portraitBackKey = isPortrait ? AndroidBackKey::TakeWhileHeld([button = Weak<Button>(_portraitBackButton)] {
    // Answering false leaves the key to others while the button is out of sight.
    if (!button || !button->IsActiveInHierarchy()) return false;
    button->Click();
    return true;
  })
                                : Disposable();
  _backButtonModule->ToggleShowUIs(!isPortrait);
  _titleHeaderModule->ToggleShowUIs(!isPortrait);
  _statusHeaderModule->ToggleShowUIs(!isPortrait);
  _menuButtonModule->ToggleShowUIs(!isPortrait);
  _backgroundModule->Rescale();
}

// Rebuilds the entries from the masters, cards first and cloths after, and gives the same state to
// every view, so the view out of sight is right when the screen turns.
void CharacterClothSelectPresenter::Refresh() {
  const bool owned = OwnsCostume(_currentClothId);
  const int characterId = Character()->CharacterId();
  Array<CharacterClothSelectData> entries;
  for (const auto& card : CardMaster::Where([&](const auto& row) {
         // Card rows with a ClothCardId set are left out of the list.
         return row->IsValidTerm() && row->ClothCardId == 0 && row->Character()->CharacterId() == characterId;
       })) {
    entries.Add({_currentClothId, card, nullptr});
  }
  for (const auto& cloth : ClothMaster::Where(
           [&](const auto& row) { return row->IsValidTerm() && row->Character()->CharacterId() == characterId; })) {
    entries.Add({_currentClothId, nullptr, cloth});
  }
  // Unowned costumes may be left out, but not the one being tried.
  if (!_record->GetDontHaveDisplayedSetting()) {
    // Drops Locked but keeps LockedTryOn. An unowned costume stays listed while it is tried, and
    // disappears at the next Refresh once the player tries another.
    entries = entries.Where([](const auto& entry) { return entry.Status != CharacterClothSelectStatus::Locked; });
  }
  for (const auto& view : _clothSelectViews) {
    view->SetHideUIButtonActive(owned || _currentClothId == 0);
    view->UpdateDefaultClothButtonView(_initCharaClothId, _currentClothId);
    view->SetList(entries);
    // Confirming needs a change and the right to wear it. With 0 set, trying an owned 30 enables
    // the button, an unowned 31 disables it, and so does going back to 0. ConfirmLeaveAsync reads
    // this state to decide whether to ask.
    view->ConfirmButton()->SetInteractable(_initCharaClothId != _currentClothId && (owned || _currentClothId == 0));
  }
  // Only the view on show gets the small picture; RotateAsync calls Refresh again after a turn,
  // which covers the other one.
  View()->LoadSDCharacterByClothID(_currentClothId != 0 ? _currentClothId : _defaultCard->GetClothCardId());
}

// The id is set first because Refresh and ShowCharacterAsync both read it. The list and name
// change at once, while the model is swapped behind the closed curtain.
Task<> CharacterClothSelectPresenter::TryOnAsync(int clothId) {
  _currentClothId = clothId;
  Refresh();
  for (const auto& view : _clothSelectViews) view->SetClothName(NameOf(clothId));
  // Held until the curtain is open again, so a second try-on or a turn of the screen cannot start
  // over this one.
  const auto block = InputBlockController::BlockWhileHeld();
  const Ref<ClothSelectView> view = View();
  view->SetActiveAnimationObject(true);
  co_await view->PlayCurtainAnimationAsync(false);
  co_await ShowCharacterAsync();
  co_await view->PlayCurtainAnimationAsync(true);
  view->SetActiveAnimationObject(false);
}

Task<> CharacterClothSelectPresenter::ShowCharacterAsync() {
  // The default costume has no id of its own to load, so 0 is replaced by the default card's.
  const int costume = _currentClothId != 0 ? _currentClothId : _defaultCard->GetClothCardId();
  co_await _characterModule->ShowAsync(DressedCharacter{Character(), costume}, Live2DUIChatCategory::MenuCommon,
                                       IsPortrait() ? Live2DUIPosition::MiddleLeft : Live2DUIPosition::Center);
  _characterModule->RescaleCharacterSize();
}

// Turns to the other orientation and returns only when the screen's size shows it. A requested
// orientation may take some frames to arrive, and callers lay out by size straight afterwards.
Task<> CharacterClothSelectPresenter::SwitchScreenAsync() {
  if (IsPortrait()) {
    Screen::SetOrientation(_cacheOrientation);
    while (IsPortrait()) co_await NextFrame();
  } else {
    // Remembered on the way into portrait, so that the way back restores the player's own
    // orientation setting.
    _cacheOrientation = Screen::Orientation();
    Screen::SetOrientation(ScreenOrientation::Portrait);
    while (!IsPortrait()) co_await NextFrame();
  }
}

// The character is hidden before the turn and shown after the new layout, because its position
// depends on the orientation. Refresh comes after ApplyOrientation so that the view now on show
// gets its small picture.
Task<> CharacterClothSelectPresenter::RotateAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  co_await _characterModule->HideAsync();
  co_await SwitchScreenAsync();
  ApplyOrientation();
  Refresh();
  co_await ShowCharacterAsync();
}

// The one list of what hiding covers. ToggleInterfaceAsync and CloseAsync both use it, so whatever
// is hidden is also restored.
Array<Ref<CanvasGroup>> CharacterClothSelectPresenter::InterfaceGroups() const {
  return {_safeAreaCanvasGroup,
          _statusHeaderModule->GetComponent<CanvasGroup>(),
          _menuButtonModule->GetComponent<CanvasGroup>(),
          _titleHeaderModule->GetComponent<CanvasGroup>(),
          _backButtonModule->GetComponent<CanvasGroup>(),
          _noSafeArea};
}

// Hides the interface or brings it back, and does the opposite to the button that restores it.
Task<> CharacterClothSelectPresenter::ToggleInterfaceAsync(bool show) {
  // The buttons are ordered landscape first, then portrait.
  const Ref<Button> button = _showUIButtons[IsPortrait() ? 1 : 0];
  const auto group = button->GetComponent<CanvasGroup>();
  {
    // Ends with this scope, before the two-second wait below, so the player can tap the button
    // during that wait.
    const auto block = InputBlockController::BlockWhileHeld();
    _characterModule->MoveAsync(Live2DUIPosition::Center).Forget();
    CanvasHider::Toggle(InterfaceGroups(), show);
    // The character is centred while the interface is hidden; in portrait it goes back to the left
    // to make room for the list.
    if (show && IsPortrait()) co_await _characterModule->MoveAsync(Live2DUIPosition::MiddleLeft);
    // Stops a fade left from an earlier call, which would pull the alpha the other way.
    Tween::KillAll(group);
    co_await Tween::Fade(group, show ? 0 : 1, ShowUIButtonFadeSeconds);
    // Touches are let through only after the fade. The back key handler tests the same flag, so
    // the key and the button start working together.
    group->SetBlocksRaycasts(!show);
  }
  if (show) {
    _hiddenInterfaceBackKey = {};
    co_return;
  }
  // Makes the back key bring the interface back instead of leaving the screen. It is held until
  // the interface returns or the screen closes.
  _hiddenInterfaceBackKey = AndroidBackKey::TakeWhileHeld([self = Weak<CharacterClothSelectPresenter>(this), group] {
    if (!self || !group->BlocksRaycasts()) return false;
    self->ToggleInterfaceAsync(true).Forget();
    return true;
  });
  // Afterwards the button fades out but still takes touches. If the interface came back during the
  // wait, its raycasts are off and the fade is skipped.
  co_await Delay(ShowUIButtonSeconds);
  // Out of sight, but still where the player saw it.
  if (group->BlocksRaycasts()) co_await Tween::Fade(group, 0, ShowUIButtonFadeSeconds);
}

// Nothing local changes until the server call has returned. The player's data must be updated
// before Refresh, since the entries read the costume set from it; Refresh then marks the costume
// as CurrentSet and disables the confirm button.
Task<> CharacterClothSelectPresenter::ConfirmAsync() {
  const int characterId = Character()->CharacterId();
  co_await ApiClient::Create<ICharacterService>().ChangeClothesAsync(characterId, _currentClothId);
  _initCharaClothId = _currentClothId;
  Player::SetCharacterCloth(characterId, _currentClothId);
  Refresh();
}

Task<bool> CharacterClothSelectPresenter::ConfirmLeaveAsync(bool reset) {
  // Every yes with the flag turns the screen back, the one that needs no question too.
  const bool isPending = _clothSelectViews[0]->ConfirmButton()->Interactable();
  // Asks only when the confirm button is enabled. An unowned costume being tried could not be kept
  // anyway, so leaving it raises no question.
  const bool yes = !isPending || co_await ShowConfirmAsync(GameText::ClothChangeCautionPopup);
  if (yes && reset) {
    _characterModule->ResetCamera();
    // Turns back before the caller loads the next scene; CloseAsync then finds the screen in
    // landscape and does not turn it again.
    if (IsPortrait()) {
      co_await SwitchScreenAsync();
      SwapScreenResolution(_canvasScaler);
      _portraitBackKey = {};
      _backButtonModule->ToggleShowUIs(true);
      _titleHeaderModule->ToggleShowUIs(true);
      _statusHeaderModule->ToggleShowUIs(true);
      _menuButtonModule->ToggleShowUIs(true);
    }
  }
  co_return yes;
}

// The sound follows the ids, not the question: an unowned try-on plays OK although
// ConfirmLeaveAsync asks nothing. A refusal keeps the player on the screen with the try-on intact.
Task<> CharacterClothSelectPresenter::BackAsync() {
  SoundPlayer::Play(_initCharaClothId == _currentClothId ? OutgameSE::PrevButton : OutgameSE::OK);
  if (co_await ConfirmLeaveAsync(true)) co_await SceneManager::BackAsync();
}

}  // namespace Game
