#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "game/app/modules/fade_module_base.h"
#include "game/events/rave/rave_state.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/logic/event_rave.h"

namespace Game {

class CardIcon;
class RaveBackgroundModule;
class RaveMusicResultDialog;
class RaveResultMemberView;
class RaveResultMusicView;
class RaveResultScoreView;
class RewardIcon;

/// Asks the server to decide a rave against `model`'s opponent, and plays it back. The request is kept on the device
/// with its request token before it goes, so that a rave whose answer was lost or spoilt on the way is asked for again
/// with the same token: the server answers a token once, and then from its record, without spending again.
Task<> StartRaveAsync(Ref<EventRavePlayRequest> request, Ref<RaveOpponentModel> model, Ref<EventMaster> event);
/// Plays back a rave that the server decided: the start cut-in, then song after song with their results, then the
/// total. Kept on the device until its total is shown, so that a rave cut short by a closed game is shown again.
Task<> PlayRaveAsync(Ref<RaveData> data);
/// The rave of the event that was asked for but never shown to its end, if any: it is asked for again if its answer
/// never arrived, and then shown. False when there is none, or the server refused it and so spent nothing.
Task<bool> ResumeRaveAsync(Ref<EventMaster> event);

/// A rave as the device keeps it from its request until its total has been shown: the request and its token until the
/// answer is read, then the answer.
class RaveResumeSaveData : public SaveData<RaveResumeSaveData> {
 public:
  Ref<EventRavePlayResult> Result;
  Ref<EventRavePlayTarget> Target;
  int EventId = 0;
  int ShiftId = 0;
  int ClubId = 0;
  std::int64_t UserId = 0;
  Ref<EventRavePlayRequest> Request;
  std::string RequestToken;
  /// The member deck that played it.
  Array<int> CardIds;
  RECORD(RaveResumeSaveData, Result, Target, EventId, ShiftId, ClubId, UserId, Request, RequestToken, CardIds);
};

/// The base of the rave's three scenes, which hand one rave on from each to the next.
class RaveMainPresenterBase : public FadeModuleBase {
  COMPONENT(RaveMainPresenterBase, FadeModuleBase);

 public:
  Task<> InitializeAsync(Ref<RaveData> data);

 protected:
  virtual Task<> InitializeInternalAsync() = 0;
  Ref<RaveData> _data;
};

/// One audience member, lit in the colour of the side that it votes for.
class RaveAudience : public Component {
  COMPONENT(RaveAudience, Component);

 public:
  void LightOn(Color color, float randomDelayTime);
  void LightOff();

 private:
  Task<> LightAfterAsync(Color color, float delay, int generation);

  Array<Ref<Image>> _lights;
  int _generation = 0;
};

/// The votes of one song on the stage: each vote's theme, both sides' gauges that swing and then settle on the share
/// of the audience, the audience lit in the colours of the side that it votes for, and the song's outcome.
class RaveMainAnimationDirector : public Component {
  COMPONENT(RaveMainAnimationDirector, Component);

 public:
  ENUM(VotingTheme, int, Music, Member, Performance);

  /// Before a song: no vote shown, both gauges even, the audience dark.
  void Reset();
  void SetupColor(Color playerColor, Color enemyColor);
  /// One vote, ending when the stage has taken it.
  Task<> PlayVotingAnimation(VotingTheme theme, Ref<RaveBackgroundModule> stage, int player, int opponent);
  Task<> PlayResultAnimation(int status);
  /// Both sides' figures as single pictures, in place of the stage's.
  void SetupCharacter(Ref<Texture> playerTexture, Ref<Texture> enemyTexture);

 private:
  Task<> VotingAsync(int player, int opponent);

  Ref<RawImage> _playerCharacters;
  Ref<RawImage> _enemyCharaccters;
  Ref<Image> _playerVotingGauge;
  Ref<Image> _enemyVotingGauge;
  Array<Ref<Image>> _playerColorImages;
  Array<Ref<Image>> _enemyColorImages;
  /// Both gauges over the vote's second, before they settle.
  AnimationCurve _votingGaugeAnimationCurve = AnimationCurve::Parse("0 0.5; 1 0.5");
  Ref<Image> _votingTheme;
  /// By `VotingTheme`.
  Array<Ref<Sprite>> _votingThemeSprites;
  Ref<Animation> _votingThemeAnimation;
  std::string _votingThemeShowAnimation = "Show";
  Array<Ref<RaveAudience>> _raveAudiences;
  Ref<GameObject> _winEffect;
  Ref<GameObject> _loseEffect;
  Ref<GameObject> _gaugeFixEffect;
  /// Both sides' values, counted up while the gauges swing, and who took the vote.
  Ref<Text> _playerValue;
  Ref<Text> _enemyValue;
  Ref<Text> _voteResult;
  Color _playerColor{1, 0, 0, 1};
  Color _enemyColor{0, 0, 1, 1};
};

/// One song played back on the club's stage: three votes, music, members and performance, then the song's outcome.
/// It has no button: it runs to the song's result.
class RaveMainPresenter : public RaveMainPresenterBase {
  COMPONENT(RaveMainPresenter, RaveMainPresenterBase);

 public:
  using VotingTheme = RaveMainAnimationDirector::VotingTheme;
  Task<> FinishOpenAsync() override;

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  Task<> PlayPreviewAsync(Ref<MusicMaster> music, CancellationToken token);
  static Task<Array<Ref<Texture>>> LoadResultPicturesAsync(Ref<RaveData> data);

  Ref<RaveMainAnimationDirector> _raveMainAnimationDirector;
  Ref<RawImage> _playerJacket;
  Ref<RawImage> _enemyJacket;
  Ref<Text> _playerName;
  Ref<Text> _enemyName;
  Ref<Text> _songNumber;
  Color _playerColor{1, 0, 0, 1};
  Color _enemyColor{0, 0, 1, 1};
  AutoCancellationTokenSource _previewCanceller;
  /// What the song's result shows, held while it comes on.
  Array<Ref<Texture>> _resultPictures;
};

/// Why a song was won, drawn or lost: both sides' parts counted up, then on by itself to the next song, after its
/// members' cut-in, or to the total.
class RaveResultPresenter : public RaveMainPresenterBase {
  COMPONENT(RaveResultPresenter, RaveMainPresenterBase);

 public:
  Task<> FinishOpenAsync() override;

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  Ref<Text> _songNumber;
  Ref<Text> _outcome;
  Ref<RaveMusicResultDialog> _dialog;
  Ref<Button> _skipButton;
  Array<Ref<GameObject>> _playerWins;
  Array<Ref<GameObject>> _enemyWins;
};

/// One song's votes at length, from the total result.
class RaveMusicResultPopup : public ZVNPopupContentBase {
  COMPONENT(RaveMusicResultPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<RaveData> data, int index);

 private:
  Ref<Text> _outcome;
  Ref<RaveResultMusicView> _userMusicView;
  Ref<RaveResultMusicView> _npcMusicView;
  Ref<RaveResultMemberView> _memberView;
  Ref<RaveResultScoreView> _scoreView;
  Array<Ref<GameObject>> _playerWins;
  Array<Ref<GameObject>> _enemyWins;
};

}  // namespace Game
