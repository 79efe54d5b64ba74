/*
 * Fills a carousel cell with a tour's banner, remaining time and new mark.
 */
#include "game/challenges/quest/quest_map_tours.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"

namespace Game {

REGISTER(QuestMapCarouselCell, _banner, _remainText, _remainPanel, _newPanel);
REGISTER(QuestMapCarousel);

void QuestMapCarouselCell::UpdateContent(const Ref<QuestMapData>& data) {
  BindAsync(QuestMapMaster::QuestBannerUrl(data->Master->Id), _banner, _canceller.Token()).Forget();
  // A tour that stays for good tells no time.
  const std::string remain = DateTimeHelper::GetRemainString(data->Master->EndDate);
  _remainText->SetText(remain);
  // The panel hides on an exact match with this text, so the comparison must change together with
  // the helper's wording for no end.
  _remainPanel->SetActive(remain != "なし");
  _newPanel->SetActive(data->IsNew());
}

}  // namespace Game
