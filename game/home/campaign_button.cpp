/*
 * Turns a hidden template button into one copy per running campaign. Each copy loads its own
 * picture independently and becomes visible only when that has succeeded.
 */
#include "game/home/campaign_button.h"

#include "engine/scene/game_object.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/masters/date_time_helper.h"

namespace Game {

REGISTER(CampaignButton, _button, _image, _text);

void CampaignButton::Create(CampaignButtonDisplayLocation location) {
  // Locations are bit flags: a row with bits 011 matches location 010, but not 100.
  const auto campaigns = CampaignButtonMaster::Where(
      [location](const auto& row) { return row->IsValidTerm() && (row->DisplayLocation & location) == location; });
  for (const auto& campaign : campaigns.OrderBy([](const auto& row) { return row->StartDate; })) {
    InstantiateBeside(Ref(this))->InitializeAsync(campaign).Forget();
  }
}

Task<> CampaignButton::InitializeAsync(Ref<CampaignButtonMaster> master) {
  // The remaining time is worked out once here and does not count down while the button is shown.
  _text->SetText(Format(master->Text, DateTimeHelper::GetRemainString(master->EndDate)));
  AddSE(_button->OnClick()).Subscribe(this, [master] { CustomHrefCommand::Execute(master->Command); });

  // Without a file name the id stands in, so campaign 12 uses HomeGenericButton_12.png.
  const std::string name =
      master->ImageFileName.empty() ? std::to_string(master->Id) : std::string(master->ImageFileName);
  const auto picture = co_await WhileAlive(
      TextureCache::Instance().GetOrLoadAsync("ondemand/home/GenericButton/HomeGenericButton_" + name + ".png"));
  // Without a picture the copy simply stays hidden.
  if (!picture) co_return;
  _image->SetTexture(picture);
  _image->SetNativeSize();
  SetActive(true);
}

}  // namespace Game
