#include "game/live/show/glyph_warm_up.h"

#include <chrono>

#include "engine/async/frame_loop.h"
#include "engine/core/set.h"
#include "engine/text/text.h"

namespace Game {
namespace {

/// Well within a frame of an animation, which is what the frames of the opening are.
constexpr std::chrono::microseconds GlyphTimeAFrame{750};

struct Letter {
  Weak<Text> Label;
  std::string Characters;
};

/// One letter apiece, so that a frame can stop between any two.
Array<Letter>& Queue() {
  static auto& queue = *new Array<Letter>;
  return queue;
}

void Make(const Letter& letter) {
  const auto text = letter.Label.Lock();
  if (!IsAlive(text)) return;
  std::string shown = text->GetText();
  text->SetText(letter.Characters);
  text->CurrentMesh();
  text->SetText(std::move(shown));
}

}  // namespace

void WarmUpGlyphs(const Ref<Text>& text, std::string_view characters) {
  Set<char32_t> queued;
  for (const char32_t letter : ToCodePoints(characters)) {
    if (queued.Add(letter)) Queue().Add({text, ToUtf8(std::u32string(1, letter))});
  }
}

void MakeQueuedGlyphsOverFrames(const Ref<Object>& owner) {
  FrameLoop::Every(Phase::Update).Subscribe(owner, [] {
    const auto end = std::chrono::steady_clock::now() + GlyphTimeAFrame;
    while (Queue().Any() && std::chrono::steady_clock::now() < end) Make(Queue().RemoveFirst());
  });
}

void MakeQueuedGlyphs() {
  while (Queue().Any()) Make(Queue().RemoveFirst());
}

}  // namespace Game
