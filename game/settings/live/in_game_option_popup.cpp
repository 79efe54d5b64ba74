#include "game/settings/live/in_game_option_popup.h"

#include "engine/input/input.h"
#include "game/app/android_back_key.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/option_panel_base.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"

namespace Game {
namespace {

/// The touch that began the look is still down in this frame.
Task<> NextTouchAsync() {
  co_await NextFrame();
  co_await WaitUntil(&Input::PrimaryDown);
}

}  // namespace

REGISTER(InGameOptionPopup, _panels);
const Route route = Route::ToPopup<InGameOptionPopup>(Routes::InGameOption.Target);

Task<> InGameOptionPopup::ShowAsync() {
  SetTitle(GameText::Option);
  Panel()->SetActive(true);
  co_await Panel()->InitializeAsync();
  MakeBackgroundTransparent();

  const auto peek = co_await AddBottomButtonAsync();
  peek->SetText(GameText::Confirm);
  AddSE(peek->OnClick()).Subscribe(this, [this] { return PeekAsync(); });
  const auto decide = co_await AddCloseButtonAsync(GameText::Decide, true);
  const auto decision = decide->OnClick().FirstAsync();
  co_await Base::ShowAsync();
  _initialized = true;

  co_await decision;
  co_await Option::Current()->ValidateAndSaveAsync();
}

void InGameOptionPopup::Update() {
  if (_initialized) Panel()->Save();
}

const Ref<OptionPanelBase>& InGameOptionPopup::Panel() const {
  return _panels[AssistOption::Current()->IsSimpleMode ? 0 : 1];
}

Task<> InGameOptionPopup::PeekAsync() {
  SetActive(false);
  // The back key, which may have begun the look, also ends it: a player at a keyboard is not left before a still live.
  co_await AndroidBackKey::NextPressAsync(NextTouchAsync());
  SoundPlayer::Play(OutgameSE::OK);
  SetActive(true);
}

}  // namespace Game
