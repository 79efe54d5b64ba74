#include "game/live/finish_keep.h"

#include "engine/core/errors.h"
#include "game/app/network/kept_finish.h"
#include "game/live/live_result_data.h"
#include "pumice/save_data/save_data.h"

namespace Game {
namespace {

/// Until what was written behind the frame is on the disk. A disk that refuses it has it again within a few frames,
/// and the finish's call, which waits for it too, tells the player should it still be refused then.
void WaitForTheDisk() {
  try {
    SaveDataBase::Flush();
  } catch (const IoError&) {
    // The store's thread has logged it, and writes it again as the game plays on.
  }
}

}  // namespace

void LiveFinishKeep::KeepAsJudged(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) {
  Keep(info, request);
}

void LiveFinishKeep::KeepAtEnd(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) {
  const bool wasKept = _call.has_value();
  // Nothing to wait for unless the song ended within the write's time of its last note.
  WaitForTheDisk();
  // A song ended before its notes were all judged had nothing of its finish on the disk.
  if (Keep(info, request) && !wasKept) WaitForTheDisk();
}

void LiveFinishKeep::GiveUp() {
  if (!_call) return;
  _call.reset();
  KeptFinish::ForgetFromEnd(std::exchange(_token, {}));
}

bool LiveFinishKeep::Keep(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) {
  auto call = LiveResultData::FinishCall(info, request);
  if (call == _call) return false;
  if (!call) {
    GiveUp();
    return false;
  }
  _token = LiveResultData::KeepFinish(info, *call);
  _call = std::move(call);
  return true;
}

}  // namespace Game
