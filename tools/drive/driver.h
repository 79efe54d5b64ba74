#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/bitmap.h"
#include "tools/drive/app.h"
#include "tools/drive/screen_view.h"

namespace Tools {

/// Where a picture of what a window showed differs from the screen drawn anew, as a stale or undrawn part that a
/// player would see, in more than `allowed` pixels; empty when they agree within that.
std::string DescribeAmiss(const Engine::Bitmap& shown, const Engine::Bitmap& anew, int allowed = 16);

/// The player that steps are written against: it lets time pass, looks at the screen and touches it. Everything
/// throws a `StepFailure` when it cannot be done, and so does any frame in which an error is logged.
class Driver {
 public:
  /// Seconds of game time, in which the network and the disk take none.
  static constexpr double DefaultTimeout = 10;

  /// `player` names the player whose game it drives when a script plays several, and is empty otherwise.
  Driver(App& app, std::filesystem::path shotFolder, std::string player = {});

  App& GetApp() const { return _app; }
  const std::string& Player() const { return _player; }
  std::chrono::steady_clock::time_point LaunchTime() const { return _launchTime; }
  /// When the last frame began. What the driver does between frames, looking for what a step waits for, is none of
  /// the game's.
  std::chrono::steady_clock::time_point FrameBegan() const { return _frameBegan; }

  void RunFrame();
  /// The real time that frames have waited, all drivers together, for what the network, the disk and the worker
  /// threads were doing. A window's frame does not wait: the game goes on, and takes the answer in a later frame.
  static double MillisecondsWaitedOutside();
  void RunFor(double seconds);
  /// Runs frames until `obstacle` returns an empty text. When time is up, its last text is the failure's message.
  void WaitOut(const std::function<std::string()>& obstacle, double timeout = DefaultTimeout);
  /// The same for what a server does on its own clock, such as a room's steps, which keeps the wall's time while the
  /// game's runs as fast as its frames: time is up once both clocks have counted `timeout`.
  void WaitOutOnWall(const std::function<std::string()>& obstacle, double timeout = DefaultTimeout);
  /// Waits until the app no longer blocks input.
  void WaitForInput();
  /// The next `count` logged errors do not fail the script.
  void AllowErrors(int count) { _knownErrors += count; }
  /// From now on every tap first calls `linger`, which may let time pass.
  void LingerBeforeTaps(std::function<void()> linger) { _linger = std::move(linger); }

  /// Waits until the target can be touched and has come to rest, scrolling it into view if need be.
  Vector2 Reach(const Target& target, double timeout = DefaultTimeout);
  void Tap(Vector2 point, double holdSeconds = 0);
  /// The frame in which the next tap's finger lifts is followed at once by `then`, before the next frame waits for what
  /// that frame handed to the disk or the network: as a window's frame would not wait for it.
  void AfterNextLift(std::function<void()> then) { _afterLift = std::move(then); }
  /// Rests before lifting unless it is a flick, so that nothing coasts.
  void Drag(Vector2 from, Vector2 to, double seconds, bool flicks);

  /// Writes a PNG file, by a path from the shot folder, and returns its full path. While every frame is drawn, it is
  /// what the last one showed; in a window, a picture taken of the screen as the game takes one to share.
  std::filesystem::path Shoot(const std::string& name);
  /// A shot as the step `shot` takes it, said on the output: when the screen still has flaws, `letPass` is given half
  /// a second to let pass first (running frames, or playing them in a live); then fails on flawed text or pictures and
  /// on what `ShownAmiss` finds.
  std::filesystem::path ShootChecked(const std::string& name, const std::function<void(double)>& letPass);
  /// While every frame is drawn as a window would draw it: where what the last one showed, or in a window the picture
  /// taken of it, differs from the screen drawn anew, as a stale or undrawn part that a player would see, with the
  /// picture drawn anew written beside the shot of that name. Empty when they agree, or when no frames are drawn.
  std::string ShownAmiss(const std::string& name) const;
  /// Where a file that a step writes goes: in the shot folder, with that extension unless it has it.
  std::filesystem::path OutputPath(const std::string& name, const std::string& extension) const;

 private:
  App& _app;
  std::filesystem::path _shotFolder;
  std::string _player;
  std::chrono::steady_clock::time_point _launchTime = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _frameBegan = _launchTime;
  int _knownErrors = 0;
  std::function<void()> _linger;
  std::function<void()> _afterLift;
  /// The last shot taken in a window.
  Engine::Bitmap _windowShot;
};

/// The step's `timeout=`, or the default.
inline double TimeoutOf(const Step& step) { return step.NumberOption("timeout", Driver::DefaultTimeout); }

}  // namespace Tools
