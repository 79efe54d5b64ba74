/*
 * Shows story messages page by page. ShowMessageAsync starts the target window's character
 * count-up, then waits on `_currentTaskSource` until TurnPage completes it. That turn comes from a
 * tap, from the countdown of auto mode or from skip mode in Update. Once the page has turned, the
 * tap listener, the auto countdown and the source are dropped, so none of them can act on the next
 * message.
 */
#include "pumice/adv/adv_message_manager.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_character_views.h"
#include "pumice/adv/adv_play_params.h"

namespace Pumice::ADV {
namespace {

// "<b>Hi</b>" becomes "Hi". Anything between angle brackets goes, tag or not, while "<>" and an
// unclosed "<" stay.
std::string RemoveTags(std::string_view text) {
  static const Pattern tags("<[^>]+>");
  return tags.Replace(text, "");
}

// Cuts off the fraction of a millisecond without rounding: 0.0456 becomes 0.045.
float WholeMilliseconds(float seconds) { return static_cast<float>(static_cast<int64_t>(seconds * 1000)) / 1000; }

}  // namespace

void ADVViewSpeakerWindow::UpdateSpeaker(const std::string& speakerName, int) {
  if (_nameText) _nameText->SetText(speakerName);
  // An empty name hides the whole speaker window, whereas Clear empties the text and leaves the
  // window as it is.
  SetActive(!speakerName.empty());
}

void ADVViewSpeakerWindow::Clear() {
  if (_nameText) _nameText->SetText("");
}

void ADVViewMessageWindow::Show(const std::string& text, float secondsPerCharacter, std::function<void()> onComplete) {
  if (_messageTween) {
    ADVDebugLog::LogError("_messageTween is not null");
    std::exchange(_messageTween, std::nullopt)->Kill();
  }
  // Counted without tags and in UTF-16 units, so a character outside the basic plane, such as many
  // emoji, counts as two. The count sets both the tween's end value and its length: 8 units at
  // 0.25 seconds take 2 seconds.
  _messageLength = Utf16Length(RemoveTags(text));
  _messageText->SetText(text);
  _messageText->SetMaxVisibleCharacters(0);
  _messageTween =
      Tween::Count(this, 0, _messageLength, WholeMilliseconds(_messageLength * secondsPerCharacter),
                   [this](int64_t count) { _messageText->SetMaxVisibleCharacters(static_cast<int>(count)); })
          .SetEase(Ease::Linear)
          .OnComplete([this] { ShowAll(); });
  _onMessageShowingCompleted = std::move(onComplete);
  if (_finishIcon) _finishIcon->SetActive(false);
}

// Both the tween's natural end and an early finish come through here. The tween and the callback
// are emptied before use, so a repeated call does not report completion twice, and a callback that
// starts another message does not lose the new one.
void ADVViewMessageWindow::ShowAll() {
  if (const auto tween = std::exchange(_messageTween, std::nullopt)) tween->Kill();
  _messageText->SetMaxVisibleCharacters(Text::AllCharacters);
  if (_finishIcon && _finishedIconEnabled) _finishIcon->SetActive(true);
  if (const auto completed = std::exchange(_onMessageShowingCompleted, nullptr)) completed();
}

bool ADVViewMessageWindow::IsRunningMessage() const { return _messageTween && _messageTween->IsActive(); }

void ADVViewMessageWindow::SetFinishIconEnabled(bool enabled) {
  _finishedIconEnabled = enabled;
  // ShowAll may already have run while the icon was disabled, so it is shown here for text that is
  // complete.
  if (enabled && !IsRunningMessage() && _finishIcon) _finishIcon->SetActive(true);
}

float ADVViewMessageWindow::FontSize() const { return _messageText->FontSize(); }

void ADVViewMessageWindow::SetFontSize(float size) { _messageText->SetFontSize(size); }

void ADVViewMessageWindow::Clear() { _messageText->SetText(""); }

void ADVViewMessageWindow::ClearSpeaker() {
  if (_speaker) _speaker->Clear();
}

void ADVViewMessageWindow::UpdateSpeaker(const std::string& speakerName, int characterId) {
  if (_speaker) _speaker->UpdateSpeaker(speakerName, characterId);
}

void ADVViewMessageWindow::Reappear() {
  SetActive(true);
  if (_canvasGroup && _canvasGroup->Alpha() < 1) {
    // Not awaited: the text starts to appear while the window is still fading in.
    FadeAsync(FadeType::FadeIn, ADVViewObjectManager::FadeDuration * ADVPlayParams::Instance().ViewSpeed()).Forget();
  }
}

void ADVViewMessageWindow::SetAutoIndicatorActive(bool active) {
  if (_autoIndicator) _autoIndicator->SetActive(active);
}

Task<> ADVViewTitleWindow::ShowAsync(std::string title) {
  SetActive(true);
  _titleText->SetText(title);
  if (_animation) {
    _animation->Play();
    // The card stays up for as long as its animation plays; the token keeps the wait from
    // outliving the card.
    co_await WaitWhile([this] { return _animation->IsPlaying(); }, DestroyToken());
  }
  SetActive(false);
}

void ADVMessageManager::Awake() {
  _isAutoOn.Changes().Subscribe(this, [this](bool on) { OnAutoChanged(on); });
}

void ADVMessageManager::Update() {
  if (!_isRunning || !ADVPlayParams::Instance().IsSkipMode) return;
  // The text is completed before the page turns, so the message's completion callback still runs
  // in skip mode.
  if (_targetWindow) _targetWindow->ShowAll();
  TurnPage();
}

void ADVMessageManager::TurnPage() {
  // There is no source between messages, and a second turn of the same page has no effect.
  if (_currentTaskSource) _currentTaskSource->TrySetResult();
}

Task<> ADVMessageManager::ShowMessageAsync(std::string text, std::function<void()> onCancel,
                                           std::function<void()> onFinish) {
  WarningChecker(text, ADVLogType::Warning);
  if (_isRunning) ADVDebugLog::LogError("ShowMessageAsyncが二重に呼ばれています。");
  _isRunning = true;
  // Made before the window and the start hook run, since either may lead to a page turn, which
  // would be lost without a source to complete.
  _currentTaskSource.emplace();
  const auto pageTurned = _currentTaskSource->GetTask();
  const ADVPlayParams& params = ADVPlayParams::Instance();
  if (_targetWindow) {
    _targetWindow->Reappear();
    // The two speeds multiply: 0.2 seconds per character at a view speed of 0.5 gives 0.1.
    _targetWindow->Show(text, params.TextSpeed() * params.ViewSpeed(), OnMessageShowingCompleted);
  }
  // The hook serves one message: it is emptied before it is called, so it may set a new one for
  // the next.
  if (const auto started = std::exchange(OnStartRunningMessage, nullptr)) started();
  // Auto mode may have been on since an earlier message, in which case no change is signalled and
  // the countdown has to be started by hand. It needs `_isRunning` set and the window's message
  // length known, hence its place after both.
  OnAutoChanged(IsAutoOn());
  if (_screenButton) {
    _tapListener = _screenButton->OnClick().Subscribe([this, onCancel] { OnScreenTapped(onCancel); });
  }
  co_await pageTurned;
  if (const auto finished = std::exchange(OnFinishRunningMessage, nullptr)) finished();
  // Stops a countdown that is still pending, which would otherwise turn the page of the next
  // message.
  if (_autoCancellationSrc) _autoCancellationSrc->Cancel();
  _tapListener = {};
  _isRunning = false;
  _currentTaskSource.reset();
  _autoCancellationSrc.reset();
  // Called last, when the manager is idle again, so the callback may start the next message.
  if (onFinish) onFinish();
}

void ADVMessageManager::OnScreenTapped(std::function<void()> onCancel) {
  // The first tap on a running text only completes it and leaves the voices playing; a tap on
  // complete text stops the voices and turns the page.
  if (_targetWindow && _targetWindow->IsRunningMessage()) {
    _targetWindow->ShowAll();
    if (onCancel) onCancel();
    return;
  }
  for (const auto& voice : _voicePlaybacks) voice.Stop();
  _voicePlaybacks.Clear();
  TurnPage();
}

void ADVMessageManager::OnAutoChanged(bool on) {
  if (on) {
    // The earlier countdown is cancelled before its source is replaced, so two of them cannot run
    // for one page.
    if (_autoCancellationSrc) _autoCancellationSrc->Cancel();
    _autoCancellationSrc.emplace();
    AutoTurnPageAsync(_autoCancellationSrc->Token()).Forget();
  } else if (_autoCancellationSrc) {
    _autoCancellationSrc->Cancel();
    _autoCancellationSrc.reset();
  }
}

Task<> ADVMessageManager::AutoTurnPageAsync(CancellationToken token) {
  // Switching auto mode on between messages does nothing here; ShowMessageAsync starts the
  // countdown with the next one.
  if (!_targetWindow || !_isRunning) co_return;
  const ADVConfig& config = ADVPlayParams::Instance().Config;
  // With the default settings a message of 20 characters stays for at least 1 + 0.05 * 20 = 2
  // seconds, and the interval of 1 second comes on top.
  const float minimum = config.AutoMinWaitBase + config.AutoMinWaitPerChar * _targetWindow->MessageLength();
  const auto voices = _voicePlaybacks;
  co_await WhenAll(WaitMessageFinishedAsync(),
                   WaitUntil([voices] { return voices.All([](const Playback& voice) { return voice.IsRemoved(); }); },
                             DestroyToken()),
                   Delay(WholeMilliseconds(minimum), DestroyToken()));
  // The waits above end with the destruction of this object, not with `token`, so a page turned by
  // hand in the meantime is noticed only here.
  if (token.IsCancellationRequested()) co_return;
  co_await Delay(WholeMilliseconds(config.AutoInterval), token);
  if (!token.IsCancellationRequested()) TurnPage();
}

Task<> ADVMessageManager::WaitMessageFinishedAsync() {
  // Looks at the target window anew on each check, so the wait follows a change of window and ends
  // when there is none.
  return WaitWhile([this] { return _targetWindow && _targetWindow->IsRunningMessage(); }, DestroyToken());
}

void ADVMessageManager::UpdateSpeaker(const std::string& speakerName, int characterId) {
  if (_targetWindow) _targetWindow->UpdateSpeaker(speakerName, characterId);
  // Remembered even when no window is there to show it.
  LastSpeakerName = speakerName;
  LastSpeakerCharacterId = characterId;
}

Task<Ref<ADVViewMessageWindow>> ADVMessageManager::CreateWindowAsync(std::optional<std::string> prefabName) {
  // The built-in window remains the choice when the named one cannot be loaded or has no message
  // window on its root object.
  Ref<ADVViewMessageWindow> original = _messageWindowPrefab;
  if (prefabName) {
    if (const auto loaded = co_await ADVAssetLoader::LoadAsync<GameObject>(*prefabName)) {
      if (const auto window = loaded->GetComponent<ADVViewMessageWindow>()) original = window;
    }
  }
  // It comes on stage with its first message.
  const auto copy = Instantiate(original, GetTransform());
  copy->SetActive(false);
  co_return copy;
}

void ADVMessageManager::SetTargetWindow(Ref<ADVViewMessageWindow> window) {
  _targetWindow = std::move(window);
  if (_onTargetWindowSet) _onTargetWindowSet(_targetWindow);
}

void ADVMessageManager::SetTargetWindowSetAction(std::function<void(const Ref<ADVViewMessageWindow>&)> action) {
  _onTargetWindowSet = std::move(action);
  // A window that is already set is reported at once, so the order of setting the window and the
  // action does not matter.
  if (_targetWindow && _onTargetWindowSet) _onTargetWindowSet(_targetWindow);
}

Ref<ADVViewCharacterIcon> ADVMessageManager::CreateCharacterIcon(Ref<ADVViewMessageWindow> window) {
  const auto parent = window ? window : _targetWindow;
  if (!_characterIconPrefab || !parent) return nullptr;
  const auto icon = Instantiate(Ref<ADVViewCharacterIcon>(_characterIconPrefab), parent->GetTransform());
  icon->SetActive(true);
  return icon;
}

void ADVMessageManager::Hide() {
  // Hides the window that copies are made from; the copies themselves are left as they are.
  if (_messageWindowPrefab) _messageWindowPrefab->SetActive(false);
}

Task<> ADVMessageManager::ShowTitleAsync(std::string title, bool isMain) {
  // View speed multiplies durations, so at zero the title is skipped instead of playing its
  // animation at full length.
  if (ADVPlayParams::Instance().ViewSpeed() <= 0) return {};
  const auto& card = isMain ? _titleWindow : _subTitleWindow;
  if (!card) return {};
  return card->ShowAsync(std::move(title));
}

// Only reports, and the message is shown regardless. Tags do not count, and a text exactly at a
// limit passes: with the defaults, 2 rows of 22 units are fine, while a third row gives one report
// and each row of 23 units another.
void ADVMessageManager::WarningChecker(const std::string& text, ADVLogType level) {
  const ADVConfig& config = ADVPlayParams::Instance().Config;
  const auto rows = Split(RemoveTags(text), '\n');
  if (rows.Count() > config.MaxTextRow) {
    ADVDebugLog::Log(Format("想定行数より多いセリフです 想定行数 {0} : 対象行数 {1}：内容 {2}", config.MaxTextRow,
                            rows.Count(), text),
                     level);
  }
  for (const auto& row : rows) {
    if (Utf16Length(row) > config.MaxTextLength) {
      ADVDebugLog::Log(Format("想定文字数より多いです 想定文字数 {0} : 対象文字数 {1}：内容 {2}", config.MaxTextLength,
                              Utf16Length(row), text),
                       level);
    }
  }
}

REGISTER(ADVViewSpeakerWindow, _nameText);
REGISTER(ADVViewMessageWindow, _messageText, _finishIcon, _autoIndicator, _speaker);
REGISTER(ADVViewTitleWindow, _titleText, _animation);
REGISTER(ADVMessageManager, _messageWindowPrefab, _characterIconPrefab, _titleWindow, _subTitleWindow, _screenButton);

}  // namespace Pumice::ADV
