#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace Engine {

/// The one window and its OpenGL ES context. It stays open until the process ends.
class Window {
 public:
  /// Opens a visible window of the screen's native size. Throws InvalidOperationError when there is no display.
  static Window& Open(const std::string& title);
  /// The open window; if there is none, an invisible one that needs no display.
  static Window& Get();

  /// Follows a change of Screen's native size made by the game, or tells Screen of one made by the player.
  void SyncSize();
  /// The size of the surface that is drawn to, which trails the native size while the window changes shape.
  Vector2Int SurfaceSize() const;
  /// Refreshes a second of the display when Present waits for them, else 0.
  int SyncedRefreshRate() const;
  /// Hands the frame drawn to the display; only the parts given, in the surface's pixels from the bottom left, where
  /// the display still shows the last frame and the surface holds it beyond them; all of it with none.
  void Present(std::span<const RectInt> parts = {});
  /// How many frames have been handed to the display.
  int FramesPresented() const { return _framesPresented; }
  /// Whether the display still shows the last frame handed to it: nothing has exposed the window or changed its size
  /// since, so that a frame that comes out the same need not be drawn or handed over again.
  bool ShowsLastFrame() const;
  /// The window system has lost some of what the window showed, and needs a whole frame.
  void MarkExposed() { _isExposed = true; }
  /// Whether the surface drawn into still holds the last frame, which a frame need not draw again where it comes out
  /// the same, and the display shows it.
  bool HoldsLastFrame() const;

  /// A way to show part of the surface that keeps the surface as it was; none when frames are swapped.
  struct PartCopy {
    void* Display = nullptr;
    unsigned long Drawable = 0;
    void (*Copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  };

 private:
  Window(const std::string& title, bool visible);

  SDL_Window* _window = nullptr;
  Vector2Int _agreedSize;
  Vector2Int _lastSurfaceSize;
  bool _waitsForDisplay = false;
  int _framesPresented = 0;
  bool _isExposed = false;
  Vector2Int _presentedSize;
  /// The surface's size at the last frame swapped whole.
  Vector2Int _swappedSize;
  PartCopy _partCopy;
};

}  // namespace Engine
