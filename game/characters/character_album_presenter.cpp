#include "game/characters/character_album_presenter.h"

#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_acquisition_popup.h"
#include "game/ui/widgets/hold_button.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/reward.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(CharacterAlbumListCell, _holdButton, _illustView, _blackCover);
REGISTER(CharacterAlbumPresenter, _backgroundView, _tab, _unlockRate, _cellBase, _listView, _emptyView);

CharacterAlbumCardData CharacterAlbumCardData::Of(const Ref<CardMaster>& master, CardIllustType type) {
  auto card = New<Shared::Card>();
  card->Id = master->Id;
  card->IllustType = type;
  card->LimitBreakCount = type == CardIllustType::Normal ? 0 : master->MaxLimitBreakCount();
  const auto owned = Player::Cards().Find(master->Id);
  if (!owned) return {card, CharacterAlbumCardStatus::NotOwned};
  card->AcquisitionDate = owned->AcquisitionDate;
  const bool isUnlocked =
      type == CardIllustType::Normal ||
      (type == CardIllustType::LimitBreak &&
       (owned->LimitBreakCount != 0 || master->Rarity()->HasOnlyUpgradedIllust())) ||
      (type == CardIllustType::MaxLimitBreak && owned->LimitBreakCount >= master->MaxLimitBreakCount());
  return {card, isUnlocked ? CharacterAlbumCardStatus::Unlocked : CharacterAlbumCardStatus::LimitBreakNeeded};
}

CharacterAlbum CharacterAlbum::Of(int characterId) {
  const auto cards = CardMaster::Where(
      [&](const auto& row) { return row->IsValidTerm() && row->Character()->CharacterId() == characterId; });
  CharacterAlbum album;
  for (const auto& card : cards) {
    if (!card->Rarity()->HasOnlyUpgradedIllust())
      album.Normal.Add(CharacterAlbumCardData::Of(card, CardIllustType::Normal));
  }
  for (const auto& card : cards) {
    if (card->MaxLimitBreakCount() > 0) album.Normal.Add(CharacterAlbumCardData::Of(card, CardIllustType::LimitBreak));
  }
  for (const auto& card : cards) {
    if (card->Rarity()->Value >= RarityMaster::PremiumValue) {
      album.Premium.Add(CharacterAlbumCardData::Of(card, CardIllustType::MaxLimitBreak));
    }
  }
  return album;
}

int CharacterAlbum::UnlockedCount() const {
  const auto unlocked = [](const CharacterAlbumCardData& entry) {
    return entry.Status == CharacterAlbumCardStatus::Unlocked;
  };
  return Normal.Count(unlocked) + Premium.Count(unlocked);
}

void CharacterAlbumListCell::UpdateData(const CharacterAlbumCardData& entry) {
  _data = entry;
  _illustView->SetData(entry.Card);
  _blackCover->SetActive(entry.Status != CharacterAlbumCardStatus::Unlocked);
}

void CharacterAlbumListCell::Start() {
  AddSE(_holdButton->OnClick()).Subscribe(this, [this] { return TapAsync(); });
  _holdButton->OnHold().Subscribe(this, [this] {
    return _data && _data->Status == CharacterAlbumCardStatus::Unlocked ? OpenDetailAsync() : Task<>();
  });
}

Task<> CharacterAlbumListCell::TapAsync() {
  if (!_data) co_return;
  switch (_data->Status) {
    case CharacterAlbumCardStatus::NotOwned:
      co_await ShowPopupAsync<RewardAcquisitionPopup>(Reward::Create(RewardCategory::Card, _data->Card->Id, 1));
      co_return;
    case CharacterAlbumCardStatus::LimitBreakNeeded:
      if (co_await Popup().ShowOkCancelPopupAsync(GameText::UnlockWhenLimitBreak, "キャンセル",
                                                  GameText::MemberDetail)) {
        co_await OpenDetailAsync();
      }
      co_return;
    case CharacterAlbumCardStatus::Unlocked: co_await OpenDetailAsync(); co_return;
  }
}

Task<> CharacterAlbumListCell::OpenDetailAsync() {
  const auto owned = Player::Cards().Find(_data->Card->Id);
  if (owned) co_await Routes::CardDetail.OpenAsync(owned);
}

Task<> CharacterAlbumPresenter::InitializeInternalAsync() {
  SetTitle(Character()->FullName, GameText::Album);
  _backgroundView->SetData(Character());
  _album = CharacterAlbum::Of(Character()->CharacterId());
  _unlockRate->SetText(Format("{0}/{1}", _album.UnlockedCount(), _album.TotalCount()));
  _cellBase->GetGameObject()->SetActive(false);
  const auto toggles = _tab->Create({GameText::NormalCard, GameText::PremiumCard});
  OnSelectChanged(toggles).Subscribe(this, [this](int tab) { Show(tab == 1 ? _album.Premium : _album.Normal); });
  Show(_album.Normal);
  return {};
}

void CharacterAlbumPresenter::Show(const Array<CharacterAlbumCardData>& entries) {
  while (_cells.Count() < entries.Count()) _cells.Add(Instantiate(_cellBase, _listView));
  for (int index = 0; index < _cells.Count(); ++index) {
    _cells[index]->GetGameObject()->SetActive(index < entries.Count());
    if (index < entries.Count()) _cells[index]->UpdateData(entries[index]);
  }
  _emptyView->SetActive(entries.IsEmpty());
}

}  // namespace Game
