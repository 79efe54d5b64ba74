#include "game/ui/popup/long_text_popup.h"

#include "engine/text/text.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/app/zvn_asset_loader.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/popup/elements.h"

namespace Game {
namespace {

/// Larger than a document's, which is the layout's.
constexpr float MessageFontSize = 36;
/// The least a message keeps of the window, so that a line or two is not lost in the popup's frame.
constexpr float MessageMinHeight = 160;

}  // namespace

REGISTER(LongTextPopup, _text);

void LongTextPopup::SetFileTrigger(const Observable<>& event, std::string title, std::string documentName) {
  SetShowPopup<LongTextPopup>(AddSE(event), [title, documentName](const Ref<LongTextPopup>& popup) {
    return popup->ShowFileAsync(title, documentName);
  });
}

void LongTextPopup::Fill(std::string title, std::string text) {
  SetTitle(std::move(title));
  _text->SetText(std::move(text));
  _text->SetFontSize(MessageFontSize);
  // A message that is shorter than the window ends it, instead of leaving room under it. A document keeps the whole
  // height, since it arrives only after the popup has opened.
  Layout::Flush();
  RectTransform& window = *GetRectTransform();
  const float wanted = std::max(_text->PreferredHeight(), MessageMinHeight);
  if (wanted >= window.Height()) return;
  GetComponent<TallScreenStretch>()->SetEnabled(false);
  window.SetHeight(wanted);
}

Task<> LongTextPopup::ShowAsync(std::string title, std::string text) {
  Fill(title, text);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> LongTextPopup::ShowFileAsync(std::string title, std::string documentName) {
  SetTitle(title);
  const auto load = ZVNAssetLoader::Default()->LoadAsync<NullableString>("ondemand/documents/" + documentName + ".txt");
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  _text->SetText(co_await load);
}

Task<bool> LongTextPopup::ShowOkCancelAsync(std::string title, std::string text, std::optional<std::string> okCaption,
                                            std::optional<std::string> closeCaption) {
  Fill(title, text);
  const auto closed = (co_await AddCloseButtonAsync(closeCaption.value_or(GameText::Close)))->OnClick().FirstAsync();
  const auto agreed = (co_await AddCloseButtonAsync(okCaption.value_or(GameText::Yes), true))->OnClick().FirstAsync();
  co_await Base::ShowAsync();
  const int pressed = co_await WhenAny(closed, agreed);
  co_await WaitHideAsync();
  co_return pressed == 1;
}

}  // namespace Game
