#pragma once

#include <optional>
#include <string>

#include "engine/rpc/service.h"
#include "game/prelude.h"
#include "shared/services/live_finish.h"

namespace Game {

class LiveStartInfo;

/// Keeps a live's finish on the device from the moment that its score is whole, so that a game killed from then on,
/// however soon after its song's end, sends it after the next sign-in: behind the frame as its last note is judged,
/// and again as its song ends only should the request have changed since (life that a skill gave back, a room's
/// connection lost). The song's end waits for the write only when it comes within the write's time of the last note.
/// A live played again, or left, before its song's end gives up what was kept of it.
class LiveFinishKeep {
 public:
  /// Every note has been judged: the finish of that request is kept, written behind the frame.
  void KeepAsJudged(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request);
  /// The song has ended: the finish of that request is on the disk when this returns, or the disk has refused it and
  /// it is written again as the game plays on. A request changed since its last note is kept anew behind the frame,
  /// the one before it being on the disk.
  void KeepAtEnd(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request);
  /// The live is played again or left before its song's end: the finish kept of it goes no more.
  void GiveUp();

 private:
  /// Whether a finish was kept anew.
  bool Keep(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request);

  /// The finish's call as it was kept, and its token; none while nothing is kept.
  std::optional<PackedCall> _call;
  std::string _token;
};

}  // namespace Game
