#include "engine/app/application.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <thread>

#include "engine/async/frame_loop.h"
#include "engine/async/main_thread.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/reactive/subject.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall, animations carry on from where they were instead of jumping to their ends.
constexpr float LongestFrame = 1.0f / 3;

struct Shell {
  bool HasWindow = false;
  bool IsQuitting = false;
  bool IsFocused = true;
  WallClock::time_point LastFrame;
  WallClock::time_point NextFrame;
  Subject<bool> FocusChanged;
  Subject<bool> PauseChanged;
  Subject<> Quit;
  Subject<const SDL_Event*> WindowEvent;
};

Shell& GetShell() {
  static auto* shell = new Shell;
  return *shell;
}

#if defined(__GLIBC__)
/// Pictures of a megabyte and more come and go with every screen. Such a block is the system's, returned to it as it is
/// freed; left to itself the allocator raises that size as big blocks are freed, and then keeps what a screen left
/// behind among the process's memory.
[[maybe_unused]] const bool bigBlocksGoBack = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
/// Fixing that size also fixes at 128 KB the free memory at the heap's top that goes back to the system, and a frame's
/// drawing frees more than that and takes it again in the next: the heap shrank and grew every frame, and each page
/// taken again faulted in anew. Up to 32 MB of it now stays; pictures still go back as above.
[[maybe_unused]] const bool heapTopStays = mallopt(M_TRIM_THRESHOLD, 32 << 20) != 0;
#endif

const FrameLoop::System presentSystem(Phase::Render, [] {
  if (!GetShell().HasWindow || GetShell().IsFocused) Rendering::DrawFrame();
});

void PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    GetShell().WindowEvent.OnNext(&event);
    InputFeed::HandleEvent(event, ToVector2(Screen::NativeSize()), Screen::Size());
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type != SDL_WINDOWEVENT) continue;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: Application::SetFocused(false); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: Application::SetFocused(true); break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: Window::Get().MarkExposed(); break;
    }
  }
}

/// Sleeps until the next frame is due and returns the time since the last one began.
float AwaitFrame() {
  Shell& shell = GetShell();
  const int rate = Time::TargetFrameRate();
  // A display that refreshes at the target rate sets the pace itself; we only must not fall behind it.
  const double haste = std::abs(Window::Get().SyncedRefreshRate() - rate) <= 1 ? 0.98 : 1.0;
  std::this_thread::sleep_until(shell.NextFrame);

  const auto now = WallClock::now();
  const auto period = std::chrono::duration_cast<WallClock::duration>(Seconds(haste / rate));
  shell.NextFrame = std::max(shell.NextFrame + period, now);
  return std::min(static_cast<float>(Seconds(now - std::exchange(shell.LastFrame, now)).count()), LongestFrame);
}

}  // namespace

void Application::OpenWindow(const std::string& title) {
  Window::Open(title);
  Audio::OpenDevice();
  GetShell().HasWindow = true;
  GetShell().LastFrame = WallClock::now();
}

bool Application::HasWindow() { return GetShell().HasWindow; }

void Application::Run() {
  while (!IsQuitting()) Step();
  GetShell().Quit.OnNext();
  if (HasWindow()) Audio::CloseDevice();
}

void Application::Step() {
  if (!HasWindow()) {
    if (MainThread::IsExpectingPost())
      MainThread::WaitForPost(std::chrono::milliseconds(1000 / Time::TargetFrameRate()));
    return FrameLoop::Step();
  }
  const float seconds = AwaitFrame();
  PollEvents();
  Window::Get().SyncSize();
  FrameLoop::Step(seconds);
}

void Application::Quit() { GetShell().IsQuitting = true; }
bool Application::IsQuitting() { return GetShell().IsQuitting; }
bool Application::IsFocused() { return GetShell().IsFocused; }

void Application::SetFocused(bool focused) {
  Shell& shell = GetShell();
  if (std::exchange(shell.IsFocused, focused) == focused) return;
  if (focused) {
    shell.PauseChanged.OnNext(false);
    shell.FocusChanged.OnNext(true);
  } else {
    InputFeed::CancelTouches();
    shell.FocusChanged.OnNext(false);
    shell.PauseChanged.OnNext(true);
  }
}

Observable<bool> Application::OnFocusChanged() { return GetShell().FocusChanged; }
Observable<bool> Application::OnPauseChanged() { return GetShell().PauseChanged; }
Observable<> Application::OnQuit() { return GetShell().Quit; }
Observable<const SDL_Event*> Application::OnWindowEvent() { return GetShell().WindowEvent; }

}  // namespace Engine
