#pragma once

#include <functional>

#include "game/prelude.h"
#include "pumice/scene/module_base.h"

namespace Pumice {
class VoicePlayer;
}

namespace Game {

class OpeningMoviePlayer;
class SplashScreen;
class TitleView;

/// The first scene, and where every fatal error leads: the opening, the connection to the servers and the login.
/// `ReturnToTitle` loads it.
class TitlePresenter : public ModuleBase {
  COMPONENT(TitlePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{});

  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  void OnDestroy() override;

  Task<> PlayTitleSoundsAsync();
  /// Joins the connection that is made or under way, or else tries anew.
  Task<> ConnectAsync();
  /// Cancels a flow that would otherwise follow the player into the game, where it could delete what is in use.
  Task<> ConnectUnlessStartingAsync();
  Task<> PrepareAsync();
  Task<> ResumeTransferAsync();
  static Task<> TellOfResetSettingsAsync();

  /// Until `action` has run without a disk that refuses its writes: each refusal is told, and the player frees room and
  /// tries again, or closes the notice, and can tap again.
  Task<> UntilWrittenAsync(std::function<Task<>()> action);
  Task<> StartAsync();
  Task<> StartOnceAsync();
  Task<> OpenMenuAsync();
  Task<> PlayMovieAsync();
  Task<> ConfirmClearCacheAsync();
  void ForgetAccount();
  void ShowPlayerId();

  Ref<Text> _playerIdText;
  Ref<Text> _versionText;
  Ref<Button> _startButton;
  Ref<Button> _movieButton;
  Ref<Button> _menuButton;
  Ref<Button> _deleteAssetsButton;
  Ref<SplashScreen> _splashScreen;
  Ref<OpeningMoviePlayer> _openingMovie;
  Ref<TitleView> _view;
  Ref<CanvasGroup> _canvasGroup;

  Ref<VoicePlayer> _voicePlayer;
  std::optional<Task<>> _connection;
};

}  // namespace Game
