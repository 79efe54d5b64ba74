#pragma once

#include "devserver/frame/call.h"
#include "devserver/prelude.h"
#include "engine/serialization/record.h"

namespace DevServer {

/// The one play of a challenge mode that its start opens and its finish closes.
struct ChallengePlay : RefCounted {
  std::int64_t PlayId = 0;
  /// What is played: a quest block, a set list.
  int TargetId = 0;
  bool IsFinished = false;
  RECORD(ChallengePlay, PlayId, TargetId, IsFinished);
};

/// A new play of `targetId` under the next play id, in the place of one left open.
inline Ref<ChallengePlay> OpenPlay(std::int64_t& lastPlayId, Ref<ChallengePlay>& current, int targetId) {
  current = New<ChallengePlay>();
  current->PlayId = ++lastPlayId;
  current->TargetId = targetId;
  return current;
}

/// The open play that a finish names. Another play, or one finished already, is refused as no live open: a replay pays
/// nothing.
inline Ref<ChallengePlay> PlayToFinish(const Ref<ChallengePlay>& current, std::int64_t playId) {
  Require(current && current->PlayId == playId && !current->IsFinished, ApiStatusCode::LiveAlreadyEnded);
  return current;
}

}  // namespace DevServer
