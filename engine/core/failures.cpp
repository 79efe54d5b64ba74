/*
 * Sorts out failures that nobody caught: cancellations and explained errors are dropped, and the
 * rest go to one process-wide hook or, while that is empty, to the error log. Each test rethrows
 * the stored exception, because the type behind an `exception_ptr` shows only when it is caught.
 */
#include "engine/core/failures.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Engine::Failures {
namespace {

// Never destroyed, so a failure reported while other statics are torn down still finds its hook.
Hook& CurrentHook() {
  static auto& hook = *new Hook;
  return hook;
}

}  // namespace

void Report(std::exception_ptr failure) noexcept {
  if (IsCancellation(failure) || IsExplained(failure)) return;
  try {
    if (CurrentHook()) {
      CurrentHook()(failure);
    } else {
      Log::Error(DescribeWithOrigin(failure));
    }
  } catch (...) {
    // A reporter that fails has nowhere left to report to.
  }
}

Hook SetHook(Hook hook) { return std::exchange(CurrentHook(), std::move(hook)); }

bool IsCancellation(std::exception_ptr failure) noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool IsExplained(std::exception_ptr failure) noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const Error& error) {
    return error.IsExplained();
  } catch (...) {
    return false;
  }
}

std::string Describe(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return Demangle(typeid(error)) + ": " + error.what();
  } catch (...) {
    return "Unknown failure";
  }
}

}  // namespace Engine::Failures
