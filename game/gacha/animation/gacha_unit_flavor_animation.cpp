/*
 * Plays the unit logo's timeline, whose signals choose how it ends. SetData picks the cue,
 * colours, muted tracks and form by the card's rarity for the PlayAsync that follows. PlayAsync
 * waits on one shared flag, raised after voice, typing and fade-out in the full form, or by the
 * finish signal in the short one.
 */
#include "game/gacha/animation/gacha_unit_flavor_animation.h"

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/ui/card/card_marks.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

REGISTER(GachaAnimationUnitFlavorAnimation, _director, _flavor, _nvObject, _fadeOut, _timelineConfigs, _postEffect,
         _navigationFlare, _logo, PlayVoiceForSignal, PlayNavigationNoiseForSignal, FinishAnimationForSignal);

void GachaAnimationUnitFlavorAnimation::SetData(Ref<GachaAnimationModel> model) {
  const Ref<CharacterMaster> character = model->Card->Master()->Character();
  const Ref<UnitMaster> unit = character->LatestUnit();
  // Logo cues are found by offset: image index 2 gives the value two after GachaLogoCommon, so the
  // enum's order must match the indices.
  _cue = static_cast<OutgameSE>(ToInt(OutgameSE::GachaLogoCommon) + unit->ImageIndex());
  _logo->Show(unit);

  const auto color = ParseHtmlColor(character->ColorCode);
  _postEffect->SetBackgroundColor(color.value_or(Color::Black));
  // Only the hue is the character's; saturation and brightness are fixed.
  _navigationFlare->SetRgb(Color::FromHsv(HueOf(color.value_or(FallbackFlareColor)), 0.8f, 1));

  // MuteTracks indexes the configurations unchecked, so the range is tested first: with five, ids
  // 0 to 4 pass.
  if (model->RarityId < 0 || model->RarityId >= _timelineConfigs.Count())
    throw ArgumentError(Format("No unit logo for rarity {0}", model->RarityId));
  MuteTracks(model->RarityId);
  _ignorePlayFlavor = _timelineConfigs[model->RarityId].IgnorePlayFlavor;
  if (!_ignorePlayFlavor) {
    _voiceAcb = model->Acb;
    SetFlavorText(model->Card->Master()->GachaMessage);
  }
}

void GachaAnimationUnitFlavorAnimation::SetFlavorText(std::string flavorText) {
  _flavor->SetFlavorText(std::move(flavorText));
}

void GachaAnimationUnitFlavorAnimation::MuteTracks(int rarityId) {
  // Frees the previous card's tracks, in case it was set but not played.
  ResetMutedTracks();
  for (const auto& name : _timelineConfigs[rarityId].MuteTrackNames) {
    _director->SetTrackMuted(name, true);
    _mutedTracks.Add(name);
  }
}

void GachaAnimationUnitFlavorAnimation::ResetMutedTracks() {
  for (const auto& name : _mutedTracks) _director->SetTrackMuted(name, false);
  _mutedTracks.Clear();
}

Task<> GachaAnimationUnitFlavorAnimation::PlayAsync() {
  _flavor->Hide();
  _nvObject->SetActive(false);
  SoundPlayer::Play(_cue);
  // Cleared before the timeline starts, or a replay would end at once.
  _finishedAnimation = false;
  SetActive(true);
  _director->SetTime(0);
  _director->Play();
  co_await WaitUntil([this] { return _finishedAnimation; });
  ResetMutedTracks();
  _director->Stop();
  // Disabling also stops the voice player, through OnDisable.
  SetActive(false);
}

Task<> GachaAnimationUnitFlavorAnimation::PlayVoiceAsync() {
  const Task<> typing = _flavor->PlayAsync();
  SoundPlayer::Play(OutgameSE::GachaMessageFadein);
  co_await SpeakAsync(_voicePlayer, _voiceAcb);
  // The fade-out waits for both, whichever is longer.
  co_await typing;
  co_await _fadeOut->PlayAsync();
  _finishedAnimation = true;
}

void GachaAnimationUnitFlavorAnimation::PlayVoiceForSignal() {
  if (!_ignorePlayFlavor) PlayVoiceAsync().Forget();
}

void GachaAnimationUnitFlavorAnimation::PlayNavigationNoiseForSignal() {
  if (_ignorePlayFlavor) SoundPlayer::Play(OutgameSE::GachaNVcard_noise);
}

void GachaAnimationUnitFlavorAnimation::FinishAnimationForSignal() {
  // In the full form this signal is ignored, so it cannot cut the voice short.
  if (_ignorePlayFlavor) _finishedAnimation = true;
}

}  // namespace Game
