/*
 * Opens popups in a pile while game time stands still, and writes the three results once all are
 * closed. A second button opens a text of forty lines.
 */
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"

namespace Game {
namespace {

/// Opens message popups, also on top of each other and with time stopped, and shows how each ended.
class PopupSampler : public Component {
  COMPONENT(PopupSampler, Component);

  void Awake() override {
    _stackButton->OnClick().Subscribe(this, [this] { return StackAsync(); });
    _longButton->OnClick().Subscribe(this, [] {
      return Popup("長い文章").ShowOkPopupAsync(Join("\n", Array<std::string>::Repeat("今夜のフロアは満員です。", 40)));
    });
  }

  Task<> StackAsync() {
    Time::SetTimeScale(0);
    // The time scale is put back when this object leaves scope, so it also happens if a popup ends
    // in an exception.
    const Disposable resume([] { Time::SetTimeScale(1); });
    // The tasks are awaited only after all have been started, which is what puts the popups on top
    // of each other. Their results are read after WhenAll, when each one is complete.
    const auto first = Popup::ConfirmRehearsalAsync();
    const auto second = Popup().ShowPopupAsync("どれにしますか？", {"やめる", "ひとつ", "ぜんぶ"});
    const auto third = ShowConfirmAsync(GameText::ReturnWithoutSavingChangesConfirm);
    co_await WhenAll(first, second, third);
    _outcome->SetText(Format("{0} {1} {2}", first.Result(), second.Result(), third.Result()));
  }

  Ref<Button> _stackButton;
  Ref<Button> _longButton;
  Ref<Text> _outcome;
};
REGISTER(PopupSampler, _stackButton, _longButton, _outcome);

}  // namespace
}  // namespace Game
