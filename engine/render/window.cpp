#include "engine/render/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

constexpr int MinSide = 320;

Window* instance = nullptr;

[[noreturn]] void ThrowSdlError(const std::string& action) {
  throw InvalidOperationError("Cannot " + action + ": " + SDL_GetError());
}

/// A landscape window that turns upright is often taller than the desktop.
Vector2Int FittedToDisplay(Vector2Int size, int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return size;
  const Vector2 room = ToVector2({usable.w, usable.h}) / ToVector2(size);
  const Vector2 fitted = ToVector2(size) * std::min({1.0f, room.x, room.y});
  return {static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
}

/// Drops the one line that the Wayland client library writes when it cannot look for a compositor, and writes the rest
/// as the library would.
void WriteDisplayLibraryMessage(const char* format, va_list arguments) {
  char message[512];
  std::vsnprintf(message, sizeof message, format, arguments);
  if (std::string_view(message).find("XDG_RUNTIME_DIR") == std::string_view::npos) std::fputs(message, stderr);
}

/// Without a desktop session's runtime folder, as on a bare terminal or in a container, the Wayland client library
/// cannot look for a compositor, and says "error: XDG_RUNTIME_DIR is invalid or not set in the environment." when the
/// library tries it for the window, before going on to the next kind of display. The game says itself whether it found
/// one, so that line goes. The library is loaded only if the system has it, and stays loaded for the handler.
void QuietenDisplayLibrary() {
  if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder && folder[0] == '/') return;
  void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  using Handler = void (*)(const char* format, va_list arguments);
  if (const auto setHandler = reinterpret_cast<void (*)(Handler)>(dlsym(library, "wl_log_set_handler_client"))) {
    setHandler(&WriteDisplayLibraryMessage);
  }
}

/// The window system's copy of part of the surface to the display, when the software rasteriser draws it: the surface
/// is left as it was, so that the next frame need draw only what changes.
Window::PartCopy FindPartCopy() {
  using GetString = const unsigned char* (*)(unsigned name);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned Renderer = 0x1F01;
  const auto* renderer = getString ? reinterpret_cast<const char*>(getString(Renderer)) : nullptr;
  if (!renderer || !std::strstr(renderer, "llvmpipe")) return {};
  const auto display = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  const auto drawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  const auto context = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto queryContext =
      reinterpret_cast<int (*)(void*, void*, int, int*)>(SDL_GL_GetProcAddress("glXQueryContext"));
  const auto extensions =
      reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!display || !drawable || !context || !queryContext || !extensions || !display() || !context()) return {};
  constexpr int ScreenOfContext = 0x800C;
  int screen = 0;
  if (queryContext(display(), context(), ScreenOfContext, &screen) != 0) return {};
  const char* names = extensions(display(), screen);
  if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return {};
  using Copy = void (*)(void*, unsigned long, int, int, int, int);
  return {display(), drawable(), reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"))};
}

}  // namespace

Window& Window::Open(const std::string& title) {
  if (instance) throw InvalidOperationError("The window must be opened before anything is drawn.");
  instance = new Window(title, true);
  return *instance;
}

Window& Window::Get() {
  if (!instance) instance = new Window({}, false);
  return *instance;
}

Window::Window(const std::string& title, bool visible) : _agreedSize(Screen::NativeSize()) {
  if (!visible) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // The software rasteriser's shortcut for a window's pixel format paints whole tiles of a tinted fill white.
    SDL_setenv("LP_PERF", "no_rast_linear", 0);
    QuietenDisplayLibrary();
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("reach the display");
  // Without a display the library falls back to drawing off the screen, where a window would run unseen for good.
  if (const std::string_view driver = SDL_GetCurrentVideoDriver();
      visible && (driver == "offscreen" || driver == "dummy")) {
    throw InvalidOperationError("There is no display to open the window on: set DISPLAY, or play with ./dev drive.");
  }
  // Text entry starts switched on, and an input method would then swallow the keys that stand in for fingers.
  SDL_StopTextInput();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _agreedSize.x,
                             _agreedSize.y, SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  if (!_window) ThrowSdlError("open a window");
  if (!SDL_GL_CreateContext(_window)) ThrowSdlError("start OpenGL ES 3");
  _lastSurfaceSize = _agreedSize;
  if (!visible) return;

  SDL_SetWindowMinimumSize(_window, MinSide, MinSide);
  if (visible) _partCopy = FindPartCopy();
  _waitsForDisplay = !_partCopy.Copy && SDL_GL_SetSwapInterval(1) == 0;
  if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0) {
    Screen::SetDpi(dpi);
  }
}

void Window::SyncSize() {
  if (const Vector2Int wanted = Screen::NativeSize(); wanted != _agreedSize) {
    const Vector2Int size = FittedToDisplay(wanted, SDL_GetWindowDisplayIndex(_window));
    SDL_SetWindowSize(_window, size.x, size.y);
    Screen::SetNativeSize(size);
  } else if (SurfaceSize() != _lastSurfaceSize) {
    Screen::SetNativeSize(SurfaceSize());
  }
  _agreedSize = Screen::NativeSize();
  _lastSurfaceSize = SurfaceSize();
}

Vector2Int Window::SurfaceSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

int Window::SyncedRefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = _waitsForDisplay && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0;
  return known ? mode.refresh_rate : 0;
}

void Window::Present(std::span<const RectInt> parts) {
  const Vector2Int size = SurfaceSize();
  const bool copiesPart = _partCopy.Copy && !parts.empty() && ShowsLastFrame();
  if (copiesPart) {
    for (const RectInt part : parts) {
      if (part.width > 0 && part.height > 0)
        _partCopy.Copy(_partCopy.Display, _partCopy.Drawable, part.x, part.y, part.width, part.height);
    }
  } else {
    // A whole frame is swapped even where it could be copied. After a change of shape the software rasteriser may
    // still draw on a surface of the shape before until a swap: a copy of the whole new shape reached outside it, and
    // the display refused it with an error that ended the game.
    SDL_GL_SwapWindow(_window);
  }
  ++_framesPresented;
  _isExposed = false;
  // So the first frame swapped at a new shape may be cut to the old one, and the surface holds a whole frame from the
  // next one swapped at it.
  const bool isSettled = !_partCopy.Copy || copiesPart || _swappedSize == size;
  if (!copiesPart) _swappedSize = size;
  _presentedSize = isSettled ? size : Vector2Int{};
}

bool Window::ShowsLastFrame() const { return _framesPresented > 0 && !_isExposed && _presentedSize == SurfaceSize(); }

bool Window::HoldsLastFrame() const { return _partCopy.Copy && ShowsLastFrame(); }

}  // namespace Engine
