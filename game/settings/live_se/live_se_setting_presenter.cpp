/*
 * Connects the model of the edited preset with the pack list, the sound list, the slots and the
 * purchase view. Picking a pack shows its sounds, picking a sound puts it in hand, and tapping a
 * slot places it; the views then follow the model's streams. The model has to exist before the
 * Connect methods subscribe, and RefreshPackList runs after them so that its notification draws
 * the first pack. Slot and name edits stay local until SaveAsync, whereas a purchase is sent as
 * soon as it is confirmed.
 */
#include "game/settings/live_se/live_se_setting_presenter.h"

#include "engine/audio/audio.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/settings/live_se/live_se_button.h"
#include "game/settings/live_se/live_se_favorite_view.h"
#include "game/settings/live_se/live_se_pack_views.h"
#include "game/settings/live_se/live_se_requests.h"
#include "game/settings/preview/notes_design_preview.h"
#include "game/ui/popup/consume_stock_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "game/ui/stock/shortage_stock_popup.h"
#include "pumice/helpers/task_helper.h"
#include "shared/services/live_se_service.h"
#include "shared/services/user_response.h"

namespace Game {

namespace {

/// The music's share of its volume while sounds are tried out.
constexpr float QuietMusic = 0.2f;
constexpr float MusicRampSeconds = 0.5f;

// Scales the player's own volume without changing the option. With a volume of 0.5, a ramp from 1
// to 0.2 starts at 0.5, passes 0.3 halfway and ends at 0.1.
void RampMusic(float from, float to) {
  constexpr int music = static_cast<int>(SoundCategory::Music);
  const float volume = Option::Current()->Volumes[music];
  SetIntervalAsync(MusicRampSeconds, [=](float progress) {
    Audio::SetCategoryVolume(music, volume * Lerp(from, to, Clamp01(progress)));
  }).Forget();
}

}  // namespace

/// The sort and filter panel of the pack list.
class LiveSEPackSortFilterView : public SortFilterViewBase<LiveSEPackFilterType, LiveSEPackSortType> {
  COMPONENT(LiveSEPackSortFilterView, SortFilterViewBase);
};

/// The popup around that panel.
class LiveSEPackSortFilterPopup : public SortFilterPopup {
  COMPONENT(LiveSEPackSortFilterPopup, SortFilterPopup);

  std::string PopupTitle() const override { return GameText::LiveSEPackSortFilter; }
};

REGISTER(LiveSEPackSortFilterView);
REGISTER(LiveSEPackSortFilterPopup);
REGISTER(LiveSESettingPresenter, _sePackListView, _sortFilterButtonView, _packName, _placingHint, _packContentView,
         _favoriteView, _purchaseView, _notePreview, _evaluationView);
const Route route = Route::ToScene<LiveSESettingPresenter>("scene:LiveSESetting");

Task<> LiveSESettingPresenter::InitializeAsync(Ref<LiveSE> preset, Ref<LiveSEPackSaveData> saveData) {
  _saveData = saveData;
  SetTitle(GameText::Club, GameText::LiveSESetting);
  _model = New<LiveSESettingModel>(Player::Songs().OwnedLiveSEPacks(), preset, saveData);
  // Not awaited, so the scene does not wait for the preview's notes.
  _notePreview->UpdateNotesAsync().Forget();
  ConnectSlots();
  ConnectPacks();
  RefreshPackList();
  return Base::InitializeAsync();
}

Task<> LiveSESettingPresenter::OpenAsync() {
  RampMusic(1, QuietMusic);
  return Base::OpenAsync();
}

Task<> LiveSESettingPresenter::CloseAsync() {
  // Undoes the ramp of OpenAsync; without it the music would stay at a fifth of its volume after
  // the scene.
  RampMusic(QuietMusic, 1);
  return Base::CloseAsync();
}

bool LiveSESettingPresenter::IsChanged() const {
  // The name is compared as typed. Empty slots that merely show their defaults are no change,
  // since both sides of the slot comparison have them filled in.
  return _favoriteView->PresetName() != _model->CurrentPreset->Name || _model->HasChangeFavoriteSE();
}

void LiveSESettingPresenter::ConnectPacks() {
  const Ref<SortFilterModelBase> packs = _model->PackListModel;
  _sePackListView->Initialize(_saveData);
  AddSE(_sePackListView->OnSelected(), OutgameSE::Select).Subscribe(this, [this](const Ref<LiveSEPackModel>& pack) {
    // The sound in hand came from the pack shown until now, so it is dropped before the new pack
    // appears.
    _model->SelectedSE.SetValue(nullptr);
    _model->SelectedPack.SetValue(pack);
  });
  _model->SelectedPack.Changes().Subscribe(this, [this](const Ref<LiveSEPackModel>& pack) { ShowPack(pack); });
  packs->OnUpdateSetting().Subscribe(this, [this] { RefreshPackList(); });
  AddSE(_sortFilterButtonView->OnClickSortDirectionButton()).Subscribe(this, [packs] { packs->ToggleSortDirection(); });
  AddSE(_sortFilterButtonView->OnClickSortTypeButton()).Subscribe(this, [packs] {
    return ShowPopupAsync<LiveSEPackSortFilterPopup>(packs);
  });
  _purchaseView->OnPurchase().Subscribe(
      this, [this](const Ref<LiveSEPackModel>& pack) { return PurchaseLiveSEPackAsync(pack); });
}

void LiveSESettingPresenter::ConnectSlots() {
  _favoriteView->Initialize(_model->CurrentPreset);
  // The slots are drawn once by hand here, and the stream below redraws them on later changes.
  _favoriteView->List()->SetData(_model->FavoriteSEs.Value());
  _model->FavoriteSEs.Changes().Subscribe(this, [this](const Array<LiveSEModel>& slots) {
    for (int index = 0; const auto& slot : slots) _favoriteView->List()->SetData(slot, index++);
  });
  // The sound list and the slots both follow this one property, so clearing it in the model resets
  // the two together.
  _model->SelectedSE.Subscribe(this, [this](const Ref<LiveSEMaster>& sound) {
    _packContentView->Select(sound);
    _favoriteView->List()->RenderSettable(sound);
  });
  _packContentView->OnSelected().Subscribe(
      this, [this](const Ref<LiveSEMaster>& sound) { _model->SelectedSE.SetValue(sound); });
  _favoriteView->List()->OnSelect().Subscribe(this, [this](const LiveSEModel& slot) { PlaceSound(slot); });
  _favoriteView->OnRecommend().Subscribe(this, [this] { return RecommendAsync(); });
  _favoriteView->OnSave().Subscribe(this, [this] { return SaveAsync(); });
}

void LiveSESettingPresenter::RefreshPackList() {
  _sePackListView->SetList(_model->PackListModel->CurrentFilteredData());
  _sortFilterButtonView->SetButtonTexts(*_model->PackListModel);
  // With nothing selected before, 0 is looked up, and unless a listed pack has that id the first
  // one is taken. The selection notifies even if the pack stays the same, so ShowPack also runs
  // after a mere change of order.
  const Ref<LiveSEPackModel> before = _model->SelectedPack.Value();
  _model->SelectListedPack(before ? before->Id() : 0);
  // A sound must not stay in hand when a filter has taken its pack away: the player may not own it.
  if (_model->SelectedPack.Value() != before) _model->SelectedSE.SetValue(nullptr);
}

void LiveSESettingPresenter::ShowPack(const Ref<LiveSEPackModel>& pack) {
  // Refreshing the list shows the same pack again, so the save data is touched only for a new pack
  // or another id. With 5 stored, pack 5 writes nothing once it has been read.
  if (pack && (pack->IsNew || pack->Id() != _saveData->SelectedPackId)) {
    pack->IsNew = false;
    _saveData->SelectedPackId = pack->Id();
    _saveData->MarkAsRead(pack->Id());
  }
  _sePackListView->Select(pack);
  _packName->SetText(pack ? pack->Master->Name : NullableString());
  _packContentView->SetList(_model->SelectedContents());
  UpdateSettingViews(pack);
}

void LiveSESettingPresenter::UpdateSettingViews(const Ref<LiveSEPackModel>& pack) {
  // With no pack selected, the slots stay visible and the purchase view is hidden.
  const bool isForSale = pack && !pack->IsOwned;
  _purchaseView->SetActive(isForSale);
  _favoriteView->SetActive(!isForSale);
  _placingHint->SetActive(!isForSale);
  if (isForSale) _purchaseView->SetData(pack);
  // Without a pack the contents are empty and the button is off, which matters because
  // RecommendAsync reads the selected pack unconditionally.
  _favoriteView->SetInteractableRecommendButton(
      _model->SelectedContents().Any([](const Ref<LiveSEMaster>& sound) { return sound->IsPreset; }));
  // IsNew and IsOwned are changed inside the pack objects, so the cells have to be redrawn to show
  // them.
  _sePackListView->UpdateViews();
}

void LiveSESettingPresenter::PlaceSound(const LiveSEModel& slot) {
  // Taps on a slot arrive here even with no sound in hand, or with one that does not fit; they
  // change nothing and play no confirmation.
  if (!_model->PlaceSelectedSE(slot.Slot)) return;
  SoundPlayer::Play(OutgameSE::OK);
  // The same tap is about to try the slot's sound out, unless that is a loop.
  if (!slot.Master->IsLongLoop()) _evaluationView->Pause();
}

Task<> LiveSESettingPresenter::RecommendAsync() {
  const auto question =
      Format(GameText::LiveSEPackRecommendConfirm.ToString(), _model->SelectedPack.Value()->Master->Name);
  if (co_await ShowConfirmAsync(question)) _model->SetRecommendSEs();
}

Task<> LiveSESettingPresenter::SaveAsync() {
  // Work on a clone keeps CurrentPreset as last saved, so a refused save still counts as an
  // unsaved change.
  const auto preset = Clone(_model->CurrentPreset);
  preset->LiveSEIds = LiveSEModel::ToIds(_model->FavoriteSEs.Value());
  preset->Name = _favoriteView->PresetName();

  // A refusal concerns the name, so only that is reset; the placed sounds stay for another
  // attempt.
  if (!co_await StoreLiveSEPresetAsync(preset)) co_return _favoriteView->ResetName();
  // The preset is stored before it is put in use, and one already in use needs no second request.
  if (!preset->IsActive) co_await ApiClient::Create<ILiveSEService>().SetAsync(preset->PresetId);

  Player::SetLiveSEs(preset->LiveSEIds);
  // Has to precede the step back: from here on IsChanged finds the name and the slots equal to the
  // saved preset.
  _model->CurrentPreset = preset;
  BackButtonModule::CheckAndBack();
}

Task<> LiveSESettingPresenter::PurchaseLiveSEPackAsync(Ref<LiveSEPackModel> pack) {
  if (!co_await ConfirmPurchaseAsync(pack)) co_return;
  Player::UpdateInventory(co_await ApiClient::Create<ILiveSEService>().BuyAsync(pack->Id()));
  // Ownership is recorded for the player and in the listed pack. The second is what
  // UpdateSettingViews reads to swap the purchase view for the slots.
  Player::AddLiveSEPack(pack->Id());
  pack->IsOwned = true;
  co_await Popup(GameText::PurchaseComplete)
      .ShowOkPopupAsync(Format(GameText::LiveSEPackPurchased.ToString(), pack->Master->Name));
  UpdateSettingViews(pack);
}

Task<bool> LiveSESettingPresenter::ConfirmPurchaseAsync(Ref<LiveSEPackModel> pack) {
  // A pack that is not owned is listed only with a valid sale, so the sale row exists for a pack
  // offered here.
  const auto sale = pack->Master->PurchaseMaster();
  const auto stock = StockMaster::Get(sale->RequiredStockId);
  // With too little stock the answer is false on each path, even when the shop opens; the player
  // has to start the purchase again afterwards.
  if (!pack->CanPurchase(true)) {
    if (!co_await ShortageStockPopup::ShowAsync(stock, sale->RequiredAmount)) co_return false;
    // The shop is another scene, so unsaved edits need the player's consent first.
    if (IsChanged() && !co_await ShowConfirmAsync(GameText::MoveSceneWithoutSavingChangesConfirm))
      co_return false;
    Routes::DiamondShop.OpenAsync().Forget();
    co_return false;
  }

  // For diamonds the amount is put before the name, so 50 of them read as "50" and the name; other
  // stock is given by name alone.
  const std::string price =
      (StockMaster::DiamondIds.Contains(stock->Id) ? std::to_string(sale->RequiredAmount) : "") + stock->Name;
  const ConsumeStockPopupModel question{
      .Title = GameText::Confirm,
      .Text = Format(GameText::ConsumItemsToPurchaseLiveSEPackConfirm.ToString(), price, pack->Master->Name),
      .StockMaster = stock,
      .ConsumeNum = sale->RequiredAmount};
  co_return (co_await ShowPopupAsync<ConsumeStockPopup>(question, std::string(), GameText::Purchase.ToString()))
      .IsDecided;
}

}  // namespace Game
