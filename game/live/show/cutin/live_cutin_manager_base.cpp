/*
 * Loads the members' voice sheets and plays their lines on one shared player. LoadGeneralAsync
 * creates that player and fills the dictionary of general lines, so it has to run before a voice
 * is played. PlayGeneralVoice and PlayFullComboVoice look a sheet up there and end in Speak, while
 * subclasses add sheets of their own through LoadAcbAsync.
 */
#include "game/live/show/cutin/live_cutin_manager_base.h"

#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "game/masters/live/live_cutin_master.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

REGISTER(LiveCutinManagerBase);

Task<Ref<CueSheet>> LoadVoiceSheetAsync(std::string sheetName) {
  co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + sheetName + ".acb");
  co_return CriUtility::GetOrAddAcb(sheetName);
}

void LiveCutinManagerBase::OnDestroy() {
  for (const auto& name : _loadedCueSheets) Audio::RemoveCueSheet(name);
}

Task<Ref<CueSheet>> LiveCutinManagerBase::LoadAcbAsync(std::string name) {
  // Noted before the load begins, so that OnDestroy also removes a sheet whose load is still under
  // way.
  _loadedCueSheets.Add("voice/ondemand/live/live_" + name);
  return LoadVoiceSheetAsync(_loadedCueSheets.Last());
}

Task<> LiveCutinManagerBase::LoadGeneralAsync(Array<int> characterIds) {
  _acbPlayer = New<AudioPlayer>();
  _acbPlayer->SetBusSendLevel(EffectBusName, 0.2f);
  _acbPlayer->SetBusSendLevel(Audio::MasterBus, 0.8f);
  // Two cards may share a character, whose sheet is then loaded once.
  return WhenAll(characterIds.Distinct().Select([this](int id) { return LoadCharacterAsync(id); }));
}

Task<> LiveCutinManagerBase::LoadCharacterAsync(int characterId) {
  GeneralData data{.Acb = co_await LoadAcbAsync(Format("general_{0:D3}", characterId))};
  // Without an entry in the dictionary, later lookups find nothing and the character stays silent.
  if (!data.Acb) co_return;

  // The cues of a position and the table's rows for it are in the same order.
  for (int position = 0; position < 3; ++position) {
    const auto rows =
        LiveCutinMaster::Where([&](const auto& row) { return row->IsGeneral() && row->Item(position) == characterId; });
    auto& lines = data.RandomCueIds[position];
    for (const CueInfo& cue : data.Acb->Cues()) {
      // Position 0 takes the cues with "_1_" in their names, and the count of lines so far is the
      // index of the row to pair. With two rows and three such cues, the third cue is dropped,
      // which keeps the index in range.
      if (lines.Count() == rows.Count() || cue.Name.find(Format("_{0}_", position + 1)) == std::string::npos) continue;
      lines.Add({data.Acb, cue.Id, rows[lines.Count()]->GetMotion(position)});
    }
  }
  _generalAcbDic.Set(characterId, std::move(data));
}

Playback LiveCutinManagerBase::PlayGeneralVoice(LiveGeneralCueId cue, int characterId, float volume) {
  // The random pick is among characters whose sheet did load, not the whole deck.
  const auto* data = _generalAcbDic.Find(characterId != 0 ? characterId : RandomOrDefault(_generalAcbDic.Keys()));
  return data ? Speak({data->Acb, ToInt(cue)}, volume) : Playback();
}

Playback LiveCutinManagerBase::PlayFullComboVoice(ClearRank rank) {
  if (!IsFullCombo(rank)) return {};
  const bool isPerfect = rank == ClearRank::PerfectFullCombo;
  return PlayGeneralVoice(isPerfect ? LiveGeneralCueId::PerfectFullCombo : LiveGeneralCueId::FullCombo, 0);
}

Playback LiveCutinManagerBase::Speak(const Line& line, float volume) {
  if (!line.Acb) return {};
  _acbPlayer->SetCue(line.Acb, line.CueId);
  _acbPlayer->SetVolume(volume);
  return _acbPlayer->Start();
}

}  // namespace Game
