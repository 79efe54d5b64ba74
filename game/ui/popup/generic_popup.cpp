/*
 * Shows a popup whose title, contents and buttons arrive as data, and follows the links in them.
 * The overloads here form a chain: an id is fetched into data, the data gives the title, and the
 * last overload renders the contents and adds the buttons. Links in the contents and presses on
 * the buttons both end in `Follow`.
 */
#include "game/ui/popup/generic_popup.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/ui/text/information_contents_view.h"
#include "pumice/popup/elements.h"
#include "shared/services/home_service.h"

namespace Game {
namespace {

bool LeadsToTheOpenEventTop(const Ref<PopupButtonData>& button) {
  return Contains(button->CustomHref, Routes::EventTop.Target) && Routes::EventTop.IsCurrent();
}

// The first parameter is required and the second optional: 12 alone opens id 12 in category 0,
// while 12 and 3 open it in category 3.
const Route route("popup:GenericPopup", [](Route::Parameters parameters) {
  const int64_t id = ParseLong(parameters[0]);
  const int category = parameters.HasIndex(1) ? ParseInt(parameters[1]) : 0;
  return ShowPopupAsync<GenericPopup>(id, static_cast<GenericPopupDataCategory>(category));
});

}  // namespace

REGISTER(GenericPopup, _content);

Task<> GenericPopup::ShowAsync(int64_t id, GenericPopupDataCategory category) {
  const auto data = co_await ApiClient::Create<IHomeService>().GetGenericPopupDataAsync2(id, category);
  co_await ShowAsync(data);
}

Task<> GenericPopup::ShowAsync(Ref<GenericPopupData> data) {
  SetTitle(data->Title);
  return ShowAsync(data->Contents, data->Buttons);
}

Task<> GenericPopup::ShowAsync(Array<Ref<InformationContent>> contents, Array<Ref<PopupButtonData>> buttons) {
  // Not awaited, so the buttons and the popup do not wait for the contents to finish rendering.
  _content->RenderAsync(contents).Forget();
  _content->OnClickLinkAsCustomHref().Subscribe(this, [this](const CustomHrefCommand& command) { Follow(command); });

  buttons.RemoveAll(&LeadsToTheOpenEventTop);
  // Tested after the removal, so a popup that has just lost its last button still gets one to
  // close it.
  if (buttons.IsEmpty()) co_await AddCloseButtonAsync();
  for (const auto& data : buttons) {
    const auto button = co_await AddCloseButtonAsync(data->Text, data->IsPrimary);
    button->OnClick().Subscribe(this, [this, data] { Follow(CustomHrefCommand::Create(data->CustomHref)); });
  }
  co_await Base::ShowAsync();
}

void GenericPopup::Follow(const CustomHrefCommand& command) {
  if (command.HrefType == CustomHrefType::Scene) {
    // The hide is only started here, so the scene change does not wait for the popup to go.
    HideAsync().Forget();
    _loadSceneSubject.OnNext();
  }
  command.Execute();
}

}  // namespace Game
