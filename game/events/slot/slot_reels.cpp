/*
 * Plays a spin whose result is already decided. InitializeAsync loads one data object for each
 * prize that is not a miss and gathers the distinct icons, so it has to finish before the first
 * PlayAsync. PlayAsync chooses the stop icons, starts a spin loop that runs beside it, and
 * alternates reel stops with stagings. The loop and the stops share _reelIndex, and the two
 * staging lists share _phaseBit, so the order of those calls matters. The chance time view stands
 * apart and animates only from a change of its count.
 */
#include "game/events/slot/slot_reels.h"

#include "engine/animation/animation.h"
#include "engine/animation/playable_director.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/block_distortion_post_effect.h"
#include "game/gacha/animation/gacha_animation_pieces.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/scaffold/character/character_voice_player.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/widgets/animation_helpers.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"
#include "pumice/sound/single_acb_player.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(SlotEffectPhaseBase);
REGISTER(SlotEffectPhaseSD, _animation);
REGISTER(SlotEffectPhaseReach, _animation);
REGISTER(SlotEffectPhaseStamp, _animation, _image);
REGISTER(SlotEffectPhaseUnitLogo, _playables, _logos);
REGISTER(SlotEffectPhaseFlavorText, _playables, _flavors);
// PlaySE and DisableDistortion are listed beside the fields because the blackout's animation calls
// them.
REGISTER(SlotEffectPhaseShutdown, _animation, _distortionEffect, _effectApplyer, PlaySE, DisableDistortion);
REGISTER(SlotEffectPhaseCard, _playable, _reelImages, _cardImages);
REGISTER(SlotReelView, _images, _reelAnimations, _goodAnimation, _resultAnimations, _resultCharaImage, _phaseEffects1,
         _phaseEffects2);
REGISTER(SlotChanceTimeView, _count, _startPlayable, _finishAnimation, _topAnimation);

namespace {

// Prizes with this effect id get no entry in _dic, so looking one up gives no data.
constexpr int MissEffectId = 3;
/// The music's level after the blackout, as a share of its own.
constexpr float MusicVolumeAfterShutdown = 0.7f;

/// The unit whose logo and timeline a card's phases show.
int UnitIndexOf(const Ref<Shared::Card>& card) {
  // A missing card, character or unit falls back to index 0.
  if (!card) return 0;
  const auto character = card->Master()->Character();
  const auto unit = character ? character->LatestUnit() : nullptr;
  return unit ? unit->ImageIndex() : 0;
}

template <class T>
const Ref<T>& AtUnit(const Array<Ref<T>>& items, int unitIndex) {
  // With 4 items, index 6 gives items[3]. The array must not be empty, as the upper bound would be
  // -1, so callers test IsEmpty first.
  return items[std::clamp(unitIndex, 0, items.Count() - 1)];
}

/// Plays a timeline from its start to its end.
Task<> WaitPlayableAsync(Ref<PlayableDirector> playable) {
  playable->SetTime(0);
  co_await playable->PlayAsync();
}

}  // namespace

// The prizes' assets.

std::string SlotRewardData::FlavorTextAcbName(int cardId) {
  // Pads the id to nine digits: card 1234 gives gacha_000001234. The download, the cue sheet and
  // the player all use this name, so they stay in step.
  return Format("voice/ondemand/gacha/gacha_{0:D9}", cardId);
}

Task<> SlotRewardData::LoadAsync() {
  if (Master->StampId >= 1) {
    Stamp = StampMaster::Get(Master->StampId);
    StampTexture = co_await Stamp->GetTextureAsync();
    // Its voice is read now, so that the stamp's phase reads nothing.
    if (Stamp->HasVoice) co_await CriUtility::GetOrAddAcbAsync(SoundPlayer::GetStampAcbPath(Stamp->Id));
  }
  // Both branches set IconTexture, which InitializeAsync reads for every entry without a null
  // test.
  if (Master->CardId > 0) {
    Card = Shared::Card::CreatePerfectCard(Master->CardId, CardIllustType::Normal);
    IconTexture = co_await Card->LoadIconImageAsync(CardIconTextureSize::Normal);
    CardTexture = co_await Card->LoadCardImageAsync();
    CardTransparentTexture = co_await Card->LoadTransparentImageAsync();
    VoicePlayer = co_await CharacterVoicePlayer::CreateAsync(Card->Master()->CharacterPrimaryKey);
    _onDispose.Add([voice = VoicePlayer] { voice->Dispose(); });
    const std::string path = FlavorTextAcbName(Master->CardId);
    // The file has to be on the device before the sheet is opened. The download takes the full
    // path with its extension, the sheet the bare name.
    co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + path + ".acb");
    FlavorTextAcb = co_await CriUtility::GetOrAddAcbAsync(path);
    // The path is captured by value, since the local is gone when Dispose runs this.
    _onDispose.Add([path] { SingleAcbPlayerOf<int>(path).Dispose(); });
  } else {
    IconTexture = co_await Master->Stock()->GetTextureAsync();
  }
}

void SlotRewardData::Dispose() {
  // The list is emptied before the callbacks run, so a second call, such as the destructor's after
  // an explicit one, releases nothing twice.
  const auto releases = std::move(_onDispose);
  _onDispose.Clear();
  for (const auto& release : releases) release();
}

// The stagings.

Task<> SlotEffectPhaseSD::PlayAsync(Ref<SlotRewardData>) { co_await _animation->PlayAsync(); }

Task<> SlotEffectPhaseReach::PlayAsync(Ref<SlotRewardData> data) {
  if (data && data->VoicePlayer) data->VoicePlayer->Play(CharacterVoiceType::Reach, 1);
  SoundPlayer::Play(OutgameSE::SlotReach);
  co_await _animation->PlayAsync();
}

Task<> SlotEffectPhaseStamp::PlayAsync(Ref<SlotRewardData> data) {
  // A prize without a stamp has nothing to land.
  if (!data || !data->Stamp) co_return;
  _image->SetTexture(data->StampTexture);
  if (data->Stamp->HasVoice) SoundPlayer::PlayStamp(data->Stamp);
  SoundPlayer::Play(OutgameSE::SlotStamp);
  co_await _animation->PlayAsync();
}

Task<> SlotEffectPhaseUnitLogo::PlayAsync(Ref<SlotRewardData> data) {
  if (!data || !data->Card || _playables.IsEmpty()) co_return;
  const int unitIndex = UnitIndexOf(data->Card);
  // The logo sounds must stay consecutive from 200 in unit order: index 3 plays 203. Unlike the
  // timelines, this number is not clamped.
  SoundPlayer::Play(static_cast<OutgameSE>(200 + unitIndex));
  const auto& playable = AtUnit(_playables, unitIndex);
  // An earlier spin may have left another unit's timeline active, so all but the chosen one are
  // turned off.
  for (const auto& each : _playables) each->SetActive(each == playable);
  if (!_logos.IsEmpty()) AtUnit(_logos, unitIndex)->Show(data->Card);
  co_await WaitPlayableAsync(playable);
}

void SlotEffectPhaseUnitLogo::Preload(const SlotRewardData& data) const {
  // Picks the logo just as PlayAsync does, so what is read here is what will be shown.
  if (data.Card && !_logos.IsEmpty()) AtUnit(_logos, UnitIndexOf(data.Card))->Preload(data.Card);
}

Task<> SlotEffectPhaseFlavorText::PlayAsync(Ref<SlotRewardData> data) {
  if (!data || !data->Card || _playables.IsEmpty() || _flavors.IsEmpty()) co_return;
  const int unitIndex = UnitIndexOf(data->Card);
  const auto& flavor = AtUnit(_flavors, unitIndex);
  flavor->SetFlavorText(data->Card->Master()->GachaMessage);
  const auto& playable = AtUnit(_playables, unitIndex);
  for (const auto& each : _playables) each->SetActive(each == playable);
  playable->SetTime(0);
  // Not awaited: the text and the voice run over the timeline, and the voice, or a fixed time
  // without one, decides how long the phase lasts.
  playable->Play();
  co_await NextFrame();
  flavor->PlayAsync().Forget();
  SoundPlayer::Play(OutgameSE::GachaMessageFadein);
  if (!data->FlavorTextAcb) {
    co_await Delay(GachaAnimationFlavorText::TotalDuration);
    co_return;
  }
  // Each card's line has a sheet of its own.
  _voicePlayer = New<SingleAcbPlayerOf<int>>(SlotRewardData::FlavorTextAcbName(data->Master->CardId));
  co_await CriUtility::WaitFinishedAsync(_voicePlayer->Play(0));
}

Task<> SlotEffectPhaseShutdown::PlayAsync(Ref<SlotRewardData>) {
  _effectApplyer->SetCurrentEffect(_distortionEffect);
  _effectApplyer->SetEnabled(true);
  co_await _animation->PlayAsync();
  // Ends the silence that DisableDistortion starts, so it has to follow the animation that calls
  // it.
  SoundPlayer::BGM()->SetVolume(MusicVolumeAfterShutdown);
}

void SlotEffectPhaseShutdown::PlaySE() { SoundPlayer::Play(OutgameSE::SlotShutdown); }

void SlotEffectPhaseShutdown::DisableDistortion() {
  _effectApplyer->SetEnabled(false);
  SoundPlayer::BGM()->SetVolume(0);
}

Task<> SlotEffectPhaseCard::PlayAsync(Ref<SlotRewardData> data) {
  if (!data || !data->Card) co_return;
  co_await NextFrame();
  for (const auto& image : _reelImages) image->SetTexture(data->IconTexture);
  for (const auto& image : _cardImages) {
    image->SetTexture(data->CardTexture);
    data->Card->AdjustCardIllustFullScreenPosition(*image->GetRectTransform());
  }
  // This phase stands in for the normal result: after playing it, SlotReelView::PlayAsync stops
  // the last reel silently and adds no result sound, voice or animation.
  SoundPlayer::Play(OutgameSE::SlotBigWin);
  if (data->VoicePlayer) data->VoicePlayer->Play(CharacterVoiceType::SlotResult, data->Master->EffectId);
  co_await WaitPlayableAsync(_playable);
}

// The reels.

std::array<int, SlotReelView::ReelCount> SlotReelView::ChooseStopIcons(int effectId, int rewardIcon, int cardIcon,
                                                                        int iconCount, RandomSource& random) {
  // Without icons all three stay 0, and the caller must not use them as indexes.
  std::array<int, ReelCount> icons{};
  if (iconCount <= 0) return icons;
  if (effectId != MissEffectId && rewardIcon >= 0) {
    icons.fill(rewardIcon);
    return icons;
  }
  if (cardIcon >= 0) {
    icons[0] = icons[1] = cardIcon;
  } else {
    // Drawn independently, so the first two match only by chance: 4 and 1, or 4 and 4.
    icons[0] = random.Range(0, iconCount);
    icons[1] = random.Range(0, iconCount);
  }
  // A miss never shows three alike, which takes a second icon: with one only, the reels show what they have.
  icons[2] = random.Range(0, iconCount);
  // With five icons and 4, 4 on the first reels, the third is redrawn until it is not 4; after 4,
  // 1 the first draw stands. With a single icon the loop would never end.
  if (iconCount >= 2) {
    while (icons[2] == icons[0] && icons[2] == icons[1]) icons[2] = random.Range(0, iconCount);
  }
  return icons;
}

Task<> SlotReelView::InitializeAsync() {
  // Each spin's answer names its staging: the table is read now, not during the spin.
  SlotEffectMaster::GetList();
  Array<Task<>> loads;
  for (const auto& row : SlotRewardMaster::GetList()) {
    if (row->EffectId == MissEffectId) continue;
    const auto data = New<SlotRewardData>(row);
    _dic.Set(row->Id, data);
    loads.Add(data->LoadAsync());
  }
  // The prizes load side by side. Preload below needs the Card that LoadAsync sets, so it has to
  // wait for this.
  co_await WhenAll(std::move(loads));
  for (const auto& [id, data] : _dic) {
    for (const auto& phase : _phaseEffects1) phase->Preload(*data);
    for (const auto& phase : _phaseEffects2) phase->Preload(*data);
  }
  Set<std::string> names;
  for (const auto& [id, data] : _dic) {
    // Pictures of the texture cache are shared, so one without a name is told by itself.
    const std::string name = data->IconTexture->Name.empty()
                                 ? std::to_string(reinterpret_cast<std::uintptr_t>(data->IconTexture.Get()))
                                 : data->IconTexture->Name;
    // Prizes with the same picture share one entry. Otherwise two different indexes could look
    // alike, and a miss could seem to show three of a kind.
    if (names.Add(name)) _textures.Add(data->IconTexture);
  }
  for (const auto& image : _images) {
    if (_textures.Any()) image->SetTexture(Random::Pick(_textures));
  }
}

// Sets the three stop pictures and returns the reward whose data the stagings use: the given one,
// or for a miss with stagings a random card prize.
Ref<SlotRewardMaster> SlotReelView::PrepareTargetTextures(Ref<SlotRewardMaster> reward, bool hasPhases) {
  if (const auto data = _dic.GetValueOrDefault(reward->Id)) _resultCharaImage->SetTexture(data->CardTransparentTexture);
  const auto indexOf = [this](const Ref<Texture>& texture) { return _textures.IndexOf(texture); };
  int rewardIcon = -1;
  int cardIcon = -1;
  if (const auto data = _dic.GetValueOrDefault(reward->Id)) rewardIcon = indexOf(data->IconTexture);
  if (reward->EffectId == MissEffectId && hasPhases) {
    const auto cards = _dic.Values().Where([](const Ref<SlotRewardData>& data) { return data->Card != nullptr; });
    if (cards.Any()) {
      const auto shown = Random::Pick(cards);
      cardIcon = indexOf(shown->IconTexture);
      // The stagings present the card that the reels nearly stopped on.
      reward = shown->Master;
    }
  }
  // For a staged miss, reward is by now the shown card's and has a winning effect id. rewardIcon
  // is still -1 from the miss itself, and that keeps the result a miss: with cardIcon 4 the reels
  // stop on 4, 4 and another icon.
  const auto icons = ChooseStopIcons(reward->EffectId == MissEffectId || rewardIcon < 0 ? MissEffectId : reward->EffectId,
                                     rewardIcon, cardIcon, _textures.Count(), Random::Source());
  for (int i = 0; i < ReelCount; ++i) _targetTextures[i] = _textures.Any() ? _textures[icons[i]] : nullptr;
  return reward;
}

Task<> SlotReelView::SpinAsync() {
  // Starts at a full step, so the icons change on the first pass.
  float sinceStep = SpinStepSeconds;
  while (_reelIndex < _images.Count()) {
    sinceStep += Time::DeltaTime();
    if (sinceStep >= SpinStepSeconds && _textures.Any()) {
      // Time beyond the step is dropped: at 30 frames a second the icons change every second
      // frame, about 0.067 seconds apart.
      sinceStep = 0;
      for (int i = _reelIndex; i < _images.Count(); ++i) _images[i]->SetTexture(Random::Pick(_textures));
    }
    co_await NextFrame();
  }
}

Task<> SlotReelView::StopReelAsync(bool withSound) {
  if (_reelIndex >= _images.Count()) co_return;
  _images[_reelIndex]->SetTexture(_targetTextures[_reelIndex]);
  _reelAnimations[_reelIndex]->Play(1);
  // Nothing is awaited between setting the picture and this step, so the spin loop, which only
  // changes reels from _reelIndex on, cannot overwrite the stopped one.
  ++_reelIndex;
  if (withSound) SoundPlayer::Play(OutgameSE::CountdownAlart);
  co_await Delay(0.5f);
}

Task<> SlotReelView::PlayPhasesAsync(Array<Ref<SlotEffectPhaseBase>> phases, SlotEffectPhase phase,
                                     Ref<SlotRewardData> data) {
  for (const auto& component : phases) {
    if (!IsShortEffects && (ToInt(phase) & _phaseBit) != 0) {
      component->SetActive(true);
      co_await component->PlayAsync(data);
    }
    // Moves on for skipped stagings too, and carries over between the lists. If the first list has
    // three entries they test 1, 2 and 4, and the second list begins at 8, so the order of both
    // must match the flags of SlotEffectPhase.
    _phaseBit <<= 1;
  }
}

Task<> SlotReelView::PlayAsync(Ref<SlotRewardMaster> reward, Ref<SlotEffectMaster> effect) {
  // The first list's stagings stay active after playing and are cleared here at the next spin; the
  // second list's go before the last reel stops.
  for (const auto& phase : _phaseEffects1) phase->SetActive(false);
  const bool hasPhases = effect->Phase != SlotEffectPhase::None;
  reward = PrepareTargetTextures(reward, hasPhases);
  const auto data = _dic.GetValueOrDefault(reward->Id);
  // Must come before SpinAsync: the last spin left the index at the end, and the loop would finish
  // at once.
  _reelIndex = 0;
  SpinAsync().Forget();
  for (const auto& reel : _reelAnimations) reel->Play(0);
  co_await Delay(1);

  // Reset once for both lists, not between them.
  _phaseBit = 1;
  co_await StopReelAsync(/*withSound=*/true);
  co_await PlayPhasesAsync(_phaseEffects1, effect->Phase, data);
  co_await StopReelAsync(/*withSound=*/true);
  co_await PlayPhasesAsync(_phaseEffects2, effect->Phase, data);
  for (const auto& phase : _phaseEffects2) phase->SetActive(false);

  if (effect->EffectId == 1) _goodAnimation->Play();
  // Short effects skip the card phase even when its bit is set, so the result then has to be
  // played here.
  const bool needsResult = IsShortEffects || (ToInt(effect->Phase) & ToInt(SlotEffectPhase::Card)) == 0;
  co_await StopReelAsync(needsResult);
  if (!needsResult) co_return;
  // The result sounds must stay consecutive by effect id: id 3 plays 104.
  SoundPlayer::Play(static_cast<OutgameSE>(101 + effect->EffectId));
  if (data && data->VoicePlayer) data->VoicePlayer->Play(CharacterVoiceType::SlotResult, effect->EffectId);
  // An id outside the array still gets its sound and voice, but no animation.
  if (effect->EffectId >= 1 && effect->EffectId < _resultAnimations.Count()) {
    const auto& result = _resultAnimations[effect->EffectId];
    result->SetActive(true);
    co_await result->PlayAsync();
    result->SetActive(false);
  }
}

// The chance time.

SlotChanceTimeView::Change SlotChanceTimeView::ChangeOf(int previous, int current) {
  // Any rise counts as a start: 0 to 5, and also 3 to 5. From 3 to 0 is an end, and 3 to 2 plays
  // nothing.
  if (previous < current) return Change::Started;
  if (previous >= 1 && current == 0) return Change::Ended;
  return Change::None;
}

void SlotChanceTimeView::Render(int count) { _count->SetText(GameText::SlotChanceTimeCount.Format(count)); }

void SlotChanceTimeView::Initialize(int count) {
  Render(count);
  // A chance time already running when the view opens goes straight to the top animation's running
  // state, without the start timeline.
  if (count >= 1) _topAnimation->Play(0);
}

// Leaves the number alone; the text changes only through Render.
Task<> SlotChanceTimeView::PlayAsync(int previous, int current) {
  switch (ChangeOf(previous, current)) {
    case Change::Started:
      SoundPlayer::Play(OutgameSE::SlotTessoBonusStart);
      _startPlayable->SetActive(true);
      co_await WaitPlayableAsync(_startPlayable);
      _startPlayable->SetActive(false);
      co_await _topAnimation->PlayAsync(0);
      break;
    case Change::Ended:
      SoundPlayer::Play(OutgameSE::SlotTessoBonusEnd);
      _finishAnimation->SetActive(true);
      co_await _finishAnimation->PlayAsync();
      _finishAnimation->SetActive(false);
      co_await _topAnimation->PlayAsync(1);
      break;
    case Change::None: break;
  }
}

}  // namespace Game
