#pragma once

#include "game/live/notes/note.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Game {

/// The band from a note to the next of its chain. It goes when either of them does.
class NoteLine : public Component {
  COMPONENT(NoteLine, Component);

 public:
  /// Stays hidden until its head is shown.
  void Prepare(const Ref<Note>& headNote, const Ref<Transform>& tail);
  void CopyTailFrom(const NoteLine& other) { _tail = other._tail; }

 private:
  void LateUpdate() override;
  void Draw(Vector2 head, Vector2 tail, Color color);
  void Flicker();

  Ref<MeshRenderer> _renderer;
  /// Runs along the band, in `_animationNum` rows of which one shows at a time.
  Ref<Texture> _picture;
  /// The length of lane after which the picture repeats.
  float _height = 10;
  /// Seconds between jumps to another row and offset; 0 for none.
  float _animationTime = 0;
  int _animationNum = 1;

  Weak<Note> _headNote;
  Weak<Transform> _tail;
  int _animationIndex = 0;
  float _currentTime = 0;
  float _offset = 0;
};

/// The bar between two notes that are due together.
class DoubleLine : public Component {
  COMPONENT(DoubleLine, Component);

 public:
  Weak<Note> Target1;
  Weak<Note> Target2;

 private:
  void LateUpdate() override;

  /// One unit long.
  Ref<Renderer> _body;
};

/// A line across the lanes at the start of a measure, or where a skill fires.
class BarLine : public SoflanTimeContainer {
  COMPONENT(BarLine, SoflanTimeContainer);

 public:
  void SetClock(const Ref<SoflanTimeContainer>& clock) { _clock = clock; }
  /// In simple mode the outer lanes take taps too, and the line spans them.
  void SetLength(bool isSimpleMode);

 private:
  void LateUpdate() override;

  Ref<Renderer> _body;
  Weak<SoflanTimeContainer> _clock;
};

}  // namespace Game
