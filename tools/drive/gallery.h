#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/reactive/observable.h"

namespace Tools {

/// While it exists, saves a screenshot of each scene and popup that shows, named after its class.
/// Those that the folder already holds are left alone.
class Gallery {
 public:
  explicit Gallery(std::filesystem::path folder);

  static std::filesystem::path PictureOf(const std::filesystem::path& folder, const std::string& screenClass);
  /// The classes at the roots of the scene and popup templates.
  static std::set<std::string> ScreenClasses();
  /// Whether a screen is showing that has yet to settle for its picture.
  bool IsWaitingForPicture() const;

 private:
  void Watch();
  /// The wanted classes that are in full view: the top popup, or the scenes when there is none.
  std::set<std::string> Showing() const;

  std::filesystem::path _folder;
  /// The classes that still want a picture, and for how many looks in a row each has been on the screen.
  std::map<std::string, int> _wanted;
  Engine::Subscription _frames;
};

}  // namespace Tools
