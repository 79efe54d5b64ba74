#pragma once

#include "game/app/display/ring_buffer.h"
#include "game/live/notes/note.h"

namespace Game {

/// A word and the colours of its head and foot.
struct EvaluationLabel {
  std::string Text;
  Color Head;
  Color Foot;
  GROUP_FIELDS(EvaluationLabel, Text, Head, Foot);
};

/// One judgement's label, which pops up when it is switched on.
class EvaluationViewItem : public Component {
  COMPONENT(EvaluationViewItem, Component);

 public:
  /// `mark` says fast or slow, and may be null. A combo of 0 is not shown.
  void Show(const EvaluationLabel& label, const EvaluationLabel* mark, int combo);
  void WarmUp(const std::string& letters);

 private:
  void Hide() { SetActive(false); }

  Ref<Text> _label;
  Ref<Text> _mark;
  Ref<Text> _combo;
};

/// Says how well each note was hit.
class EvaluationView : public Component, public IEvaluated {
  COMPONENT(EvaluationView, Component);

 public:
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;

 private:
  void Awake() override;
  void Update() override;
  const EvaluationLabel* MarkOf(const Note& note, Evaluation evaluation) const;

  Ref<EvaluationViewItem> _evaluationViewBase;
  /// Holds the items, in pixels.
  Ref<Transform> _canvas;
  /// By `Evaluation`.
  Array<EvaluationLabel> _labels;
  EvaluationLabel _assistLabel;
  EvaluationLabel _fastLabel;
  EvaluationLabel _slowLabel;
  RingBuffer<EvaluationViewItem> _evaluationViewBuffer;
};

}  // namespace Game
