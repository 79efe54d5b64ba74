#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class MusicShopListView;
class MusicShopModel;
struct MusicMaster;

/// Songs for medals, to buy for oneself or, in another player's shop, to give to that player.
class MusicShopPresenter : public StandardSceneBase {
  COMPONENT(MusicShopPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync(int64_t userId);
  Task<> CloseAsync() override;

 private:
  Task<> PreviewAsync(Ref<MusicMaster> music);
  void StopPreview();
  Task<> ToggleWishlistAsync(Ref<MusicMaster> music);
  Task<> OpenMusicAsync(Ref<MusicMaster> music);

  Ref<MusicShopListView> _listView;
  AutoCancellationTokenSource _previewCanceller;
  int64_t _userId = 0;
  Ref<MusicShopModel> _model;
};

}  // namespace Game
