/*
 * Carries a draw from its response to the result scene. `InitializeAsync` builds a model per card,
 * fetches and loads what they need and wires the skip, and must finish before `FinishOpenAsync`
 * plays the performance from those models. Both use one random source, so each lot drawn shifts
 * the later ones. They also share one skip, whose press holds until a card that is shown rearms
 * it. Playing alters the models' order and their rank-up counts, so one initialisation serves one
 * performance.
 */
#include "game/gacha/animation/gacha_animation_presenter.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "game/app/download/download_module.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/gacha/animation/card_get_animator.h"
#include "game/gacha/animation/gacha_special_intros.h"
#include "game/gacha/animation/gacha_stage_pieces.h"
#include "game/gacha/animation/gacha_unit_flavor_animation.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/result/gacha_result_presenter.h"
#include "game/gacha/result/gacha_roulettes.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(GachaAnimationPresenter, _startAnimations, _countDownAnimations, _nextMemberAnimation, _whoAreYouAnimation,
         _anniversarySilhouette, _navigationClockAnimation, _flavorAnimations, _cardAnimator, _effectApplier,
         _allSkipButton, _fesGachaRoulettePanel);

namespace {

using Rarity = GachaAnimationConstValues;

}  // namespace

template <class Piece>
Task<> GachaAnimationPresenter::PlayWithPostEffect(Ref<Piece> piece) {
  // `Piece` needs both `PostEffect` and `PlayAsync`; the applier takes the effect off again
  // however the play ends.
  return _effectApplier->ApplyWhileAsync(piece->PostEffect(), piece->PlayAsync());
}

int GachaAnimationPresenter::RankUpConfig::DecideRankUpCount(RandomSource& random) const {
  return Configs.IsEmpty() ? 0 : RankUpCountAt(random.Value());
}

int GachaAnimationPresenter::RankUpConfig::RankUpCountAt(float value) const {
  // The rows are stacked from 0 upwards. With 0.45 for one step and 0.15 for two, a value of 0.3
  // gives 1, 0.5 gives 2 because it lies below 0.6, and 0.7 passes both rows and gives 0.
  float sum = 0;
  for (const Config& config : Configs) {
    sum += config.Probability;
    if (value < sum) return config.RankUpCount;
  }
  return 0;
}

// The place in the array is the rarity id, so an id that never climbs still needs its empty entry:
// dropping one would shift the chances of all later ids.
const Array<GachaAnimationPresenter::RankUpConfig>& GachaAnimationPresenter::RankUpConfigs() {
  // A 4 climbs from a 3 often and from a 2 now and then, so that a plain stage may still hide one; a navigation or
  // anniversary card climbs through the ordinary looks before showing what it is.
  static const Array<RankUpConfig> configs{
      {},
      {},
      {.Configs = {{.RankUpCount = 1, .Probability = 0.05f}}},
      {.Configs = {{.RankUpCount = 1, .Probability = 0.2f}, {.RankUpCount = 2, .Probability = 0.03f}}},
      {.Configs = {{.RankUpCount = 1, .Probability = 0.45f}, {.RankUpCount = 2, .Probability = 0.15f}}},
      {},
      {.Configs = {{.RankUpCount = 1, .Probability = 0.5f}, {.RankUpCount = 2, .Probability = 0.3f}}},
      {.Configs = {{.RankUpCount = 1, .Probability = 0.4f}, {.RankUpCount = 2, .Probability = 0.4f}}}};
  return configs;
}

Array<Ref<GachaAnimationModel>> GachaAnimationPresenter::MakeModels(const GachaDrawData& data, RandomSource& random) {
  const Ref<GachaMaster> gacha = data.Master->Gacha();
  // An audition holds several results, and the loop stops one short of the last. A card that
  // already came up in an earlier one is then not announced as new, even if its status says so.
  // With one result or none the set stays empty.
  Set<int> earlierAuditionCards;
  if (gacha->Type == GachaType::Audition) {
    const auto& results = data.Response->AuditionCards;
    for (int index = 0; index + 1 < results.Count(); ++index) {
      for (const auto& card : results[index]) earlierAuditionCards.Add(card->CardId);
    }
  }
  const auto pickUps = gacha->PickUpCards();
  Array<Ref<GachaAnimationModel>> models;
  for (const auto& drawn : data.Response->DrawCards) {
    const bool isPickup = pickUps.Any([&](const Ref<CardMaster>& card) { return card->Id == drawn->CardId; });
    const bool isNew = drawn->Status == GachaCardStatus::NewCard && !earlierAuditionCards.Contains(drawn->CardId);
    const auto model = New<GachaAnimationModel>(drawn->CardId, isNew, isPickup);
    const auto& configs = RankUpConfigs();
    // An id outside the table draws no lot and keeps the count that the model was made with.
    if (model->RarityId >= 0 && model->RarityId < configs.Count())
      model->RankUpCount = configs[model->RarityId].DecideRankUpCount(random);
    models.Add(model);
  }
  return models;
}

// This swaps two cards and does not shift the rest. If the high cards have ids 7, 4 and 4 at
// indexes 1, 3 and 5, index 3 trades places with index 0. With no high card, or the lowest already
// in front, nothing moves.
void GachaAnimationPresenter::MoveShutdownCardFirst(Array<Ref<GachaAnimationModel>>& models) {
  int lowest = -1;
  for (int index = 0; index < models.Count(); ++index) {
    if (!models[index]->IsHighRarity()) continue;
    if (lowest < 0 || models[index]->RarityId < models[lowest]->RarityId) lowest = index;
  }
  if (lowest > 0) std::swap(models[0], models[lowest]);
}

bool GachaAnimationPresenter::IsPassedOver(const GachaAnimationModel& model, bool isSkipRequested) {
  // Only a card that is both new and at least a 3 stops a skip: a new 2 and a repeated 4 are both
  // passed over.
  return isSkipRequested && (!model.IsNew() || model.RarityId < 3);
}

Task<> GachaAnimationPresenter::InitializeAsync(Ref<GachaDrawData> gachaDrawData) {
  TextureCache::Instance().ClearAll();
  _gachaDrawData = gachaDrawData;
  // Seeded before the models are made, since `MakeModels` already draws the rank-up steps from it.
  _random = RandomSource(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
  _models = MakeModels(*gachaDrawData, _random);

  // The list is brought up to date before it is asked which files are missing, and loading starts
  // only when the download has ended.
  co_await AssetBundleAssetLoader::Instance->UpdateListAsync();
  Array<std::string> paths;
  for (const auto& model : _models) paths.AddRange(model->GetDownloadPaths());
  const auto files = RevisionManager::Instance->GetNeedsDownloadFiles(paths);
  if (!files.IsEmpty()) co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, true);
  co_await WhenAll(_models.Select([](const Ref<GachaAnimationModel>& model) { return model->LoadAsync(); }));
  Prepare();
}

void GachaAnimationPresenter::Prepare() {
  _allSkipButton->OnClick().Subscribe(this, [this] {
    // Unlike the press itself, which is rearmed for each card shown, this flag stays set, so one
    // press leaves out the who-are-you piece for the rest of the performance.
    _skipSpecialIntro = true;
    _allSkipSource.Press();
  });
  for (const auto& start : _startAnimations) start->SkipBy(_allSkipSource);
  for (const auto& countDown : _countDownAnimations) countDown->SkipBy(_allSkipSource);
  _nextMemberAnimation->SkipBy(_allSkipSource);
  // The start pieces are absent because they play clips and have no timeline to stand ready.
  Array<Ref<IHasPlayableDirector>> timelines{_nextMemberAnimation, _whoAreYouAnimation, _anniversarySilhouette};
  for (const auto& countDown : _countDownAnimations) timelines.Add(countDown);
  for (const auto& piece : timelines) piece->PreparePlayable();
  // The count down is given the look each card starts with, not its true rarity, so its flares do
  // not give away a later climb.
  const auto firstLooks = _models.Select([](const Ref<GachaAnimationModel>& model) {
    return GachaAnimationUtility::CalculateInitialRarityId(model->RarityId, model->RankUpCount);
  });
  for (const auto& countDown : _countDownAnimations) countDown->SetRarityIds(firstLooks);
}

Task<> GachaAnimationPresenter::FinishOpenAsync() {
  // A festival draw's roulette turns first, before the music. A draw that fired none has nothing to turn to.
  const Ref<GachaResponse> response = _gachaDrawData->Response;
  if (_gachaDrawData->Master->Gacha()->Type == GachaType::FesRoulette && response->FesTriggerId > 0) {
    co_await _fesGachaRoulettePanel->InitializeAsync();
    co_await _fesGachaRoulettePanel->SpinAsync(response->FesTriggerId, response->FesLotteryId);
  }
  co_await FadeModuleBase::FinishOpenAsync();

  const int highCount = _models.Count([](const Ref<GachaAnimationModel>& model) { return model->IsHighRarity(); });
  // The lot is drawn only when there is a high card, so how many random values are used depends on
  // the cards.
  const bool isSpecialStage = highCount >= 1 && DrawLots(ProbStageSpecial);
  co_await _startAnimations[ToInt(isSpecialStage ? StartType::Special : StartType::Normal)]->PlayAsync();

  // A press during the start piece already rules out a shut-down. The reorder has to come before
  // the first card plays.
  const bool isShutdown = !IsSkipRequested() && highCount >= 2 && DrawLots(ProbShutDown);
  if (isShutdown) MoveShutdownCardFirst(_models);
  // Each special count down directly follows its plain one in `CountDownType`, so adding one turns
  // `NormalShutdown`, 2, into `SpecialShutdown`, 3. `_countDownAnimations` must keep the order of
  // that enum. A special stage never gets the special count down as well.
  int countDown = ToInt(isShutdown ? CountDownType::NormalShutdown : CountDownType::Normal);
  if (highCount >= 1 && !isSpecialStage && DrawLots(ProbCountDownSpecial)) ++countDown;
  co_await PlayWithPostEffect(_countDownAnimations[countDown]);
  if (IsSkipRequested()) SoundPlayer::BGM()->Play(SoundPlayer::BGM()->CurrentCue().SheetName, 1);

  for (int index = 0; index < _models.Count(); ++index)
    co_await PlayCardAsync(_models[index], isShutdown && index == 0);

  co_await ShowResultsAsync();
}

Task<> GachaAnimationPresenter::ShowResultsAsync() {
  // The cards are the player's already, so a result screen that cannot open, say on a failed call that the player
  // has been told of, leaves the skip button as the way on: each press tries again. A fault of ours would fail each
  // time, so after one the button leads back to the top.
  for (;;) {
    // `Settled` gives the outcome as a value, so a failure can be handled here without ending the
    // performance.
    const auto opened = co_await SceneManager::LoadSceneAsync<GachaResultPresenter>(_gachaDrawData).Settled();
    // Success and cancellation both leave the loop, so only a real failure goes on to the button
    // below.
    if (opened.IsSucceeded() || opened.IsCanceled()) co_return opened.Result();
    const bool isFault = !Failures::IsExplained(opened.Failure());
    if (isFault) {
      Failures::Report(opened.Failure());
      co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    }
    // A press left over from the cards would end the wait below at once. The button is shown
    // explicitly because a card's climb may have hidden it before that card was passed over.
    _allSkipSource.Rearm();
    _allSkipButton->SetActive(true);
    co_await WaitUntilCanceled(_allSkipSource.Token());
    if (isFault) co_return co_await GachaDrawHelper::ReturnToTopAsync();
  }
}

Task<> GachaAnimationPresenter::PlayCardAsync(Ref<GachaAnimationModel> model, bool isShutdownCard) {
  bool skipsWhoAreYou = false;
  // The shut-down card goes straight to its reveal, without the next member's stage, and so shows
  // none of its fake steps.
  if (isShutdownCard) {
    SoundPlayer::BGM()->SetVolume(Option::Current()->Volumes[0]);
  } else if (model->RarityId - model->RankUpCount != Rarity::AnniversaryRarityId) {
    // An anniversary card without fake steps does not come here; the who-are-you piece introduces
    // it instead.
    skipsWhoAreYou = co_await PlayNextMemberAnimation(model);
  }
  // Tested after the stage so that a press made during it counts. Leaving here does not rearm the
  // skip, so the press carries on to the following cards.
  if (IsPassedOver(*model, IsSkipRequested())) co_return;

  // The press has done its work by reaching this card. Without the rearm the cards after it would
  // be passed over too.
  _allSkipSource.Rearm();
  _allSkipButton->SetActive(false);
  if (model->RarityId == 4) co_await PlayFlavorAnimation(model);
  if (model->RarityId == Rarity::NavigationRarityId) {
    co_await PlayUnitLogoAsNavigation(model);
    _navigationClockAnimation->SetData(model);
    co_await _navigationClockAnimation->PlayAsync();
  }
  if (model->RarityId == Rarity::AnniversaryRarityId) {
    // Left out when the climb has already played the anniversary rise, or once the skip has been
    // pressed at any time.
    if (!skipsWhoAreYou && !_skipSpecialIntro) co_await _whoAreYouAnimation->PlayAsync();
    _anniversarySilhouette->SetData(model);
    co_await _anniversarySilhouette->PlayAsync();
  }
  co_await PlayCardAnimation(model);
  _allSkipButton->SetActive(true);
}

Task<> GachaAnimationPresenter::PlayCardAnimation(Ref<GachaAnimationModel> model) {
  return _cardAnimator->PlayAsync(std::move(model));
}

Task<bool> GachaAnimationPresenter::PlayNextMemberAnimation(Ref<GachaAnimationModel> model) {
  bool skipsWhoAreYou = false;
  // Must be worked out before the loop, which counts `RankUpCount` down on the model itself.
  const int firstRarity = GachaAnimationUtility::CalculateInitialRarityId(model->RarityId, model->RankUpCount);
  _nextMemberAnimation->SetData(firstRarity, model->CharaSilhouette,
                                model->RankUpCount > 0 && model->RarityId == Rarity::AnniversaryRarityId);
  co_await _nextMemberAnimation->PlayFirstRarityAsync();

  // A 4 with two steps starts as a 2, then shows 3 and 4 as the count goes from 2 to 0. Without
  // steps the loop is passed by and the first look is the true one.
  int shown = firstRarity;
  while (model->RankUpCount > 0) {
    _allSkipButton->SetActive(false);
    ++shown;
    // An anniversary card climbs through the ordinary looks only as far as 3. Where a 4 would
    // come, its own rise plays instead, and setting the count to 0 drops any steps left and ends
    // the loop.
    if (shown == 4 && model->RarityId == Rarity::AnniversaryRarityId) {
      // Read before the rise plays. The result tells `PlayCardAsync` not to introduce the card a
      // second time.
      skipsWhoAreYou = !IsSkipRequested();
      model->RankUpCount = 0;
      co_await _effectApplier->ApplyWhileAsync(
          _nextMemberAnimation->PostEffect(),
          _nextMemberAnimation->PlayAnniversaryRarityUpAsync(model->AnniversaryColorData));
    } else {
      --model->RankUpCount;
      co_await _effectApplier->ApplyWhileAsync(_nextMemberAnimation->PostEffect(),
                                               _nextMemberAnimation->PlayRarityUpAsync(shown));
    }
  }
  _nextMemberAnimation->Hide();
  co_return skipsWhoAreYou;
}

Ref<GachaAnimationUnitFlavorAnimation> GachaAnimationPresenter::FlavorOf(const Ref<UnitMaster>& unit) const {
  const int index = unit->ImageIndex();
  // `_flavorAnimations` must hold one logo per image index, in that order. An index outside it
  // throws rather than showing another unit's logo.
  if (index < 0 || index >= _flavorAnimations.Count()) throw ArgumentError(Format("No unit logo for image {0}", index));
  return _flavorAnimations[index];
}

Task<> GachaAnimationPresenter::PlayFlavorAnimation(Ref<GachaAnimationModel> model) {
  const auto flavor = FlavorOf(model->Card->Master()->Character()->LatestUnit());
  flavor->SetData(model);
  co_await flavor->PlayAsync();
}

Task<> GachaAnimationPresenter::PlayUnitLogoAsNavigation(Ref<GachaAnimationModel> model) {
  // A navigation card takes the character's `Unit`, where a 4 takes `LatestUnit`, and its logo
  // plays under the piece's post effect. The data must be set before the play starts.
  const auto flavor = FlavorOf(model->Card->Master()->Character()->Unit());
  flavor->SetData(model);
  co_await PlayWithPostEffect(flavor);
}

}  // namespace Game
