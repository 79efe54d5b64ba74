#include "game/app/modules/zvn_module_base.h"

#include "game/app/modules/tips_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/scene_bgm_effect_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

REGISTER(ZVNModuleBase);

namespace {

/// A sheet that is not at hand is read off the frame, and then starts unless other music has started meanwhile; one
/// that cannot be read is not heard, as ever.
Task<> PlayWhenReadAsync(std::string fileName) {
  const std::string before = SoundPlayer::BGM()->CurrentCue().SheetName;
  [[maybe_unused]] const auto read = co_await CriUtility::GetOrAddAcbAsync(SoundPlayer::BGMPrefix + fileName).Settled();
  if (SoundPlayer::BGM()->CurrentCue().SheetName != before) co_return;
  SoundPlayer::PlayBGM(fileName);
}

}  // namespace

Task<> ZVNModuleBase::FinishOpenAsync() {
  const auto* music = GetType().FindMark<BGM>();
  if (music && !music->FileName.empty()) PlayWhenReadAsync(music->FileName).Forget();

  const auto effect =
      SceneBGMEffectMaster::FirstOrDefault([this](const auto& row) { return row->SceneName == SceneName(); });
  const auto band =
      effect && effect->BandpassFilterValue.Count() >= 2 ? effect->BandpassFilterValue : Array{0.0f, 1.0f};
  SoundPlayer::BGM()->SetBandpassFilterParameters(band[0], band[1]);
  SoundPlayer::BGM()->SetVolume(effect ? effect->Volume : 1);

  ShowTipsOnce();
  return {};
}

std::string ZVNModuleBase::TipsPathFormat() const { return "ondemand/tips/" + SceneName() + "_{0:00}.jpg"; }

void ZVNModuleBase::ShowTipsOnce() {
  // A scene without tips has none to remember: each save writes the store, which would hold up its first picture.
  if (TipsSaveData::Instance()->IsDisplayed(SceneName()) || !TipsPopUp::Exists(TipsPathFormat())) return;
  TipsSaveData::Instance()->SetDisplayed(SceneName());
  TipsPopUp::ShowAsync(GameText::Help, TipsPathFormat(), true).Forget();
}

std::string ZVNModuleBase::SceneName() const { return Replace(GetType().Name(), "Presenter", ""); }

}  // namespace Game
