/*
 * Carries a start cut-in from its opening to its end. ShowAsync covers the screen and starts the
 * voice; after that, CloseAsync uncovers the live, or WithdrawAsync unloads the cover when the
 * live did not open. The weakly held caller links the two ways out, as CloseAsync hides it if it
 * is still set and alive. The playbacks are kept so that closing can stop the start sound and wait
 * for the voice.
 */
#include "game/live/show/start/live_start_cutin_module_base.h"

#include "engine/audio/audio_player.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/network/kept_finish.h"
#include "game/app/sound/sound_player.h"
#include "game/live/show/cutin/live_cutin_manager_base.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/scene/module_slots.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

namespace {

void HideWithModules(ModuleBase& scene) {
  for (const auto& module : ModulesOf(scene)) module->SetActive(false);
  scene.SetActive(false);
}

}  // namespace

REGISTER(LiveStartCutinModuleBase, _animation);

Task<> LiveStartCutinModuleBase::SendKeptFinishFirstAsync() { return KeptFinish::SendBeforeStartAsync(); }

void LiveStartCutinModuleBase::PlayStartSound(OutgameSE sound) { _sePlayback = SoundPlayer::Play(sound); }

Task<> LiveStartCutinModuleBase::BindSlotsAsync(const Array<Ref<RawImage>>& slots, const Array<Ref<CardMaster>>& cards,
                                                const std::function<std::string(const CharacterMaster&)>& pathOf) {
  Array<Task<>> loads;
  for (int index = 0; index < slots.Count(); ++index) {
    // With 5 slots and 3 cards, slots 0 to 2 load pictures and slots 3 and 4 are hidden; cards
    // beyond the last slot are left out.
    slots[index]->SetActive(index < cards.Count());
    if (index < cards.Count()) loads.Add(BindAsync(pathOf(*cards[index]->Character()), slots[index]));
  }
  return WhenAll(loads);
}

Ref<CharacterMaster> LiveStartCutinModuleBase::AnyCharacter(const Array<Ref<CardMaster>>& cards) {
  const auto card = RandomOrDefault(cards);
  return card ? card->Character() : nullptr;
}

Task<> LiveStartCutinModuleBase::ShowAsync(Ref<ModuleBase> caller, Ref<CharacterMaster> character) {
  _caller = caller;
  // From the cut-in on, the live is starting: links wait until the cut-in goes, with the change to the live or
  // withdrawn after a refusal.
  DeepLinkManager::Hold().AddTo(Ref(this));
  SoundPlayer::BGM()->Stop();
  _animation->SetActive(true);
  // Awaited only at the end, so that the voice sheet loads while the animation covers the screen.
  const auto opening = _animation->PlayAsync("Show");
  if (character) {
    const auto sheet = co_await LoadVoiceSheetAsync(character->LiveVoiceFilePath());
    _voicePlayer = New<AudioPlayer>();
    _voicePlayer->SetCue(sheet, ToInt(LiveGeneralCueId::LiveStart));
    _voicePlayback = _voicePlayer->Start();
  }
  co_await opening;
}

Task<> LiveStartCutinModuleBase::WithdrawAsync() {
  // Cleared before the unloading, so that a CloseAsync from here on finds no caller to hide.
  _caller = nullptr;
  co_await SceneManager::UnloadModuleAsync(Ref(this));
}

Task<> LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(Task<> opening) {
  // Settled holds a failure back as a value, which gives time to remove the cover; Result at the
  // end then passes the failure on to whoever awaits this.
  const auto opened = co_await opening.Settled();
  if (opened.IsSucceeded()) co_return;
  if (const auto cutin = SceneManager::GetModule<LiveStartCutinModuleBase>()) co_await cutin->WithdrawAsync();
  opened.Result();
}

Task<> LiveStartCutinModuleBase::CloseAsync() {
  if (const auto caller = _caller.Lock()) HideWithModules(*caller);
  _sePlayback.Stop();
  if (_animation->IsActiveInHierarchy()) co_await _animation->PlayAsync("Hide");
  _animation->SetActive(false);
  // The voice may outlast the hide animation, so the close ends only after it.
  co_await CriUtility::WaitFinishedAsync(_voicePlayback);
}

}  // namespace Game
