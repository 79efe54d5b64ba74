/*
 * Fills one row of the present box. A present still waiting shows its button with the creation and
 * expiry dates; one already received or not yet due hides the button and shows a single labelled
 * date instead.
 */
#include "game/home/presents/present_list_view.h"

#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

namespace {

constexpr char DateTimeFormat[] = "MM/dd HH:mm";

}  // namespace

REGISTER(PresentListCell, _rewardIcon, _titleText, _messageText, _dateArea, _createdText, _expireText,
         _receivedDateArea, _receivedTitleText, _receivedText);
REGISTER(PresentListView);

void PresentListCell::UpdateData(const Ref<Present>& present) {
  _rewardIcon->SetIconAsync(present->Reward).Forget();
  _titleText->SetText(present->Reward->NameAndNum());
  _messageText->SetText(present->Message);
  _createdText->SetText(present->CreatedAt.ToString(DateTimeFormat));
  _expireText->SetText(DateTimeHelper::NeedsRemainString(present->ExpiredAt)
                           ? present->ExpiredAt.ToString(DateTimeFormat)
                           : std::string(GameText::None));

  // With now at 05/10 12:00, an unreceived present created for 05/12 09:00 is scheduled. Its row
  // shows 05/12 09:00, since value_or falls back to CreatedAt.
  const bool isScheduled = !present->ReceivedAt && present->CreatedAt > DateTimeHelper::Now();
  const bool isSettled = present->ReceivedAt || isScheduled;
  // Each part is switched both ways, so a cell may be given another present later.
  _button->SetActive(!isSettled);
  _dateArea->SetActive(!isSettled);
  _receivedDateArea->SetActive(isSettled);
  _receivedTitleText->SetText(isScheduled ? std::string(GameText::DeliveryDate) : "受け取り日時");
  _receivedText->SetText(present->ReceivedAt.value_or(present->CreatedAt).ToString(DateTimeFormat));
}

}  // namespace Game
