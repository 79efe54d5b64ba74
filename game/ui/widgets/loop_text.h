#pragma once

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<LoopText>`: a line that can scroll round and round when it is wider than its box, and that ends in an ellipsis
/// while it does not. It needs a width (or `grow`).
///
///   _title->SetText(music->Name);
///   _title->Play();
class LoopText : public Component {
  COMPONENT(LoopText, Component);

 public:
  /// Stops any scroll.
  void SetText(std::string text);
  const std::string& GetText() const { return _source; }
  const Ref<Text>& Label() const { return _loopLabel; }

  /// A negative count scrolls without end. Once it has played it plays again only after `Stop` or `SetText`.
  void Play(int loopCount = Tween::Forever);
  /// Ends with the last lap, or at once when there is nothing to scroll.
  Task<> PlayAsync(int loopCount);
  void Stop();

 private:
  void OnEnable() override { Refit(); }
  void OnRectChanged() override { Refit(); }

  /// The box gets its width from the layout, often after the text has been set.
  void Refit();
  void Prepare();
  void Scroll();
  bool Overflows() const;
  /// The label's offsets in its window when it has not scrolled.
  std::pair<Vector2, Vector2> RestingOffsets() const;

  Ref<Text> _loopLabel;
  float _speed = 150;

  std::string _source;
  /// How far one lap moves; 0 when the text fits or rests.
  float _lap = 0;
  bool _isOverflowing = false;
  float _sourceWidth = 0;
  std::optional<int> _wantedLoops;
  Tween _tweener;
};

}  // namespace Game
