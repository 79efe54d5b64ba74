/*
 * Plays the gacha intros of one chosen card in a loop, on a scene of their own.
 * PreviewGachaAnimation switches on one of two modules and initialises it; that module downloads
 * what is missing, loads the card's model and starts LoopAsync, which runs the subclass's
 * PlayCycleAsync again and again. The model lasts across cycles and PlayRankUpsAsync uses up its
 * RankUpCount, so each cycle has to set that count again before anything plays.
 */
#include "game/gacha/animation/preview_gacha_animation.h"

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/app/download/download_module.h"
#include "game/app/links/route.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/card_get_animator.h"
#include "game/gacha/animation/gacha_special_intros.h"
#include "game/gacha/animation/gacha_stage_pieces.h"
#include "game/gacha/animation/gacha_unit_flavor_animation.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(PreviewGachaAnimationModule, _effectApplier, _playNextMember, _rankUpCount, _nextMember, _repeatInterval,
         _cardId);
REGISTER(PreviewAnniversaryGachaAnimation, _playWhoAreYou, _whoAreYou, _playSilhouette, _anniversarySilhouette,
         _charaSilhouette0, _charaSilhouette1, _useColorData, _colorData);
REGISTER(PreviewNavigationGachaAnimation, _playUnitLogo, _unitFlavorAnimations, _playNavigationClock, _navigationClock,
         _cardGetAnimator);
REGISTER(PreviewGachaAnimation, _anniversaryAnimation, _navigationAnimation, _previewAnimation);

namespace {

// The team opens it by a link.
const Route route("scene:PreviewGachaAnimation", [](Route::Parameters) {
  return SceneManager::LoadSceneAsync<PreviewGachaAnimation>();
});

}  // namespace

Task<> PreviewGachaAnimationModule::InitializeAsync() {
  _model = New<GachaAnimationModel>(_cardId, true, false);
  for (const auto& piece : GetComponentsInChildren<GachaAnimationNextMemberAnimation>(true)) piece->PreparePlayable();
  // The list is updated before it is asked which files are missing, and the model loads only after
  // the download has ended.
  co_await AssetBundleAssetLoader::Instance->UpdateListAsync();
  const auto files = RevisionManager::Instance->GetNeedsDownloadFiles(_model->GetDownloadPaths());
  if (!files.IsEmpty()) co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, true);
  co_await _model->LoadAsync();
  // The cycle goes on for as long as the scene stands: the scene opens meanwhile.
  LoopAsync().Forget();
}

Task<> PreviewGachaAnimationModule::LoopAsync() {
  co_await Delay(1);
  // Tested before each cycle, so a destroyed component starts no new one. An exception from a
  // cycle leaves the loop and ends the repetition.
  while (!IsDestroyed()) {
    co_await PlayCycleAsync();
    co_await Delay(_repeatInterval);
  }
}

Task<> PreviewGachaAnimationModule::PlayRankUpsAsync(int firstRarity, bool isAnniversary) {
  // The count is read here before the loop below runs it down to 0.
  _nextMember->SetData(firstRarity, _model->CharaSilhouette, isAnniversary && _model->RankUpCount > 0);
  co_await _nextMember->PlayFirstRarityAsync();
  int shown = firstRarity;
  while (_model->RankUpCount > 0) {
    ++shown;
    // The anniversary step replaces the rise to 4 and ends the climb, whatever count is left. From
    // first rarity 2 with a count of 4, the loop plays the rise to 3, then this step, and stops.
    if (isAnniversary && shown == 4) {
      _model->RankUpCount = 0;
      co_await _effectApplier->ApplyWhileAsync(_nextMember->PostEffect(),
                                               _nextMember->PlayAnniversaryRarityUpAsync(_model->AnniversaryColorData));
    } else {
      --_model->RankUpCount;
      co_await _effectApplier->ApplyWhileAsync(_nextMember->PostEffect(), _nextMember->PlayRarityUpAsync(shown));
    }
  }
  _nextMember->Hide();
}

std::string PreviewAnniversaryGachaAnimation::ColorCode(Color color) {
  // Clamped after rounding, so a channel above 1 still fits two digits. The colour (1, 0.2, 0, 1)
  // becomes "#FF3300FF".
  const auto channel = [](float value) { return std::clamp(RoundToInt(value * 255), 0, 255); };
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

Ref<GachaAnimationCharacterColorData> PreviewAnniversaryGachaAnimation::AnniversaryColorData() const {
  // Built anew at each cycle that uses it, so a change to _colorData shows from the next cycle on.
  const auto colors = New<GachaAnimationCharacterColorData>();
  colors->mainColorCode = ColorCode(_colorData.mainColor);
  colors->charaColorCode = ColorCode(_colorData.charaColor);
  colors->charaBlackColorCode = ColorCode(_colorData.charaBlackColor);
  colors->charaWhiteColorCode = ColorCode(_colorData.charaWhiteColor);
  colors->flareColorCode = ColorCode(_colorData.flareColor);
  colors->particleColorCode = ColorCode(_colorData.particleColor);
  return colors;
}

Task<> PreviewAnniversaryGachaAnimation::PlayCycleAsync() {
  if (_useColorData) _model->AnniversaryColorData = AnniversaryColorData();
  // An empty reference leaves the texture the model already has.
  if (_charaSilhouette0) _model->AnnivCharaTexture0 = _charaSilhouette0;
  if (_charaSilhouette1) _model->AnnivCharaTexture1 = _charaSilhouette1;
  // The 3 is added only to a count that isn't 0. With a RarityId of 7 and a _rankUpCount of 2, the
  // count is 5 and the climb starts from 2: it plays 3 and then the anniversary step at 4, so two
  // steps are seen.
  _model->RankUpCount = _rankUpCount != 0 ? _rankUpCount + 3 : 0;
  // Has to be worked out before the climb, which takes the count down to 0.
  const int firstRarity = _model->RarityId - _model->RankUpCount;
  if (_rankUpCount > 0 && _playNextMember && firstRarity != GachaAnimationConstValues::AnniversaryRarityId)
    co_await PlayRankUpsAsync(firstRarity, true);
  if (_playWhoAreYou) co_await _effectApplier->ApplyWhileAsync(_whoAreYou->PostEffect(), _whoAreYou->PlayAsync());
  if (_playSilhouette) {
    _anniversarySilhouette->SetData(_model);
    co_await _anniversarySilhouette->PlayAsync();
  }
}

Task<> PreviewNavigationGachaAnimation::PlayCycleAsync() {
  _model->RankUpCount = _rankUpCount;
  if (_playNextMember) {
    // When the card already starts at the navigation rarity there is nothing to climb, and the
    // cycle goes straight on to the logo.
    const int firstRarity = GachaAnimationUtility::CalculateInitialRarityId(_model->RarityId, _model->RankUpCount);
    if (firstRarity != GachaAnimationConstValues::NavigationRarityId) co_await PlayRankUpsAsync(firstRarity, false);
  }
  if (_playUnitLogo) {
    // The image index of the unit picks the logo, so _unitFlavorAnimations has to be in the order
    // of those indices. An index outside it throws and thereby ends the loop of cycles.
    const int index = _model->Card->Master()->Character()->LatestUnit()->ImageIndex();
    if (index < 0 || index >= _unitFlavorAnimations.Count())
      throw ArgumentError(Format("No unit logo for image {0}", index));
    const auto logo = _unitFlavorAnimations[index];
    logo->SetData(_model);
    co_await _effectApplier->ApplyWhileAsync(logo->PostEffect(), logo->PlayAsync());
  }
  if (_playNavigationClock) {
    _navigationClock->SetData(_model);
    co_await _navigationClock->PlayAsync();
  }
  // Tied to no switch: the reveal closes the cycle even when the other pieces are turned off.
  co_await _cardGetAnimator->PlayAsync(_model);
}

Task<> PreviewGachaAnimation::InitializeAsync() {
  // Checked before anything is switched, because the branches below would treat any other value as
  // Navigation.
  if (_previewAnimation != AnimationType::Anniversary && _previewAnimation != AnimationType::Navigation)
    throw OutOfRangeError(Format("No preview of kind {0}", ToInt(_previewAnimation)));
  // Both are set, whatever state the scene was saved in, so the two modules never stand active
  // together.
  _anniversaryAnimation->SetActive(_previewAnimation == AnimationType::Anniversary);
  _navigationAnimation->SetActive(_previewAnimation == AnimationType::Navigation);
  if (_previewAnimation == AnimationType::Anniversary) {
    co_await _anniversaryAnimation->InitializeAsync();
  } else {
    co_await _navigationAnimation->InitializeAsync();
  }
}

Task<> PreviewGachaAnimation::FinishOpenAsync() {
  co_await FadeModuleBase::FinishOpenAsync();
  // The current cue is read only after the base has finished opening, and its sheet is then played
  // again.
  SoundPlayer::BGM()->Play(SoundPlayer::BGM()->CurrentCue().SheetName, 1);
}

}  // namespace Game
