/*
 * Shows how far the player has come in an audition gacha and explains such gachas in a popup.
 * Render sets the whole panel from one draw option and the server's counts, and remembers the
 * option for OnClickResult. The popup runs on its own as a coroutine, so it checks after its waits
 * whether the view still exists.
 */
#include "game/gacha/top/gacha_top_audition_view.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(GachaTopAuditionView, _textLeftLimit, _objLeftLimit, _gachaResultButton);

void GachaTopAuditionView::Render(const Ref<GachaDrawMaster>& master, const Ref<Shared::GachaAuditionCount>& count) {
  _master = master;
  const bool isAudition = master && master->Gacha()->Type == GachaType::Audition;
  SetActive(isAudition);
  if (!isAudition) return;
  const auto gacha = master->Gacha();
  // Without counts the audition stands at its start, with no adoptions and no draws.
  const int adoptions = count ? count->LimitCount : 0;
  const int draws = count ? count->AuditionCount : 0;
  _textLeftLimit->SetText(GameText::AuditionGachaLimitCount.Format(gacha->StepLoopCount - adoptions));
  _objLeftLimit->SetActive(gacha->StepLoopCount > 0);
  // A StepLoopCount of 0 means no limit on adoptions. With 3 and one adoption made, the text says
  // 2 left and the button can be pressed; at 3 adoptions it cannot.
  _gachaResultButton->SetInteractable(gacha->StepLoopCount == 0 || adoptions < gacha->StepLoopCount);
  // The results button appears once the draws reach the option's limit.
  _gachaResultButton->SetActive(draws >= master->DrawLimit);
}

Observable<Ref<GachaDrawMaster>> GachaTopAuditionView::OnClickResult() const {
  // The option is read at the press, not at the subscription, so one subscription serves later
  // renders too.
  return AddSE(_gachaResultButton->OnClick()).Select([this] { return _master; });
}

Task<> GachaTopAuditionView::ShowDescriptionPopupAsync(Ref<GachaMaster> gachaMaster) {
  if (!gachaMaster || !gachaMaster->IsValidTerm()) co_return;
  const auto saved = GachaSaveData::Load();
  if (saved->CheckedGachaTypes.Contains(GachaType::Audition)) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  _descriptionPopup = popup;
  // A player who has already left the top is not told.
  if (IsDestroyed()) co_return popup->HideAsync().Forget();
  popup->SetTitle(GameText::AuditinGachaDescriptionPopUpHeader);
  co_await popup->AddScrollImageAsync("ondemand/gacha/audition/description.jpg");
  co_await popup->AddCloseButtonAsync();
  if (IsDestroyed()) co_return popup->HideAsync().Forget();
  co_await ShowPopupAsync(popup);
  // Marked as seen only after the popup has been shown with the view still there; otherwise a
  // later opening shows it again.
  if (!IsDestroyed()) saved->CheckGachaType(GachaType::Audition);
}

void GachaTopAuditionView::HideDescriptionPopup() {
  if (_descriptionPopup && !_descriptionPopup->IsDestroyed()) _descriptionPopup->HideAsync().Forget();
}

}  // namespace Game
