/*
 * Writes the story log and tidies the texts and paths of story files. A log line goes to the
 * engine's log unless its kind is skipped, and then to the sink if one is set.
 */
#include "pumice/adv/adv_utility.h"

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"

namespace Pumice::ADV {
namespace {

constexpr std::string_view IdeographicSpace = "　";

}  // namespace

void ADVDebugLog::Log(std::string_view text, ADVLogType type) {
  if (!SkipEditorLogType().Contains(type)) {
    switch (type) {
      case ADVLogType::Error:
      case ADVLogType::Exception: Engine::Log::Error(text); break;
      case ADVLogType::Warning: Engine::Log::Warning(text); break;
      // Asserts stay out of the engine's log but still reach the sink below.
      case ADVLogType::Assert: break;
      case ADVLogType::Default: Engine::Log::Info(text); break;
    }
  }
  if (const auto& sink = ShowLog()) sink(std::string(text), type);
}

ADVDebugLog::Sink& ADVDebugLog::ShowLog() {
  // Callers set the sink through the returned reference; it is built on first use.
  static Sink sink;
  return sink;
}

Set<ADVLogType>& ADVDebugLog::SkipEditorLogType() {
  static Set<ADVLogType> types;
  return types;
}

std::string ADVUtility::Trim(std::string_view text) {
  for (;;) {
    if (text.starts_with(' ')) {
      text.remove_prefix(1);
    } else if (text.starts_with(IdeographicSpace)) {
      // The ideographic space is several bytes long, so it is removed as a whole, never byte by
      // byte.
      text.remove_prefix(IdeographicSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (text.ends_with(' ')) {
      text.remove_suffix(1);
    } else if (text.ends_with(IdeographicSpace)) {
      text.remove_suffix(IdeographicSpace.size());
    } else {
      break;
    }
  }
  return std::string(text);
}

Array<std::string> ADVUtility::SplitNewline(std::string_view text) { return Split(Replace(text, "\r\n", "\n"), '\n'); }

std::string ADVUtility::NormalizePath(std::string_view path) {
  static const Pattern slashes("/{2,}");
  static const Pattern upLevel(R"(/[^/]+/\.\./)");
  // Merging slashes also shortens "://" to ":/", which the next line restores. The loop then
  // removes one level at a time: "a/b/c/../../d" becomes "a/b/../d", then "a/d".
  std::string result = slashes.Replace(Replace(path, "\\", "/"), "/");
  result = Replace(Replace(result, ":/", "://"), "/./", "/");
  while (upLevel.IsMatch(result)) result = upLevel.Replace(result, "/");
  return result;
}

}  // namespace Pumice::ADV
