#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/enums/common_enums.h"

namespace Pumice::Addons::Live2D {
class Live2DCharacterController;
class Live2DCharacterManager;
}  // namespace Pumice::Addons::Live2D

namespace Game {

using Pumice::Addons::Live2D::Live2DCharacterController;
using Pumice::Addons::Live2D::Live2DCharacterManager;

class Live2DCharacterChatSaveData;

/// One animated character on a menu, with her voice and her chat lines.
class Live2DCharacter : public Component {
  COMPONENT(Live2DCharacter, Component);

 public:
  /// What she has begun to say. The line is empty when she has none for the occasion.
  struct Speech {
    Ref<Live2DUIChatMaster> Chat;
    Playback Voice;
  };

  /// The lines that end soonest come first, each once a day; after that any but `latest`.
  static Ref<Live2DUIChatMaster> ChooseChat(const Array<Ref<Live2DUIChatMaster>>& chats,
                                            const Ref<Live2DUIChatMaster>& latest,
                                            const Live2DCharacterChatSaveData& spoken);

  const Ref<Live2DCharacterController>& Controller() const { return _controller; }
  bool IsLoaded() const { return static_cast<bool>(_controller); }

  /// Loads the model unless one is loaded. A cloth id of 0 means her everyday clothes. Empty when it is cancelled or
  /// there is no such model.
  Task<Ref<Live2DCharacterController>> CreateAsync(Ref<CharacterMaster> character, int clothId,
                                                   CancellationToken token = {});
  /// Ends when the fade begins.
  Task<> ShowAsync(Ref<CharacterMaster> character, int clothId, float fadeTime, CancellationToken token = {});
  Task<> ShowAsync(Ref<CardMaster> card, float fadeTime, CancellationToken token = {});
  Task<> RemoveAsync(float fadeTime, CancellationToken token = {});

  Speech Talk(Live2DUIChatCategory category);

 private:
  Ref<Live2DCharacterManager> _characterManager;
  Ref<Live2DCharacterController> _controller;
  Array<Ref<Live2DUIChatMaster>> _chatMasters;
  Ref<Live2DUIChatMaster> _latestChat;
};

}  // namespace Game
