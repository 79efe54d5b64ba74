#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"

namespace Tools {

using namespace Engine;

/// The monkey's memory of the game: which controls it has tried, and where they led. It favours what it has tried
/// least, tries out a screen before it leaves, and then takes the ways to places that still have something new.
class Explorer {
 public:
  /// A run that was brought to a screen to play it favours that screen: it tries the screen out before it takes the
  /// obvious ways out, and comes back to it once it knows the way.
  explicit Explorer(bool favoursStart = false);

  /// Notes where the player is now.
  void Look();

  /// A control, and whether to hold it rather than tap it.
  struct Touch {
    Ref<GameObject> Control;
    bool Holds = false;
  };
  /// A button that does something else when held offers both touches, which are remembered apart.
  Touch Choose(const Array<Ref<GameObject>>& controls, RandomSource& random);

  /// The last touch met a call that the server spoiled on purpose: the control counts as untried, as a player would
  /// try it again, and the way it leads on stays open.
  void Forgive();

  /// Whether the place had controls that were never touched, when it was last chosen in.
  bool HasUntried() const { return _hasUntried; }

  /// The scene and the top popup.
  const std::string& Place() const { return _place; }
  /// Counts a touch for each popup that is open, and names the one open longest with its count of touches. A popup
  /// that no touch closes may stay over every scene that the player goes on to, so the place alone would not show it.
  std::pair<std::string, int> CountTouchUnderPopups();
  /// The classes of the scenes and popups that it has seen, and of those that it has not; how many lives it
  /// began and how often it came to their results; and so by the class of the lives' mode.
  std::string Report() const;

 private:
  struct Control {
    int Tries = 0;
    /// The place that it last led to, if it led away.
    std::string LeadsTo;
    /// Whether it is one of the ways into a live.
    bool IsWayIn = false;
  };

  /// How much new each place still offers, nearby or down the ways from it, seen from here. The ways back to
  /// here count for nothing, or a button that only opens a notice would borrow the appeal of the screen that it
  /// returns to.
  std::map<std::string, float> Prospects(bool longsForLive) const;
  /// Whether it is a way into a live that has not shown itself to lead elsewhere.
  bool IsWayOnToALive(const Control& control) const;
  /// Whether the place keeps some appeal however well it is known: where lives are played, and a favoured start.
  float LastingAppealOf(const std::string& place) const;

  std::string _place;
  /// The place of the first touch, if it is favoured.
  bool _favoursStart;
  std::string _start;
  Array<std::string> _sinceStart;
  struct OpenPopup {
    Weak<Component> Popup;
    int Touches = 0;
  };
  /// As they were at the last look.
  Array<OpenPopup> _openPopups;
  /// By place and path, so that the cells of a list count as one.
  std::map<std::string, std::map<std::string, Control>> _controls;
  Control* _lastChosen = nullptr;
  /// The same, kept after the place changes.
  Control* _lastTouched = nullptr;
  /// Touches chosen since a live last began.
  int _choicesSinceLive = 0;
  bool _hasUntried = false;
  /// The classes of all scenes and popups, and of those seen so far.
  std::set<std::string> _screens;
  std::set<std::string> _reached;
  /// The places where a live is played.
  std::set<std::string> _lives;
  bool _isInLive = false;
  int _livesPlayed = 0;
  bool _isInResults = false;
  int _resultsReached = 0;
  /// By the class of the live's mode, the lives begun and the results that followed them.
  struct ModeCount {
    int Lives = 0;
    int Results = 0;
  };
  std::map<std::string, ModeCount> _modes;
  /// The mode of the live last begun.
  std::string _mode;
};

}  // namespace Tools
