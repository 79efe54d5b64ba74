/*
 * Remembers who receives typed text and switches SDL's text input along with it. Without SDL's
 * video subsystem the receiver is still tracked and only the SDL calls are skipped.
 */
#include "engine/input/keyboard.h"

#include <SDL.h>

namespace Engine {
namespace {

Weak<ITextReceiver> receiving;

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Keyboard::Open(Ref<ITextReceiver> receiver) {
  receiving = receiver;
  if (HasWindowSystem()) SDL_StartTextInput();
}

void Keyboard::Close(const ITextReceiver& receiver) {
  if (receiving.Get() != &receiver) return;
  receiving.Reset();
  if (HasWindowSystem()) SDL_StopTextInput();
}

Ref<ITextReceiver> Keyboard::Receiver() { return receiving.Lock(); }

void Keyboard::SetCaretArea(Rect area, Vector2 screenSize) {
  SDL_Window* window = HasWindowSystem() ? SDL_GetKeyboardFocus() : nullptr;
  if (!window || screenSize.y <= 0) return;
  int height = 0;
  SDL_GetWindowSize(window, nullptr, &height);
  const auto toWindow = [&](float pixels) {
    return static_cast<int>(pixels * static_cast<float>(height) / screenSize.y);
  };
  // SDL measures from the top of the window, `area` from the bottom: with a 1200-pixel screen in a
  // window 600 high, a YMax of 200 gives y = 500.
  const SDL_Rect rect{toWindow(area.x), height - toWindow(area.YMax()), toWindow(area.width), toWindow(area.height)};
  SDL_SetTextInputRect(&rect);
}

}  // namespace Engine
