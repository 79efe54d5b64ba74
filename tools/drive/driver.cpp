#include "tools/drive/driver.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "engine/app/application.h"
#include "engine/async/main_thread.h"
#include "engine/async/time.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/ui/scroll_rect.h"
#include "pumice/input/input_block_controller.h"

namespace Tools {
namespace {

constexpr int Finger = 0;
/// How much real time a frame gives the network and the disk.
constexpr std::chrono::seconds LongestOutsideWait(60);
/// Something that never comes to rest, like a bobbing arrow, is touched after this long.
constexpr double LongestSettle = 0.7;
constexpr double RestBeforeLifting = 0.25;
/// A picture or a glyph that is still on its way has come by then.
constexpr double FlawedShotWait = 0.5;

std::chrono::duration<double, std::milli> waitedOutside{};
/// A pixel differs when its channels differ by more than this in all: the frames that a window draws come out to the
/// bit as the screen drawn anew.
constexpr int AmissTolerance = 12;
/// How many pixels a shot in a window may differ by, where drawn frames may by 16.
constexpr int WindowAmissPixels = 256;

bool ScrollTo(const GameObject& object) {
  const auto scroll = object.GetComponentInParent<ScrollRect>();
  if (!scroll || !object.RectTransformOrNull() || !object.IsChildOf(*scroll->Content()->GetGameObject())) return false;
  scroll->ScrollIntoView(*object.GetRectTransform());
  return true;
}

}  // namespace

std::string DescribeAmiss(const Bitmap& shown, const Bitmap& anew, int allowed) {
  if (shown.Width() != anew.Width() || shown.Height() != anew.Height()) return "the frame shown has another size";
  int count = 0;
  int left = shown.Width(), top = shown.Height(), right = 0, bottom = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const Color32 p = shown.Pixel(x, y);
      const Color32 q = anew.Pixel(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= AmissTolerance) continue;
      ++count;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (count <= allowed) return "";
  return Format(
      "the frame that a window would show differs from the screen drawn anew in {0} pixels, within {1},{2} "
      "{3}x{4} from the top left",
      count, left, top, right - left, bottom - top);
}

Driver::Driver(App& app, std::filesystem::path shotFolder, std::string player)
    : _app(app), _shotFolder(std::move(shotFolder)), _player(std::move(player)) {}

double Driver::MillisecondsWaitedOutside() { return waitedOutside.count(); }

void Driver::RunFrame() {
  _frameBegan = std::chrono::steady_clock::now();
  // They take no game time, so that a run is the same on a busy machine as on an idle one.
  while (!Application::HasWindow()) {
    const auto start = std::chrono::steady_clock::now();
    const bool isPosted = MainThread::WaitForPost(LongestOutsideWait);
    waitedOutside += std::chrono::steady_clock::now() - start;
    if (!isPosted) break;
    MainThread::RunPosted();
  }
  Application::Step();
  if (Log::ErrorCount() > _knownErrors) throw StepFailure("an error was logged; it is printed above");
}

void Driver::RunFor(double seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (!Time::HasReached(end, Clock::Unscaled)) RunFrame();
}

void Driver::WaitOut(const std::function<std::string()>& obstacle, double timeout) {
  double waited = 0;
  for (std::string reason; !(reason = obstacle()).empty();) {
    if (waited >= timeout) throw StepFailure(reason);
    RunFrame();
    waited += Time::UnscaledDeltaTime();
  }
}

void Driver::WaitOutOnWall(const std::function<std::string()>& obstacle, double timeout) {
  const auto started = std::chrono::steady_clock::now();
  double waited = 0;
  for (std::string reason; !(reason = obstacle()).empty();) {
    const std::chrono::duration<double> onWall = std::chrono::steady_clock::now() - started;
    if (waited >= timeout && onWall.count() >= timeout) throw StepFailure(reason);
    RunFrame();
    waited += Time::UnscaledDeltaTime();
  }
}

void Driver::WaitForInput() {
  WaitOut([] { return Pumice::InputBlockController::IsBlocking() ? "input is blocked" : ""; });
}

Vector2 Driver::Reach(const Target& target, double timeout) {
  if (const auto point = target.AsPoint()) return *point;
  std::optional<Vector2> point;
  double reachableSince = 0;
  const auto obstacle = [&]() -> std::string {
    const ScreenView view;
    const auto former = std::exchange(point, std::nullopt);
    const auto found = view.Find(target);
    if (found.IsEmpty()) {
      view.FindActive(target).Any([](const auto& object) { return ScrollTo(*object); });
      return target.Describe() + " is not on the screen";
    }
    const auto free = found.FirstOrDefault([&](const auto& object) { return view.Obstacle(*object).empty(); });
    if (!free) return target.Describe() + " cannot be touched: " + view.Obstacle(*found.First());

    point = view.PointOf(*free);
    if (!former) reachableSince = Time::UnscaledNow();
    const bool rests = former && Distance(*former, *point) < 0.5f;
    return rests || Time::UnscaledNow() > reachableSince + LongestSettle ? "" : target.Describe() + " is still moving";
  };
  WaitOut(obstacle, timeout);
  return *point;
}

void Driver::Tap(Vector2 point, double holdSeconds) {
  if (_linger) _linger();
  InputFeed::Press(Finger, point);
  RunFrame();
  RunFor(holdSeconds);
  InputFeed::Release(Finger);
  RunFrame();
  if (_afterLift) std::exchange(_afterLift, {})();
  RunFrame();
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds, bool flicks) {
  InputFeed::Press(Finger, from);
  RunFrame();
  const int frames = std::max(1, static_cast<int>(seconds * Time::TargetFrameRate()));
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::Move(Finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrame();
  }
  if (!flicks) RunFor(RestBeforeLifting);
  InputFeed::Release(Finger);
  RunFrame();
  RunFrame();
}

std::filesystem::path Driver::OutputPath(const std::string& name, const std::string& extension) const {
  auto path = _shotFolder / name;
  if (path.extension() != extension) path += extension;
  return path;
}

std::filesystem::path Driver::Shoot(const std::string& name) {
  const auto path = OutputPath(name, ".png");
  if (Application::HasWindow()) {
    _windowShot = Rendering::Capture();
    WriteFileAtomically(path.string(), _windowShot.EncodePng());
  } else if (!Rendering::DrawsEveryFrame()) {
    Rendering::CaptureToFile(path);
  } else {
    WriteFileAtomically(path.string(), Rendering::Shown().EncodePng());
  }
  return path;
}

std::filesystem::path Driver::ShootChecked(const std::string& name, const std::function<void(double)>& letPass) {
  if (ScreenView().Flaws().Any()) letPass(FlawedShotWait);
  const auto path = Shoot(name);
  std::cout << "shot " << path.string() << std::endl;
  if (const auto flaws = ScreenView().Flaws(); flaws.Any()) {
    throw StepFailure("the shot has flaws:\n  " + Join("\n  ", flaws));
  }
  if (const std::string amiss = ShownAmiss(name); !amiss.empty()) throw StepFailure(amiss);
  return path;
}

std::string Driver::ShownAmiss(const std::string& name) const {
  if (!Rendering::DrawsEveryFrame()) return "";
  const Bitmap anew = Rendering::CaptureAnew();
  // A window's frames go to the display, which the driver cannot read back; its shot is taken from the cells and
  // grounds that those frames kept, so it shows what they would. Cells kept from a window's own surface come out a few
  // dozen pixels of text edges otherwise than cells drawn into a texture (20 and 61 have been seen); a lost cell is
  // thousands.
  const std::string amiss = Application::HasWindow() ? DescribeAmiss(_windowShot, anew, WindowAmissPixels)
                                                     : DescribeAmiss(Rendering::Shown(), anew);
  if (!amiss.empty()) {
    const auto path = OutputPath(name + ".anew", ".png");
    WriteFileAtomically(path.string(), anew.EncodePng());
    return amiss + " (drawn anew: " + path.string() + ")";
  }
  return amiss;
}

}  // namespace Tools
