/*
 * Lists the towers within their term by category and opens the chosen one if the player owns a
 * card that it admits. Initialization fetches the cleared floors and builds the list data; opening
 * then gives that data to the carousel, whose selected category fills the list. Both `_towers` and
 * `_context` must therefore be set before the scene opens. Routes into this scene share one
 * context.
 */
#include "game/challenges/tower/tower_select_presenter.h"

#include "engine/core/format.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/tower_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/challenges_tower_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/navigation/category_carousel.h"
#include "game/ui/popup/popup.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/tower_service.h"

namespace Game {

REGISTER(TowerSelectListCell, _banner, _status, _completeText, _attributeIcon, _characterIcon, _iconContainer,
         _noCondition);
REGISTER(TowerSelectListView);
REGISTER(TowerSelectPresenter, _carousel, _listView);

namespace {

/// Where the towers were left, for those who open them without a context of their own.
Ref<ShopCategoryCarouselContext> LastVisit() {
  // Created at the first call and kept until the program ends, so each later call returns the same
  // object.
  static const Ref<ShopCategoryCarouselContext> context = New<ShopCategoryCarouselContext>();
  return context;
}

Task<> OpenAsync() { return SceneManager::LoadSceneAsync<TowerSelectPresenter>(LastVisit()); }

// The link's parameters are ignored: it opens the same scene with the same context as the plain
// route below.
const Route route =
    Route::ToScene<TowerSelectPresenter>(Routes::TowerSelect.Target, [](Route::Parameters) { return OpenAsync(); });
const Route plainRoute(Routes::TowerSelect, &OpenAsync);

}  // namespace

void TowerSelectListCell::UpdateData(const Ref<TowerSelectListData>& data) {
  const int floors =
      TowerStageMaster::Where([&](const auto& s) { return s->TowerPrimaryKey == data->Master->Id; }).Count();
  // With 3 as the highest cleared floor of 10, this reads "3/10", and the complete mark stays off
  // until the two numbers are equal.
  _status->SetText(Format("{0}/{1}", data->ClearedOrder, floors));
  _completeText->SetActive(data->ClearedOrder == floors);
  SetAdmissionIcons(data);
}

void TowerSelectListCell::SetAdmissionIcons(const Ref<TowerSelectListData>& data) {
  // A cell can be given new data, so icons copied for the tower before are destroyed first. The
  // two icon templates and the no-condition mark are spared, since they are used again below.
  for (const auto& child : _iconContainer->GetGameObject()->Children()) {
    const bool isPart =
        child == _attributeIcon->GetGameObject() || child == _characterIcon->GetGameObject() || child == _noCondition;
    if (!isPart) child->Destroy();
  }
  const auto& tower = data->Master;
  BindAsync(tower->GetBannerPath(), _banner).Forget();
  for (const int attributeId : tower->AvailableAttributeIds) {
    const auto icon = Instantiate(_attributeIcon, _iconContainer);
    // Switched on explicitly, so the copy shows even if its template is kept inactive.
    icon->SetActive(true);
    icon->Show(attributeId);
  }
  for (const int characterId : tower->AvailableCharacterIds) {
    const auto icon = Instantiate(_characterIcon, _iconContainer);
    icon->SetActive(true);
    BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(characterId), icon).Forget();
  }
  // Shown when the tower names neither attributes nor characters; a single entry in either list
  // hides it.
  _noCondition->SetActive(tower->AvailableAttributeIds.IsEmpty() && tower->AvailableCharacterIds.IsEmpty());
}

Task<> TowerSelectPresenter::InitializeAsync() {
  _context = LastVisit();
  SetTitle(GameText::Tower, GameText::FloorSelect);
  const auto status = co_await ApiClient::Create<ITowerService>().GetStatusAsync();
  _towers = TowerMaster::Where([](const auto& tower) { return tower->IsValidTerm(); }).Select([&](const auto& tower) {
    // A tower missing from the server's answer gets the default value as its cleared floor, so it
    // is still listed.
    return New<TowerSelectListData>(tower, status.GetValueOrDefault(tower->Id));
  });
  _listView->Initialize();
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<TowerSelectListData>& data) {
    return SelectAsync(data->Master);
  });
}

// Sets the context alone and fetches nothing; the towers come from the overload without arguments.
// That overload also sets the context, so whichever runs last decides it.
Task<> TowerSelectPresenter::InitializeAsync(Ref<ShopCategoryCarouselContext> context) {
  _context = context;
  co_return;
}

Task<> TowerSelectPresenter::OpenAsync() {
  Array<ShopCategoryCarousel::Entry<Ref<TowerSelectListData>>> entries;
  for (const auto& data : _towers) entries.Add({data->Master->Id, std::string(data->Master->Category), data});
  // The list is filled through this subscription, with the towers of the category selected, and is
  // set up before the base opening is awaited.
  _carousel->SetDataAndOnDataSelected(entries, TowerSelectSaveData::Load(), _context)
      .Subscribe(this, [this](const Array<Ref<TowerSelectListData>>& towers) { _listView->SetList(towers); });
  co_await Base::OpenAsync();
}

Task<> TowerSelectPresenter::SelectAsync(Ref<TowerMaster> tower) {
  // One admissible card among all that the player owns is enough; with no cards the answer is
  // false and the popup shows.
  const bool admitted =
      Player::Cards().All().Values().Any([&](const auto& card) { return tower->IsAvailable(card->Master()); });
  if (admitted) co_return co_await Routes::TowerStageSelect.OpenAsync(tower);
  co_await Popup(GameText::FloorNotAvailableTitle).ShowOkPopupAsync(GameText::FloorNotAvailableText);
}

}  // namespace Game
