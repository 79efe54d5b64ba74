// Kinds of track for clips and timelines:
//   <GraphicActivationTrack target="Logo" spans="1 2"/>
//   <GraphicFaderTrack target="Curtain" spans="0 1 FadeOut; 3 4 FadeIn"/>
// A fader's target is a cover over the scene, so fading out makes it opaque and fading in clears it.

#include "engine/animation/animation_clip.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Game {
namespace {

template <class Target>
void MixActivation(GameObject& object, const std::vector<TrackSpan>& spans, double time) {
  const auto target = object.GetComponent<Target>();
  if (!target) return;
  target->SetEnabled(std::ranges::any_of(spans, [time](const TrackSpan& span) {
    const float progress = span.ProgressAt(time);
    return progress >= 0 && progress < 1;
  }));
}

template <class Target>
void MixFader(GameObject& object, const std::vector<TrackSpan>& spans, double time) {
  const auto target = object.GetComponent<Target>();
  if (!target || spans.empty()) return;
  auto current = spans.begin();
  while (std::next(current) != spans.end() && std::next(current)->ProgressAt(time) >= 0) ++current;
  const float progress = Clamp01(current->ProgressAt(time));
  target->SetAlpha(current->Label == "FadeOut" ? progress : 1 - progress);
}

const CustomTrack canvasActivation("CanvasActivationTrack", &MixActivation<Canvas>);
const CustomTrack graphicActivation("GraphicActivationTrack", &MixActivation<Graphic>);
const CustomTrack graphicFader("GraphicFaderTrack", &MixFader<Graphic>);
const CustomTrack spriteFader("SpriteFaderTrack", &MixFader<SpriteRenderer>);

}  // namespace
}  // namespace Game
