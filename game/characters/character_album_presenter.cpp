/*
 * Builds a character's album of card illustrations and runs its screen. CharacterAlbum::Of turns
 * master rows into entries, each checked once against the player's cards, and the presenter hands
 * each tab's entries to a CharacterAlbumListModel. The current model's filtered and sorted entries
 * go to the list view, whose cells react to taps and holds according to the entry's status. The
 * cells share one full-screen view through the list context, which must be set before the list is
 * filled.
 */
#include "game/characters/character_album_presenter.h"

#include "engine/serialization/record_definition.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/detail/card_illust_expand_view.h"
#include "game/characters/character_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_acquisition_popup.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "game/ui/widgets/hold_button.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/reward.h"
#include "shared/services/user_response.h"

namespace Game {

/// The panel of the album's sort and filter.
class CharacterAlbumSortFilterView
    : public SortFilterViewBase<CharacterAlbumCardFilterType, CharacterAlbumCardSortType> {
  COMPONENT(CharacterAlbumSortFilterView, SortFilterViewBase);
};

// Differs from SortFilterPopup in its title alone; the presenter opens it with the current tab's
// model.
class CharacterAlbumSortFilterPopup : public SortFilterPopup {
  COMPONENT(CharacterAlbumSortFilterPopup, SortFilterPopup);

  std::string PopupTitle() const override { return GameText::AlbumSortFilter; }
};

// _holdButton is missing from the list because Start takes it from the cell's own object.
REGISTER(CharacterAlbumListCell, _illustView, _blackCover);
REGISTER(CharacterAlbumListView);
REGISTER(CharacterAlbumSortFilterView);
REGISTER(CharacterAlbumSortFilterPopup);
REGISTER(CharacterAlbumPresenter, _backgroundView, _tab, _unlockRate, _listView, _expandView, _sortFilterButtonView);
DEFINE_RECORD(CharacterAlbumListSaveData);

namespace {

using Entry = CharacterAlbumCardData;

int DebutOrderOf(const Entry& entry) { return entry.Card->Master()->DebutOrder; }

}  // namespace

// Builds a fresh card instead of reusing the player's, so the album can show an illustration the
// player's copy has not reached. An upgraded type carries the full limit break count: with a
// maximum of 4 and an owned copy at 1, the LimitBreak entry still holds 4 and is Unlocked, while
// the MaxLimitBreak entry is LimitBreakNeeded.
CharacterAlbumCardData CharacterAlbumCardData::Of(const Ref<CardMaster>& master, CardIllustType type) {
  auto card = New<Shared::Card>();
  card->Id = master->Id;
  card->IllustType = type;
  card->LimitBreakCount = type == CardIllustType::Normal ? 0 : master->MaxLimitBreakCount();
  const auto owned = Player::Cards().Find(master->Id);
  // Returns before the date is copied, so a card that is not owned keeps the default
  // AcquisitionDate, and the sort by that date works on the default.
  if (!owned) return {card, CharacterAlbumCardStatus::NotOwned};
  card->AcquisitionDate = owned->AcquisitionDate;
  // Owning the card is enough for the normal illustration. LimitBreak needs one limit break,
  // except for a rarity that has only the upgraded illustration: CharacterAlbum::Of makes no
  // normal entry for it, so owning the card must unlock this one.
  const bool isUnlocked =
      type == CardIllustType::Normal ||
      (type == CardIllustType::LimitBreak &&
       (owned->LimitBreakCount != 0 || master->Rarity()->HasOnlyUpgradedIllust())) ||
      (type == CardIllustType::MaxLimitBreak && owned->LimitBreakCount >= master->MaxLimitBreakCount());
  return {card, isUnlocked ? CharacterAlbumCardStatus::Unlocked : CharacterAlbumCardStatus::LimitBreakNeeded};
}

// Runs over the same rows three times so that the normal tab holds the normal illustrations first
// and the limit break ones after them, rather than alternating card by card. Rows outside their
// term are dropped, which also takes them out of the unlock rate.
CharacterAlbum CharacterAlbum::Of(int characterId) {
  const auto cards = CardMaster::Where(
      [&](const auto& row) { return row->IsValidTerm() && row->Character()->CharacterId() == characterId; });
  CharacterAlbum album;
  for (const auto& card : cards) {
    if (!card->Rarity()->HasOnlyUpgradedIllust())
      album.Normal.Add(CharacterAlbumCardData::Of(card, CardIllustType::Normal));
  }
  for (const auto& card : cards) {
    // A card that cannot be limit broken has no second illustration to list.
    if (card->MaxLimitBreakCount() > 0) album.Normal.Add(CharacterAlbumCardData::Of(card, CardIllustType::LimitBreak));
  }
  for (const auto& card : cards) {
    // The premium tab depends on rarity alone, so one card can give up to three entries over the
    // two tabs.
    if (card->Rarity()->Value >= RarityMaster::PremiumValue) {
      album.Premium.Add(CharacterAlbumCardData::Of(card, CardIllustType::MaxLimitBreak));
    }
  }
  return album;
}

// Counts over both tabs, as TotalCount does, so the two make a matching pair such as "12/30".
// LimitBreakNeeded does not count, though the card is owned.
int CharacterAlbum::UnlockedCount() const {
  const auto unlocked = [](const CharacterAlbumCardData& entry) {
    return entry.Status == CharacterAlbumCardStatus::Unlocked;
  };
  return Normal.Count(unlocked) + Premium.Count(unlocked);
}

CharacterAlbumListModel::CharacterAlbumListModel(Array<Entry> entries) {
  using enum CharacterAlbumCardSortType;
  // Captures the model, so each sort reads the direction set at that moment. Rarity needs a whole
  // sort function because a single key could not keep a card's illustrations in fixed order when
  // the direction turns.
  const auto byRarity = [this](const Array<Entry>& kept) { return ByRarity(kept); };
  const auto isUnlocked = [](const Entry& entry) { return entry.Status == CharacterAlbumCardStatus::Unlocked; };
  const auto isNormal = [](const Entry& entry) { return entry.Card->IllustType == CardIllustType::Normal; };
  Initialize(std::move(entries), CharacterAlbumListSaveData::Load(),
             {SortItem<Entry>::CreateItem(DebutOrder, [](const Entry& entry) { return SortKey(DebutOrderOf(entry)); }),
              SortItem<Entry>::CreateItem(AcquisitionDate,
                                          [](const Entry& entry) { return SortKey(entry.Card->AcquisitionDate); }),
              SortItem<Entry>::CreateItem(Rarity, SortItem<Entry>::SortFunction(byRarity))},
             {{{GameText::Unlocked, isUnlocked}, {GameText::Locked, std::not_fn(isUnlocked)}},
              {{GameText::BeforeLimitBreak, isNormal}, {GameText::AfterLimitBreak, std::not_fn(isNormal)}}});
}

// Descending, a card of rarity 5 comes before one of rarity 4, yet within each card the normal
// illustration still leads.
Array<Entry> CharacterAlbumListModel::ByRarity(const Array<Entry>& entries) const {
  // Rarity, debut and card run in the chosen direction; a card's own illustrations always go normal first.
  const auto cardKey = [](const Entry& entry) {
    const auto& master = entry.Card->Master();
    // The id comes last so that two cards of equal rarity and debut do not mix their
    // illustrations.
    return std::tuple(master->Rarity()->Value, master->DebutOrder, master->Id);
  };
  if (CurrentSetting()->SortDirection() == SortDirection::Ascending) {
    return entries.OrderBy([&](const Entry& entry) { return std::tuple(cardKey(entry), entry.Card->IllustType); });
  }
  // Descending wraps the card's part of the key alone. Reversing the ascending result instead
  // would also turn round each card's illustrations.
  return entries.OrderBy(
      [&](const Entry& entry) { return std::tuple(Descending(cardKey(entry)), entry.Card->IllustType); });
}

// Keeps a copy of the entry, because the tap and hold handlers read it later, long after the
// argument is gone.
void CharacterAlbumListCell::UpdateData(const CharacterAlbumCardData& entry) {
  _data = entry;
  // A premium illustration is its moving render, which the view holds for as long as it shows this entry.
  _illustView->SetData(entry.Card);
  _blackCover->SetActive(entry.Status != CharacterAlbumCardStatus::Unlocked);
}

// The handlers look at _data when they fire and not when they are subscribed, so a cell given
// another entry acts on the new one without subscribing again.
void CharacterAlbumListCell::Start() {
  _holdButton = GetComponent<HoldButton>();
  AddSE(OnSelected()).Subscribe(this, [this] { return TapAsync(); });
  // A hold on a locked entry, or before the first entry arrives, ends in an empty task.
  _holdButton->OnHold().Subscribe(this, [this] {
    return _data && _data->Status == CharacterAlbumCardStatus::Unlocked ? OpenDetailAsync() : Task<>();
  });
}

// Chooses by status: how to get the card, an offer to go to its detail for a limit break, or the
// full-screen view.
Task<> CharacterAlbumListCell::TapAsync() {
  if (!_data) co_return;
  switch (_data->Status) {
    case CharacterAlbumCardStatus::NotOwned:
      co_await ShowPopupAsync<RewardAcquisitionPopup>(Reward::Create(RewardCategory::Card, _data->Card->Id, 1));
      co_return;
    case CharacterAlbumCardStatus::LimitBreakNeeded:
      // Cancel leaves the player in the album; OK goes on to the card's detail.
      if (co_await Popup(_data->Card->Master()->GetCardAndCharacterName())
              .ShowOkCancelPopupAsync(GameText::UnlockWhenLimitBreak, "キャンセル", GameText::MemberDetail)) {
        co_await OpenDetailAsync();
      }
      co_return;
    case CharacterAlbumCardStatus::Unlocked:
      if (_data->Card->IllustType == CardIllustType::MaxLimitBreak) {
        // Its moving render may still be on its way; the tap waits for it, and nothing else is touched meanwhile.
        const auto block = InputBlockController::BlockWhileHeld();
        co_await _illustView->SetDataAsync(_data->Card);
      }
      // The small image must be set before Expand, and it comes from this cell. That is why the
      // premium case above waits for its render first.
      Context()->ExpandView->SetSmallImage(_illustView->Illust());
      Context()->ExpandView->Expand(_data->Card);
      co_return;
  }
}

// Opens the player's own copy, not the album's made-up card, whose limit break count may be
// higher. Both callers make sure that _data is set; a card that is not owned opens nothing.
Task<> CharacterAlbumListCell::OpenDetailAsync() {
  const auto owned = Player::Cards().Find(_data->Card->Id);
  if (owned) co_await Routes::CardDetail.OpenAsync(owned);
}

// Sets everything up without waiting, so it returns a finished task. The lists are drawn from the
// handlers subscribed here, through UpdateAlbumList.
Task<> CharacterAlbumPresenter::InitializeInternalAsync() {
  SetTitle(Character()->FullName, GameText::Album);
  _backgroundView->SetData(Character());
  const CharacterAlbum album = CharacterAlbum::Of(Character()->CharacterId());
  _unlockRate->SetText(Format("{0}/{1}", album.UnlockedCount(), album.TotalCount()));
  const auto context = New<CharacterAlbumListContext>();
  context->ExpandView = _expandView;
  _listView->Initialize(context);

  const auto toggles = _tab->Create({GameText::NormalCard, GameText::PremiumCard});
  _showTab = ScrollToggleExtensions::Bind(toggles, _listView);
  // Same order as the tab captions, since _currentTab indexes this array.
  _models = {New<CharacterAlbumListModel>(album.Normal), New<CharacterAlbumListModel>(album.Premium)};
  for (const auto& model : _models) {
    model->OnUpdateSetting().Subscribe(this, [this] { UpdateAlbumList(); });
  }
  AddSE(_sortFilterButtonView->OnClickSortDirectionButton()).Subscribe(this, [this] {
    CurrentModel()->ToggleSortDirection();
  });
  AddSE(_sortFilterButtonView->OnClickSortTypeButton()).Subscribe(this, [this] {
    return ShowPopupAsync<CharacterAlbumSortFilterPopup>(CurrentModel());
  });
  OnSelectChanged(toggles).Subscribe(this, [this](int tab) {
    // Must be set before UpdateAlbumList, which reads CurrentModel. Any index but 1 falls back to
    // the normal tab, so the index stays within the two models.
    _currentTab = tab == 1 ? 1 : 0;
    UpdateAlbumList(tab);
  });
  return {};
}

// Redraws the list and the sort button together, so the button's texts match the tab and setting
// on show.
void CharacterAlbumPresenter::UpdateAlbumList(std::optional<int> tab) {
  auto entries = CurrentModel()->CurrentFilteredData();
  if (tab) {
    _showTab(std::move(entries), *tab);
  } else {
    _listView->SetList(std::move(entries));
  }
  _sortFilterButtonView->SetButtonTexts(*CurrentModel());
}

}  // namespace Game
