/*
 * Lists the player's booth medleys in a popup and carries out each row's actions against the
 * server. A cell turns its medley and the shared context into button states and emits presses; the
 * list view turns those into row indices; the popup looks the index up in `model->Medleys` and
 * does the work. That only holds while the list and the model keep the same order, so a swap is
 * applied to both. Changes go to the server first, then into the shared medley objects, then
 * `UpdateViews` redraws the rows. The same popup serves the save route, where rows offer to take
 * the songs of a played medley.
 */
#include "game/club/booth/medley_edit_list_popup.h"

#include "engine/reactive/timers.h"
#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/club/booth/dj_booth_medley_edit_presenter.h"
#include "game/club/club_scene/booth_panels.h"
#include "game/club/share/club_share.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/list/swapper.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/consts/consts.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(MedleyEditListCell, _medleyName, _medleyIcon, _editButton, _openButton, _openButtonText, _playButton,
         _saveButton, _shareButton, _swapCellCoverButton, _selectedFrameObject);
REGISTER(MedleyEditListView, _swapper, _swapperCovers);
REGISTER(MedleyEditListPopup, _medleyEditListView);
REGISTER(MedleyNotOwnedPopup, _musicImages, _musicsTexts, _infoText);

// Runs again on every redraw, so both branches set the interactable state of the buttons and the
// title outright. A state left from swap mode would otherwise stay on a row after the mode ends.
void MedleyEditListCell::UpdateData(const Ref<DJBoothMedley>& medley) {
  _setlistId = medley->SetlistId;
  _medleyName->SetText(medley->Title);
  _medleyIcon->SetData(medley->GetMusics(), true);
  _openButtonText->SetText(medley->IsActive ? GameText::IsPublic : GameText::MakePublic);
  // Has to come after `_setlistId` is set, since the frame is decided by comparing that id with
  // the selected one.
  UpdateSwapModeView();
  if (Context()->IsSwapMode) {
    // Only the order changes while swapping.
    for (const auto& button : {_shareButton, _editButton, _openButton, _saveButton, _playButton}) {
      button->SetInteractable(false);
    }
    _medleyName->SetInteractable(false);
    return;
  }
  _medleyName->SetInteractable(true);
  const bool valid = medley->IsValidMedley();
  const bool save = Context()->IsSavePopup;
  _editButton->SetInteractable(!save);
  _playButton->SetInteractable(valid && !save);
  // The last open medley stays open, so that visitors always find one.
  _openButton->SetInteractable(valid && !save && (Context()->OpenMedlaysCount >= 2 || !medley->IsActive));
  // In the save popup a private row hides this button and shows the save button in its place. A
  // public row keeps it, but disabled, as a sign of why it takes no songs.
  _openButton->SetActive(!save || medley->IsActive);
  _saveButton->SetActive(save && !medley->IsActive);
  _saveButton->SetInteractable(save && !medley->IsActive);
  // Only an open medley can be shared: the link leads visitors to the club, where only those show.
  _shareButton->SetInteractable(valid && !save && medley->IsActive);
}

void MedleyEditListCell::UpdateSwapModeView() {
  const auto& context = *Context();
  // `SelectedSetlistId` is empty until a row is picked, and an empty optional equals no id, so no
  // row is framed at first.
  _selectedFrameObject->SetActive(context.IsSwapMode && context.SelectedSetlistId == _setlistId);
  _swapCellCoverButton->SetActive(context.IsSwapMode);
}

// Emits when editing ends rather than on each keystroke, so one rename leads to one server call.
Observable<std::string> MedleyEditListCell::OnEditMedleyName() const { return _medleyName->OnEndEdit(); }
Observable<> MedleyEditListCell::OnPushEditButton() const { return AddSE(_editButton->OnClick()); }
Observable<> MedleyEditListCell::OnPushOpenButton() const { return AddSE(_openButton->OnClick()); }
Observable<> MedleyEditListCell::OnPushPlayButton() const { return AddSE(_playButton->OnClick()); }
Observable<> MedleyEditListCell::OnPushSaveButton() const { return AddSE(_saveButton->OnClick()); }
Observable<> MedleyEditListCell::OnPushShareButton() const { return AddSE(_shareButton->OnClick()); }
Observable<Ref<MedleyEditListCell>> MedleyEditListCell::OnPushSwapCoverButton() {
  // The stream is held by a button inside this cell, so it keeps only a weak reference; a strong
  // one would tie the cell to itself and keep it from being released.
  const Weak<MedleyEditListCell> self(this);
  return AddSE(_swapCellCoverButton->OnClick()).Select([self] { return self.Lock(); });
}

void MedleyEditListView::UpdateView(Array<Ref<DJBoothMedley>> medleys, int scrollIndex, bool isSavePopup) {
  _swapper->Initialize();
  // The count goes into the context because each row needs it to tell whether its medley is the
  // last open one. With one open medley, that row's open button is disabled; with two, both can be
  // closed.
  const int openCount = medleys.Count([](const auto& medley) { return medley->IsActive; });
  Initialize(New<MedleyEditListContext>(isSavePopup, openCount));
  SetList(std::move(medleys));
  // The selection is skipped for an empty list, where the upper bound would be -1 and `std::clamp`
  // needs its bounds in order. Otherwise an index past the end lands on the last row: 7 among 5
  // medleys becomes 4.
  if (DataList().Any()) {
    UpdateSelection(std::clamp(scrollIndex, 0, DataList().Count() - 1), {.Mode = ScrollSnapMode::TopLeft});
  }
  EveryValueChanged([swapper = _swapper] { return swapper->IsActive(); }).Subscribe(this, [this](bool isSwapMode) {
    _context->IsSwapMode = isSwapMode;
    // Cleared on entering and on leaving the mode, so a row picked earlier is not framed the next
    // time.
    _context->SelectedSetlistId.reset();
    if (_swapperCovers) {
      for (int index = 0; index < _swapperCovers->ChildCount(); ++index) {
        _swapperCovers->GetChild(index)->SetActive(!isSwapMode);
      }
    }
    // The rows read the mode from the context only while they are updated, so they must be redrawn
    // after it changes.
    UpdateViews();
  });
}

// Changes only the shared context. The caller redraws the rows afterwards, or the open buttons
// keep the state of the old count.
void MedleyEditListView::SetOpenMedleyCount(int count) { _context->OpenMedlaysCount = count; }

void MedleyEditListView::InitializeView(const Ref<MedleyEditListCell>& view) {
  const MedleyEditListCell* cell = view.Get();
  // In these handlers `cell->ID()` is read at the moment of the press, not when the view is wired,
  // so the index is that of the row the cell shows by then.
  view->OnPushEditButton().Subscribe(this, [this, cell] { _onClickEdit.OnNext(cell->ID()); });
  view->OnPushOpenButton().Subscribe(this, [this, cell] { _onClickOpen.OnNext(cell->ID()); });
  view->OnPushPlayButton().Subscribe(this, [this, cell] { _onClickPlay.OnNext(cell->ID()); });
  view->OnPushSaveButton().Subscribe(this, [this, cell] { _onClickSave.OnNext(cell->ID()); });
  view->OnPushShareButton().Subscribe(this, [this, cell] { _onClickShare.OnNext(cell->ID()); });
  view->OnEditMedleyName().Subscribe(this, [this, cell](const std::string& title) {
    _onEditMedleyName.OnNext({title, cell->ID()});
  });
  view->OnPushSwapCoverButton().Subscribe(
      this, [this](const Ref<MedleyEditListCell>& tapped) { return PickSwapTargetAsync(tapped); });
}

Task<> MedleyEditListView::PickSwapTargetAsync(Ref<MedleyEditListCell> cell) {
  if (!_context->IsSwapMode) co_return;
  // The frame follows the setlist id, while the swapper works with the row index from `ID()`. The
  // redraw comes before the wait, so the first pick is framed while the second is awaited.
  _context->SelectedSetlistId = cell->SetlistId();
  UpdateViews();
  co_await _swapper->SelectSwapTargetAsync(cell->ID(), cell->GetRectTransform(),
                                           [this](int first, int second) { return SwapAsync(first, second); });
}

// Takes two row indices and translates them to setlist ids for the server. The local exchange
// waits for the call to end, so a call that fails with an exception leaves the order here as it
// was.
Task<> MedleyEditListView::SwapAsync(int first, int second) {
  co_await ApiClient::Create<IDJBoothService>().SwapSetlistAsync(DataList()[first]->SetlistId,
                                                                 DataList()[second]->SetlistId);
  std::swap(_dataList[first], _dataList[second]);
  _context->SelectedSetlistId.reset();
  UpdateViews();
  // Sent last, so that the popup exchanges the same two places in its model. For rows 0 and 2, a
  // press on row 0 then finds in `model->Medleys[0]` the medley that stood third.
  _onSwapped.OnNext({first, second});
}

Task<> MedleyEditListPopup::ShowAsync(Ref<UserClubResponse> model, int scrollIndex,
                                      std::optional<Array<int>> saveMedley) {
  // Presses on save are only listened to when there are songs to save. The lambda holds its own
  // copy of the ids, since the handler runs long after this method has returned.
  if (saveMedley) {
    _medleyEditListView->OnClickSave().Subscribe(
        this, [this, model, musicIds = *saveMedley](int index) { return SaveAsync(model, index, musicIds); });
  }
  _medleyEditListView->OnClickEdit().Subscribe(this, [this, model](int index) { return EditAsync(model, index); });
  _medleyEditListView->OnClickPlay().Subscribe(this, [this, model](int index) { return PlayAsync(model, index); });
  _medleyEditListView->OnClickOpen().Subscribe(this, [this, model](int index) { return OpenAsync(model, index); });
  _medleyEditListView->OnClickShare().Subscribe(this,
                                                [this, model](int index) { return ShareAsync(model->Medleys[index]); });
  _medleyEditListView->OnEditMedleyName().Subscribe(this, [this, model](const std::pair<std::string, int>& edit) {
    return RenameAsync(model, edit.first, edit.second);
  });
  // Keeps the model in step with the list; every handler above looks its medley up by row index in
  // `model->Medleys`.
  _medleyEditListView->OnSwapped().Subscribe(this, [model](const std::pair<int, int>& swapped) {
    std::swap(model->Medleys[swapped.first], model->Medleys[swapped.second]);
  });
  // The list is filled after the handlers are in place, so no press can come before someone
  // listens.
  _medleyEditListView->UpdateView(model->Medleys, scrollIndex, saveMedley.has_value());
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> MedleyEditListPopup::EditAsync(Ref<UserClubResponse> model, int index) {
  const Ref<DJBoothMedley> medley = model->Medleys[index];
  // The editor receives the medley object itself, not a copy. Neither the scene change nor the
  // hiding of the popup is awaited, so the listener hears of the row at once.
  SceneManager::LoadSceneAsync<DJBoothMedleyEditPresenter>(medley).Forget();
  HideAsync().Forget();
  _onLoadScene.OnNext(index);
  return {};
}

Task<> MedleyEditListPopup::PlayAsync(Ref<UserClubResponse> model, int index) {
  const Ref<DJBoothMedley> medley = model->Medleys[index];
  // When the check fails, the popup stays open and `OnLoadScene` emits nothing, since no scene is
  // left.
  if (!co_await CheckOwnedMusicAsync(medley, GameText::Play)) co_return;
  Routes::PlayBoothMedley.OpenAsync(model, medley, BoothMedleyPlay::Editing).Forget();
  _onLoadScene.OnNext(index);
  HideAsync().Forget();
}

Task<> MedleyEditListPopup::OpenAsync(Ref<UserClubResponse> model, int index) {
  const Ref<DJBoothMedley> medley = model->Medleys[index];
  if (!co_await CheckOwnedMusicAsync(medley, GameText::MakePublic)) co_return;
  // The button toggles: the request carries the opposite of the current state. Refusal for the
  // limit is handled here as an expected answer, and the message names the maximum from the common
  // values.
  const auto opened = co_await ApiClient::Create<IDJBoothService>().SetMedleyActiveAndGetListAsync.Handling(
      ApiStatusCode::LimitExceed)(medley->SetlistId, !medley->IsActive);
  if (opened.IsRefused()) {
    const int most = GetValue(CommonValueType::DJBoothSetlistOpenMaxCount);
    Popup(GameText::SetlistError.Format(std::string(GameText::SettingNumber)))
        .ShowOkPopupAsync(GameText::ExceededSetlistMaxNumber.Format(most), GameText::Close)
        .Forget();
    co_return;
  }
  // The server answers with the ids of all open medleys, and every row takes its state from that
  // list, not only the one pressed. For the ids 3 and 7, those two become public, all others
  // private, and the count is 2.
  const Array<int> openIds = *opened;
  for (const auto& each : model->Medleys) each->IsActive = openIds.Contains(each->SetlistId);
  // Set before the redraw, because the rows compare this count while they update.
  _medleyEditListView->SetOpenMedleyCount(openIds.Count());
  _medleyEditListView->UpdateViews();
}

Task<> MedleyEditListPopup::RenameAsync(Ref<UserClubResponse> model, std::string title, int index) {
  const Ref<DJBoothMedley> medley = model->Medleys[index];
  // Only a wrong length or a forbidden word counts as a refusal here. The model's title is still
  // untouched at that point, so a redraw is enough to bring it back.
  const auto renamed = co_await ApiClient::Create<IDJBoothService>().SetMedleyTitleAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect, ApiStatusCode::StringNGWordIncluded)(medley->SetlistId, title);
  if (renamed.IsRefused()) {
    // The row shows the stored title again.
    _medleyEditListView->UpdateViews();
    co_await ShowApiErrorAsync(renamed.Refusal());
    co_return;
  }
  medley->Title = title;
  _medleyEditListView->UpdateViews();
}

Task<> MedleyEditListPopup::SaveAsync(Ref<UserClubResponse> model, int index, Array<int> musicIds) {
  const Ref<DJBoothMedley> medley = model->Medleys[index];
  // An id of 0 marks an empty place, so a medley holding only zeros is filled without asking. The
  // ids 12, 0, 0 count as content and bring up the confirmation.
  if (medley->MusicIds.Any([](int id) { return id != 0; }) &&
      !co_await ShowConfirmAsync(GameText::OverwriteMedleyConfirm.Format(RichText::Escape(medley->Title)))) {
    co_return;
  }
  co_await ApiClient::Create<IDJBoothService>().SetMedleyMusicAsync(medley->SetlistId, musicIds);
  // Only the songs change; the title stays and the medley remains private, as public rows have no
  // save button.
  medley->MusicIds = musicIds;
  _medleyEditListView->UpdateViews();
}

Task<> MedleyEditListPopup::ShareAsync(Ref<DJBoothMedley> medley) {
  const Ref<ShareView> view = co_await ShareView::RenderAsync(medley, false);
  // The rendered view belongs to this method and is destroyed when it ends, also when it ends by
  // an exception. The popup displays that view, which is why the method waits below until the
  // popup is gone.
  const Disposable dropView([view] { view->DestroyObject(); });
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<SetlistSharePopup>();
  popup->SetTitle(GameText::SetlistShare);
  co_await popup->ShowAsync(medley->Title, view);
  co_await WaitUntilDestroyed(popup);
}

namespace {

/// The songs of a played medley, saved from its results into one of the player's medleys.
Task<> SaveMedleyAsync(Array<int> musicIds) {
  // A medley of fewer songs leaves its last places empty.
  while (musicIds.Count() < LiveConsts::MedleyMusicCount) musicIds.Add(0);
  // Fetches the club record anew, as this route is given only song ids. The popup then edits this
  // record as its model.
  const auto club = co_await ApiClient::Create<IDJBoothService>().GetUserClubAsync(Player::Profile().Id());
  const auto popup = co_await PopupCreator::CreateAsync<MedleyEditListPopup>();
  popup->SetTitle(GameText::SetlistSave);
  co_await ShowPopupAsync(popup, club, 0, std::optional<Array<int>>(musicIds));
}

// Registers the handler during static initialization, so code that opens `Routes::SaveMedley`
// needs no reference to this popup.
const Route saveRoute(Routes::SaveMedley, &SaveMedleyAsync);

}  // namespace

Task<bool> MedleyEditListPopup::CheckOwnedMusicAsync(Ref<DJBoothMedley> medley, std::string buttonName) {
  // Empty places of a medley come as null and are dropped first, so the checks below can use each
  // song directly.
  const auto musics = medley->GetMusics().Where([](const auto& music) { return music != nullptr; });
  // A song outside its term ends the check at once with false and without a popup, even if other
  // songs are merely not owned.
  if (musics.Any([](const auto& music) { return !music->IsValidTerm(); })) co_return false;
  const auto missing = musics.Where([](const auto& music) { return !Player::Songs().IsOwnedMusic(music); });
  if (missing.IsEmpty()) co_return true;
  const auto popup = co_await PopupCreator::CreateAsync<MedleyNotOwnedPopup>();
  co_await popup->AddCancelButtonAsync();
  // A song that a story or a quest unlocks cannot be bought.
  const auto buyable = missing.Where([](const auto& music) { return !MusicRules::HasUnlockInfo(*music); });
  if (buyable.Any()) {
    const auto buy = co_await popup->AddBottomButtonAsync(/*isPrimary=*/true);
    buy->SetText(GameText::Purchase);
    // The handler lives as long as the notice, not the list, so it refers to the list weakly and
    // cannot keep a closed one alive.
    const Weak<MedleyEditListPopup> self(this);
    AddSE(buy->OnClick()).Subscribe(popup, [self, popup, buyable] { return BuyMissingAsync(self, popup, buyable); });
  }
  co_await ShowPopupAsync(popup, missing, buttonName);
  // False even if the player has just bought what was missing. The action that asked is given up,
  // and the player presses its button again.
  co_return false;
}

// Static, with a weak reference to the list, because the list may be closed while the purchase is
// under way. Of three missing songs with one that has to be unlocked, two are buyable and lead to
// the shop; with a single buyable song its detail opens here.
Task<> MedleyEditListPopup::BuyMissingAsync(Weak<MedleyEditListPopup> self, Ref<MedleyNotOwnedPopup> notice,
                                            Array<Ref<MusicMaster>> buyable) {
  if (buyable.Count() > 1) {
    // Several are bought in the shop; the list is left with the scene.
    notice->HideAsync().Forget();
    if (const auto list = self.Lock(); IsAlive(list)) list->HideAsync().Forget();
    co_return co_await Routes::MusicShop.OpenAsync();
  }
  // One is bought from its detail, and the rows show it as owned.
  const auto redraw = [self] {
    // Looked up again at the time of purchase, and checked for being alive, since a reference can
    // still be locked after its object has been destroyed.
    if (const auto list = self.Lock(); IsAlive(list)) list->_medleyEditListView->UpdateViews();
  };
  co_await ShowPopupAsync<MusicDetailPopup>(buyable.First(), MusicDetailOffers{.OnBuy = redraw, .OnGift = [] {}});
  notice->HideAsync().Forget();
}

Task<> MedleyNotOwnedPopup::ShowAsync(Array<Ref<MusicMaster>> musics, std::string buttonName) {
  SetTitle(GameText::SetlistError.Format(buttonName));
  // Every image place is set, so unused ones are hidden: with 2 songs, the places from index 2 on
  // disappear. Songs beyond the last place are not pictured.
  for (int index = 0; index < _musicImages.Count(); ++index) {
    const bool shown = index < musics.Count();
    _musicImages[index]->SetActive(shown);
    if (shown) BindAsync(musics[index]->GetTextureAsync(), _musicImages[index]).Forget();
  }
  // Bounded by both lengths, as there may be fewer songs than captions or the reverse. A caption
  // shows only for a song without an unlock condition, the same test that decides whether it is
  // offered for purchase.
  for (int index = 0; index < std::min(musics.Count(), _musicsTexts.Count()); ++index) {
    _musicsTexts[index]->SetActive(!MusicRules::HasUnlockInfo(*musics[index]));
  }
  _infoText->SetText(GameText::CannotDueToHavingNotOwnedMusic.Format(buttonName));
  co_await Base::ShowAsync();
}

}  // namespace Game
