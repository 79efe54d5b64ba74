/*
 * Prints messages that reach the threshold to standard error. Errors are also counted and passed
 * to the hook, even when the threshold keeps them from being printed.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

constexpr const char* LevelNames[] = {"debug", "info", "warning", "error", ""};

std::atomic<LogLevel> threshold = LogLevel::Info;
std::atomic<int> errorCount = 0;
// Recursive, because the hook runs under the lock and may itself log an error or set another hook.
std::recursive_mutex hookMutex;

/// Never destroyed, so that destructors of other statics may still log.
Log::ErrorHook& CurrentHook() {
  static auto* hook = new Log::ErrorHook;
  return *hook;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level >= threshold) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelNames[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
  }
  if (level != LogLevel::Error) return;
  ++errorCount;
  const std::lock_guard lock(hookMutex);
  // Calls a copy, so a hook that replaces itself is not destroyed while running.
  if (const ErrorHook hook = CurrentHook()) hook(message);
}

LogLevel Log::Level() { return threshold; }

void Log::SetLevel(LogLevel level) { threshold = level; }

Log::ErrorHook Log::SetErrorHook(ErrorHook hook) {
  const std::lock_guard lock(hookMutex);
  return std::exchange(CurrentHook(), std::move(hook));
}

int Log::ErrorCount() { return errorCount; }

}  // namespace Engine
