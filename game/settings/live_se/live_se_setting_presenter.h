/*
 * Declares the scene that edits a preset and sells packs, with its views and model only
 * forward-declared, so that including it does not pull in their headers.
 */
#pragma once

#include "game/scaffold/disable_transition_scene_base.h"

namespace Shared {
struct LiveSE;
}

namespace Game {

class LiveSEFavoriteView;
class LiveSEPackContentView;
class LiveSEPackListView;
class LiveSEPackSaveData;
class LiveSEPurchaseView;
class LiveSESettingEvaluationView;
class LiveSESettingModel;
class LiveSESettingNotesDesignPreview;
class SortFilterButtonView;
struct LiveSEModel;
struct LiveSEPackModel;

/// Edits one preset of tap sounds, and sells packs of them. Saving makes it the preset that lives use.
class LiveSESettingPresenter : public DisableTransitionSceneBase {
  COMPONENT(LiveSESettingPresenter, DisableTransitionSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  // Creates the model on which the private methods rely, so it comes before any of them.
  Task<> InitializeAsync(Ref<LiveSE> preset, Ref<LiveSEPackSaveData> saveData);
  Task<> OpenAsync() override;
  Task<> CloseAsync() override;

 private:
  bool IsChanged() const override;

  void ConnectPacks();
  void ConnectSlots();
  // Runs once at the start and again whenever the sort or filter setting is updated.
  void RefreshPackList();
  void ShowPack(const Ref<LiveSEPackModel>& pack);
  // Also called alone after a purchase, when the pack shown turns from offered to owned.
  void UpdateSettingViews(const Ref<LiveSEPackModel>& pack);
  void PlaceSound(const LiveSEModel& slot);

  Task<> RecommendAsync();
  Task<> SaveAsync();
  Task<> PurchaseLiveSEPackAsync(Ref<LiveSEPackModel> pack);
  // True only when the stock suffices and the player has agreed to spend it.
  Task<bool> ConfirmPurchaseAsync(Ref<LiveSEPackModel> pack);

  Ref<LiveSEPackListView> _sePackListView;
  Ref<SortFilterButtonView> _sortFilterButtonView;
  Ref<Text> _packName;
  Ref<Text> _placingHint;
  Ref<LiveSEPackContentView> _packContentView;
  Ref<LiveSEFavoriteView> _favoriteView;
  Ref<LiveSEPurchaseView> _purchaseView;
  Ref<LiveSESettingNotesDesignPreview> _notePreview;
  Ref<LiveSESettingEvaluationView> _evaluationView;

  Ref<LiveSESettingModel> _model;
  // Handed to the model and the pack list as well.
  Ref<LiveSEPackSaveData> _saveData;
};

}  // namespace Game
