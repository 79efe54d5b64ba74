#include <deque>
#include <functional>
#include <iostream>
#include <memory>

#include "engine/app/application.h"
#include "engine/async/main_thread.h"
#include "engine/async/time.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/rpc/rpc_exception.h"
#include "game/challenges/championship/championship_live_presenter.h"
#include "game/dj_simulator/dj_simulator_presenter.h"
#include "game/dj_simulator/dj_simulator_rooms.h"
#include "game/live/live_start_info.h"
#include "game/live/sound/sound_manager.h"
#include "game/multi/multi_live_presenter.h"
#include "game/multi/multi_module_base.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/app.h"
#include "tools/drive/driver.h"
#include "tools/drive/explorer.h"
#include "tools/drive/live_performer.h"
#include "tools/drive/running_live.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// A screen that offers nothing to touch for this many seconds is a dead end.
constexpr double LongestWithoutControls = 60;
/// So is one that this many touches do not leave, and a popup that they do not close.
constexpr int MostTouchesInOnePlace = 400;
/// A DJ simulator room offers no way out of its own: its server closes it, after this many touches here or this many
/// seconds with nothing to touch.
constexpr int TouchesInARoomBeforeItCloses = 200;
constexpr double SecondsInAnEmptyRoomBeforeItCloses = 20;
/// A multiplayer room, and a championship's set list waiting for its group, wait on the server's clock, which the
/// driver's frames outrun: after this many touches in one of their scenes, or this many seconds with nothing to touch,
/// the server is asked to end the present wait.
constexpr int TouchesInARoomBeforeItHurries = 4;
constexpr double SecondsInARoomBeforeItHurries = 5;
/// A free mix of the DJ simulator goes on until the player ends it, and its finish asks twice: a run that keeps saying
/// no would mix for ever. After this many touches in a mix it ends it as a player would, and again as often.
constexpr int TouchesInAMixBeforeItEnds = 150;
/// Longer than a mix takes to earn its reward.
constexpr double LongestWaitForAReward = 150;
/// The finish's questions, and the notice of a finish refused.
constexpr int MostAnswersToAFinish = 3;
constexpr double PatienceSeconds = 1.5;
/// Long enough for a button that does something else when held.
constexpr double HoldSeconds = 0.8;
/// Long enough for any live's opening.
constexpr double LongestOpening = 20;
/// Nothing is drawn otherwise.
constexpr int TouchesBetweenDrawings = 40;
constexpr size_t TrailLength = 14;

/// The game tells the player of a failed call and then lets it end the flow, which logs it. Every other failure goes
/// where it went before.
Disposable ExcuseFailedCalls() {
  auto former = std::make_shared<Failures::Hook>();
  *former = Failures::SetHook([former](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const RpcException& error) {
      if (!error.Is(RpcStatus::Unimplemented) && !error.Is(RpcStatus::Internal)) return;
    } catch (...) {
    }
    if (*former) return (*former)(failure);
    Log::Error(Failures::DescribeWithOrigin(failure));
  });
  return Disposable([former] { Failures::SetHook(*former); });
}

/// Touches at random, mostly where something can be touched. The same seed repeats a run.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed, bool tells, bool isSpoiling, bool favoursStart)
      : _driver(driver), _random(seed), _explorer(favoursStart), _tells(tells), _isSpoiling(isSpoiling) {}

  void Play(int touches) {
    for (int touch = 1; touch <= touches; ++touch) {
      try {
        _touch = touch;
        Look();
        if (touch % TouchesBetweenDrawings == 0) Rendering::Capture();
        // The pause button is a live's one control, so a monkey that only touched would hardly ever see the end.
        if (Happens(80)) PerformLive();
        Act();
      } catch (const StepFailure& failure) {
        std::string message = Format("at touch {0}: {1}", touch, failure.what());
        for (const std::string& deed : _trail) message += "\n  " + deed;
        throw StepFailure(message);
      }
    }
    _lag.Dispose();
    std::cout << _explorer.Report();
  }

 private:
  bool Happens(int percent) { return _random.Range(0, 100) < percent; }

  void Note(const std::string& deed) {
    _trail.push_back(Format("[{0}] ", _touch) + _explorer.Place() + ": " + deed);
    if (_tells) std::cout << _trail.back() << std::endl;
    if (_trail.size() > TrailLength) _trail.pop_front();
  }

  void Look() {
    const std::string before = _explorer.Place();
    _explorer.Look();
    if (_explorer.Place() != before) _touchesHere = 0;
    const auto scene = Pumice::SceneManager::CurrentScene();
    if (scene != _scene.Lock()) _touchesInScene = 0;
    _scene = scene;
  }

  void Act() {
    if (++_touchesHere == TouchesInARoomBeforeItCloses) CloseDJRoom();
    if (_touchesInScene > 0 && _touchesInScene % TouchesInARoomBeforeItHurries == 0) HurryRoom();
    if (++_touchesInScene >= TouchesInAMixBeforeItEnds && EndMix()) _touchesInScene = 0;
    if (_touchesHere > MostTouchesInOnePlace) throw StepFailure("a dead end: no touch leaves " + _explorer.Place());
    if (const auto [popup, touches] = _explorer.CountTouchUnderPopups(); touches > MostTouchesInOnePlace) {
      throw StepFailure("a dead end: no touch closes " + popup);
    }
    const int spoiled = SpoiledCalls();
    if (const auto field = Keyboard::Receiver()) Type(*field);
    const int roll = _random.Range(0, 100);
    // The back key would leave before everything here has been tried.
    const bool isBackTooSoon = roll >= 95 && roll < 99 && _explorer.HasUntried();
    if (roll < 74 || isBackTooSoon) {
      const auto [point, holds] = AnyControl();
      _driver.Tap(point, holds || roll < 5 ? HoldSeconds : 0);
    } else if (roll < 80) {
      TapTwoAtOnce();
    } else if (roll < 86) {
      const Vector2 point = AnyPoint();
      Note(Format("tap {0:0},{1:0}", point.x, point.y));
      _driver.Tap(point);
    } else if (roll < 95) {
      const Vector2 from = AnyPoint();
      Note(Format("drag from {0:0},{1:0}", from.x, from.y));
      _driver.Drag(from, AnyPoint(), 0.15, roll % 2 == 0);
    } else if (roll < 99) {
      Note("back");
      InputFeed::PressBackKey();
    } else {
      LeaveAndReturn();
    }
    // Often too soon for what the touch started to have finished.
    _driver.RunFor(_random.Pick(Array<double>{0.02, 0.1, 0.3, 0.6}));
    // A way that a spoiled call barred is tried again, or the ways to a live would close one by one.
    if (SpoiledCalls() > spoiled) _explorer.Forgive();
    // Answers and files come late now and then, perhaps after the screen that asked has gone.
    _lag = Happens(25) ? MainThread::HoldPosts() : Disposable();
  }

  void Type(ITextReceiver& field) {
    static const Array<std::string> words = {
        "テスト", "12345", "<size=200>", "𠮷野", "abc", " ", "{0}", "とてもながいなまえをいれてみるとどうなるのかな"};
    const std::string word = _random.Pick(words);
    Note("type " + word);
    field.OnTextTyped(word);
  }

  void CloseDJRoom() {
    if (!Pumice::SceneManager::CurrentScene().As<Game::DJSimulatorMultiPresenterBase>()) return;
    Note("the server closes the room");
    AskServer(_driver, "dj-room close");
  }

  void HurryRoom() {
    const auto scene = Pumice::SceneManager::CurrentScene();
    if (scene.As<Game::ChampionshipLivePresenter>()) {
      // A championship's set list waits for its group in the same way.
      Note("the server fills the championship's group");
      AskServer(_driver, "championship hurry");
      return;
    }
    if (!scene.As<Game::MultiModuleBase>() && !scene.As<Game::MultiLivePresenter>()) return;
    Note("the server hurries the room");
    AskServer(_driver, "rooms hurry");
  }

  /// Whether it touched the finish; not while a popup stands over it.
  bool EndMix() {
    if (!Pumice::SceneManager::CurrentScene().As<Game::DJSimulatorPresenter>()) return false;
    const auto tap = [&](const std::function<bool(const ScreenView&, const GameObject&)>& isIt) {
      const ScreenView view;
      const auto control = view.Controls().FirstOrDefault([&](const auto& each) { return isIt(view, *each); });
      if (!control) return false;
      _driver.Tap(view.TouchPointOf(*control).value_or(view.PointOf(*control)));
      _driver.RunFor(0.5);
      return true;
    };
    const auto isFinish = [](const ScreenView&, const GameObject& control) {
      return control.Name() == "_finishButton";
    };
    if (!ScreenView().Controls().Any([&](const auto& control) { return isFinish(ScreenView(), *control); }))
      return false;
    Note("the mix has gone on long enough: its finish, and OK to each question");
    // The game's clock follows the frames, which run faster than the server's, and the server pays a mix by its own
    // clock: it is brought on as far as the mix may have come, or the finish would be refused as too soon.
    AskServer(_driver, "clock +3m");
    // A mix ended before it has earned its reward ends without results: it plays on until the reward shows, as a
    // player who came for it would wait.
    const Target reward{.What = Word{"_getRewardObject"}};
    for (const double since = Time::UnscaledNow();
         ScreenView().Find(reward).IsEmpty() && Time::UnscaledNow() < since + LongestWaitForAReward;) {
      _driver.RunFrame();
    }
    tap(isFinish);
    const auto isYes = [](const ScreenView& view, const GameObject& control) { return view.TextOf(control) == "OK"; };
    for (int answer = 0; answer < MostAnswersToAFinish && tap(isYes);) ++answer;
    return true;
  }

  int SpoiledCalls() { return _isSpoiling ? ParseInt(AskServer(_driver, "spoiled")) : 0; }

  Vector2 AnyPoint() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

  /// Where to touch, and whether to hold.
  std::pair<Vector2, bool> AnyControl() {
    Array<Ref<GameObject>> controls;
    double lastTry = Time::UnscaledNow();
    const double since = lastTry;
    double lastHurry = since;
    bool isRoomClosed = false;
    _driver.WaitOut(
        [&] {
          const bool isBlocked = Pumice::InputBlockController::IsBlocking();
          if (!isBlocked && (controls = ScreenView().Controls()).Any()) return "";
          _lag.Dispose();
          PerformLive();
          // Some screens show nothing and wait for a tap anywhere.
          if (!isRoomClosed && Time::UnscaledNow() > since + SecondsInAnEmptyRoomBeforeItCloses) {
            CloseDJRoom();
            isRoomClosed = true;
          }
          if (Time::UnscaledNow() > lastHurry + SecondsInARoomBeforeItHurries) {
            HurryRoom();
            lastHurry = Time::UnscaledNow();
          }
          if (Time::UnscaledNow() > lastTry + PatienceSeconds) {
            _driver.Tap(AnyPoint());
            lastTry = Time::UnscaledNow();
          }
          return isBlocked ? "a dead end: input stays blocked" : "a dead end: nothing can be touched";
        },
        LongestWithoutControls);
    Look();
    const auto [control, holds] = _explorer.Choose(controls, _random);
    const ScreenView view;
    Note(Format("{0} {1} {2}", holds ? "hold" : "tap", control->Name(),
                Replace(Utf16Substring(view.TextOf(*control), 0, 20), "\n", "")));
    // Chosen a frame before, it may have moved out of reach since.
    return {view.TouchPointOf(*control).value_or(view.PointOf(*control)), holds};
  }

  void TapTwoAtOnce() {
    const Vector2 first = AnyControl().first;
    InputFeed::Press(1, AnyControl().first);
    InputFeed::Release(1);
    Note("(both at once)");
    _driver.Tap(first);
  }

  void LeaveAndReturn() {
    Note("leave the app and return");
    Application::SetFocused(false);
    _driver.RunFor(0.5);
    Application::SetFocused(true);
  }

  /// Plays a running live, well or badly, to its end or now and then only for a while.
  void PerformLive() {
    const auto live = CurrentLive();
    if (!live) return;
    const auto sound = live->GetSoundManager();
    const auto isRunning = [&] {
      return IsAlive(live) && sound->Time() > 0 && !sound->IsPaused() && !sound->IsFinished();
    };
    // A player waits for the music, which begins after the opening; the pause button would take the first touch.
    const auto isOpening = [&] { return IsAlive(live) && sound->Time() <= 0 && !sound->IsPaused(); };
    _lag.Dispose();
    // A championship's set list waits for its group before its opening, and a few such waits here outlast the group's
    // own limit: the group is filled meanwhile, as when nothing can be touched.
    double lastHurry = Time::UnscaledNow();
    for (const double since = lastHurry; isOpening() && Time::UnscaledNow() < since + LongestOpening;) {
      _driver.RunFrame();
      if (Time::UnscaledNow() > lastHurry + SecondsInARoomBeforeItHurries) {
        HurryRoom();
        lastHurry = Time::UnscaledNow();
      }
    }
    if (!isRunning()) return;
    // A live that began while nothing could be touched, as a room's does, is seen before it is played through.
    Look();
    Note("perform");
    LivePerformer performer(live, _random.Pick(Array<float>{0, 0, 0.06f, 0.4f}));
    const float until = Happens(20) ? sound->Time() + _random.Range(1.0f, 60.0f) : sound->Length() + 1;
    while (isRunning() && sound->Time() < until) {
      performer.PlayFrame();
      _driver.RunFrame();
    }
  }

  Driver& _driver;
  RandomSource _random;
  Explorer _explorer;
  Disposable _lag;
  /// Whether each deed is printed as it is done.
  bool _tells;
  /// Whether the server fails or damages calls by chance.
  bool _isSpoiling;
  int _touchesHere = 0;
  /// Touches since the scene changed, whatever popups came and went.
  int _touchesInScene = 0;
  Weak<Pumice::ModuleBase> _scene;
  int _touch = 0;
  /// The latest deeds, for a failure's message.
  std::deque<std::string> _trail;
};

void RunMonkey(Driver& driver, const Step& step) {
  const int seed = static_cast<int>(step.NumberOption("seed", 1));
  const int failing = static_cast<int>(step.NumberOption("failing", 0));
  const int damaged = static_cast<int>(step.NumberOption("damaged", 0));
  const bool tells = step.NumberOption("verbose", 0) != 0;
  const bool favoursStart = step.NumberOption("stay", 0) != 0;
  Log::SetLevel(LogLevel::Warning);
  const Disposable excuse = failing > 0 || damaged > 0 ? ExcuseFailedCalls() : Disposable();
  const auto order = [&](const std::string& command, int percent) {
    const Step line = *Step::Parse(Format("server {0} {1} {2}", command, percent, seed));
    StepDefinition::Of(line).Run(driver, line);
  };
  const auto spoilCalls = [&](bool isOn) {
    if (failing > 0) order("fail-at-random", isOn ? failing : 0);
    if (damaged > 0) order("damage-at-random", isOn ? damaged : 0);
  };
  spoilCalls(true);
  Monkey(driver, seed, tells, failing > 0 || damaged > 0, favoursStart).Play(static_cast<int>(step.Number(0)));
  // This also notices a server that has crashed, which would pass for one more failed call.
  spoilCalls(false);
}

const StepDefinition monkey("monkey TOUCHES [seed=N] [failing=PERCENT] [damaged=PERCENT] [verbose=1] [stay=1]",
                            "random touches, with some server calls failing and some answered with damage, each "
                            "printed if verbose, favouring the screen that they begin on if stay; fails on a logged "
                            "error or a dead end",
                            &RunMonkey);

}  // namespace
}  // namespace Tools
