#pragma once

#include "engine/core/map.h"
#include "game/live/input/touch_space.h"
#include "game/live/notes/note.h"

namespace Game {
class LiveMainPresenter;
}

namespace Tools {

/// Plays a running live by feeding it fingers. It reads the notes, as a player does, and touches nothing but the
/// screen.
class LivePerformer {
 public:
  /// Every note is played `shift` seconds late.
  LivePerformer(Engine::Ref<Game::LiveMainPresenter> live, float shift);
  LivePerformer(const LivePerformer&) = delete;
  /// Lifts all fingers.
  ~LivePerformer();

  /// Feeds the touches of the next frame.
  void PlayFrame();

 private:
  using NoteRef = Engine::Ref<Game::Note>;

  /// In whole frames from the next one, when the note is to be played.
  int FramesUntil(const Game::Note& note) const;
  Engine::Vector2 PointOn(const Game::Lane& lane) const;
  void LandFingers();
  /// False once the finger has done its work.
  bool MoveFinger(const NoteRef& note, int contact) const;
  void MoveSlider();
  float SliderLaneFor(const Game::Note& target, const NoteRef& heldHead) const;

  Engine::Ref<Game::LiveMainPresenter> _live;
  float _shift;
  Game::TouchSpace _space = Game::TouchSpace::OfScreen();
  /// The contact that plays each note.
  Engine::Map<NoteRef, int> _fingers;
  Engine::Array<NoteRef> _played;
  int _lastContact;
  int _framesWithoutSlider = 0;
};

}  // namespace Tools
