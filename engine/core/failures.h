#pragma once

#include <exception>
#include <functional>
#include <string>

/// Where a failure goes when nobody is left to catch it: a forgotten task, a listener, a component's hook.
namespace Engine::Failures {

using Hook = std::function<void(std::exception_ptr)>;

/// Ignores a cancellation and an error that the player has been told of, and hands anything else to the hook, which by
/// default logs it as an error.
void Report(std::exception_ptr failure) noexcept;
/// Returns the hook that was set before. An empty hook restores the default.
Hook SetHook(Hook hook);

bool IsCancellation(std::exception_ptr failure) noexcept;
/// An `Error` marked as told to the player.
bool IsExplained(std::exception_ptr failure) noexcept;
/// The failure's type and message.
std::string Describe(std::exception_ptr failure);
/// Its type and message, and a line for each call that was under way where it was thrown: what a report logs.
std::string DescribeWithOrigin(std::exception_ptr failure);

/// Runs `action`, reporting what it throws.
template <class Action>
void Contain(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    Report(std::current_exception());
  }
}

}  // namespace Engine::Failures
