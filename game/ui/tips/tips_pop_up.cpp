/*
 * Shows pictures as pages of a popup, having found their paths by counting page numbers up until
 * the server's list lacks one. The static entry points collect the paths and share one coroutine,
 * which lets the caller edit them, creates the popup, fills it and waits until it is hidden. If no
 * pages are left after the edit, no popup is created.
 */
#include "game/ui/tips/tips_pop_up.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/help_master.h"
#include "game/ui/navigation/arrow_attached_carousel.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

class TipsCarouselCell : public CarouselCell<std::string> {
  COMPONENT(TipsCarouselCell, CarouselCell<std::string>);

  // The update cannot wait, so the picture loads on its own and appears when it is ready.
  void UpdateContent(const std::string& path) override { BindAsync(path, _image).Forget(); }

  Ref<RawImage> _image;
};

class TipsCarousel : public ArrowAttachedCarousel<std::string> {
  COMPONENT(TipsCarousel, ArrowAttachedCarousel<std::string>);
};

namespace {

// Without a revision manager no path counts as listed, so no pages are collected.
bool IsListed(const std::string& path) {
  const auto& revisions = RevisionManager::Instance;
  return revisions && revisions->ServerItems().ContainsKey(path);
}

// The number of pages found so far is the next page number, and it is the last format argument.
// With group 7, "tips/{0}/{1}" is tried as tips/7/0, then tips/7/1, and so on.
template <class... Group>
Array<std::string> CollectPages(const std::string& basePath, Group... group) {
  Array<std::string> pages;
  while (true) {
    const std::string path = Format(basePath, group..., pages.Count());
    // A path without a page number would be found for ever.
    if (!IsListed(path) || pages.Contains(path)) return pages;
    pages.Add(path);
  }
}

Task<> PresentAsync(std::string title, Array<std::string> pages, bool forceRead, TipsPopUp::PathModifier modify,
                    TipsPopUp::ToggleCallback onToggle, TipsPopUp::CloseCallback onClose = {}) {
  // The modifier runs before the test for emptiness, so it can supply pages where none were found,
  // or remove them all to keep the popup from appearing.
  if (modify) modify(pages);
  if (pages.IsEmpty()) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<TipsPopUp>();
  popup->SetTitle(title);
  co_await popup->ShowPagesAsync(pages, forceRead, onToggle, onClose);
  co_await popup->WaitHideAsync();
}

}  // namespace

REGISTER(TipsCarouselCell, _image);
REGISTER(TipsCarousel);
REGISTER(TipsPopUp, _carousel, _doNotDisplayAgainToggle);

// Page 0 is enough to test, since collecting stops at the first gap. This suits paths whose {0} is
// the page, not the grouped ones.
bool TipsPopUp::Exists(const std::string& basePath) { return IsListed(Format(basePath, 0)); }

Task<> TipsPopUp::ShowAsync(std::string title, std::string basePath, bool forceRead, PathModifier modify,
                            ToggleCallback onToggle, CloseCallback onClose) {
  co_await PresentAsync(title, CollectPages(basePath), forceRead, modify, onToggle, onClose);
}

Task<> TipsPopUp::ShowMultiGroupAsync(std::string title, std::string basePath, Array<int> groupIds, bool forceRead,
                                      PathModifier modify) {
  // Pages follow the order of the ids, and each group counts from 0 again. A group without pages
  // adds nothing and does not stop the next.
  const auto pages = groupIds.SelectMany([&](int group) { return CollectPages(basePath, group); });
  // The empty toggle callback means that grouped tips come without the "do not show again" box.
  co_await PresentAsync(title, pages, forceRead, modify, {});
}

Task<> TipsPopUp::ShowMultiGroupAsync(std::string title, std::string basePath, std::string sceneName, bool forceRead,
                                      PathModifier modify) {
  // The table has scene names without the suffix: "HomePresenter" is looked up as "Home".
  const std::string name = Replace(sceneName, "Presenter", "");
  const auto tips = SceneGroupTipsMaster::FirstOrDefault([&](const auto& row) { return row->SceneName == name; });
  return tips ? ShowMultiGroupAsync(title, basePath, tips->GroupIds, forceRead, modify) : Task<>();
}

Task<> TipsPopUp::ShowPagesAsync(Array<std::string> paths, bool forceRead, ToggleCallback onToggle,
                                 CloseCallback onClose) {
  _carousel->SetData(paths);
  _doNotDisplayAgainToggle->SetActive(onToggle != nullptr);
  if (onToggle) AddSE(_doNotDisplayAgainToggle->OnChange()).Subscribe(this, onToggle);

  const auto close = (co_await AddCloseButtonAsync())->GetButton();
  if (onClose) close->OnClick().Subscribe(this, [onClose] { onClose(); });
  close->SetInteractable(!forceRead);
  // With three pages, selecting page 2 enables the button. Nothing disables it again, so the
  // player may then page back and still close.
  _carousel->OnSelectedChanged().Subscribe(this, [close, last = paths.Count() - 1](int page) {
    if (page == last) close->SetInteractable(true);
  });
  co_await Base::ShowAsync();
}

}  // namespace Game
