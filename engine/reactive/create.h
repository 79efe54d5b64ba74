#pragma once

#include "engine/reactive/observable.h"

namespace Engine::Detail {

/// A stream that hands each new listener to `onListen`; for writing operators.
template <class OnListen>
Ref<Stream> MakeStream(OnListen onListen) {
  struct Made final : Stream {
    explicit Made(OnListen function) : Function(std::move(function)) {}
    void Listen(const Ref<Listener>& listener) override { Function(listener); }
    OnListen Function;
  };
  return New<Made>(std::move(onListen));
}

}  // namespace Engine::Detail
