#include "game/account/support/help_popup.h"

#include "game/account/support/contact_popup.h"
#include "game/account/support/support_popup.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/category_carousel.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(HelpListCell);
REGISTER(HelpListManager);
REGISTER(HelpPopup, _carousel, _helpList, _contactObject, _contactButton, _recoveryRequestButton);

namespace {

Task<> OpenSupportAsync() {
  const auto support = co_await FullScreenPopupCreator::CreateAsync<SupportPopup>();
  co_await support->ShowAsync();
}

}  // namespace

Task<> HelpPopup::ShowAsync(bool hasCloseButton, std::optional<float> lineShrink) {
  SetTitle(GameText::Help);
  co_await Base::ShowAsync(hasCloseButton, lineShrink);

  // The categories in the order in which their entries first come; a category without entries is not listed.
  Array<std::string> names;
  Map<std::string, Array<Ref<HelpMaster>>> entries;
  for (const Ref<HelpMaster>& help : HelpMaster::GetList()) {
    const std::string name = help->Category()->Name;
    if (!entries.ContainsKey(name)) names.Add(name);
    entries.GetOrAdd(name).Add(help);
  }
  names.Add(GameText::ContactMailTitle);
  _carousel->SetData(names);
  _carousel->OnSelectedChanged().Subscribe(this, [this, names, entries](int index) {
    const Array<Ref<HelpMaster>>* shown = entries.Find(names[index]);
    _helpList->SetActive(shown != nullptr);
    _contactObject->SetActive(shown == nullptr);
    if (shown) _helpList->SetList(*shown);
  });
  _carousel->Jump(0);

  AddSE(_contactButton->OnClick()).Subscribe(this, [this] { return LeaveForSupportAsync(); });
  AddSE(_recoveryRequestButton->OnClick()).Subscribe(this, [] { return ShowPopupAsync<RecoveryRequestPopup>(); });
}

Task<> HelpPopup::LeaveForSupportAsync() {
  co_await HideAsync();
  StartFlowOf(SceneManager::CurrentScene(), &OpenSupportAsync).Forget();
}

namespace {

// At the title as elsewhere: the title may run before the help's tables have come.
Task<> OpenHelpAsync() {
  const auto files =
      RevisionManager::Instance->GetNeedsDownloadFiles({"Master/HelpMaster.msgpack", "Master/HelpCategoryMaster.msgpack"});
  if (files.Any()) {
    co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, false);
    // A table read before its file came has nothing in it.
    MasterLoader::ClearCacheAll();
  }
  const auto help = co_await FullScreenPopupCreator::CreateAsync<HelpPopup>();
  co_await help->ShowAsync();
}

// From the title's menu, the game's menu and links.
const Route route(Routes::Help, &OpenHelpAsync);

}  // namespace

}  // namespace Game
