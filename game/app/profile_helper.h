#pragma once

#include "engine/async/task.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// Changes the player's profile on the server, and on the device once the server has agreed.
class ProfileHelper {
 public:
  /// False when the text was refused, after telling the player why.
  static Task<bool> EditNicknameAsync(std::string nickname);
  static Task<bool> EditCommentAsync(std::string comment);
  /// In the order of their slots. A refusal has been explained to the player when it fails the task.
  static Task<> ChangeHonorAsync(Array<Ref<HonorMaster>> honors);
};

}  // namespace Game
