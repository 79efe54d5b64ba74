/*
 * Loads the town scene and runs it from opening to the next scene. InitializeAsync takes the
 * shared MapModel, wires the buttons and maps, then shows either the current area or the overview
 * of areas. A tap on a figure leads to InvokePushCharacterAsync, which plays an episode and shows
 * what the units gained; a tap on an overview symbol leads to OnSymbolAsync, which changes the
 * model's map id and builds the area again. The Context carries the chosen birthday hall across
 * scene loads, while what is new or read lives in the model.
 */
#include "game/town_map/map_presenter.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/exp_models.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/app/sound/sound_player.h"
#include "game/app/town/map_model.h"
#include "game/home/campaign_button.h"
#include "game/home/home_tab_view.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/map/map_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/town_map_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/canvas_hider.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/story/adv_player.h"
#include "game/town_map/birthday_hall/birthday_hall_presenter.h"
#include "game/town_map/map_views.h"
#include "game/town_map/maps.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/skeletal/spine_initializer.h"
#include "shared/objects/episode.h"

namespace Game {

REGISTER(MapPresenter, _normalMap, _areaMap, _homeTabView, _loadingScreen, _areaMapButton,
         _aboveTitleHeaderCanvasGroup, _expGaugeView, _newCountBalloon, _newCountText, _hideUIButton, _uiCanvasGroup,
         _campaignButtonBase, _areaMapId, _birthdayHallMapId, _mapCenterPosition, _zoomUpDelaySeconds,
         _zoomUpDurationSeconds, _zoomUpRate);

namespace {

const Route route = Route::ToScene<MapPresenter>(Routes::TownMap.Target,
                                                 [](Route::Parameters) { return MapPresenter::LoadAsync(); });
const Route plainRoute(Routes::TownMap, &MapPresenter::LoadAsync);
// The shared model is dropped first, so the answer comes from a newly made one and not from counts
// left over from an earlier visit.
const Route newsRoute(Routes::TownHasNew, +[]() -> Task<bool> {
  MapModel::DeleteInstance();
  co_return MapModel::Instance()->HasNew();
});
// DisableHeaders runs before InitializeAsync, so the header and menu buttons are already off while
// the maps are still loading.
const Route forcedRoute(Routes::ForcedTownMap, +[] {
  return SceneManager::LoadSceneAsync<MapPresenter>([context = New<MapPresenter::Context>()](Ref<MapPresenter> scene) {
    scene->DisableHeaders();
    return scene->InitializeAsync(context);
  });
});

/// The units whose records the answer replaced, with how far each went.
Array<UnitExpChange> UnitChanges(const Array<std::pair<int, Ref<Level>>>& before) {
  // Works only from the units in the snapshot: a unit that got its first record during the episode
  // is not listed, and one without a current record is skipped.
  Array<UnitExpChange> changes;
  for (const auto& [unitId, level] : before) {
    const auto now = Player::Cards().UnitLevels().GetValueOrDefault(unitId);
    if (now && now != level) changes.Add({unitId, New<ExpDiffModel>(level, now, &UnitExpMaster::LevelToExp)});
  }
  return changes;
}

}  // namespace

Task<> MapPresenter::LoadAsync() {
  // The back stack keeps the initializer, and with it the context, so a return from a hall finds the hall chosen.
  return SceneManager::LoadSceneAsync<MapPresenter>(
      [context = New<Context>()](Ref<MapPresenter> scene) { return scene->InitializeAsync(context); });
}

// False when the masters have no entry for the model's map id. InitializeAsync asks this before
// ShowAsync, which reads the entry without a check.
bool MapPresenter::IsValidMap() const { return static_cast<bool>(MapMaster::GetOrDefault(_model->CurrentMapId)); }

void MapPresenter::DisableHeaders() {
  _statusHeaderModule->DisableButtons();
  _menuButtonModule->Disable();
}

Task<> MapPresenter::InitializeAsync(Ref<Context> context) {
  // Must come before the model is stored below, or the scene would hold on to the outdated
  // instance.
  if (MapModel::Instance()->NeedsUpdateMap()) MapModel::DeleteInstance();
  _context = std::move(context);
  _model = MapModel::Instance();
  if (!IsValidMap()) SetTitle(GameText::AreaMap);

  AddSE(_areaMapButton->OnClick()).Subscribe(this, [this] { return ShowAreaMapAsync(); });
  _homeTabView->Initialize(TypeOf<MapPresenter>());
  _campaignButtonBase->Create(CampaignButtonDisplayLocation::Story);
  // The filter sits inside AddSE, so a push on any other figure neither clicks nor reaches the
  // handler.
  AddSE(_normalMap->OnPush().Where([](const auto& character) { return character->IsNormalCharacter(); }))
      .Subscribe(this, [this](const Ref<MapCharacterData>& character) { return InvokePushCharacterAsync(character); });
  // No AddSE here, because OnSymbolAsync picks the sound that fits the symbol.
  _areaMap->OnPush().Subscribe(this, [this](const Ref<AreaMapSymbolData>& symbol) { return OnSymbolAsync(symbol); });
  AddSE(_backButtonModule->OnClickInScene(), OutgameSE::Cancel).Subscribe(this, [this] { return BackAsync(); });
  AddSE(_hideUIButton->OnClick()).Subscribe(this, [this] {
    return CanvasHider::HideAsync({_uiCanvasGroup, _backButtonModule->GetComponent<CanvasGroup>(),
                                   _titleHeaderModule->GetComponent<CanvasGroup>(),
                                   _statusHeaderModule->GetComponent<CanvasGroup>(),
                                   _menuButtonModule->GetComponent<CanvasGroup>()});
  });

  if (IsValidMap()) {
    co_await ShowAsync();
    // After a visit to a hall the overview is put back over the area, so the choice of halls that
    // FinishOpenAsync offers appears where the player left it.
    if (_context->BirthdayHallCharacterId >= 1) co_await ShowAreaMapAsync();
  } else {
    co_await ShowAreaMapAsync();
  }
}

Task<> MapPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  // Back from a hall, the choice of halls is offered again.
  if (_context->BirthdayHallCharacterId > 0) ShowBirthdayHallSelectPopupAsync().Forget();
}

Task<> MapPresenter::ShowAsync() {
  // The still has to cover the screen before the zoom is reset and the figures are replaced, or
  // the player would watch the map jump and rebuild.
  co_await _loadingScreen->ShowAsync();
  _normalMap->ResetZoom();
  Pumice::Spine::SpineInitializer::ClearModelDataCache();
  const auto map = MapMaster::Get(_model->CurrentMapId);
  SetTitle(GameText::AreaMap, map->Name);
  co_await _normalMap->ShowAsync(_model->GetAllCharacterData(), _model->GetObjectData(), _model->CurrentMapId);
  SoundPlayer::PlayBGM(std::string(map->BGM));
  // With a normal character present the view glides to the start position and zooms at the same
  // time; by the default values both wait 1 second and take 0.7. Without one the map is simply
  // centred.
  if (_model->GetNormalCharacterData().Any()) {
    _normalMap->MoveTo(_model->StartAxis, _zoomUpDurationSeconds, _zoomUpDelaySeconds);
    _normalMap->ZoomTo(_zoomUpRate, _zoomUpDurationSeconds, _zoomUpDelaySeconds);
  } else {
    _normalMap->MoveTo(_mapCenterPosition, -1);
  }
  UpdateNewCountBalloon();
  // CloseAreaMapAsync hides the overview as soon as it is called, so the fading still uncovers the
  // area. The still needs 0.1 seconds and the button's return 0.2, and both are waited for.
  co_await WhenAll(CloseAreaMapAsync(), _loadingScreen->FadeAsync());
}

Task<> MapPresenter::ShowAreaMapAsync() {
  co_await _loadingScreen->ShowAsync();
  // Not awaited: the button fades out while the overview is being built.
  SetActiveAreaMapButtonAsync(false).Forget();
  _areaMap->SetActive(true);
  co_await _areaMap->ShowAsync(_model->GetSymbolData(), {}, _areaMapId, _model->CurrentMapId);
  _areaMap->ResetZoom();
  _areaMap->MoveTo(_mapCenterPosition, -1);
  co_await _loadingScreen->FadeAsync();
}

// Not a coroutine, so the overview is gone when the call returns; the task covers only the
// button's fade.
Task<> MapPresenter::CloseAreaMapAsync() {
  _areaMap->SetActive(false);
  _areaMap->ResetZoom();
  return SetActiveAreaMapButtonAsync(true);
}

Task<> MapPresenter::SetActiveAreaMapButtonAsync(bool isActive) {
  constexpr float Seconds = 0.2f;
  // To fade in, the group has to be active before the tween; to fade out, it is switched off only
  // after the tween. At t = 0.25 the alpha is 0.25 when showing and 0.75 when hiding.
  if (isActive) _aboveTitleHeaderCanvasGroup->SetActive(true);
  co_await Tween::Value(this, 0, 1, Seconds, [this, isActive](float t) {
    _aboveTitleHeaderCanvasGroup->SetAlpha(isActive ? t : 1 - t);
  });
  _aboveTitleHeaderCanvasGroup->SetActive(isActive);
}

Task<> MapPresenter::OnSymbolAsync(Ref<AreaMapSymbolData> symbol) {
  // The hall symbol is no area to load: the overview stays up and the model's map id is left
  // alone. The symbol of the current area just closes the overview.
  if (symbol->MapId() == _birthdayHallMapId) {
    SoundPlayer::Play(OutgameSE::Area);
    ShowBirthdayHallSelectPopupAsync().Forget();
    return {};
  }
  if (symbol->MapId() == _model->CurrentMapId) {
    SoundPlayer::Play(OutgameSE::Cancel);
    return CloseAreaMapAsync();
  }
  SoundPlayer::Play(OutgameSE::Area);
  // ShowAsync reads the map id from the model, so the change has to come first.
  _model->ChangeMapId(symbol->MapId());
  return ShowAsync();
}

Task<> MapPresenter::ShowBirthdayHallSelectPopupAsync() {
  const auto halls = MapBirthdayHallMaster::Where([](const auto& hall) { return hall->IsValidTerm(); });
  if (halls.IsEmpty()) co_return;
  const auto character =
      co_await Routes::PickCharacter.AskAsync(halls.Select([](const auto& hall) { return hall->Character(); }), 0);
  // Stored before leaving, because the context outlives this scene. Picking character 7 stores 7,
  // and FinishOpenAsync offers the halls again on return; closing the choice stores 0, and the
  // next return shows no popup.
  _context->BirthdayHallCharacterId = character ? character->CharacterId() : 0;
  if (!character) co_return;
  SceneManager::LoadSceneAsync<BirthdayHallPresenter>([character](Ref<BirthdayHallPresenter> scene) {
    return scene->InitializeAsync(New<CharacterSceneContext>(character));
  }).Forget();
}

Task<> MapPresenter::BackAsync() {
  // Back closes the overview only if there is an area beneath it. With no valid map the overview
  // is all there is, so the question about the title screen comes at once.
  if (_areaMap->IsActiveSelf() && IsValidMap()) co_return co_await CloseAreaMapAsync();
  if (co_await ShowConfirmAsync(GameText::ReturnToTitleConfirm)) co_await Routes::Title.OpenAsync();
}

Task<> MapPresenter::InvokePushCharacterAsync(Ref<MapCharacterData> character) {
  if (!character->IsNormalCharacter() || !character->Event) co_return;
  // Locals are destroyed in reverse order, so `restore` below runs before the links are released.
  const auto links = DeepLinkManager::Hold();
  // However the episode ends, the figures come back, the map zooms and links run again.
  const Disposable restore([this] {
    // The episode can outlast the scene, in which case there are no figures left to restore.
    if (IsDestroyed()) return;
    _normalMap->SetActiveZoom(true);
    // A fade from 1 to 1 in no time puts the figures back to full strength at once.
    for (const auto& figure : _normalMap->MapObjects()) figure->FadeAsync(1, 1, 0).Forget();
  });
  // The references keep the old levels alive after the player's records are replaced, which gives
  // UnitChanges something to compare with.
  Array<std::pair<int, Ref<Level>>> before;
  for (const auto& [unitId, level] : Player::Cards().UnitLevels()) before.Add({unitId, level});
  {
    // Held for the fade alone. The braces release it before the episode starts, since the player
    // has to be able to tap there.
    const auto block = InputBlockController::BlockWhileHeld();
    _normalMap->SetActiveZoom(false);
    co_await _normalMap->FadeCharactersAsync(1, 0, 0.3f);
  }
  co_await AdvPlayer::PlayImmediatelyAsync(Player::Episodes().GetOrCreateEpisode(EpisodeCategory::Map, character->Event->Id));
  // A read that the server refused leaves the scene new; the player may have been taken elsewhere meanwhile.
  if (Player::Episodes().IsEpisodeRead(EpisodeCategory::Map, character->Event->Id)) _model->SetReadInSpot(character->SpotId);
  // The read mark above goes to the shared model and counts even if the scene is gone; everything
  // below touches the scene's own views.
  if (IsDestroyed()) co_return;
  _normalMap->UpdateNewBadge();
  _areaMap->UpdateNewBadge();
  UpdateNewCountBalloon();
  const auto changes = UnitChanges(before);
  _normalMap->SetActiveZoom(true);
  {
    const auto block = InputBlockController::BlockWhileHeld();
    co_await _normalMap->FadeCharactersAsync(0, 1, 0.3f);
  }
  if (changes.Any()) {
    _normalMap->PlayEffectInSpot(character->SpotId);
    SoundPlayer::Play(OutgameSE::HomeEXPAppear);
    // Not awaited, so the units' gauges slide by while the header's gauge fills.
    _expGaugeView->ShowAsync(changes).Forget();
    Ref<ExpDiffModel> player;
    {
      const auto block = InputBlockController::BlockWhileHeld();
      player = co_await StatusHeaderAs<StatusHeaderModule>()->UpdateExpGaugeAsync();
    }
    SoundPlayer::Play(OutgameSE::HomeEXPGet);
    // The header may return no change at all, hence the null check.
    if (player && player->IsLevelUp()) co_await Routes::PlayerRankup.OpenAsync(player);
  }
  // Awaited one by one, so that the rank-up screens of several units follow each other instead of
  // piling up.
  for (const auto& [unitId, change] : changes) {
    if (!change->IsLevelUp()) continue;
    const auto [from, to] = change->Levels();
    co_await Routes::UnitRankup.OpenAsync(unitId, from, to);
  }
}

void MapPresenter::UpdateNewCountBalloon() {
  _newCountBalloon->SetActive(_model->HasNew());
  _newCountText->SetText(ToString(_model->NewCount()));
}

}  // namespace Game
