#include "game/app/network/call_filters.h"

#include "engine/async/waits.h"
#include "engine/render/canvas.h"
#include "game/app/network/return_to_title.h"

namespace Game {

Task<ResponseContext> SequentialFilter::SendAsync(Ref<RequestContext> context, Next next) {
  // A call that is still waiting when the game returns to the title belongs to a screen that has gone. One that finds
  // the way free goes at once, instead of a frame later, after whatever that frame waits for.
  const CancellationToken visit = UntilReturnToTitle();
  if (_connecting || visit.IsCancellationRequested()) co_await WaitWhile([this] { return _connecting; }, visit);
  // One that nobody asked for waits for the player's call, and none of theirs waits for it.
  if (context->Options.IsQuiet) co_return co_await next(context);
  _connecting = true;
  const Disposable busy([this] { _connecting = false; });
  co_return co_await next(context);
}

Task<ResponseContext> ConnectingDisplayFilter::SendAsync(Ref<RequestContext> context, Next next) {
  if (context->Options.IsQuiet) co_return co_await next(context);
  if (!IsAlive(_canvas)) _canvas = GameObject::Find("ConnectingCanvas")->GetComponent<Canvas>();
  _canvas->SetEnabled(true);
  const Disposable shown([this] { _canvas->SetEnabled(false); });
  co_return co_await next(context);
}

}  // namespace Game
