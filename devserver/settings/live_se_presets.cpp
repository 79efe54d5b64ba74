/*
 * Keeps a fixed row of tap sound presets for each account, switches between them, edits them and
 * sells packs of sounds. PresetsOf fills the row on first use, and the handlers reach the presets
 * through it. The user record repeats the active preset's sounds, so SetAsync and SetPresetAsync
 * both have to update it.
 */
#include "devserver/accounts/player_text.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "engine/core/format.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/live/live_se_master.h"
#include "shared/services/live_se_service.h"

namespace DevServer {
namespace {

/// An account's presets of tap sounds. The user record holds a copy of the active one's.
struct LiveSEPresets : RefCounted {
  Array<Ref<LiveSE>> Presets;
  RECORD(LiveSEPresets, Presets);
};
DEFINE_RECORD(LiveSEPresets);

/// They start empty, which stands for the default sounds.
const Array<Ref<LiveSE>>& PresetsOf(const Account& account) {
  auto& presets = account.Get<LiveSEPresets>()->Presets;
  while (presets.Count() < LiveSE::MaxDeckCount) {
    const auto preset = presets.Add(New<LiveSE>());
    // Counted after the preset is added, so ids run from 1 and preset 3 sits at index 2.
    // FindPreset relies on this. Preset 1 starts as the active one.
    preset->PresetId = presets.Count();
    preset->Name = Format("プリセット{0}", preset->PresetId);
    preset->IsActive = preset->PresetId == 1;
  }
  return presets;
}

Ref<LiveSE> FindPreset(const Account& account, int presetId) {
  Require(presetId >= 1 && presetId <= LiveSE::MaxDeckCount);
  return PresetsOf(account)[presetId - 1];
}

}  // namespace

HANDLE(ILiveSEService, GetInfoAsync) {
  const auto answer = New<LiveSEResponse>();
  answer->LiveSEs = PresetsOf(call.Me());
  return answer;
}

HANDLE(ILiveSEService, SetAsync, int presetId) {
  const Account me = call.Me();
  me.User()->LiveSEs = FindPreset(me, presetId)->LiveSEIds;
  // FindPreset has already refused ids outside the row, so exactly one preset ends up active.
  for (const auto& preset : PresetsOf(me)) preset->IsActive = preset->PresetId == presetId;
}

HANDLE(ILiveSEService, SetPresetAsync, Ref<LiveSE> edited) {
  const Account me = call.Me();
  const auto preset = FindPreset(me, edited->PresetId);
  RequireLength(edited->Name, CommonValueType::LiveSEPresetNameMaxLength);
  // Every slot is checked before the preset changes: the slot must be settable, the sound must fit
  // it, and the player must own the sound's pack. An empty map passes and brings back the default
  // sounds.
  for (const auto& [slot, soundId] : edited->LiveSEIds) {
    const auto sound = LiveSEMaster::GetOrDefault(soundId);
    Require(sound && CanSet(slot) && sound->CanSet(slot) &&
            me.User()->OwnedLiveSEPacks().Contains(sound->LiveSEPackMasterPrimaryKey));
  }
  // Only the name and sounds are taken from the request. Its IsActive is ignored, so an edit
  // cannot switch presets.
  preset->Name = edited->Name;
  preset->LiveSEIds = edited->LiveSEIds;
  if (preset->IsActive) me.User()->LiveSEs = preset->LiveSEIds;
}

HANDLE(ILiveSEService, BuyAsync, int packId) {
  const Account me = call.Me();
  const auto sale = LiveSEPackPurchaseMaster::GetOrDefault(packId);
  Require(sale && sale->IsValidTerm() && LiveSEPackMaster::Get(packId)->IsValidTerm());
  // Checked before the stock is spent, so that nobody pays twice for a pack.
  Require(!me.User()->OwnedLiveSEPacks().Contains(packId));
  SpendStock(me, sale->RequiredStockId, sale->RequiredAmount);
  Grant(me, RewardCategory::LiveSEPack, packId);
  return me.Changes();
}

CONTROL_COMMAND(UnownLiveSEPack,
                "se-pack-unown PACK (the last one signed in no longer owns the pack of tap sounds, to buy it again)") {
  Require(arguments.Any());
  return call.LastSignedIn().User()->OwnedLiveSEPacks().Remove(ParseInt(arguments[0])) ? "unowned" : "not owned";
}

}  // namespace DevServer
