#include "game/live/finish_keep.h"

#include "game/app/network/kept_finish.h"
#include "game/live/live_result_data.h"

namespace Game {

void LiveFinishKeep::KeepAsJudged(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) {
  Keep(info, request);
}

void LiveFinishKeep::KeepAtEnd(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) {
  const bool wasKept = _call.has_value();
  // Nothing to wait for unless the song ended within the write's time of its last note.
  KeptFinish::WaitUntilOnTheDisk();
  // A song ended before its notes were all judged had nothing of its finish on the disk.
  if (Keep(info, request) && !wasKept) KeptFinish::WaitUntilOnTheDisk();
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
