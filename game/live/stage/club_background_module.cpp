#include "game/live/stage/club_background_module.h"

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/app/player_cards.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "game/live/stage/preview_note_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/scaffold/canvas_hider.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

constexpr float AnimationDuration = 0.2f;
constexpr float DiscViewPosY = -3;
/// In a live the lanes have a camera of their own. Here they share the stage's, and must be sorted in front of it.
constexpr int LaneViewOrder = 100;

Task<Ref<GameObject>> LoadObjectAsync(std::string name) {
  return AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(std::move(name));
}

Array<int> MainDeckClothIds() {
  return Player::Cards().MainDeckMainCards().Select(
      [](const auto& card) { return card->Master()->GetClothCardId(true); });
}

// Canvases already at alpha 0 are left out. One without a `CanvasGroup` is given one, since the
// alpha is read from it.
Array<Ref<CanvasGroup>> ShownCanvases() {
  return Engine::Scene::FindComponents<Canvas>()
      .Select([](const auto& canvas) { return canvas->GetGameObject()->template GetOrAddComponent<CanvasGroup>(); })
      .Where([](const auto& group) { return group->Alpha() > 0; });
}

}  // namespace

REGISTER(ClubBackgroundModule, _characters, _configs, _formations, _orderSettings, _liveViewObject, _laneView,
         _leftDisc, _rightDisc, _previewCamera, _previewNoteManager);

Task<Ref<ClubBackgroundModule>> ClubBackgroundModule::GetInstanceAsync() {
  // Callers that come during the load share it; a load that failed is tried again.
  static std::optional<Task<Ref<ClubBackgroundModule>>> loading;
  static Weak<ClubBackgroundModule> instance;
  // The module is held weakly, so once it has been destroyed the next call loads a new one.
  if (!IsAlive(instance.Lock())) {
    if (!loading) loading = SceneManager::LoadModuleAsync<ClubBackgroundModule>(nullptr, false);
    const Disposable done([] { loading.reset(); });
    // Awaits a copy of the task, because the first caller to resume empties `loading` while others
    // may still be waiting on it.
    instance = co_await Task<Ref<ClubBackgroundModule>>(*loading);
  }
  instance->SetActive(true);
  co_return instance.Lock();
}

bool ClubBackgroundModule::AlwaysAnimates(const ClubItemObject& item) { return item.IsAlwaysAnimate; }

// Meant for a single call: another would raise the lanes by a further 100 and add a second
// background config. Inactive renderers are included, as the lane view may be hidden at the time.
Task<> ClubBackgroundModule::InitializeAsync() {
  for (const auto& renderer : _liveViewObject->GetComponentsInChildren<Renderer>(true)) {
    renderer->SetSortingOrder(renderer->SortingOrder() + LaneViewOrder);
  }
  SpotConfig& stage = _configs.Add({.SpotId = ClubItemSpotMaster::BackgroundId});
  stage.DefaultObject = Instantiate(co_await LoadObjectAsync("clubitem_default_stage"), this);
}

Task<> ClubBackgroundModule::SetAsync(Array<int> clothIds, Ref<Club> club, Card::SDPose pose, ItemPredicate hasEffect) {
  for (const OrderSetting& setting : _orderSettings) {
    for (const auto& renderer : setting.Renderers) renderer->SetSortingOrder(GetValue(setting.Type));
  }
  if (clothIds.IsAbsent()) clothIds = MainDeckClothIds();
  if (!club) club = Player::Cards().GetClub();

  Array<Task<>> loads;
  for (int index = 0; index < _characters.Count(); ++index) {
    // Every character is loaded even when there are fewer ids: with three ids, the fourth
    // character gets 0.
    loads.Add(_characters[index]->LoadAsync(clothIds.ElementAtOrDefault(index), pose));
  }
  ApplyFormation(club->FormationId, 0);
  for (const auto& spot : ClubItemSpotMaster::GetList()) {
    if (const auto item = club->Items.GetValueOrDefault(spot->Id)) {
      loads.Add(AddAsync(spot->Id, item, hasEffect));
    } else {
      Remove(spot->Id);
    }
  }
  co_await WhenAll(loads);
}

void ClubBackgroundModule::ApplyFormation(int index, float duration) {
  // A formation that the stage does not have, as only a damaged answer names, is the first.
  const bool isKnown = index >= 0 && index < _formations.Count();
  const Array<Vector3>& positions = _formations[isKnown ? index : 0].Positions;
  for (int slot = 0; slot < std::min(positions.Count(), _characters.Count()); ++slot) {
    // A move still under way would go on pulling the character towards its old place. Without a
    // duration the new move is completed at once, so the character stands there when this returns.
    Tween::KillAll(_characters[slot]);
    const Tween move = Tween::LocalMove(_characters[slot], positions[slot], duration);
    if (duration <= 0) move.Complete();
  }
}

Task<> ClubBackgroundModule::FadeCharactersAsync(float alpha, float duration) {
  return WhenAll(_characters.Select([=](const auto& character) { return character->FadeAsync(alpha, duration); }));
}

// Returns a copy, so changing it does not change `_configs`. An unknown spot gives an empty
// config, which is why callers test its fields before using them.
ClubBackgroundModule::SpotConfig ClubBackgroundModule::ConfigOf(int spotId) const {
  return _configs.FirstOrDefault([spotId](const SpotConfig& config) { return config.SpotId == spotId; });
}

Ref<Sprite> ClubBackgroundModule::GetCurrentSprite(int spotId) const { return ConfigOf(spotId).Renderer->GetSprite(); }

Task<> ClubBackgroundModule::AddAsync(int spotId, Ref<ClubItem> item, ItemPredicate hasEffect) {
  const Placement placement{item->Id, item->EffectIndex};
  const SpotConfig config = ConfigOf(spotId);
  // The placement includes the effect index, so the same item with another effect is placed anew.
  if (_setItems.GetValueOrDefault(spotId) == placement || (config.DefaultSprite && !config.Renderer)) co_return;
  // Numbers this load for its spot. If it gets 3 and a later one gets 4, the first finds 4 when it
  // is done and gives up, whichever finishes first.
  const int request = ++_requests.GetOrAdd(spotId);

  Ref<Texture> picture;
  Ref<GameObject> original;
  if (_keptItems && _keptItems->ContainsKey(item->Id)) {
    const LoadedItem& kept = _keptItems->At(item->Id);
    picture = kept.Picture;
    original = kept.Original;
  } else {
    // A spot with a default sprite shows a picture; when there is none to load, the spot stays as
    // it was.
    if (config.DefaultSprite) {
      picture = co_await item->Master()->GetTextureAsync();
      if (!picture) co_return;
    }
    // An object is needed where there is no picture, and for a DJ booth item also beside one. Item
    // 42 is loaded as "clubitem_000042".
    if (!picture || item->Master()->SpotPrimaryKey == DjBoothId) {
      original = co_await LoadObjectAsync(Format("clubitem_{0:D6}", item->Id));
    }
    // Checked again because keeping may have been turned off during the load. It comes before the
    // request check, so that even an overtaken load is kept for next time.
    if (_keptItems && (picture || original)) _keptItems->Set(item->Id, {picture, original});
  }
  if (_requests[spotId] != request) co_return;

  // Must follow the request check, as it raises the count itself. Nothing is awaited from here on,
  // so no other load can come between clearing the spot and filling it.
  Remove(spotId);
  if (picture) config.Renderer->SetSprite(New<Sprite>(picture));
  if (original) Place(spotId, original, item, hasEffect);
  if (picture || original) _setItems.Set(spotId, placement);
}

void ClubBackgroundModule::KeepLoadedItems(bool keeps) {
  if (!keeps) {
    _keptItems.reset();
  } else if (!_keptItems) {
    _keptItems.emplace();
  }
}

void ClubBackgroundModule::Place(int spotId, const Ref<GameObject>& original, const Ref<ClubItem>& item,
                                 const ItemPredicate& hasEffect) {
  const auto object = Instantiate(original, this)->GetComponent<ClubItemObject>();
  object->Initialize(item);
  // Without a predicate the effect is on. The spot whose effect is being played keeps it even if
  // the predicate says no, so swapping its item does not silence it.
  object->ToggleEffect(!hasEffect || hasEffect(*object) || spotId == _playingEffectSpotId);
  _objects.Set(spotId, object);
  if (const auto standIn = ConfigOf(spotId).DefaultObject) standIn->SetActive(false);
}

void ClubBackgroundModule::Remove(int spotId) {
  // Makes a load still under way for this spot give up when it finishes, or it would fill the spot
  // again.
  ++_requests.GetOrAdd(spotId);
  _setItems.Remove(spotId);
  const SpotConfig config = ConfigOf(spotId);
  if (config.Renderer && config.DefaultSprite) config.Renderer->SetSprite(config.DefaultSprite);
  if (config.DefaultObject) config.DefaultObject->SetActive(true);
  if (const auto object = _objects.GetValueOrDefault(spotId)) object->DestroyObject();
  _objects.Remove(spotId);
}

// Looks only at spots that hold an object; one that shows just a picture is left alone.
void ClubBackgroundModule::Remove(const ItemPredicate& matches, bool includesDjBooth) {
  for (const int spotId : _objects.Keys()) {
    if ((includesDjBooth || spotId != DjBoothId) && matches(*_objects[spotId])) Remove(spotId);
  }
}

void ClubBackgroundModule::ToggleEffectAll(ItemPredicate hasEffect) {
  for (const auto& object : Objects()) object->ToggleEffect(hasEffect(*object));
  // Remembered so that `CheckClubAsync` can return to it. It is moved only after the loop has used
  // it.
  _restorePredicate = std::move(hasEffect);
  _playingEffectSpotId = 0;
}

void ClubBackgroundModule::PlayEffectOneSpot(int spotId) {
  _playingEffectSpotId = spotId;
  for (const auto& [id, object] : _objects) object->ToggleEffect(id == spotId);
  _leftDisc->SetEnabled(spotId == ClubItemSpotMaster::LeftDiskId);
  _rightDisc->SetEnabled(spotId == ClubItemSpotMaster::RightDiskId);
}

void ClubBackgroundModule::Update() {
  const auto shown = _objects.GetValueOrDefault(_playingEffectSpotId);
  if (!shown) return;
  const int variant = shown->Item()->EffectIndex;
  // Applies the effects again when the shown item's variant changes. On going from 1 to 2 the
  // exchange yields 1, which differs; in the next frame it yields 2, and nothing happens.
  if (std::exchange(_playingEffectIndex, variant) != variant) PlayEffectOneSpot(_playingEffectSpotId);
}

void ClubBackgroundModule::ShowLaneView() {
  _liveViewObject->SetActive(true);
  _laneView->UpdateView();
}

Task<> ClubBackgroundModule::CheckClubAsync(Ref<Transform> camera) {
  if (!camera) co_return co_await CanvasHider::HideAsync(ShownCanvases());

  // The effects, discs and camera height are noted before anything is switched, since
  // `ToggleEffectAll` overwrites the predicate and starting the discs changes which are still.
  const ItemPredicate hadEffect = _restorePredicate ? _restorePredicate : AlwaysAnimates;
  const auto stillDiscs = Array{_leftDisc, _rightDisc}.Where([](const auto& disc) { return !disc->IsEnabled(); });
  // In the disc view the camera may still be gliding to its place, so the final height is used
  // instead of the current one.
  const float cameraY = _isDiscView ? DiscViewPosY : camera->LocalPosition().y;
  ToggleEffectAll([](const ClubItemObject&) { return true; });
  ShowLaneView();
  for (const auto& disc : stillDiscs) disc->StartRotate();
  Tween::LocalMoveY(camera, 0, AnimationDuration);

  co_await CanvasHider::HideAsync(ShownCanvases());

  ToggleEffectAll(hadEffect);
  // The lanes stay only if the disc view is open by now.
  _liveViewObject->SetActive(_isDiscView);
  for (const auto& disc : stillDiscs) disc->StopRotate();
  Tween::LocalMoveY(camera, cameraY, AnimationDuration);
}

Task<> ClubBackgroundModule::DiscViewOpenAsync(Ref<Transform> camera) {
  // A repeated call does nothing; otherwise it would save the lowered height as the one to return
  // to on closing.
  if (std::exchange(_isDiscView, true)) return {};
  _discViewDefaultCameraPosY = camera->LocalPosition().y;
  ShowLaneView();
  return Tween::LocalMoveY(camera, DiscViewPosY, AnimationDuration);
}

Task<> ClubBackgroundModule::DiscViewCloseAsync(Ref<Transform> camera) {
  if (!std::exchange(_isDiscView, false)) return {};
  _liveViewObject->SetActive(false);
  return Tween::LocalMoveY(camera, _discViewDefaultCameraPosY, AnimationDuration);
}

// Returns the state before the change; passing that back in restores it.
ClubBackgroundModule::Visibility ClubBackgroundModule::SetActiveTemp(Visibility visibility) {
  const Visibility before{IsActiveSelf(), _liveViewObject->IsActiveSelf()};
  SetActive(visibility.BG);
  _liveViewObject->SetActive(visibility.Live);
  return before;
}

Task<> ClubBackgroundModule::StartCheckLiveAsync(Ref<Option> option, Ref<RawImage> target) {
  const int run = ++_checkLives;
  if (!_previewTexture) {
    // Keeps the screen's shape inside the target: for a 1600x900 screen and an 800x600 target the
    // fits are 0.5 and 0.67, and the smaller gives 800x450. The texture is made once, so later
    // targets get the same size.
    const Vector2 fit = target->GetRectTransform()->Size() / Screen::Size();
    const Vector2 size = Screen::Size() * std::min(fit.x, fit.y);
    _previewTexture = New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    _previewTexture->Name = GetGameObject()->Name() + "_RT";
  }
  _previewCamera->SetTargetTexture(_previewTexture);
  _previewCamera->SetActive(true);
  target->SetTexture(_previewTexture);
  target->SetNativeSize();
  co_await _previewNoteManager->InitializeAsync(option);
  // If the check was ended or started again during the wait, this run leaves the lanes alone.
  if (run == _checkLives) _liveViewObject->SetActive(true);
}

void ClubBackgroundModule::EndCheckLive() {
  // Outdates a start that is still waiting, which would otherwise show the lanes after the end.
  ++_checkLives;
  _previewNoteManager->StopUpdate();
  _previewCamera->SetActive(false);
  _liveViewObject->SetActive(false);
}

}  // namespace Game
