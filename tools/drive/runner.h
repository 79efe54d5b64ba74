#pragma once

#include <filesystem>
#include <istream>
#include <optional>

#include "engine/math/vector.h"
#include "tools/drive/script.h"

namespace Tools {

/// A step and where it was written.
struct ScriptLine {
  Step Command;
  /// "file:line: text".
  std::string Source;
  /// The player whose game plays it: `FirstPlayer` unless a `player` step came before.
  std::string Player;
};

/// Whose game the steps play until a script names another with `player NAME`.
inline constexpr char FirstPlayer[] = "A";
/// The folder of a player's device, beside the others': the first player's is the one that a script alone has.
inline std::string DeviceFolderName(const std::string& player) {
  return player == FirstPlayer ? "device" : "device-" + player;
}

using Script = std::vector<ScriptLine>;

/// Reads and checks a whole script, with the files that it includes. Throws a `StepFailure` that names the line.
Script ReadScript(std::istream& text, const std::filesystem::path& file);
/// "-" is the standard input.
Script ReadScript(const std::filesystem::path& file);

/// Makes the folder if need be, and says in plain words when it cannot be made or written to, naming what it is for.
void MakeFolderToWrite(const std::filesystem::path& folder, const std::string& purpose);

/// How a script is played.
struct RunOptions {
  std::filesystem::path ShotFolder;
  /// Where the gallery's pictures go; none are taken when it is empty.
  std::filesystem::path GalleryFolder;
  std::optional<Engine::Vector2Int> ScreenSize;
  /// In a window on real time, which stays open when the script has ended.
  bool Window = false;
  bool Verbose = false;
  /// Without a window, every frame is drawn as a window would draw it, and each shot is what it showed.
  bool DrawsFrames = false;
  uint64_t Seed = 1;
};

/// Plays a script in processes of its own, one game at a time for each player that it names, reports any failure on
/// the standard error stream, and tells whether it passed.
bool RunScript(const Script& script, const RunOptions& options);

}  // namespace Tools
