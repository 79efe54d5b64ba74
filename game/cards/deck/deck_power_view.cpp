/*
 * Shows a deck's power as figures and as a bar, both taken from a DeckParameterDetail.
 * DeckPowerView writes the total, the parameters and their sources, and opens or closes the detail
 * window along with its closer. DeckPowerGauge lays the sources end to end as shares of _maximum,
 * so SetScales should come before SetData, with marks worked out for the same maximum.
 */
#include "game/cards/deck/deck_power_view.h"

#include "engine/core/strings.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/shiny_effect.h"

namespace Game {

REGISTER(DeckPowerView, _totalText, _parameterTexts, _detailTexts, _shinyEffects, _detailButton, _detailWindow,
         _detailCloser);
REGISTER(DeckPowerGauge, _bars, _scaleBase);

namespace {

void SetNumbers(const Array<Ref<Text>>& texts, const Array<int>& numbers) {
  // The shorter list sets the limit, so spare texts keep what they had and spare numbers are
  // dropped.
  for (int index = 0; index < std::min(texts.Count(), numbers.Count()); ++index) SetInt(texts[index], numbers[index]);
}

}  // namespace

void DeckPowerView::Start() {
  AddSE(_detailButton->OnClick()).Subscribe(this, [this] { ShowDetailWindow(!_detailWindow->IsActiveSelf()); });
  AddSE(_detailCloser->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { ShowDetailWindow(false); });
}

void DeckPowerView::ShowDetailWindow(bool isShown) {
  _detailWindow->SetActive(isShown);
  _detailCloser->SetActive(isShown);
}

void DeckPowerView::SetData(const DeckParameterDetail& detail, bool showWithoutEvent) {
  const int total = detail.Parameters.Sum();
  std::string text = std::to_string(total);
  if (showWithoutEvent) {
    // With a total of 1000, of which 150 comes from the event and 50 from other bonuses, the
    // second figure is 800.
    const int bonuses =
        detail.Details[DeckParameterDetail::EventIndex] + detail.Details[DeckParameterDetail::OtherBonusIndex];
    text += GameText::NoEventSpecificEffectRich.ToString() + std::to_string(total - bonuses);
  }
  _totalText->SetText(text);
  SetNumbers(_parameterTexts, detail.Parameters);
  SetNumbers(_detailTexts, detail.Details);

  const bool earnsPoints = detail.EventPointParameterRate != 0 || detail.EventPointParameterBonusValue != 0 ||
                           detail.EventPointParameterBaseValue != 0;
  // The parameter id is a position among the effects. When rate, bonus and base value are all 0
  // none shines, even if the id matches one.
  for (int index = 0; const auto& effect : _shinyEffects) {
    effect->SetEnabled(index++ == detail.EventPointParameterId && earnsPoints);
  }
}

float DeckPowerGauge::DefaultMaximum() { return static_cast<float>(GetValue(CommonValueType::DeckEditGaugeMaxValue)); }

Array<DeckPowerGauge::ScaleMark> DeckPowerGauge::RoomMarks(float maximum) {
  return MultiRoomMaster::GetNormalRoomList()
      .Where([](const Ref<MultiRoomMaster>& room) { return room->Type == LiveType::Single && !room->ForceAssistOff; })
      .Select([maximum](const Ref<MultiRoomMaster>& room) {
        // A room that asks for 50000 on a gauge of 200000 gets its mark at 0.25.
        return ScaleMark{static_cast<float>(room->MinimumDeckPower) / maximum,
                         Replace(room->Name, GameText::Room.ToString(), "")};
      });
}

void DeckPowerGauge::SetScales(float maximum, const Array<ScaleMark>& marks) {
  _maximum = maximum;
  for (const auto& [position, label] : marks) {
    if (position == 0) continue;
    // Marks are added and never removed, so a second call would draw its own on top of the first
    // ones.
    const auto mark = InstantiateBeside(_scaleBase);
    mark->SetAnchors({position, 0.5f}, {position, 0.5f});
    mark->SetActive(true);
    mark->GetComponentInChildren<Text>(true)->SetText(label);
  }
}

void DeckPowerGauge::SetData(const DeckParameterDetail& detail) {
  float running = 0;
  for (int index = 0; index < std::min(_bars.Count(), detail.Details.Count()); ++index) {
    // Each bar starts where the last one ended. With a maximum of 100 and sources of 40, 30 and
    // 50, the bars span 0 to 0.4, 0.4 to 0.7 and 0.7 to 1: the sum of 120 is clamped to the
    // gauge's end.
    const float start = Clamp01(running / _maximum);
    running += static_cast<float>(detail.Details[index]);
    _bars[index]->SetAnchors({start, 0}, {Clamp01(running / _maximum), 1});
  }
}

}  // namespace Game
