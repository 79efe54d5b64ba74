#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

// Waiting for a popup. The wiring of a button lasts as long as its event does.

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

}  // namespace Game
