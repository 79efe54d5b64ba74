#pragma once

#include "game/live/live_mode.h"

namespace Game {

class DJSimulatorSaveData;

namespace LiveModes {

/// A run of the DJ simulator, of the set list `setlist` or, without one, a free mix. Its start opens the run on the
/// server; the simulator reports its results.
Ref<LiveMode> DJSimulator(Ref<DJSimulatorSetlistMaster> setlist = nullptr);

}  // namespace LiveModes

/// Whether the open run's play id, which the server refused as of no run open, was one that its start's answer had
/// spoilt into another that reads as right: the start asked again with its token is answered from the server's
/// record, and the id that it gives takes the refused one's place in `record`. False without the start's token (a
/// record kept before starts kept theirs), and when the server gives the same id, or none that can be right. With
/// `keptFinish`, the run's finish that the device keeps beside its start: an ask that may fare otherwise later, or
/// that the way to the title cuts short, fails as it failed, and the finish stays kept to ask it again.
Task<bool> TakeGivenDJSimulatorPlayIdAsync(Ref<DJSimulatorSaveData> record, std::string keptFinish = "");

}  // namespace Game
