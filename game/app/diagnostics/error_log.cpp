#include "game/app/diagnostics/error_log.h"

#include <execinfo.h>

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/serialization/record_definition.h"
#include "game/app/player.h"
#include "game/masters/date_time_helper.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

constexpr int DeepestFrame = 16;

/// A line for each frame: its program or library, and an offset that addr2line resolves.
std::string CaptureTrace() {
  void* addresses[DeepestFrame];
  const int count = backtrace(addresses, DeepestFrame);
  const std::unique_ptr<char*, decltype(&std::free)> frames(backtrace_symbols(addresses, count), &std::free);
  if (!frames) return {};
  // Folders would give away the player's user name, and absolute addresses differ from run to run.
  return Join("\n", Range(0, count).Select(
                        [&](int index) { return Split(Split(frames.get()[index], '/').Last(), " [").First(); }));
}

}  // namespace

DEFINE_RECORD(ErrorLog);
DEFINE_RECORD(ErrorLogSaveData);

ErrorLog ErrorLog::Create(std::string_view message, std::string_view trace) {
  const auto user = Player::Data();
  const auto scene = SceneManager::CurrentScene();
  return {.Id = user && user->Profile ? user->Profile->Id : -1,
          .SceneName = scene ? scene->GetType().Name() : "",
          .Date = DateTimeHelper::Now().ToString("yyyy/MM/dd H:mm:ss"),
          .Log = std::string(message),
          .Trace = std::string(trace)};
}

std::string ErrorLog::ToString() const {
  return Format("{0}\n\n[Date]{1}\n[Scene]{2}\n[UserId]{3}\n\n{4}", Log, Date, SceneName, Id, Trace);
}

void ErrorLogSaveData::SaveErrorLog(ErrorLog log) {
  _errorLogs.Add(std::move(log));
  _errorLogs = _errorLogs.TakeLast(SaveLogNumLimit);
  Save();
}

void ErrorLogGenerator::StartErrorLogging() {
  static bool isInitialized = false;
  if (std::exchange(isInitialized, true)) return;
  static const Log::ErrorHook former = Log::SetErrorHook([](std::string_view message) {
    LogCallback(message);
    if (former) former(message);
  });
}

// Any thread may log, but only the main one may save.
void ErrorLogGenerator::LogCallback(std::string_view message) {
  MainThread::Post([message = std::string(message), trace = CaptureTrace()] {
    try {
      ErrorLogSaveData::Load()->SaveErrorLog(ErrorLog::Create(message, trace));
    } catch (const Error& failure) {
      // As an error it would come straight back here.
      Log::Warning(std::string("The error log was not saved: ") + failure.what());
    }
  });
}

}  // namespace Game
