#pragma once

#include <chrono>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"
#include "engine/rpc/rpc_exception.h"

namespace Engine {

/// Runs what the network threads hand over, without stepping frames, until the call has ended.
template <class T>
Task<T> Ended(Task<T> task) {
  while (!task.IsCompleted()) {
    MainThread::WaitForPost(std::chrono::milliseconds(100));
    MainThread::RunPosted();
  }
  return task;
}

template <class T>
T ResultOf(Task<T> task) {
  return Ended(task).Result();
}

/// The status that the call ended with: `RpcStatus::Ok`, a transport status or an application's.
template <class T>
int StatusOf(Task<T> task) {
  const auto* failure = Ended(task).template FailureAs<RpcException>();
  return failure ? failure->StatusCode() : RpcStatus::Ok;
}

}  // namespace Engine
