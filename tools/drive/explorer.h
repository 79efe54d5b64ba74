#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"

namespace Tools {

using namespace Engine;

/// The monkey's memory of the game: which controls it has tried, and where they led. It favours what it has tried
/// least, and the ways to places that still have something new.
class Explorer {
 public:
  /// Notes where the player is now.
  void Look();
  Ref<GameObject> Choose(const Array<Ref<GameObject>>& controls, RandomSource& random);

  /// The scene and the top popup.
  const std::string& Place() const { return _place; }
  /// The classes of the scenes and popups that it has seen, and of those that it has not.
  std::string Report() const;

 private:
  struct Control {
    int Tries = 0;
    std::string LeadsTo;
  };

  float AppealOf(const Control& control);

  std::string _place;
  /// By place and path, so that the cells of a list count as one.
  std::map<std::string, Control> _controls;
  Control* _lastChosen = nullptr;
  /// Of the best control of each place, when it was last seen.
  std::map<std::string, float> _appeals;
  std::set<std::string> _reached;
};

}  // namespace Tools
