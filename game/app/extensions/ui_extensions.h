#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

// Texts.

/// With `addPlus`, zero and above get a plus sign.
void SetInt(const Ref<Text>& text, int64_t number, bool addPlus = false);
/// The text's sprite 0, then the amount with separators.
void SetCoinAmountWithIcon(const Ref<Text>& text, int64_t amount);
/// Types the text out, a character each `interval` seconds. When cancelled, what has appeared stays.
Task<> PlaySimpleShowWithIntervalTimeAsync(Ref<Text> text, float interval, std::optional<int> count = {},
                                           CancellationToken token = {});
Task<> PlaySimpleShowWithTotalTimeAsync(Ref<Text> text, float seconds, std::optional<int> count = {},
                                        CancellationToken token = {});

struct CountUp {
  int64_t Start = 0;
  float Duration = 0.3f;
  /// Pads with zeros.
  int MinDigits = 0;
  std::string Prefix;
  std::string Postfix;
  bool HasSound = true;
};
/// Counts up to exactly `target` while the text swells and settles.
Task<> PlayRaiseDurationTimeAsync(Ref<Text> text, int64_t target, CountUp options = {});

// Rows of toggles.

using Toggles = Array<Ref<Toggle>>;

/// The index of the toggle that is on, now and after each change. With `hasSound`, changes play the select sound.
Observable<int> OnSelectChanged(const Toggles& toggles, bool hasSound = true);
/// Shows only the content with the index of the toggle that is on.
void SetTabContent(const Toggles& toggles, const Array<Ref<GameObject>>& contents);
void ResetToggles(const Toggles& toggles, int index = 0);
void ResetTogglesWithoutNotify(const Toggles& toggles, int index = 0);
/// -1 when none is on.
int GetOnIndex(const Toggles& toggles);
/// Replaces `original` by a copy for each text.
Toggles CloneToggles(const Ref<Toggle>& original, const Array<std::string>& texts, int currentIndex);

// Buttons that lead somewhere. The wiring lasts as long as the event does.

/// `SetLoadScene<CardTopPresenter>(AddSE(_cardButton->OnClick()));`
template <class Presenter, class Initializer = std::nullptr_t>
void SetLoadScene(const Observable<>& event, Initializer initializer = nullptr) {
  event.Subscribe([initializer] { return SceneManager::LoadSceneAsync<Presenter>(initializer); }).Detach();
}

namespace Detail {
template <class T>
struct TaskResult;
template <class T>
struct TaskResult<Task<T>> {
  using Type = T;
};
}  // namespace Detail

/// Creates a popup, calls its `ShowAsync` with the arguments, and ends once the popup has closed, with the answer that
/// its `ShowAsync` gives, if any. This is how a caller waits for a popup:
///
///   co_await ShowPopupAsync<HelpPopup>(topic);
///   if (const auto latency = co_await ShowPopupAsync<LatencyAdjustPopup>(shown)) Apply(*latency);
template <class Content, class... Arguments>
auto ShowPopupAsync(Arguments... arguments) -> decltype(std::declval<Content&>().ShowAsync(arguments...)) {
  const Ref<Content> popup = co_await PopupCreator::CreateAsync<Content>();
  co_return co_await ShowPopupAsync(popup, arguments...);
}
/// The same for a popup that the caller has made, to set it up or to listen to it first.
template <class Content, class... Arguments>
auto ShowPopupAsync(Ref<Content> popup, Arguments... arguments)
    -> decltype(std::declval<Content&>().ShowAsync(arguments...)) {
  using Answer = typename Detail::TaskResult<decltype(popup->ShowAsync(arguments...))>::Type;
  if constexpr (std::is_void_v<Answer>) {
    co_await popup->ShowAsync(arguments...);
    co_await popup->WaitHideAsync();
  } else {
    Answer answer = co_await popup->ShowAsync(arguments...);
    co_await popup->WaitHideAsync();
    co_return answer;
  }
}

template <class Content>
void SetShowPopup(const Observable<>& event) {
  event.Subscribe([] { return ShowPopupAsync<Content>(); }).Detach();
}
/// `show` takes the new popup and returns a task.
template <class Content, class Show>
void SetShowPopup(const Observable<>& event, Show show) {
  const auto openAsync = [](Show run) -> Task<> { co_await run(co_await PopupCreator::CreateAsync<Content>()); };
  event.Subscribe([openAsync, show] { return openAsync(show); }).Detach();
}

// Objects and views.

/// Switches the object one level up.
void SetActiveFromParent(const ObjectRef& object, bool isActive);

ENUM(ScrollRectFocusType, int, Top, Center, Bottom);
/// Glides until a child of the content lies at the top, in the middle or at the bottom of the view.
void VerticallyScrollTo(const Ref<ScrollRect>& scroll, const ObjectRef& target, float seconds,
                        ScrollRectFocusType focus = ScrollRectFocusType::Center, Ease ease = Ease::Linear);
/// Gives the scaler the standard resolution of the present orientation.
void SwapScreenResolution(const Ref<CanvasScaler>& scaler);

}  // namespace Game
