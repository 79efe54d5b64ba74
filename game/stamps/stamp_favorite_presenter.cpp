/*
 * Lets the player arrange favourite stamps by tapping slots and carousel stamps, then saves the
 * result. Taps from both places go to StampFavoriteModel, which edits its own copy of the slots
 * and announces each replaced slot and each change of selection; the presenter answers by
 * redrawing slots, marks and buttons. Nothing reaches the server or the Player until SaveAsync.
 * The model has to exist before the subscriptions in InitializeAsync, which all work on it.
 */
#include "game/stamps/stamp_favorite_presenter.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/stamps_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/stamps/stamp_carousel.h"
#include "game/ui/popup/popup.h"
#include "shared/services/user_service.h"

namespace Game {

REGISTER(StampFavoritePresenter, _tab, _favoriteStamps, _stampCarousel, _removeButton, _resetButton, _okButton);

namespace {

const Route route = Route::ToScene<StampFavoritePresenter>(Routes::StampFavorite);

// Null gives 0, the same id that Tap treats as an empty slot.
int IdOf(const Ref<StampMaster>& stamp) { return stamp ? stamp->Id : 0; }

}  // namespace

StampFavoriteModel::StampFavoriteModel()
    : _category(New<StampSelectModel>(StampSelectModel::DefaultPageCellCount)),
      _favoriteStampMaxCount(GetValue(CommonValueType::FavoriteStampMaxCount)) {
  // A stamp that this version does not know is an empty slot, and is saved as one.
  _favoriteStamps = Player::Data()->FavoriteStamps.Select([](int id) {
    const auto stamp = StampMaster::GetOrDefault(id);
    // Each empty slot gets an object of its own, so that IndexOf, which compares references, can
    // tell one empty slot from another.
    return stamp ? stamp : New<StampMaster>();
  });
}

// Order counts: 5, 9 against a stored 9, 5 is a change.
bool StampFavoriteModel::HasChangeFavoriteStamp() const { return Ids() != Player::Data()->FavoriteStamps; }

int StampFavoriteModel::IndexOf(const Ref<StampMaster>& stamp) const {
  return _favoriteStamps.FindIndex([&](const Ref<StampMaster>& slot) { return slot == stamp; });
}

Array<int> StampFavoriteModel::Ids() const { return _favoriteStamps.Select(&IdOf); }

// Selects, deselects or swaps. With slots A, B, C and A selected, a tap on C gives C, B, A. With
// carousel stamp X selected, a tap on B puts X in its place and B drops out. A carousel stamp that
// is already a favourite is found in its slot, so it swaps instead of appearing twice.
void StampFavoriteModel::Tap(const Ref<StampMaster>& stamp) {
  const Ref<StampMaster> selected = SelectedStamp.Value();
  const int selectedSlot = selected ? IndexOf(selected) : -1;
  // Both slots are looked up before any replacement; after the first one, the tapped stamp would
  // be found in the slot it has just entered.
  const int tappedSlot = IndexOf(stamp);
  if (!selected) return SelectedStamp.SetValue(stamp);
  if (selected == stamp) return SelectedStamp.SetValue(nullptr);
  // Two empty slots, or two stamps of the carousel that are no favourites: the selection moves.
  if ((selected->Id == 0 && stamp->Id == 0) || (selectedSlot < 0 && tappedSlot < 0)) {
    return SelectedStamp.SetValue(stamp);
  }
  if (selectedSlot >= 0) Replace(selectedSlot, stamp);
  if (tappedSlot >= 0) Replace(tappedSlot, selected);
  SelectedStamp.SetValue(nullptr);
}

void StampFavoriteModel::RemoveSelected() {
  // With no selection, or a carousel stamp that is no favourite, the slot is -1 and only the
  // selection is dropped.
  if (const int slot = IndexOf(SelectedStamp.Value()); slot >= 0) Replace(slot, New<StampMaster>());
  SelectedStamp.SetValue(nullptr);
}

void StampFavoriteModel::Clear() {
  // The smaller count bounds the loop: a maximum of 10 with 8 slots clears 8 and never indexes
  // past the list.
  for (int slot = 0; slot < std::min(_favoriteStampMaxCount, _favoriteStamps.Count()); ++slot) {
    Replace(slot, New<StampMaster>());
  }
}

void StampFavoriteModel::KeepOnlyFavoriteSelected() {
  if (!HasFavoriteSelected()) SelectedStamp.SetValue(nullptr);
}

void StampFavoriteModel::Replace(int index, Ref<StampMaster> stamp) {
  _favoriteStamps[index] = std::move(stamp);
  // Sent after the slot is written, because the presenter's listener reads the slot back by this
  // index.
  _onReplaced.OnNext(index);
}

Task<> StampFavoritePresenter::InitializeAsync() {
  SetTitle(GameText::FavoriteStamps, GameText::Settings);
  _model = New<StampFavoriteModel>();
  // Common first, whatever the picker showed last.
  _tab->OnSelectChanged(StampTabCategory::Common).Subscribe(this, [this](StampTabCategory category) {
    _model->Category()->SetStampCategory(category);
  });
  // Has to follow OnSelectChanged, which creates the toggles.
  _tab->Hide(StampTabCategory::Favorites);
  _favoriteStamps->SetData(_model->FavoriteStamps());

  _stampCarousel->OnSelectedChanged().Subscribe(this, [this] {
    RefreshMarks();
    _model->KeepOnlyFavoriteSelected();
  });
  _favoriteStamps->OnSelect().Merge(_stampCarousel->OnSetData()).Subscribe(this, [this](const Ref<StampMaster>& stamp) {
    _model->Tap(stamp);
    // The tapped stamp is still selected only if this tap selected it. After a swap or a
    // deselection the selection is null and no stamp sound plays.
    if (const auto selected = _model->SelectedStamp.Value(); selected && selected == stamp) SoundPlayer::PlayStamp(stamp);
  });

  _model->SelectedStamp.Changes().Subscribe(this, [this](const Ref<StampMaster>& selected) {
    SoundPlayer::Play(OutgameSE::OK);
    _favoriteStamps->Select(selected);
    // A selected favourite is marked in its slot only, so the carousel is given null even if it
    // shows the same stamp.
    _stampCarousel->SelectData(_model->HasFavoriteSelected() ? nullptr : selected);
    UpdateButtons();
  });
  _model->OnReplaced().Subscribe(this, [this](int index) {
    _favoriteStamps->SetData(_model->FavoriteStamps()[index], index);
    RefreshMarks();
    UpdateButtons();
  });
  _model->Category()->SelectedCategory().Subscribe(this, [this] {
    ShowPages();
    _model->KeepOnlyFavoriteSelected();
  });

  AddSE(_okButton->OnClick()).Subscribe(this, [this] { SaveAsync().Forget(); });
  _removeButton->OnClick().Subscribe(this, [this] { _model->RemoveSelected(); });
  AddSE(_resetButton->OnClick()).Subscribe(this, [this] { ResetAsync().Forget(); });
  // Sets the buttons for the opening state, before any tap or replacement.
  UpdateButtons();
  return Base::InitializeAsync();
}

void StampFavoritePresenter::ShowPages() {
  _stampCarousel->SetData(_model->Category()->GetStampsChunked());
  RefreshMarks();
}

void StampFavoritePresenter::RefreshMarks() { _stampCarousel->SetFavoriteSettingStamps(_model->FavoriteStamps()); }

void StampFavoritePresenter::UpdateButtons() {
  const auto& selected = _model->SelectedStamp.Value();
  // The favourite test comes first and guards the read of selected; the id test keeps an empty
  // slot from being removed.
  _removeButton->SetInteractable(_model->HasFavoriteSelected() && selected->Id > 0);
  // Clear does not touch the selection, so reset is offered only while nothing is selected and at
  // least one slot is filled.
  _resetButton->SetInteractable(!selected && _model->FavoriteStamps().Any([](const auto& slot) { return slot->Id > 0; }));
}

Task<> StampFavoritePresenter::ResetAsync() {
  if (!co_await Popup(GameText::Reset).ShowOkCancelPopupAsync(GameText::SetFavoriteStampsConfirm)) co_return;
  // Empties the slots on screen only; the player still has to save.
  _model->Clear();
}

Task<> StampFavoritePresenter::SaveAsync() {
  // Taken once, so the Player receives exactly the ids that were sent, even if a slot changes
  // during the call.
  const Array<int> ids = _model->Ids();
  // A refusal is explained on its way, and the edits stay on screen unsaved.
  co_await ApiClient::Create<IUserService>().EditFavoriteStampsAsync(ids);
  Player::SetFavoriteStamps(ids);
  BackButtonModule::CheckAndBack();
}

}  // namespace Game
