#pragma once

#include <gtest/gtest.h>

#include "engine/async/frame_loop.h"
#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine {

inline void RunFrames(int count = 1) {
  for (int frame = 0; frame < count; ++frame) {
    MainThread::WaitForPost(std::chrono::milliseconds(50));
    FrameLoop::Step();
  }
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * Time::TargetFrameRate()))); }

/// Steps virtual time until the task has ended, and gives its result.
template <class T>
T Await(const Task<T>& task, int mostFrames) {
  while (!task.IsCompleted() && mostFrames-- > 0) RunFrames();
  return task.Result();
}

/// Its limit is in real time: on a busy machine any number of frames can pass before a peer's own message comes.
template <class T>
T Await(const Task<T>& task) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) RunFrames();
  return task.Result();
}

/// Gathers logged errors, fails on any that the test has not taken, and leaves an empty world behind.
class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    _formerHook = Log::SetErrorHook([this](std::string_view message) { _errors.emplace_back(message); });
  }
  void TearDown() override {
    Scene::UnloadAll();
    Time::SetTimeScale(1);
    RunFrames();
    Log::SetErrorHook(_formerHook);
    EXPECT_EQ(_errors, std::vector<std::string>());
  }

  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::vector<std::string> _errors;
  Log::ErrorHook _formerHook;
};

}  // namespace Engine
