#include "tools/drive/explorer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "game/events/rave/deck/event_rave_deck_select.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live_result/frame/live_result_presenter_base.h"
#include "game/ui/widgets/hold_button.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/gallery.h"
#include "tools/drive/running_live.h"
#include "tools/drive/screen_view.h"

namespace Tools {
namespace {

/// How much of a place's appeal rubs off on a control that leads there.
constexpr float Foresight = 0.7f;
/// The ways are followed this far.
constexpr int Sweeps = 6;
/// While a place has controls that were never touched, the others are worth this share of their appeal, so that a
/// screen is tried out before the monkey wanders off.
constexpr float Leaving = 0.25f;
/// A live is the heart of the game: it keeps this much appeal however well it is known, so that the ways to it stay
/// worth taking once the screens around them have been tried.
constexpr float HeartOfTheGame = 1.0f;

/// The controls by which a player who came to play goes into a live: the title's start, home's and the menu's live
/// button, the free live, a song's 決定 and the deck's start; and a rave's opponents.
const std::set<std::string, std::less<>> WaysIntoALive = {"_startButton", "_liveButton", "_freeLiveButton",
                                                          "_decideButton"};
/// The controls that close a screen or go back from it, by name or by what they say.
const std::set<std::string, std::less<>> WaysBackByName = {"BackButton", "_backButton", "_closeButton"};
const std::set<std::string, std::less<>> WaysBackByText = {"閉じる", "戻る", "キャンセル"};
/// Those of the header and the menu, which lead anywhere in the game.
const std::set<std::string, std::less<>> WaysAwayByName = {"MenuButton", "_diamondPurchaseButton",
                                                           "_voltagePurchaseButton", "_staminaPurchaseButton"};
/// A run brought to a screen to play it: while it is this few places away from that screen, the ways away from it wait.
constexpr int NearTheStart = 2;
/// The share of their appeal that those ways keep, as the ways out of the screen itself do while it holds something
/// untried.
constexpr float Staying = 0.1f;
/// After this many touches without a live they are favoured over all else, so that a run on a network that spoils
/// many calls, which keeps sending it back to the title, still plays lives.
constexpr int TouchesBeforeLonging = 60;
constexpr float Longing = 10.0f;
/// A run that longs to play and stands at a way into a live takes it rather than wandering off: everything else keeps
/// this share of its appeal.
constexpr float Elsewhere = 0.1f;
/// A way in that this many touches left where they were leads to no live, as the DJ simulator's 決定, which only picks
/// the mix's next song.
constexpr int TriesOfAWayThatStays = 3;

/// The class of a live's mode without its namespaces, such as "RaidLiveMode".
std::string ModeName(const Game::LiveMode& mode) {
  const std::string name = Demangle(typeid(mode));
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

float NoveltyOf(int tries) { return 1.0f / static_cast<float>((1 + tries) * (1 + tries)); }

/// A place that has never been chosen in has everything still to try.
float ProspectIn(const std::map<std::string, float>& prospects, const std::string& place) {
  const auto found = prospects.find(place);
  return found != prospects.end() ? found->second : 1.0f;
}

/// Counts and times change while the control stays the same.
std::string WithoutNumbers(const std::string& text) {
  std::string kept;
  for (const char letter : text) {
    if (!std::isdigit(static_cast<unsigned char>(letter))) {
      kept += letter;
    } else if (kept.empty() || kept.back() != '#') {
      kept += '#';
    }
  }
  return kept;
}

/// The path with its numbers left out, so that numbered siblings such as the slots of a deck count as one control,
/// as the cells of a list do.
std::string FamilyOf(const GameObject& control) { return WithoutNumbers(control.Path()); }

}  // namespace

Explorer::Explorer(bool favoursStart) : _favoursStart(favoursStart), _screens(Gallery::ScreenClasses()) {}

void Explorer::Look() {
  std::string popup;
  Array<OpenPopup> openPopups;
  for (const auto& component : Scene::FindComponents<Component>()) {
    const Type& type = component->GetType();
    if (!_screens.contains(type.Name())) continue;
    _reached.insert(type.Name());
    if (!Gallery::IsPopup(type)) continue;
    popup = type.Name();
    const Weak<Component> seen(component);
    const auto known = _openPopups.FirstOrDefault([&](const OpenPopup& open) { return open.Popup == seen; });
    openPopups.Add({seen, known.Popup ? known.Touches : 0});
  }
  _openPopups = std::move(openPopups);
  const auto scene = Pumice::SceneManager::CurrentScene();
  std::string place = scene ? scene->GetType().Name() : "";
  if (!popup.empty()) place += "/" + popup;
  if (place == _place) return;
  _place = place;
  // The places passed since the start, as far as the way back to a place seen on it.
  if (const int back = _sinceStart.IndexOf(place); _start.empty() || place == _start) {
    _sinceStart.Clear();
  } else if (back >= 0) {
    _sinceStart.RemoveRange(back + 1, _sinceStart.Count() - back - 1);
  } else {
    _sinceStart.Add(place);
  }
  const auto live = CurrentLive();
  const bool isInLive = live != nullptr;
  if (isInLive && popup.empty()) _lives.insert(place);
  if (isInLive && !_isInLive) {
    ++_livesPlayed;
    _choicesSinceLive = 0;
    _mode = live->StartInfo() ? ModeName(live->StartInfo()->Mode()) : "";
    ++_modes[_mode].Lives;
  }
  _isInLive = isInLive;
  const auto results = scene.As<Game::LiveResultPresenterBase>();
  const bool isInResults = results != nullptr;
  if (isInResults && !_isInResults) {
    ++_resultsReached;
    const auto& data = results->Data();
    // The results name the mode of their own live, which the monkey may not have seen begin.
    ++_modes[data && data->LiveStartInfo ? ModeName(data->LiveStartInfo->Mode()) : _mode].Results;
  }
  _isInResults = isInResults;
  if (_lastChosen) std::exchange(_lastChosen, nullptr)->LeadsTo = place;
}

std::map<std::string, float> Explorer::Prospects(bool longsForLive) const {
  std::map<std::string, float> prospects;
  const auto prospectOf = [&](const std::string& place) {
    return place == _place ? 0.0f : ProspectIn(prospects, place);
  };
  for (int sweep = 0; sweep < Sweeps; ++sweep) {
    for (const auto& [place, controls] : _controls) {
      if (place == _place) continue;
      float best = 0;
      for (const auto& [path, control] : controls) {
        best = std::max(best, NoveltyOf(control.Tries));
        if (!control.LeadsTo.empty()) best = std::max(best, Foresight * prospectOf(control.LeadsTo));
        // A player who longs to play goes back to where the live button was.
        if (longsForLive && IsWayOnToALive(control)) best = std::max(best, Longing);
      }
      prospects[place] = std::max(best, LastingAppealOf(place));
    }
  }
  return prospects;
}

bool Explorer::IsWayOnToALive(const Control& control) const {
  const auto isWayIn = [](const Control& each) {
    return each.IsWayIn && (!each.LeadsTo.empty() || each.Tries < TriesOfAWayThatStays);
  };
  if (!isWayIn(control) || control.LeadsTo.empty() || _lives.contains(control.LeadsTo)) return isWayIn(control);
  // A screen that it opened and that offers no way in of its own, as the DJ simulator's mix, holds no live. A popup
  // that came up over the screen, such as a failed call's notice, says nothing of it.
  const auto there = _controls.find(control.LeadsTo);
  if (control.LeadsTo.find('/') != std::string::npos || there == _controls.end()) return true;
  return std::any_of(there->second.begin(), there->second.end(),
                     [&](const auto& each) { return isWayIn(each.second); });
}

float Explorer::LastingAppealOf(const std::string& place) const {
  if (_lives.contains(place)) return HeartOfTheGame;
  return !_start.empty() && place == _start ? HeartOfTheGame : 0.0f;
}

std::pair<std::string, int> Explorer::CountTouchUnderPopups() {
  std::pair<std::string, int> longest;
  for (OpenPopup& open : _openPopups) {
    const auto popup = open.Popup.Lock();
    if (++open.Touches > longest.second && popup) longest = {popup->GetType().Name(), open.Touches};
  }
  return longest;
}

Explorer::Touch Explorer::Choose(const Array<Ref<GameObject>>& controls, RandomSource& random) {
  Array<Touch> touches;
  for (const auto& control : controls) {
    touches.Add({control});
    if (control->GetComponent<Game::HoldButton>()) touches.Add({control, true});
  }
  const Array<std::string> families = touches.Select([](const Touch& touch) { return FamilyOf(*touch.Control); });
  // The cells of a list, tapped or held, together weigh as much as one button: otherwise a list of twenty icons
  // would be touched forty times as often as the button that closes it.
  std::map<std::string, int> sharers;
  for (const std::string& family : families) ++sharers[family];
  std::map<std::string, int> members;
  for (const auto& control : controls) ++members[FamilyOf(*control)];

  // A button of its own is also known by what it says, so that the one button of every notice and the "no" of a
  // question are remembered apart.
  const ScreenView view;
  auto& known = _controls[_place];
  Array<Control*> memories;
  for (int index = 0; index < touches.Count(); ++index) {
    const Touch& touch = touches[index];
    std::string name = families[index];
    if (members[name] == 1) name += " " + WithoutNumbers(view.TextOf(*touch.Control));
    Control& memory = known[name + (touch.Holds ? " (held)" : "")];
    memory.IsWayIn = !touch.Holds && (WaysIntoALive.contains(touch.Control->Name()) ||
                                      touch.Control->GetComponent<Game::RaveOpponentGridCell>());
    memories.Add(&memory);
  }
  _hasUntried = memories.Any([](const Control* control) { return control->Tries == 0; });

  // The start is where the first touch is made, once the screen that the steps before opened has settled.
  if (_favoursStart && _start.empty()) _start = _place;
  // A run brought to a screen tries it out before it takes the obvious ways out of it, and near it puts off the ways
  // that lead anywhere in the game, as a player who came to play that screen would do; those ways stay open, since
  // some screens offer nothing else.
  const bool isAtStart = !_start.empty() && _place == _start;
  const bool isNearStart = !_start.empty() && !isAtStart && _sinceStart.Count() <= NearTheStart;
  Array<bool> isWayBack, isWayAway;
  bool isStartUntried = false;
  for (int index = 0; index < touches.Count(); ++index) {
    const GameObject& control = *touches[index].Control;
    isWayBack.Add(WaysBackByName.contains(control.Name()) || WaysBackByText.contains(view.TextOf(control)));
    isWayAway.Add(WaysAwayByName.contains(control.Name()));
    isStartUntried |= isAtStart && !isWayBack.Last() && !isWayAway.Last() && memories[index]->Tries == 0;
  }

  const bool longsForLive = ++_choicesSinceLive > TouchesBeforeLonging;
  // A run brought to a screen came to play the live that it leads to, and takes its way in as one who longs to play
  // does, though without putting off the rest of the screen, until it has played a live.
  const bool longsForStartLive = isAtStart && _livesPlayed == 0;
  const auto prospects = Prospects(longsForLive);
  const Array<bool> isWayIn = memories.Select([&](const Control* control) { return IsWayOnToALive(*control); });
  const bool isAtWayIn = longsForLive && isWayIn.Any([](bool is) { return is; });
  Array<float> appeals;
  for (int index = 0; index < touches.Count(); ++index) {
    const Control& control = *memories[index];
    float appeal = NoveltyOf(control.Tries);
    if (!control.LeadsTo.empty() && control.LeadsTo != _place)
      appeal = std::max(appeal, Foresight * ProspectIn(prospects, control.LeadsTo));
    // A player who came to play knows where the lives are before having played one.
    if (isWayIn[index]) {
      appeal = std::max(appeal, longsForLive || longsForStartLive ? Longing : Foresight * HeartOfTheGame);
    }
    if (isAtWayIn && !isWayIn[index]) appeal *= Elsewhere;
    // Except the way into a live, which is never put off.
    if (_hasUntried && control.Tries > 0 && !isWayIn[index] && LastingAppealOf(control.LeadsTo) == 0) appeal *= Leaving;
    if (isAtStart && isStartUntried && (isWayBack[index] || isWayAway[index])) appeal *= Staying;
    if (isNearStart && isWayAway[index]) appeal *= Staying;
    appeals.Add(appeal / static_cast<float>(sharers[families[index]]));
  }

  int index = 0;
  for (float left = random.Value() * appeals.Sum(); index + 1 < touches.Count() && (left -= appeals[index]) > 0;) {
    ++index;
  }
  _lastChosen = _lastTouched = memories[index];
  ++_lastChosen->Tries;
  return touches[index];
}

void Explorer::Forgive() {
  if (_lastTouched && _lastTouched->Tries > 0) --_lastTouched->Tries;
}

std::string Explorer::Report() const {
  Array<std::string> reached, missed;
  for (const std::string& name : _screens) (_reached.contains(name) ? reached : missed).Add(name);
  Array<std::string> modes;
  for (const auto& [mode, count] : _modes) modes.Add(Format("{0} {1}/{2}", mode, count.Lives, count.Results));
  return Format("lives and results by mode: {0}\nreached {1}: {2}\nmissed {3}: {4}\nlives {5}, results {6}\n",
                Join(" ", modes), reached.Count(), Join(" ", reached), missed.Count(), Join(" ", missed), _livesPlayed,
                _resultsReached);
}

}  // namespace Tools
