#pragma once

#include <string>

#include "engine/reactive/observable.h"

union SDL_Event;

namespace Engine {

/// The shell around the frame loop: in a window on real time, or without a display on virtual time.
///
///     Application::OpenWindow("Velk Tessolar");
///     StartGame();
///     Application::Run();
class Application {
 public:
  /// Opens the window, at Screen's native size, and the sound device.
  static void OpenWindow(const std::string& title);
  static bool HasWindow();

  /// Runs frames at the target frame rate until `Quit` is called or the window is closed.
  static void Run();
  /// One frame. With a window it takes its share of real time. Without one it takes none and rasterises nothing,
  /// except that it lingers while another thread is working on something for the game.
  static void Step();

  /// Ends `Run` after this frame.
  static void Quit();
  static bool IsQuitting();

  /// Focus is lost when the window is minimised or hidden, not when another window is in front.
  static bool IsFocused();
  /// Lets a run without a window go to the background and come back.
  static void SetFocused(bool focused);

  static Observable<bool> OnFocusChanged();
  /// True on going to the background, just after focus is lost; false on coming back, just before it is regained.
  static Observable<bool> OnPauseChanged();
  static Observable<> OnQuit();
  /// Every event of the window, before input sees it.
  static Observable<const SDL_Event*> OnWindowEvent();
};

}  // namespace Engine
