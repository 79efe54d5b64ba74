/*
 * Start first gives the widgets fixed sample values and then subscribes to those that raise
 * events. Each handler turns its event into a short string and passes it to Report, which writes
 * it to one shared text. Holding the button also makes the figure spin.
 */
#include "game/ui/widgets/gauge.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/image_list_view.h"
#include "game/ui/widgets/input_field.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/need_manual_mode_button.h"
#include "game/ui/widgets/number_texture_view.h"
#include "game/ui/widgets/sd_character.h"
#include "game/ui/widgets/sliders.h"
#include "game/ui/widgets/unit_list_view.h"

namespace Game {
namespace {

/// Shows the game's small widgets, and what they report.
class WidgetSampler : public Component {
  COMPONENT(WidgetSampler, Component);

  void Start() override {
    _marquee->SetText("真夜中のパレードはまだ終わらない (Extended Club Mix)");
    _marquee->Play();
    // The milestones are fractions in ascending order, from 0 at one end to 1 at the other.
    _milestones->Initialize({0, 0.25f, 0.8f, 1});
    _number->SetValue(105);
    _number->Play();
    _scale->Initialize(10, 1);
    _lock->Initialize(true);
    _lock->ChangeValue(true);
    _units->SetNewBadges();
    // The load is not awaited, so the rest of Start, subscriptions included, does not wait for the
    // figure.
    _figure->LoadAsync(11001).Forget();
    _pictures->SetList({Card::GetSDImagePath(Card::SDPose::Good, 12001, false),
                        Card::GetSDImagePath(Card::SDPose::Bad, 21001, false)});

    _hold->OnClick().Subscribe(this, [this] { Report("tapped"); });
    _hold->OnHold().Subscribe(this, [this] {
      Report("held");
      _figure->PlaySpin();
    });
    _input->OnEndEdit().Subscribe(this, [this](const std::string& text) { Report("typed " + text); });
    _seekBar->OnRelease().Subscribe(this, [this] { Report("sought"); });
    // The index is reported just as the list gives it, so index 2 reads "unit 2".
    _units->OnUnitSelectChanged().Subscribe(this, [this](int index) { Report(Format("unit {0}", index)); });
  }

  // Each call replaces the whole text, so only the latest event shows: "held" after "tapped"
  // leaves "held".
  void Report(std::string text) { _report->SetText(std::move(text)); }

  Ref<Text> _report;
  Ref<LoopText> _marquee;
  Ref<InputField> _input;
  Ref<HoldButton> _hold;
  Ref<GaugeMilestone> _milestones;
  Ref<NumberAnimationView> _number;
  Ref<ScaleSlider> _scale;
  Ref<SeekBar> _seekBar;
  Ref<NeedManualModeButton> _lock;
  Ref<UnitListView> _units;
  Ref<SDCharacter> _figure;
  Ref<ImageListView> _pictures;
};
REGISTER(WidgetSampler, _report, _marquee, _input, _hold, _milestones, _number, _scale, _seekBar, _lock, _units,
         _figure, _pictures);

}  // namespace
}  // namespace Game
