/*
 * Pops up a label for each judged note, using a ring of reusable items. Awake fills the ring and
 * queues the glyphs of the words, OnEvaluated places an item and gives it its word, mark and
 * combo, and Update keeps the canvas at the chosen height. The options are read anew each time, so
 * a change takes effect at once.
 */
#include "game/live/show/evaluation_view.h"

#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/show/glyph_warm_up.h"

namespace Game {

namespace {

/// Above the judge line, in the lanes' units.
constexpr float BaseHeight = 0.8f;

void Write(Text& text, const EvaluationLabel& label) {
  text.SetText(label.Text);
  text.SetColor(label.Head);
  text.SetGradient(label.Foot);
}

}  // namespace

REGISTER(EvaluationViewItem, _label, _mark, _combo, Hide);
REGISTER(EvaluationView, _evaluationViewBase, _canvas, _labels, _assistLabel, _fastLabel, _slowLabel);

void EvaluationViewItem::Show(const EvaluationLabel& label, const EvaluationLabel* mark, int combo) {
  Write(*_label, label);
  _mark->SetActive(mark);
  if (mark) Write(*_mark, *mark);
  _combo->SetActive(combo > 0);
  _combo->SetText(std::to_string(combo));
  // Comes last, so the label has its new words before it pops up.
  SetActive(true);
}

void EvaluationViewItem::WarmUp(const std::string& letters) { WarmUpGlyphs(_label, letters); }

void EvaluationView::Awake() {
  _evaluationViewBuffer = RingBuffer<EvaluationViewItem>(_evaluationViewBase);
  for (const auto& label : _labels) _evaluationViewBuffer.Get()->WarmUp(label.Text);
  for (const auto* label : {&_assistLabel, &_fastLabel, &_slowLabel}) _evaluationViewBuffer.Get()->WarmUp(label->Text);
}

void EvaluationView::Update() { _canvas->SetLocalPosition({0, Option::Current()->EvaluationHeight + BaseHeight, 0}); }

void EvaluationView::OnEvaluated(const Ref<Note>& note, Evaluation evaluation) {
  const auto option = Option::Current();
  // With the view set to none, no item is taken and older labels are left alone.
  if (option->EvaluationViewType == EvaluationViewType::None) return;

  const bool followsLane = option->EvaluationViewType == EvaluationViewType::EachLane;
  // Dividing by the canvas scale turns lane units into the canvas's own. At a scale of 0.01, a
  // lane at 1.2 lands at 120. Otherwise the label sits in the middle.
  const Vector3 place{followsLane ? note->Lane->Position.From.x / _canvas->LocalScale().x : 0, 0, 0};
  // Two words in one place cannot be read.
  for (const auto& older : _evaluationViewBuffer.Buffers()) {
    // When labels do not follow the lanes they share x = 0, so each new one hides those before it.
    // This runs before the new item is filled and shown, so it cannot hide that one.
    if (older && std::abs(older->GetTransform()->LocalPosition().x - place.x) < 1) older->SetActive(false);
  }
  const auto item = _evaluationViewBuffer.Get();
  item->GetTransform()->SetLocalPosition(place);
  item->GetTransform()->SetLocalScale(followsLane ? 0.7f : 1);

  const bool isAssisted = note->IsAssisted() && !AssistOption::Current()->DisableJudge;
  const bool showsCombo = option->ComboViewType == ComboViewType::EachLane;
  // The table is indexed by the evaluation after the option has modified it, while the mark is
  // worked out from the unmodified one.
  item->Show(isAssisted ? _assistLabel : _labels[ToInt(option->ModifyEvaluation(evaluation, JustPerfectViewType::Off))],
             MarkOf(*note, evaluation), showsCombo ? GetComponentInParent<LiveMainPresenter>()->Model()->Combo() : 0);
}

const EvaluationLabel* EvaluationView::MarkOf(const Note& note, Evaluation evaluation) const {
  // Evaluations up to the border carry no mark, and neither does a miss.
  if (evaluation <= Option::Current()->ShowFastSlowBorder || evaluation == Evaluation::Miss) return nullptr;
  // Time still remaining means that the hit came before the note was due.
  return note.RemainingTime() > 0 ? &_fastLabel : &_slowLabel;
}

}  // namespace Game
