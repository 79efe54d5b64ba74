#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Game {

class MultiTicker;

/// The tutorial's pointer: it darkens and blocks everything but one button, and goes when that button is tapped. While
/// it exists the back key only says that it cannot be used now, and so does the screen's back button under its cover.
class TutorialNavigator : public Component, public IPressHandler {
  COMPONENT(TutorialNavigator, Component);

 public:
  static constexpr float DefaultMargin = 10;

  /// Without a button it only shows the message, and stays until it is destroyed or the scene ends.
  static Ref<TutorialNavigator> Show(const Ref<Button>& button, const std::string& message = {},
                                     float margin = DefaultMargin, bool showCover = true);

  /// Marks this button in place of any earlier one.
  void SetButton(const Ref<Button>& button, float margin = DefaultMargin, bool showCover = true);
  void ShowTicker(std::string message);
  /// A place that the screen made for the banner, where it covers nothing: the banner lies in its middle, as large as
  /// fits, while the place shows, in place of the one it would find.
  void SetTickerRoom(const Ref<RectTransform>& room) { _tickerRoom = room; }

 private:
  void LateUpdate() override;
  /// A tap on the cover, its banner or its shield.
  void OnPointerClick(const PointerEvent& event) override;
  void PlaceTicker();
  void PlaceTickerIn(const RectTransform& room);
  void Follow();
  Task<> GoWithAsync(Ref<Button> button);

  Ref<RectTransform> _unmask;
  Ref<GameObject> _cover;
  Ref<RectTransform> _arrow;
  Ref<MultiTicker> _ticker;
  /// Over the headers, as wide as the banner, while the banner lies below them: their buttons there are not touched.
  Ref<RectTransform> _headerShield;

  Ref<RectTransform> _tickerRoom;
  Ref<RectTransform> _target;
  float _margin = 0;
  /// The target's place when the arrow's side was last chosen.
  Rect _placedFor;
  /// Frames left to choose the side again after the target moved: the labels around it may take that long to follow.
  int _settlingFrames = 0;
};

}  // namespace Game
