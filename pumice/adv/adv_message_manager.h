#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/async/cancellation.h"
#include "engine/audio/playback.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/field.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVViewCharacterIcon;

/// The name plate of a message window.
class ADVViewSpeakerWindow : public Component {
  COMPONENT(ADVViewSpeakerWindow, Component);

 public:
  /// Shown exactly when there is a name.
  virtual void UpdateSpeaker(const std::string& speakerName, int characterId);
  virtual void Clear();

 protected:
  Ref<Text> _nameText;
};

/// A window that types messages, with a mark that asks for a tap, an auto indicator and a name plate.
class ADVViewMessageWindow : public ADVViewObjectBase {
  COMPONENT(ADVViewMessageWindow, ADVViewObjectBase);

 public:
  /// Types the text at `secondsPerCharacter`; `onComplete` hears when all of it shows.
  void Show(const std::string& text, float secondsPerCharacter, std::function<void()> onComplete);
  void ShowAll();
  bool IsRunningMessage() const;
  /// Characters of the text without its tags.
  int MessageLength() const { return _messageLength; }
  bool FinishIconEnabled() const { return _finishedIconEnabled; }
  void SetFinishIconEnabled(bool enabled);
  float FontSize() const;
  void SetFontSize(float size);
  void Clear();
  void ClearSpeaker();
  void UpdateSpeaker(const std::string& speakerName, int characterId);
  void SetAutoIndicatorActive(bool active);
  /// Comes back on stage for a message, fading in if a command faded it out.
  void Reappear();
  const Ref<Text>& MessageText() const { return _messageText; }

 private:
  Ref<Text> _messageText;
  OptionalRef<GameObject> _finishIcon;
  OptionalRef<GameObject> _autoIndicator;
  OptionalRef<ADVViewSpeakerWindow> _speaker;
  int _messageLength = 0;
  std::optional<Tween> _messageTween;
  bool _finishedIconEnabled = true;
  std::function<void()> _onMessageShowingCompleted;
};

/// A title card that plays its animation once.
class ADVViewTitleWindow : public Component {
  COMPONENT(ADVViewTitleWindow, Component);

 public:
  Task<> ShowAsync(std::string title);

 private:
  Ref<Text> _titleText;
  OptionalRef<Animation> _animation;
};

/// The story's text: it types each message into the target window, turns the page on a tap, by itself in auto mode
/// and at once in skip mode, and keeps the voices of the line and the last speaker for the backlog.
class ADVMessageManager : public Component {
  COMPONENT(ADVMessageManager, Component);

 public:
  /// Ends when the page has turned. `onCancel` hears a tap that finished the typing early, `onFinish` the turn.
  virtual Task<> ShowMessageAsync(std::string text, std::function<void()> onCancel, std::function<void()> onFinish);
  virtual void UpdateSpeaker(const std::string& speakerName, int characterId);
  virtual Task<> AutoTurnPageAsync(CancellationToken token);
  /// Until the target window has stopped typing.
  virtual Task<> WaitMessageFinishedAsync();

  /// A copy of the named window template, or of the default window; it is not made the target.
  Task<Ref<ADVViewMessageWindow>> CreateWindowAsync(std::optional<std::string> prefabName);
  void SetTargetWindow(Ref<ADVViewMessageWindow> window);
  void SetTargetWindowSetAction(std::function<void(const Ref<ADVViewMessageWindow>&)> action);
  void AddVoicePlayback(Playback playback) { _voicePlaybacks.Add(playback); }
  /// Deactivates the default window.
  void Hide();
  /// Shows nothing at a view speed of 0, as in skip mode.
  Task<> ShowTitleAsync(std::string title, bool isMain);
  /// A copy of the icon template in the window, or in the target window when none is given.
  Ref<ADVViewCharacterIcon> CreateCharacterIcon(Ref<ADVViewMessageWindow> window);
  /// Tells the script's writer of a message that has more rows, or longer ones, than the window is made for.
  static void WarningChecker(const std::string& text, ADVLogType level);

  bool IsAutoOn() const { return _isAutoOn.Value(); }
  void SetIsAutoOn(bool on) { _isAutoOn.SetValue(on); }
  Observable<bool> AutoChanges() const { return _isAutoOn; }
  const Ref<ADVViewMessageWindow>& TargetWindow() const { return _targetWindow; }
  bool IsRunning() const { return _isRunning; }
  /// Turns the page of the message shown, if any.
  void TurnPage();

  int LastSpeakerCharacterId = 0;
  std::optional<std::string> LastSpeakerName;
  /// Replays the voices started for the coming line.
  Array<std::function<void()>> LastVoiceAction;
  std::function<void()> OnStartRunningMessage;
  std::function<void()> OnFinishRunningMessage;
  std::function<void()> OnMessageShowingCompleted;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnAutoChanged(bool on);
  void OnScreenTapped(std::function<void()> onCancel);

  Ref<ADVViewMessageWindow> _messageWindowPrefab;
  OptionalRef<ADVViewCharacterIcon> _characterIconPrefab;
  OptionalRef<ADVViewTitleWindow> _titleWindow;
  OptionalRef<ADVViewTitleWindow> _subTitleWindow;
  OptionalRef<Button> _screenButton;
  Array<Playback> _voicePlaybacks;
  std::optional<TaskCompletionSource<>> _currentTaskSource;
  std::optional<CancellationTokenSource> _autoCancellationSrc;
  ReactiveProperty<bool> _isAutoOn{false};
  std::function<void(const Ref<ADVViewMessageWindow>&)> _onTargetWindowSet;
  Ref<ADVViewMessageWindow> _targetWindow;
  bool _isRunning = false;
  Subscription _tapListener;
};

}  // namespace Pumice::ADV
