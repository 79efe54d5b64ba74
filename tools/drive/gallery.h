#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/reactive/observable.h"
#include "engine/scene/type.h"

namespace Tools {

/// The name of what the step `show` put over the game. The scenes behind it are not in view.
constexpr std::string_view ShownTemplateName = "ShownTemplate";

/// While it exists, saves a screenshot of each scene and popup that shows, named after its class.
/// Those that the folder already holds are left alone.
class Gallery {
 public:
  explicit Gallery(std::filesystem::path folder);

  static std::filesystem::path PictureOf(const std::filesystem::path& folder, const std::string& screenClass);
  /// Beside a picture whose layout is untidy: what is wrong with it, a line each.
  static std::filesystem::path FaultsOf(const std::filesystem::path& folder, const std::string& screenClass);
  /// The classes at the roots of the scene and popup templates.
  static std::set<std::string> ScreenClasses();
  /// Whether the class is a popup's content, which lies over the scene and over the popups before it.
  static bool IsPopup(const Engine::Type& type);
  /// Whether the class is a scene, a module of one, a popup's content or shown as a screen.
  static bool IsScreen(const Engine::Type& type);
  bool WantsWhatShows() const { return !Showing().empty(); }
  /// Whether a wanted screen is showing that has yet to settle.
  bool IsSettling() const;
  /// Call it before a touch. A screen keeps the picture from before the touch that left it, when its show was over.
  void Retake();

 private:
  void Watch();
  void Take(const std::string& name) const;
  /// The wanted classes that are in full view: the top popup, or the scenes when there is none. Given false, the
  /// pictured ones as well.
  std::set<std::string> Showing(bool wantedOnly = true) const;

  std::filesystem::path _folder;
  /// The classes that still want a picture, and for how many looks in a row each has been on the screen.
  std::map<std::string, int> _wanted;
  /// These are wanted no longer once they leave the screen.
  std::set<std::string> _touched;
  /// Those pictured in the look that they are on the screen now.
  std::set<std::string> _taken;
  /// Every class in full view, pictured or not, and for how many looks in a row.
  std::map<std::string, int> _onShow;
  Engine::Subscription _frames;
};

/// While it exists, adds to a file the class of each scene and popup that is loaded, once each, as it first comes: the
/// journeys run with `VELK_REACHED=FILE` in their environment list together what they reach. A launch that is killed
/// has written what it met before. What comes once a step has opened something by its name rather than by touch is
/// written with " shortcut" after it.
class ReachLog {
 public:
  explicit ReachLog(std::filesystem::path file);

  /// Whether a step opens a screen by its name, as a link, a starter or the stage does.
  static bool IsShortcut(std::string_view step);
  /// From now on, for the rest of this launch.
  void TookShortcut() { _tookShortcut = true; }

 private:
  void Look();

  std::filesystem::path _file;
  bool _tookShortcut = false;
  std::set<std::string> _written;
  Engine::Subscription _frames;
};

/// While it exists, marks beside the device folder each class that the script's `seen` steps name, once one of it is
/// loaded, so that what a launch killed at a random moment had met is known to the launches after it.
class SeenMarks {
 public:
  /// Watches for the classes of these names, from the launch's start.
  explicit SeenMarks(std::set<std::string> names);
  SeenMarks(const SeenMarks&) = delete;
  ~SeenMarks();

  /// Whether one of the class was loaded since the last call for it, in this launch or one before; forgets it.
  static bool TakeMark(const std::string& name);

 private:
  void Look();

  static inline SeenMarks* instance = nullptr;
  std::set<std::string> _names;
  /// Marked in this launch, and not taken since.
  std::set<std::string> _marked;
  Engine::Subscription _frames;
};

}  // namespace Tools
