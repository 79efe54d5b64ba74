/*
 * Lets the player choose how notes, effects and the combo and judgement views look, with a live
 * preview. Values travel from the option into spinner rows and back through Save, but the three
 * note designs are also written at each change, so other readers of the option see them before a
 * save. Changes to those rows or to the assist settings redraw the notes, while the tap effect has
 * its own update.
 */
#include "game/settings/live/option_live_skin_panel.h"

#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/masters/common/common_value_master.h"
#include "game/settings/controls/option_items.h"
#include "game/settings/preview/notes_design_preview.h"
#include "game/ui/widgets/need_manual_mode_button.h"

namespace Game {

REGISTER(OptionLiveSkinPanel, _noteType, _tapEffectType, _sliderLineType, _sliderArrowType, _comboViewType,
         _evaluationViewType, _notePreview, _lock);

Task<> OptionLiveSkinPanel::InitializeAsync() {
  const auto option = Option::Current();
  _lock->Initialize(true);
  _noteType->Initialize(option->NotesDesignTypeClamped(), GetValue(CommonValueType::LiveNoteDesignCount));
  _sliderLineType->Initialize(option->SliderLineTypeClamped(), GetValue(CommonValueType::LiveSliderLineCount));
  _sliderArrowType->Initialize(option->SliderArrowTypeClamped(), GetValue(CommonValueType::LiveSliderArrowCount));
  _tapEffectType->Initialize(option->TapEffectTypeClamped(), GetValue(CommonValueType::LiveTapEffectCount));
  _comboViewType->Initialize(option->ComboViewType);
  _evaluationViewType->Initialize(option->EvaluationViewType);

  // The designs go into the record at once, for the assist panel's preview to follow.
  for (const auto& [row, design] :
       {std::pair(_noteType, &Option::NotesDesignType), std::pair(_sliderLineType, &Option::SliderLineType),
        std::pair(_sliderArrowType, &Option::SliderArrowType)}) {
    // The pointer to member is captured by value, and the option is fetched again at each change
    // instead of being held by the subscription.
    row->OnValueChanged().Subscribe(this, [design](int value) { (*Option::Current()).*design = value; });
    // The first value a row delivers still reaches the option through the subscription above, but
    // starts no redraw.
    row->OnValueChanged().Skip(1).Subscribe(this, [this] { return RefreshPreviewAsync(); });
  }
  ObserveAssists().Subscribe(this, [this] {
    _lock->ChangeValue(AssistOption::Current()->IsSimpleMode);
    return RefreshPreviewAsync();
  });
  // Values delivered while this method still runs pass false to the effect preview and later ones
  // pass true, so the flag must be set after subscribing.
  _tapEffectType->OnValueChanged().Subscribe(
      this, [this](int design) { return _notePreview->UpdateEffectAsync(design, _isInitialized); });
  _isInitialized = true;
  return {};
}

void OptionLiveSkinPanel::UpdateData(bool doNotify) {
  const auto option = Option::Current();
  _noteType->SetValue(option->NotesDesignTypeClamped());
  _tapEffectType->SetValue(option->TapEffectTypeClamped());
  _sliderLineType->SetValue(option->SliderLineTypeClamped());
  _sliderArrowType->SetValue(option->SliderArrowTypeClamped());
  _comboViewType->SetValue(ToInt(option->ComboViewType));
  _evaluationViewType->SetValue(ToInt(option->EvaluationViewType));
}

void OptionLiveSkinPanel::Save() {
  const auto option = Option::Current();
  option->NotesDesignType = _noteType->Value();
  option->TapEffectType = _tapEffectType->Value();
  option->SliderLineType = _sliderLineType->Value();
  option->SliderArrowType = _sliderArrowType->Value();
  // The row's number is used as the enum value without an offset, so the order of the row's
  // choices has to match the enum.
  option->ComboViewType = static_cast<ComboViewType>(_comboViewType->Value());
  option->EvaluationViewType = static_cast<EvaluationViewType>(_evaluationViewType->Value());
}

// Draws from the rows, not from the option, so the result does not depend on whether a row's value
// has been stored yet.
Task<> OptionLiveSkinPanel::RefreshPreviewAsync() {
  return _notePreview->UpdateNotesAsync(_noteType->Value(), _sliderLineType->Value(), _sliderArrowType->Value(),
                                        _refresh.Token());
}

}  // namespace Game
