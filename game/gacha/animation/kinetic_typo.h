#pragma once

#include <array>

#include "engine/animation/animation_curve.h"
#include "engine/text/text.h"
#include "game/prelude.h"

namespace Game::KineticTypo {

/// One character's own timeline: where it starts, where it is, and its colours.
struct AnimationData {
  static constexpr int VertexCountPerChar = 4;

  Vector3 StartPositionOffset;
  Vector3 EndPositionOffset;
  float TimeOffset = 0;  ///< Seconds of play after which the character starts.
  std::array<Vector3, VertexCountPerChar> SrcVertices{};
  std::array<Vector3, VertexCountPerChar> CurrentVertices{};
  std::array<Color32, VertexCountPerChar> SrcColors{};
  std::array<Color32, VertexCountPerChar> CurrentColors{};
  float CurrentTime = 0;
  /// Timed but never drawn.
  bool IsWhiteSpace = false;

  bool IsCompleted() const { return CurrentTime > _duration; }
  /// A white-space character keeps the quad it had.
  void Reset(float duration, const GlyphQuad& quad, bool isWhiteSpace);
  /// Keeps each corner's alpha. A record that never held a visible character stays as it is.
  void ChangeRGB(Color32 color);
  std::string ToString() const;

 private:
  float _duration = 0;
  bool _hasColors = false;
};

/// Makes the characters of a text come in one after another, each on its own small timeline, by moving and colouring
/// their quads every frame.
class KineticTypoAnimationBase : public Component {
  COMPONENT(KineticTypoAnimationBase, Component);

 public:
  static constexpr float MinSpeed = 0.001f;
  static constexpr float DefaultDuration = 0.5f;

  /// Ends when every character has finished; a cancellation ends it where it is.
  Task<> PlayAsync(CancellationToken token);

  float Speed() const { return _speed; }
  float IntervalText() const { return _intervalText; }
  void SetSpeed(float speed) { _speed = std::max(speed, MinSpeed); }
  void SetIntervalText(float interval) { _intervalText = interval; }
  /// Seconds for each character.
  void SetDurationText(float seconds) { _speed = std::max(DefaultDuration / seconds, MinSpeed); }
  /// Seconds for the whole of the text as it is now: call it after the text has been set.
  void SetTotalDuration(float seconds);
  void SetTMP_Text(Ref<Text> text) { _text = std::move(text); }
  /// The colour of every character of the last play, each keeping its opacity.
  void ChangeTextColors(Color color);

  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static float Map(float value, float min1, float max1, float min2, float max2) {
    return (value - min1) / (max1 - min1) * (max2 - min2) + min2;
  }

 protected:
  /// The line of each character, by where the quads lie.
  Array<int> LineOfCharacters() const;

  virtual void SetStartState(int characterIndex, int orderedIndex, AnimationData& data) = 0;
  virtual void UpdateAnimData(AnimationData& data) = 0;
  /// Offset towards the laid-out place by the position curve, alpha by the colour curve.
  void MoveAndFade(AnimationData& data) const;

  Ref<Text> _text;
  AnimationCurve _positionCurve;
  AnimationCurve _colorCurve;
  bool _randomizeOrder = false;
  /// The random state from which the order is shuffled, the same at every play.
  int _randomizeState = 1;

  Array<AnimationData> _animationDataList;
  Array<int> _orderedIndex;
  Array<GlyphQuad> _laidOut;

 private:
  void Write(int characterIndex, const AnimationData& data, std::span<GlyphQuad> quads) const;

  float _speed = 1;
  float _intervalText = 0.025f;
};

/// Each character flies in from one offset, in the order given or shuffled.
class SimpleShowAnimation : public KineticTypoAnimationBase {
  COMPONENT(SimpleShowAnimation, KineticTypoAnimationBase);

 protected:
  void SetStartState(int characterIndex, int orderedIndex, AnimationData& data) override;
  void UpdateAnimData(AnimationData& data) override { MoveAndFade(data); }

  Vector3 _startPosition;
};

ENUM(MultipleLineAnimationType, int, Normal, MirrorY, Negative);

/// The same, with the first and last lines coming from their own sides and the lines between only fading in.
class MultipleLineShowAnimation : public SimpleShowAnimation {
  COMPONENT(MultipleLineShowAnimation, SimpleShowAnimation);

 public:
  using AnimationType = MultipleLineAnimationType;

 protected:
  void SetStartState(int characterIndex, int orderedIndex, AnimationData& data) override;

 private:
  bool _multipleLine = false;
  AnimationType _animationType = AnimationType::Normal;
  Array<int> _lines;
};

/// Each character comes from a small random offset, in text order.
class FromRandomAnimation : public KineticTypoAnimationBase {
  COMPONENT(FromRandomAnimation, KineticTypoAnimationBase);

 protected:
  void SetStartState(int characterIndex, int orderedIndex, AnimationData& data) override;
  void UpdateAnimData(AnimationData& data) override { MoveAndFade(data); }
};

/// Each character comes in to its place and goes on to another, in text order.
class ShowAndHideAnimation : public KineticTypoAnimationBase {
  COMPONENT(ShowAndHideAnimation, KineticTypoAnimationBase);

 protected:
  void SetStartState(int characterIndex, int orderedIndex, AnimationData& data) override;
  void UpdateAnimData(AnimationData& data) override;

 private:
  Vector3 _startPosition;
  Vector3 _endPosition;
};

}  // namespace Game::KineticTypo
