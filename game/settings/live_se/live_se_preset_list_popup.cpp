/*
 * Shows the player's presets from the server and lets each be renamed, reset, applied or opened
 * for editing. Button clicks and finished name edits leave the cells as streams of the list view,
 * and the popup answers them with server requests. The cells and the handlers work on the same
 * preset objects, so a handler changes the listed object in place and then asks the list to
 * redraw. A new name or a cleared set of sounds is tried on a clone first and copied over once it
 * is stored.
 */
#include "game/settings/live_se/live_se_preset_list_popup.h"

#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/live_se/live_se_favorite_view.h"
#include "game/settings/live_se/live_se_requests.h"
#include "game/settings/live_se/live_se_setting_presenter.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/live_se_service.h"
#include "shared/services/user_response.h"

namespace Game {

namespace {

/// The other players wait there, so the scene cannot be left.
bool IsChoosingMultiDifficulty() { return Routes::MultiDifficultySelect.IsCurrent(); }

}  // namespace

/// One preset: its name, its sounds and its three buttons.
class LiveSEPresetListCell : public ListItemViewBase<Ref<LiveSE>> {
  COMPONENT(LiveSEPresetListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<LiveSE>& preset) override {
    _presetName->SetText(preset->Name);
    // Take keeps the index inside _contents: with 4 cells and 6 slots, only the first 4 slots are
    // drawn.
    for (int index = 0; const auto& slot : LiveSEModel::SlotsOf(*preset).Take(_contents.Count()))
      _contents[index++]->SetData(slot);
    _applyButton->SetInteractable(!preset->IsActive);
    _applyButton->SetText(preset->IsActive ? GameText::LiveSEPresetApplied : GameText::LiveSEPresetApply);
    _activeFrame->SetActive(preset->IsActive);
    // Renaming, resetting and applying stay possible there, since none of them leaves the scene.
    _editButton->SetInteractable(!IsChoosingMultiDifficulty());
  }

 private:
  friend class LiveSEPresetListView;

  Array<Ref<LiveSEFavoriteCell>> _contents;
  Ref<InputField> _presetName;
  Ref<Button> _editButton, _resetButton, _applyButton;
  Ref<GameObject> _activeFrame;
};

/// The presets, with their cells' events as streams.
class LiveSEPresetListView : public VerticalGridListManager<LiveSEPresetListCell, Ref<LiveSE>> {
  COMPONENT(LiveSEPresetListView, VerticalGridListManager);

 public:
  Subject<Ref<LiveSE>> OnClickEdit, OnClickReset, OnClickApply;
  Subject<std::pair<Ref<LiveSE>, std::string>> OnEditPresetName;

 private:
  void InitializeView(const Ref<LiveSEPresetListCell>& view) override {
    // This method is given a view but no preset, so each handler asks for the cell's data when the
    // event fires.
    const auto preset = [this, cell = view.Get()] { return DataOf(*cell); };
    AddSE(view->_editButton->OnClick()).Subscribe(this, [this, preset] { OnClickEdit.OnNext(preset()); });
    AddSE(view->_resetButton->OnClick()).Subscribe(this, [this, preset] { OnClickReset.OnNext(preset()); });
    AddSE(view->_applyButton->OnClick()).Subscribe(this, [this, preset] { OnClickApply.OnNext(preset()); });
    view->_presetName->OnEndEdit().Subscribe(this, [this, preset](const std::string& name) {
      OnEditPresetName.OnNext({preset(), name});
    });
  }
};

REGISTER(LiveSEPresetListCell, _contents, _presetName, _editButton, _resetButton, _applyButton, _activeFrame);
REGISTER(LiveSEPresetListView);
REGISTER(LiveSEPresetListPopup, _listView);

Task<> LiveSEPresetListPopup::ShowAsync() {
  SetTitle(GameText::LiveSEPresetList);
  const auto presets = (co_await ApiClient::Create<ILiveSEService>().GetInfoAsync())->LiveSEs;
  // With no preset in use, the one with the lowest id is shown as applied: of 3, 1 and 2 that is
  // 1. The mark is set on the fetched object alone, and no request is sent. An empty list is
  // excluded before First is reached.
  if (presets.Any() && !presets.Any([](const Ref<LiveSE>& preset) { return preset->IsActive; })) {
    presets.OrderBy([](const Ref<LiveSE>& preset) { return preset->PresetId; }).First()->IsActive = true;
  }
  // The result is kept until Base::ShowAsync has finished, and only then is the player told.
  const bool hasLostSounds = Player::DropExpiredLiveSEPacks();

  _listView->OnClickReset.Subscribe(this, [this](const Ref<LiveSE>& preset) { return ResetAsync(preset); });
  _listView->OnEditPresetName.Subscribe(this,
                                        [this](const auto& edit) { return RenameAsync(edit.first, edit.second); });
  _listView->OnClickApply.Subscribe(this, [this](const Ref<LiveSE>& preset) { return ApplyAsync(preset); });
  _listView->OnClickEdit.Subscribe(this, [this](const Ref<LiveSE>& preset) { Edit(preset); });
  _listView->SetList(presets);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  if (hasLostSounds) co_await ShowMessageAsync(GameText::LiveSEPackEndAvailableTime);
}

Task<> LiveSEPresetListPopup::RenameAsync(Ref<LiveSE> preset, std::string name) {
  // Editing can end without a change, and then no request is needed.
  if (name == preset->Name) co_return;
  const auto edited = Clone(preset);
  edited->Name = name;
  co_await StoreAsync(preset, edited);
}

Task<> LiveSEPresetListPopup::ResetAsync(Ref<LiveSE> preset) {
  const auto question = Format(GameText::LiveSEPresetResetConfirm.ToString(), RichText::Escape(preset->Name));
  if (!co_await ShowConfirmAsync(question)) co_return;
  const auto edited = Clone(preset);
  // No ids at all means defaults everywhere, because SlotsOf fills the empty slots whenever the
  // preset is read.
  edited->LiveSEIds.Clear();
  // A preset in use must be applied again, or Player would keep the sounds from before the reset.
  if (co_await StoreAsync(preset, edited) && preset->IsActive) co_await ApplyAsync(preset);
}

Task<bool> LiveSEPresetListPopup::StoreAsync(Ref<LiveSE> preset, Ref<LiveSE> edited) {
  const bool isStored = co_await StoreLiveSEPresetAsync(edited);
  if (isStored) {
    preset->Name = edited->Name;
    preset->LiveSEIds = edited->LiveSEIds;
  }
  // Redraw after a refusal too: the input field still holds the rejected text, while preset->Name
  // is the old name.
  _listView->UpdateViews();
  co_return isStored;
}

Task<> LiveSEPresetListPopup::ApplyAsync(Ref<LiveSE> preset) {
  co_await ApiClient::Create<ILiveSEService>().SetAsync(preset->PresetId);
  // Going through SlotsOf gives Player an id for each settable slot, with defaults in place of
  // empty or vanished sounds.
  Player::SetLiveSEs(LiveSEModel::ToIds(LiveSEModel::SlotsOf(*preset)));
  // The argument is the listed object itself, not a clone, so the comparison finds it and clears
  // the mark on the others.
  for (const auto& listed : _listView->DataList()) listed->IsActive = listed == preset;
  _listView->UpdateViews();
}

void LiveSEPresetListPopup::Edit(const Ref<LiveSE>& preset) {
  // The scene gets the listed preset. Loading and hiding both run unawaited, so the id is
  // announced without waiting for either.
  SceneManager::LoadSceneAsync<LiveSESettingPresenter>([preset](auto scene) {
    return scene->InitializeAsync(preset, LiveSEPackSaveData::Load());
  }).Forget();
  HideAsync().Forget();
  _onLoadScene.OnNext(preset->PresetId);
}

}  // namespace Game
