/*
 * Lets the player fill a growth event's member slots, then its action-card slots, and then confirm
 * and start a run. One EventGrowthDeckEditSceneContext passes through the four screens with the
 * deck model, the unlocked members and the slot being edited. An edit screen writes that slot into
 * the context before it loads the matching select screen, which reads it while it is being built.
 * Saving sends the deck to the server first, changes the shared model after the reply, and then
 * steps back. Two popups guard the steps that cost something: unlocking a member and starting the
 * run.
 */
#include "game/events/growth/event_growth_deck_edit.h"

#include "engine/render/image.h"
#include "game/app/api_client.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_view.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/event_growth_voltage_cost.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/stock/shortage_stock_popup.h"
#include "game/ui/stock/stock_amount_views.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(EventGrowthDeckEditSceneBase);
REGISTER(EventGrowthMemberDeckEditPresenter, _cells, _nextSceneButton);
REGISTER(EventGrowthCardListCell, _cardIcon, _lockButton, _underLevelMaxText, _ownedText);
REGISTER(EventGrowthCardListView);
REGISTER(EventGrowthMemberSelectPresenter, _beforeCardView, _afterCardView, _listView, _decideButton, _unlockButton,
         _requireStockView);
REGISTER(EventGrowthMemberUnlockConfirmPopup, _icon, _name, _consumeStockElement);
REGISTER(EventGrowthActionCardDeckEditPresenter, _actionCardBase, _bonusView, _recommendButton, _goMapButton,
         _textNote);
REGISTER(EventGrowthActionCardSelectEffectValueView, _icon, _parameterTexts, _levelText);
REGISTER(EventGrowthActionCardSelectPresenter, _beforeCardView, _afterCardView, _listView, _decideButton);
REGISTER(EventGrowthMapStartConfirmPopup, _memberIcons, _actionCards, _useStockPanel, _useStockDescription,
         _userStockElement, _useVoltagePanel, _useVoltageDescription, _currentVoltageText, _afterVoltageText);

namespace {

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

int CharacterOf(const Ref<Card>& card) { return card->Master()->Character()->CharacterId(); }
int CharacterOf(int cardId) { return CardMaster::Get(cardId)->Character()->CharacterId(); }

/// The card of an action card as the player owns it; none for an empty slot.
Ref<Card> OwnedCardOf(const Ref<GrowthActionCard>& card) { return card && !card->IsEmpty() ? card->Card() : nullptr; }

// Counts the filled slots per character and compares each count with the master value. Reaching
// the limit is still allowed: with a limit of 2, two cards of one character pass and a third makes
// this true. Empty slots are skipped first, because they have no card whose character could be
// looked up.
bool IsOverSameCharacterLimit(const Array<Ref<GrowthActionCard>>& cards) {
  Map<int, int> counts;
  for (const auto& card : cards)
    if (!card->IsEmpty()) ++counts.GetOrAdd(CharacterOf(card->CardId));
  const int most = GetValue(CommonValueType::EventGrowthActionCardMaxSameCharacter);
  return counts.Values().Any([most](int count) { return count > most; });
}

// Writes the number and colours it by how it stands against the compared one: 30 against 20 gets
// the up colour, 0 against 20 the down colour, and equal numbers stay white. Passing a number as
// its own comparison therefore gives plain white text.
void Colour(const Ref<Text>& text, int number, int compared) {
  text->SetText(ToString(number));
  text->SetColor(number > compared ? ColorPreset::ParameterUp
                 : number < compared ? ColorPreset::ParameterDown
                                     : Color::White);
}

}  // namespace

EventGrowthDeckEditSceneContext::EventGrowthDeckEditSceneContext(Ref<Game::EventMaster> master,
                                                                 const EventGrowthData& data)
    : EventMaster(std::move(master)), DeckModel(New<EventGrowthDeckModel>(data)) {
  // The ids are copied into a set that lives as long as the context, so a member unlocked on the
  // select screen still counts as unlocked when that screen is built again.
  for (const int id : data.UnlockedCardIds) UnlockedMemberIds.Add(id);
}

// The context and the event master are stored before the screen's own initialization starts,
// because each InitializeInternalAsync reads them at once.
Task<> EventGrowthDeckEditSceneBase::InitializeAsync(Ref<EventGrowthDeckEditSceneContext> context) {
  _context = std::move(context);
  _master = _context->EventMaster;
  return InitializeInternalAsync();
}

Task<> EventGrowthMemberDeckEditPresenter::InitializeInternalAsync() {
  SetTitle(GameText::EventGrowthTitle, GameText::EventGrowthMemberEditTitle);
  const auto& members = _context->DeckModel->Members();
  // The smaller of the two counts bounds the loop, so neither a surplus member nor a surplus cell
  // is indexed. A member with card id 0 is an empty slot: its cell gets null instead of a card,
  // but stays subscribed so that the slot can be filled.
  for (int i = 0; i < std::min(members.Count(), _cells.Count()); ++i) {
    _cells[i]->SetData(members[i]->CardId == 0 ? nullptr : members[i]->ToCard(), i);
    const Ref<GrowthMember> member = members[i];
    AddSE(_cells[i]->OnClick()).Subscribe(this, [this, member](int index) {
      // The slot has to be in the context before the scene loads, since the select screen takes
      // both the card to compare with and the index to save from there.
      _context->SetMemberSelectSceneContext(index, member);
      return SceneManager::LoadSceneAsync<EventGrowthMemberSelectPresenter>(_context);
    });
  }
  AddSE(_nextSceneButton->OnClick()).Subscribe(this, [this] {
    return SceneManager::LoadSceneAsync<EventGrowthActionCardDeckEditPresenter>(_context);
  });
  // One empty slot is enough to keep the next step closed. This is worked out once per build of
  // the screen, which suffices because members are changed on the select screen and this one is
  // built afresh on return.
  _nextSceneButton->SetInteractable(members.All([](const auto& member) { return member->CardId > 0; }));
  return {};
}

void EventGrowthCardListCell::UpdateData(const Ref<Card>& card) {
  // The list's owner supplies the rules as functions, and the cell asks them again on each update.
  // That is how a cell's lock disappears after an unlock without the list being given new data. A
  // rule left unset falls back to its default; IsLevelMax then answers true and hides the
  // under-level text.
  const auto& context = *Context();
  _underLevelMaxText->SetActive(!context.IsLevelMax(card));
  _lockButton->SetActive(context.IsLock(card));
  _ownedText->SetActive(context.IsOwned(card));
  _cardIcon->SetDataAsync(card, {.ShowParameter = false, .ShowDetailOnHold = true}).Forget();
  _cardIcon->SetInteractable(true);
  // Marks a card that cannot be picked for a reason other than its lock, such as a character
  // already in another slot. A locked card is left without the mark because its lock button
  // already shows why.
  _cardIcon->SetSelectedNotationActive(!context.IsSelectable(card) && !context.IsLock(card));
}

Observable<> EventGrowthCardListCell::OnSelected() const { return _cardIcon->OnClick(); }

Observable<> EventGrowthCardListCell::OnLocked() const { return _lockButton->OnClick(); }

void EventGrowthCardListView::InitializeView(const Ref<EventGrowthCardListCell>& view) {
  const EventGrowthCardListCell* cell = view.Get();
  // The card is looked up at the moment of the tap rather than captured here, as the cell may by
  // then show another one. The raw pointer adds no reference from the cell's subscription back to
  // the cell.
  cell->OnLocked().Subscribe(this, [this, cell] { _onSelectedLock.OnNext(Ref<Card>(DataOf(*cell))); });
}

// A card counts as locked when its unlock row names a stock to pay with and its id is not in the
// unlocked set. A row with stock id 0 costs nothing, so its card is open from the start, as is a
// card without a row.
bool EventGrowthMemberSelectPresenter::IsLocked(const Ref<Card>& card) const {
  if (card->Id < 1 || _context->UnlockedMemberIds.Contains(card->Id)) return false;
  const auto row = _unlockRows.FirstOrDefault([&](const auto& each) { return each->LockMemberPrimaryKey == card->Id; });
  return row && row->StockId != 0;
}

// The id is tested first so that an id below 1 never reaches the character lookup. A locked card
// is not selectable here either, which keeps the decide button disabled until it has been
// unlocked.
bool EventGrowthMemberSelectPresenter::IsSelectable(const Ref<Card>& card) const {
  return card->Id > 0 && !_blockedCharacters.Contains(CharacterOf(card)) && !IsLocked(card);
}

Task<> EventGrowthMemberSelectPresenter::InitializeInternalAsync() {
  SetTitle(GameText::EventGrowthTitle, GameText::EventGrowthMemberSelectTitle);
  const auto& selected = _context->MemberSelectData.SelectedMember;
  _slotCard = selected && selected->CardId != 0 ? selected->ToCard() : nullptr;
  // Blocks the characters of the other slots, so that one character does not fill two. The slot's
  // own character stays open, which lets the player swap to another card of the same character.
  // With characters 1, 2 and 3 in the deck and the slot holding 2, characters 1 and 3 are blocked;
  // for an empty slot, the characters of all filled slots are.
  for (const auto& member : _context->DeckModel->Members()) {
    if (member->CardId == 0) continue;
    const int character = CharacterOf(member->CardId);
    if (!_slotCard || character != CharacterOf(_slotCard)) _blockedCharacters.Add(character);
  }
  const int eventId = _master->Id;
  _unlockRows = GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(eventId); });
  auto candidates = _unlockRows.Select([](const Ref<GrowthUnlockMaster>& row) {
    return Card::CreateMinimumCard(row->LockMemberPrimaryKey, CardIllustType::LimitBreak);
  });
  // Selectable cards come first, because false sorts before true. Within each group the order is
  // character id, then higher rarity (the value is negated), then debut order, with the card id
  // settling ties. The sort calls IsSelectable, so the blocked characters and unlock rows must be
  // filled before it.
  candidates = candidates.OrderBy([this](const Ref<Card>& card) {
    const auto master = card->Master();
    return std::tuple(!IsSelectable(card), CharacterOf(card), -master->Rarity()->Value, master->DebutOrder, card->Id);
  });

  _afterCardView->SetDataAsync(nullptr, _slotCard, /*ignoreParameterLevel=*/true).Forget();
  const auto context = New<EventGrowthCardListContext>();
  context->IsSelectable = [this](const Ref<Card>& card) { return IsSelectable(card); };
  context->IsLock = [this](const Ref<Card>& card) { return IsLocked(card); };
  context->IsOwned = [](const Ref<Card>& card) { return Player::Cards().Find(card->Id) != nullptr; };
  _listView->Initialize(context);
  _listView->SetList(candidates);
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { return ChooseAsync(card, false); });
  AddSE(_listView->OnSelectedLock()).Subscribe(this, [this](const Ref<Card>& card) { return ChooseAsync(card, true); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return SaveAsync(); });
  AddSE(_unlockButton->OnClick()).Subscribe(this, [this] { return UnlockAsync(); });
  // Until a card is tapped there is nothing to save or unlock, so both unlock elements are hidden
  // and the decide button is disabled. ChooseAsync sets all three again on each tap.
  _unlockButton->SetActive(false);
  _requireStockView->SetActive(false);
  _decideButton->SetInteractable(false);
  co_await _beforeCardView->SetDataAsync(_slotCard, nullptr, /*ignoreParameterLevel=*/true);
}

// Records the tapped card and switches between two modes: a tap on a lock shows the unlock button
// with its price, and a tap on the card shows the decide button. The unlock row is looked up again
// each time, so it always belongs to the card now selected.
Task<> EventGrowthMemberSelectPresenter::ChooseAsync(Ref<Card> card, bool isLocked) {
  _selectedCard = card;
  _unlockMaster = _unlockRows.FirstOrDefault([&](const auto& row) { return row->LockMemberPrimaryKey == card->Id; });
  const bool locked = isLocked && _unlockMaster;
  _unlockButton->SetActive(locked);
  _requireStockView->SetActive(locked);
  _decideButton->SetActive(!locked);
  _decideButton->SetInteractable(IsSelectable(card));
  if (locked) {
    const auto stock = StockMaster::Get(_unlockMaster->StockId);
    const int held = Player::Wallet().GetStockNum(stock->Id);
    // Shows the balance before and after the payment: with 5 held and a price of 3, it goes from 5
    // to 2. The second number can be negative here, since the price is checked later, in
    // ConfirmUnlockAsync.
    _requireStockView->Render(stock, held, held - _unlockMaster->Amount);
  }
  return _afterCardView->SetDataAsync(card, _slotCard, /*ignoreParameterLevel=*/true);
}

Task<bool> EventGrowthMemberSelectPresenter::ConfirmUnlockAsync() {
  const auto stock = StockMaster::Get(_unlockMaster->StockId);
  if (stock->GetStockNumOnConsume() < _unlockMaster->Amount) {
    // Agreeing in the shortage popup opens the shop, but the unlock still ends here with false.
    // The player has to press unlock again after getting more stock.
    if (co_await ShortageStockPopup::ShowAsync(stock, _unlockMaster->Amount)) Routes::DiamondShop.OpenAsync().Forget();
    co_return false;
  }
  co_return co_await ShowPopupAsync<EventGrowthMemberUnlockConfirmPopup>(_selectedCard, stock, _unlockMaster->Amount);
}

// Checks for a selected card and its row before asking, because ConfirmUnlockAsync uses both
// without a null check. Declining, or being short of stock, ends the method before anything is
// sent.
Task<> EventGrowthMemberSelectPresenter::UnlockAsync() {
  if (!_selectedCard || !_unlockMaster || !co_await ConfirmUnlockAsync()) co_return;
  const auto inventory = co_await UnlessEventEndedAsync(
      Service().UnlockMemberAsync.Handling(TermEnded)(_master->Id, MemberCardId()), _master);
  Player::UpdateInventory(inventory);
  // This must come before the button and list updates below: IsSelectable and the cells' lock rule
  // both read the unlocked set. Done later, the card just paid for would still be drawn as locked
  // and the decide button would stay disabled.
  _context->AddUnlockedMember(MemberCardId());
  _unlockButton->SetActive(false);
  _requireStockView->SetActive(false);
  _decideButton->SetActive(true);
  _decideButton->SetInteractable(IsSelectable(_selectedCard));
  _listView->UpdateViews();
}

Task<> EventGrowthMemberSelectPresenter::SaveAsync() {
  const int slot = _context->MemberSelectData.Index;
  // The request carries the whole deck, so the current ids are copied and one is replaced: ids 11,
  // 12, 13 with slot 1 and card 20 become 11, 20, 13. The model itself changes after the awaited
  // request, so a request that throws leaves it as it was.
  auto ids = _context->DeckModel->Members().Select([](const auto& member) { return member->CardId; });
  ids[slot] = MemberCardId();
  co_await UnlessEventEndedAsync(Service().ModifyMemberDeckAsync.Handling(TermEnded)(_master->Id, ids), _master);
  _context->DeckModel->SetMember(slot, _selectedCard);
  co_await SceneManager::BackAsync();
}

Task<bool> EventGrowthMemberUnlockConfirmPopup::ShowAsync(Ref<Card> card, Ref<StockMaster> stock, int consumeNum) {
  SetTitle(GameText::Confirm);
  _icon->SetDataAsync(card, {.ShowParameter = false}).Forget();
  _name->SetText(card->Master()->GetCardAndCharacterName());
  const int held = Player::Wallet().GetStockNum(stock->Id);
  _consumeStockElement->Render(stock, held, held - consumeNum);
  const auto no = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto yes = co_await AddCloseButtonAsync(GameText::Unlock, /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // WhenAny gives the position of the button pressed first: 0 is cancel and 1 is unlock. Swapping
  // the two arguments would turn a cancel into a purchase.
  co_return co_await WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync()) == 1;
}

Array<Ref<GrowthActionCard>> EventGrowthActionCardDeckEditPresenter::GetRecommendActionCards(
    const Array<Ref<GrowthMember>>& members, const Ref<GrowthSpecificBonusMaster>& bonus) {
  const auto filled = members.Where([](const auto& member) { return member->CardId != 0; });
  struct Candidate {
    Ref<GrowthActionCard> Card;
    int Score = 0;
  };
  auto candidates = Player::Cards().All().Values().Select([&](const Ref<Card>& card) {
    const auto action = GrowthActionCard::CreateGrowthActionCard(card->Id);
    int score = 0;
    // A card's score is its best effect on any one filled member, not the sum over them. Without a
    // bonus row the plain effect value is used, which does not depend on the member. With no
    // filled member all scores stay 0, and the order falls back to the higher card id.
    for (const auto& member : filled)
      score = std::max(score, bonus ? action->GetEffectValue(member, bonus, 1.0) : action->GetEffectValue());
    return Candidate{action, score};
  });
  candidates = candidates.OrderByDescending([](const Candidate& each) { return std::pair(each.Score, each.Card->CardId); });
  const int most = GetValue(CommonValueType::EventGrowthActionCardMaxSameCharacter);
  const int wanted = GetValue(CommonValueType::EventGrowthExactDeckCount);
  Map<int, int> perCharacter;
  Array<Ref<GrowthActionCard>> taken;
  for (const auto& candidate : candidates) {
    if (taken.Count() >= wanted) break;
    // Walks the cards from best to worst and passes over those beyond the character limit. With a
    // limit of 2, a character's third-best card raises the count to 3 and is skipped, leaving room
    // for the next character. If the player owns too few cards, the result is shorter than a full
    // deck.
    if (++perCharacter.GetOrAdd(CharacterOf(candidate.Card->CardId)) <= most) taken.Add(candidate.Card);
  }
  return taken;
}

Task<> EventGrowthActionCardDeckEditPresenter::InitializeInternalAsync() {
  _actionCardBase->SetActive(false);
  SetTitle(GameText::EventGrowthTitle, GameText::EventGrowthActionCardEditTitle);
  _specificBonusMaster = GrowthSpecificBonusMaster::GetOrDefault(_master->Id);
  _bonusView->SetData(_context->DeckModel->Members(), _specificBonusMaster);
  _textNote->SetText(GameText::EventGrowthActionCardMaxCountSameCharacter.Format(
      GetValue(CommonValueType::EventGrowthActionCardMaxSameCharacter)));
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { return RecommendAsync(); });
  AddSE(_goMapButton->OnClick()).Subscribe(this, [this] { return StartAsync(); });
  RenderUI();
  return {};
}

// Runs when the screen is built and again after a recommendation is saved. Slot views are created
// on the first pass and reused later, so a slot's click is subscribed once. The map button opens
// when no slot is empty and no character is over the limit.
void EventGrowthActionCardDeckEditPresenter::RenderUI() {
  const auto& cards = _context->DeckModel->ActionCards();
  _goMapButton->SetInteractable(cards.All([](const auto& card) { return !card->IsEmpty(); }) &&
                                !IsOverSameCharacterLimit(cards));
  for (int i = 0; i < cards.Count(); ++i) {
    if (!_cardList.HasIndex(i)) {
      const auto view = InstantiateBeside(_actionCardBase);
      view->SetActive(true);
      _cardList.Add(view);
      AddSE(view->OnClick()).Subscribe(this, [this, i](const Ref<GrowthActionCard>& card) {
        _context->SetActionCardSelectSceneContext(i, card);
        return SceneManager::LoadSceneAsync<EventGrowthActionCardSelectPresenter>(_context);
      });
    }
    _cardList[i]->SetDataAsync(cards[i]).Forget();
    _cardList[i]->PlayShinyEffect(_context->DeckModel->Members(), _specificBonusMaster);
  }
}

Task<> EventGrowthActionCardDeckEditPresenter::RecommendAsync() {
  const auto recommended = GetRecommendActionCards(_context->DeckModel->Members(), _specificBonusMaster);
  co_await EventGrowthActionCardDeckEditHelper::RequestSaveDeckAsync(
      _context, RecommendedSlots(_context->DeckModel->ActionCards(), recommended));
  RenderUI();
}

Array<std::pair<int, Ref<GrowthActionCard>>> EventGrowthActionCardDeckEditPresenter::RecommendedSlots(
    const Array<Ref<GrowthActionCard>>& deck, const Array<Ref<GrowthActionCard>>& recommended) {
  Array<std::pair<int, Ref<GrowthActionCard>>> pairs;
  // Recommended cards fill the slots from the front. For a deck of 5, 6, 7, 8 and a recommendation
  // of 8, 5, slots 0 and 1 become 8 and 5, slot 2 keeps 7, and slot 3 is emptied because 8 has
  // moved to the front.
  for (int k = 0; k < std::min(recommended.Count(), deck.Count()); ++k) pairs.Add({k, recommended[k]});
  // A slot beyond the recommendation that holds a recommended card would hold it twice: it is emptied.
  for (int k = recommended.Count(); k < deck.Count(); ++k) {
    const int id = deck[k]->CardId;
    if (id != 0 && recommended.Any([id](const auto& card) { return card->CardId == id; }))
      pairs.Add({k, EventGrowthDeckModel::EmptyActionCard()});
  }
  return pairs;
}

Task<> EventGrowthActionCardDeckEditPresenter::StartAsync() { return StartGrowthRunAsync(_context); }

Task<> EventGrowthActionCardDeckEditHelper::RequestSaveDeckAsync(Ref<EventGrowthDeckEditSceneContext> context,
                                                                 Array<std::pair<int, Ref<GrowthActionCard>>> cards) {
  // Starts from the ids of the whole deck and overwrites the listed slots, so slots that are not
  // listed are sent unchanged. The model follows after the request has come back, which keeps it
  // from running ahead of the server.
  auto ids = context->DeckModel->ActionCards().Select([](const auto& card) { return card->CardId; });
  for (const auto& [index, card] : cards) ids[index] = card->CardId;
  const auto event = context->EventMaster;
  co_await UnlessEventEndedAsync(Service().ModifyActionCardDeckAsync.Handling(TermEnded)(event->Id, ids), event);
  for (const auto& [index, card] : cards) context->DeckModel->SetActionCard(index, card);
}

Task<> EventGrowthActionCardSelectEffectValueView::SetDataAsync(Ref<GrowthActionCard> card,
                                                                Ref<GrowthActionCard> compareTarget) {
  // All texts are hidden first because the view is reused for one card after another, and an empty
  // card returns early with them still hidden.
  for (const auto& text : _parameterTexts) SetActiveFromParent(text, false);
  SetActiveFromParent(_levelText, false);
  if (!card || card->IsEmpty()) {
    co_await _icon->SetDataAsync(nullptr);
    co_return;
  }
  const int value = card->GetEffectValue();
  // Without a card to compare with, the card is compared with itself, so its numbers stay white.
  const int compared = compareTarget ? compareTarget->GetEffectValue() : value;
  const int comparedLevel = compareTarget ? compareTarget->Level : card->Level;
  const auto indicesOf = [](const Ref<GrowthActionCard>& each) {
    return each ? each->GetMemberCardParameters().Select([](const auto& pair) { return pair.first; }) : Array<int>();
  };
  const auto own = indicesOf(card);
  const auto other = indicesOf(compareTarget ? compareTarget : card);
  for (int i = 0; i < std::min(3, _parameterTexts.Count()); ++i) {
    // A parameter is shown when either card trains it, and a card that does not train it counts as
    // 0. If the new card gives 30 to parameter 0 and the old one 20 to parameter 1, the first text
    // reads 30 in the up colour and the second 0 in the down colour.
    const bool onCard = own.Contains(i);
    const bool onOther = other.Contains(i);
    if (!onCard && !onOther) continue;
    SetActiveFromParent(_parameterTexts[i], true);
    Colour(_parameterTexts[i], onCard ? value : 0, onOther ? compared : 0);
  }
  SetActiveFromParent(_levelText, true);
  Colour(_levelText, card->Level, comparedLevel);
  co_await _icon->SetDataAsync(card->Card());
}

Task<> EventGrowthActionCardSelectPresenter::InitializeInternalAsync() {
  SetTitle(GameText::EventGrowthTitle, GameText::EventGrowthActionCardSelectTitle);
  auto& select = _context->ActionCardSelectData;
  // The slot's card is built anew from its id, and a missing one from id 0, so the code below can
  // read its CardId without a null check.
  _slotCard = GrowthActionCard::CreateGrowthActionCard(select.SelectedCard ? select.SelectedCard->CardId : 0);
  select.SelectedCard = _slotCard;
  _context->DeckModel->UpdateActionCards();
  const auto deckCards = _context->DeckModel->ActionCards().Select(OwnedCardOf);
  Map<int, int> perCharacter;
  for (const auto& card : deckCards)
    if (card) ++perCharacter.GetOrAdd(CharacterOf(card));
  const int most = GetValue(CommonValueType::EventGrowthActionCardMaxSameCharacter);
  const int slotCharacter = _slotCard->IsEmpty() ? 0 : CharacterOf(_slotCard->CardId);
  Set<int> blocked;
  for (const auto& [character, count] : perCharacter)
    if (character != slotCharacter && count >= most) blocked.Add(character);
  Set<int> taken;
  for (const auto& card : deckCards)
    if (card && card->Id != _slotCard->CardId) taken.Add(card->Id);
  const auto bonus = GrowthSpecificBonusMaster::GetOrDefault(_master->Id);
  const auto members = _context->DeckModel->Members();

  _selectedCard = GrowthActionCard::CreateGrowthActionCard(0);
  _afterCardView->SetDataAsync(_selectedCard).Forget();
  const auto context = New<CardListContext>();
  // The sets are captured by value because the list calls this function after the method's local
  // variables are gone.
  context->IsSelectable = [blocked, taken](const Ref<Card>& card) {
    return !blocked.Contains(CharacterOf(card)) && !taken.Contains(card->Id);
  };
  context->IsSpecialSpecificBonus = [members, bonus](const Ref<Card>& card) {
    return bonus ? GrowthActionCard::CreateGrowthActionCard(card->Id)->ConvertSpecificBonusToMatchType(members, bonus)
                 : SpecificBonusMatchType::None;
  };
  _listView->Initialize(Player::Cards().All().Values(), context);
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) {
    _selectedCard = GrowthActionCard::CreateGrowthActionCard(card->Id);
    return _afterCardView->SetDataAsync(_selectedCard, _slotCard);
  });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this]() -> Task<> {
    // The inner lambda captures nothing and takes the presenter as a parameter. Parameters are
    // kept in the coroutine's own frame, whereas captures stay in the lambda object, which may be
    // gone when the coroutine resumes. The Ref also keeps the presenter alive through the save and
    // the step back.
    return [](Ref<EventGrowthActionCardSelectPresenter> self) -> Task<> {
      co_await EventGrowthActionCardDeckEditHelper::RequestSaveDeckAsync(
          self->_context, {{self->_context->ActionCardSelectData.Index, self->_selectedCard}});
      co_await SceneManager::BackAsync();
    }(Ref(this));
  });
  co_await _beforeCardView->SetDataAsync(_slotCard);
}

Task<bool> EventGrowthMapStartConfirmPopup::ShowAsync(Ref<Game::EventMaster> master, Array<Ref<GrowthMember>> members,
                                                      Array<Ref<GrowthActionCard>> actionCards) {
  SetTitle(GameText::EventGrowthStartConfirmTitle);
  _useStockPanel->SetActive(false);
  _useVoltagePanel->SetActive(false);
  const auto cancel = co_await AddCloseButtonAsync(GameText::Cancel);
  for (int i = 0; i < std::min(_memberIcons.Count(), members.Count()); ++i)
    _memberIcons[i]->SetDataAsync(members[i]->ToCard(), {.ShowParameter = false, .ShowDetailOnHold = false}).Forget();
  for (int i = 0; i < std::min(_actionCards.Count(), actionCards.Count()); ++i)
    _actionCards[i]->SetDataAsync(actionCards[i]).Forget();
  const auto decide = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Decide);
  const auto stock = StockMaster::GetOrDefault(master->StockId);
  // Tickets are used when there are enough for one start; otherwise the run is paid for with
  // voltage. An event without a ticket stock gives null here and goes straight to voltage.
  const bool byTicket = stock && stock->GetStockNumOnConsume() >= master->StockAmountPerUse;
  if (byTicket) {
    _useStockPanel->SetActive(true);
    _useStockDescription->SetText(GameText::EventGrowthStartConfirmStock.Format(
        stock->Name, master->StockAmountPerUse, GetValue(CommonValueType::EventGrowthConsumeVoltageForPlayStart)));
    const int held = Player::Wallet().GetStockNum(stock->Id);
    _userStockElement->Render(stock, held, held - master->StockAmountPerUse);
  }
  // With tickets the right-hand side is not evaluated, so the voltage panel stays hidden and the
  // start never counts as short.
  const bool isShort = !byTicket && DrawVoltagePanel(decide);
  co_await ZVNPopupContentBase::ShowAsync();
  // The redraw function is handed over so that the voltage panel and the shortage can be worked
  // out again while the popup is open.
  if (!co_await ConfirmGrowthVoltageCostAsync(cancel, decide, isShort,
                                              [this, decide] { return DrawVoltagePanel(decide); }))
    co_return false;
  // The popup is hidden before true is returned, so the caller sends its start request after the
  // popup has closed.
  co_await HideAsync();
  co_return true;
}

bool EventGrowthMapStartConfirmPopup::DrawVoltagePanel(const Ref<ButtonElement>& decide) {
  _useVoltagePanel->SetActive(true);
  const int cost = GetValue(CommonValueType::EventGrowthConsumeVoltageForPlayStart);
  return EventGrowthVoltageCost{_currentVoltageText, _afterVoltageText, _useVoltageDescription}.Show(
      cost, GameText::EventGrowthStartConfirmVoltage.Format(cost), decide, GameText::Decide.ToString());
}

// Nothing is sent unless the popup is confirmed. The start request carries the event id and no
// card ids, so deck changes have to be saved by the edit screens beforehand.
Task<> StartGrowthRunAsync(Ref<EventGrowthDeckEditSceneContext> context) {
  const auto& deck = *context->DeckModel;
  const auto master = context->EventMaster;
  if (!co_await ShowPopupAsync<EventGrowthMapStartConfirmPopup>(master, deck.Members(), deck.ActionCards())) co_return;
  const Ref<GrowthStartInfo> started =
      co_await UnlessEventEndedAsync(Service().StartAsync.Handling(TermEnded)(master->Id), master);
  // The player's stamina and stocks are brought up to date from the reply before the map scene is
  // loaded, so the map does not open on the balances from before the payment.
  Player::UpdateStamina(started);
  Player::UpdateStocks(started->AffectedStocks);
  SceneManager::LoadSceneAsync<EventGrowthMapPresenter>(master).Forget();
}

}  // namespace Game
