#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/reactive/observable.h"

namespace Tools {

/// While it exists, saves a screenshot of each scene and popup that shows, named after its class.
class Gallery {
 public:
  explicit Gallery(std::filesystem::path folder);

  /// The classes at the roots of the scene and popup templates.
  static std::set<std::string> ScreenClasses();

 private:
  void Watch();

  std::filesystem::path _folder;
  /// The classes that still want a picture, and for how many looks in a row each has been on the screen.
  std::map<std::string, int> _wanted;
  Engine::Subscription _frames;
};

}  // namespace Tools
