/*
 * Runs the part common to the customise scenes. One model feeds the spot tabs, the item list and
 * the stage, and its spot and setting are wired to Render, so handlers change the model and the
 * redraw follows. Thumbnails are drawn by a separate camera into a texture and written to a file.
 */
#include "game/club/customise/club_customize_presenter_base.h"

#include "engine/device/folders.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_capture.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(ClubCustomizePresenterBase, _hideUIButton, _liveViewButton, _spotSelctor, _sortFilterButton, _filterOnSprite,
         _filterOffSprite, _clubCamera, _thumbnailCamera);

namespace {

/// The deck list's pictures, in pixels.
constexpr int ThumbnailWidth = 480;
// 480 by 270 gives a 16 to 9 picture.
constexpr int ThumbnailHeight = 270;

}  // namespace

Task<> ClubCustomizePresenterBase::InitializeAsync(Ref<ClubItemListManager> itemList) {
  TutorialManager::OnLoadClubTutorialScene();
  SetTitle(GameText::Club, GameText::Customize);
  _list = std::move(itemList);
  _model = New<ClubCustomizeModel>();
  _stage = co_await ClubBackgroundModule::GetInstanceAsync();
  co_await _stage->SetAsync();

  _list->Initialize(_model);
  _spotSelctor->Initialize(_model);
  // Subscribing calls Render at once, so the stage, the list and the tabs must be ready by this
  // line.
  _model->SelectedSpot.Subscribe(this, [this] { Render(); });
  _model->OnUpdateSetting().Subscribe(this, [this] { Render(); });
  AddSE(_sortFilterButton->OnClick()).Subscribe(this, [this] { return ShowSortFilterAsync(); });
  AddSE(_hideUIButton->OnClick()).Subscribe(this, [this] { _stage->CheckClubAsync(nullptr).Forget(); });
  AddSE(_liveViewButton->OnClick()).Subscribe(this, [this] { return PreviewAsInLiveAsync(); });
}

Task<> ClubCustomizePresenterBase::PreviewAsInLiveAsync() {
  co_await _stage->CheckClubAsync(_clubCamera->GetTransform());
  // The preview turned every effect on; the selected spot's alone plays again.
  Render();
}

Task<> ClubCustomizePresenterBase::CloseAsync() {
  // The stage is a shared instance, not this scene's own, so the effects that Render narrowed to
  // one spot are set again before leaving.
  _stage->ToggleEffectAll(&ClubBackgroundModule::AlwaysAnimates);
  co_await WhenAll(_stage->DiscViewCloseAsync(_clubCamera->GetTransform()), Base::CloseAsync());
}

void ClubCustomizePresenterBase::Render() {
  const auto spot = _model->SelectedSpot.Value();
  _spotSelctor->UpdateView(spot);
  _list->SetList(_model->SpotItems());
  _stage->PlayEffectOneSpot(spot->Id);
  // The keyword is kept outside the sort and filter setting, so it has to be asked for separately.
  const bool isFiltered = !_model->SearchKeyword().empty() || _model->IsFilterEnable();
  _filterOnSprite->SetActive(isFiltered);
  _filterOffSprite->SetActive(!isFiltered);
}

Task<> ClubCustomizePresenterBase::ShowPlacementAsync(int spotId, Ref<ClubItem> item, bool takesOff) {
  // The cells read the placement from the deck, so callers must have updated the deck before this.
  _list->UpdateViews();
  if (takesOff) {
    _stage->Remove(spotId);
  } else {
    co_await _stage->AddAsync(spotId, item);
  }
}

Task<> ClubCustomizePresenterBase::ShowSortFilterAsync() {
  co_await ShowPopupAsync<ClubItemSortFilterPopup>(_model);
}

Task<> ClubCustomizePresenterBase::TakeThumbnailAsync(Ref<ClubDeck> deck) {
  // One picture at a time: the camera has one target, which a placement made while the last picture is taken would
  // swap for its own, and take away before that picture was drawn.
  while (_isTakingThumbnail) co_await NextFrame();
  // Nothing is awaited between the loop's last check and this line, so two waiting calls cannot
  // both go on.
  _isTakingThumbnail = true;
  // Clears the flag however the coroutine ends, a failure included; otherwise later pictures would
  // wait forever. Once the scene is destroyed the flag is left alone.
  const Disposable taken([this] {
    if (!IsDestroyed()) _isTakingThumbnail = false;
  });
  co_await NextFrame();
  const auto target = New<RenderTexture>(ThumbnailWidth, ThumbnailHeight);
  _thumbnailCamera->SetTargetTexture(target);
  _thumbnailCamera->SetActive(true);
  co_await NextFrame();
  // A run without a window draws no frames of its own accord.
  Rendering::DrawCamera(*_thumbnailCamera);
  // The camera is switched off and lets go of the target before the picture is read from it.
  _thumbnailCamera->SetActive(false);
  _thumbnailCamera->SetTargetTexture(nullptr);
  SaveFile(ToTexture2D(target), Folders::PersistentData() + "/" + deck->ThumbnailFilePath());
}

}  // namespace Game
