#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/core/set.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// How grave a line of the story log is.
enum class ADVLogType { Error = 0, Warning = 1, Assert = 2, Exception = 3, Default = 4 };

/// The story log: what the engine did, and the problems of a script, written for the script's writer.
class ADVDebugLog {
 public:
  using LogType = ADVLogType;
  using Sink = std::function<void(const std::string& text, ADVLogType type)>;

  static void Log(std::string_view text, ADVLogType type = ADVLogType::Default);
  static void LogWarning(std::string_view text) { Log(text, ADVLogType::Warning); }
  static void LogError(std::string_view text) { Log(text, ADVLogType::Error); }

  /// Hears every line, whatever `SkipEditorLogType` holds.
  static Sink& ShowLog();
  /// The kinds kept out of the engine's log.
  static Set<ADVLogType>& SkipEditorLogType();
};

/// Texts and paths as the story files write them.
class ADVUtility {
 public:
  /// Without spaces and ideographic spaces at either end; tabs stay.
  static std::string Trim(std::string_view text);
  /// Lines split at line feeds, a carriage return before one counting with it. Empty lines stay.
  static Array<std::string> SplitNewline(std::string_view text);
  /// Forward slashes, single, with "./" and "segment/../" taken out.
  static std::string NormalizePath(std::string_view path);
};

}  // namespace Pumice::ADV
