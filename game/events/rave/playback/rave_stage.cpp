#include "game/events/rave/playback/rave_stage.h"

#include "engine/animation/animation.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "game/events/rave/rave_state.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/club/club_item_master.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaveBackgroundModule, _characterAnimations, _characterShowClip, _characterHideClip,
         _characterWinClip, _characterLoseClip, _winEffect, _loseEffect, _playerBackground, _enemyBackground,
         _playerColorSprites, _enemyColorSprites, _playerJackets, _enemyJackets);

namespace {

bool IsLively(const ClubItemObject&) { return true; }
bool IsQuiet(const ClubItemObject&) { return false; }

Weak<RaveBackgroundModule>& Instance() {
  static Weak<RaveBackgroundModule> instance;
  return instance;
}

}  // namespace

Task<Ref<RaveBackgroundModule>> RaveBackgroundModule::GetInstanceAsync() {
  // Callers that come during the load share it; a load that failed is tried again.
  static std::optional<Task<Ref<RaveBackgroundModule>>> loading;
  if (!IsAlive(Instance().Lock())) {
    if (!loading) loading = SceneManager::LoadModuleAsync<RaveBackgroundModule>(nullptr, /*autoUnload=*/false);
    const Disposable done([] { loading.reset(); });
    Instance() = co_await Task<Ref<RaveBackgroundModule>>(*loading);
  }
  const auto stage = Instance().Lock();
  stage->SetActive(true);
  co_return stage;
}

Task<> RaveBackgroundModule::UnloadAsync() {
  const auto stage = Instance().Lock();
  Instance() = {};
  Rendering::HoldScreenTextures(0);
  if (IsAlive(stage)) co_await SceneManager::UnloadModuleAsync(stage);
}

Task<> RaveBackgroundModule::InitializeAsync() {
  // The club's furnished stage is a still picture over the whole screen, whose pixels the rasteriser keeps in a
  // texture of the screen's size, while another pass over the whole picture may hold one too: both are made ready
  // with the next frame, before the first song plays back.
  Rendering::HoldScreenTextures(2);
  for (const auto& place : _characterAnimations)
    _characters.Add(place->GetGameObject()->GetComponentInChildren<ClubCharacter>());
  co_return;
}

Task<> RaveBackgroundModule::SetCharacterAsync(Array<int> clothIds) {
  while (_clothIds.Count() < _characters.Count()) _clothIds.Add(-1);
  Array<Task<>> loads;
  for (int i = 0; i < _characters.Count(); ++i) {
    const int clothId = clothIds.ElementAtOrDefault(i);
    const auto& character = _characters[i];
    // A figure already in that costume only changes its pose.
    if (clothId == _clothIds[i]) {
      character->ChangePose(Card::SDPose::Normal);
      continue;
    }
    _clothIds[i] = clothId;
    const auto load = character->LoadAsync(clothId, Card::SDPose::Normal);
    if (i < clothIds.Count()) {
      loads.Add(load);
    } else {
      load.Forget();
    }
  }
  co_await WhenAll(loads);
}

Task<> RaveBackgroundModule::SetBackgroundAsync(int clubId, Color playerColor, Color enemyColor) {
  co_await EventRaveClubHelper::SetBackgroundAsync(clubId, _playerBackground, _enemyBackground);
  for (const auto& sprite : _playerColorSprites) sprite->SetRgb(playerColor);
  for (const auto& sprite : _enemyColorSprites) sprite->SetRgb(enemyColor);
  co_await FurnishAsync(clubId);
}

Ref<Club> RaveBackgroundModule::FurnitureOf(int clubId) {
  // Each club of the raves is furnished in one series of the club items, in the order of their ids: club 1 in the
  // second, after the basic one that every player starts with, and on round the series.
  const auto club = New<Club>();
  for (const auto& spot : ClubItemSpotMaster::GetList()) {
    const auto items = ClubItemMaster::Where([&](const auto& item) { return item->SpotPrimaryKey == spot->Id; })
                           .OrderBy([](const auto& item) { return item->Id; });
    if (items.IsEmpty()) continue;
    const int index = items.Count() > 1 ? 1 + (std::max(clubId, 1) - 1) % (items.Count() - 1) : 0;
    club->Items.Set(spot->Id, ClubItem::CreatePerfectClubItem(items[index]->Id, 0));
  }
  return club;
}

Task<> RaveBackgroundModule::FurnishAsync(int clubId) {
  if (_furnishedClubId == clubId) co_return;
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  // The club's stage stands behind the rave's own figures: its places stay empty, and its lanes are not shown. Its
  // items wait at rest until the figures come on.
  stage->SetActiveTemp({.BG = true, .Live = false});
  co_await stage->SetAsync(Array<int>::Repeat(0, stage->Characters().Count()), FurnitureOf(clubId),
                           Card::SDPose::Normal, &IsQuiet);
  _furnishedClubId = clubId;
}

void RaveBackgroundModule::SetPlayerJackets(Ref<Texture> texture) {
  _playerJackets->SetTexture(texture);
  _playerJackets->SetActive(texture != nullptr);
}

void RaveBackgroundModule::SetEnemyJackets(Ref<Texture> texture) {
  _enemyJackets->SetTexture(texture);
  _enemyJackets->SetActive(texture != nullptr);
}

void RaveBackgroundModule::ResetWinEffect() {
  _winEffect->SetActive(false);
  _loseEffect->SetActive(false);
}

Task<> RaveBackgroundModule::ShowAsync() {
  co_await PlayEffectsAsync(true);
  co_await PlayAsync(_characterShowClip, _characterShowClip);
}

Task<> RaveBackgroundModule::HideAsync() {
  co_await PlayEffectsAsync(false);
  co_await PlayAsync(_characterHideClip, _characterHideClip);
}

Task<> RaveBackgroundModule::PlayEffectsAsync(bool isOn) {
  // The rave's club is another's: every item plays its effect while the figures are on, as on a visited club's stage.
  // The stage is still under the cut-in and the song's result.
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  using Predicate = ClubBackgroundModule::ItemPredicate;
  stage->ToggleEffectAll(isOn ? Predicate(&IsLively) : Predicate(&IsQuiet));
}

Task<> RaveBackgroundModule::WinAsync() { return AnswerAsync(/*isWin=*/true); }

Task<> RaveBackgroundModule::LoseAsync() { return AnswerAsync(/*isWin=*/false); }

Task<> RaveBackgroundModule::AnswerAsync(bool isWin) {
  ResetWinEffect();
  const auto happy = Card::SDPose::Good;
  const auto sad = Card::SDPose::Bad;
  Pose(isWin ? happy : sad, isWin ? sad : happy);
  const auto played = isWin ? PlayAsync(_characterWinClip, _characterLoseClip)
                            : PlayAsync(_characterLoseClip, _characterWinClip);
  _winEffect->SetActive(isWin);
  _loseEffect->SetActive(!isWin);
  co_await played;
}

void RaveBackgroundModule::SetFinalResult(int status) {
  const bool lost = status < 0;
  Pose(lost ? Card::SDPose::Bad : Card::SDPose::Good, lost ? Card::SDPose::Good : Card::SDPose::Bad);
  for (int i = 0; i < _characterAnimations.Count(); ++i) {
    const bool isPlayer = i < PlayerCharacterLength;
    _characterAnimations[i]->Play(isPlayer != lost ? _characterWinClip : _characterLoseClip);
  }
}

Task<> RaveBackgroundModule::PlayAsync(std::string playerClip, std::string enemyClip) {
  Array<Task<>> motions;
  for (int i = 0; i < _characterAnimations.Count(); ++i)
    motions.Add(_characterAnimations[i]->PlayAsync(i < PlayerCharacterLength ? playerClip : enemyClip));
  for (const auto& motion : motions) co_await motion;
}

void RaveBackgroundModule::Pose(Card::SDPose player, Card::SDPose enemy) {
  for (int i = 0; i < _characters.Count(); ++i) _characters[i]->ChangePose(i < PlayerCharacterLength ? player : enemy);
}

}  // namespace Game
