/*
 * Runs the detail screen of a single card: its illustration, episode, profile card setting and
 * three tabs. InitializeAsync stores the card and then sets up each part, and the button handlers
 * work on that stored card later. Changes go to the server first and to the player's local data
 * after the answer, and only then is the affected part of the screen drawn again.
 */
#include "game/cards/detail/card_detail_presenter.h"

#include "game/app/api_client.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_episodes.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/detail/card_detail_views.h"
#include "game/cards/detail/card_illust_expand_view.h"
#include "game/cards/single_card_presenter.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/popup.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(CardDetailPresenter, _titleView, _illustView, _illustExpandView, _tab, _detailView, _affectionView, _stackView,
         _illustChangeButton, _illustExpandButton, _setProfileCardButton, _unsetProfileCardButton, _characterTopButton,
         _episodeButton);
// Ties the CardDetail route to this presenter's scene, with LoadCardSceneAsync as its loader.
const Route route = Route::ToScene<CardDetailPresenter>(Routes::CardDetail, &LoadCardSceneAsync<CardDetailPresenter>);

Task<> CardDetailPresenter::InitializeAsync(Ref<Card> card) {
  SetTitle(GameText::Unit, GameText::MemberDetail);
  // SetUpIllust, SetUpEpisode and ShowProfileCardButton take no argument and read _card, so it
  // must be set before them.
  _card = card;
  _titleView->SetData(card);
  SetUpIllust();
  SetUpEpisode();

  ShowProfileCardButton();
  AddSE(_setProfileCardButton->OnClick()).Subscribe(this, [this] { return SetProfileCardAsync(_card); });
  AddSE(_unsetProfileCardButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] {
    // A null card stands for having no profile card.
    return SetProfileCardAsync(nullptr);
  });
  AddSE(_characterTopButton->OnClick()).Subscribe(this, [this] {
    return Routes::CharacterTop.OpenAsync(_card->Master()->Character());
  });

  _detailView->SetData(card);
  _affectionView->SetData(card);
  _stackView->SetData(card);
  // Titles and contents are paired by position, so both lists must keep the same order.
  SetTabContent(_tab->Create({GameText::BasicInformation, GameText::Affection, GameText::CardStackInfo}),
                {_detailView->GetGameObject(), _affectionView->GetGameObject(), _stackView->GetGameObject()});
  return {};
}

void CardDetailPresenter::SetUpIllust() {
  const auto master = _card->Master();
  _illustView->SetData(_card);
  // Where a rarity has only an upgraded illustration, the switch opens at the last limit break;
  // elsewhere the first one is enough. With a maximum of 4, a count of 3 leaves the button
  // disabled in the first case and enabled in the second.
  _illustChangeButton->SetInteractable(master->Rarity()->HasOnlyUpgradedIllust()
                                           ? _card->LimitBreakCount == master->MaxLimitBreakCount()
                                           : _card->LimitBreakCount > 0);
  AddSE(_illustChangeButton->OnClick(), OutgameSE::Select).Subscribe(this, [this] { return ChangeIllustAsync(); });
  // The expand view borrows the picture of the illustration view, which has received its card
  // above.
  _illustExpandView->SetSmallImage(_illustView->Illust());
  AddSE(_illustExpandButton->OnClick()).Subscribe(this, [this] { _illustExpandView->Expand(_card); });
}

void CardDetailPresenter::SetUpEpisode() {
  const auto episode = EpisodeMaster::GetOrDefault({EpisodeCategory::Card, _card->Id});
  _episodeButton->SetActive(static_cast<bool>(episode));
  // Without an episode the button stays hidden and needs neither texts nor a handler.
  if (!episode) return;

  const auto unlock = _card->Master()->GetEpisodeRewardMaster();
  // An episode without an unlock entry needs 0 affection. If 50 is needed, 49 is locked and 50 is
  // open.
  const int neededAffection = unlock ? unlock->Affection : 0;
  const bool isLocked = _card->Affection < neededAffection;
  _episodeButton->SetTitle(episode->Title);
  _episodeButton->SetLockedIconActive(isLocked);
  // The icon points to rewards still to be earned, so it needs both a reward and an episode not
  // yet read to the end.
  _episodeButton->SetAchieveIconActive(episode->Rewards().Any() &&
                                       _card->GetEpisodeStatus() < EpisodeStatus::ReadCompleted);
  // The lock state is captured by value and stays as it was when the screen was set up. A locked
  // episode keeps its button clickable, so that a tap can name the affection needed.
  AddSE(_episodeButton->OnClick()).Subscribe(this, [this, isLocked, neededAffection]() -> Task<> {
    if (isLocked) {
      return Popup(GameText::UnlockCondition)
          .ShowOkPopupAsync(GameText::UnlockWhenAffectionAbove.Format(neededAffection), GameText::Close);
    }
    return ReadEpisodeAsync();
  });
}

Task<> CardDetailPresenter::ReadEpisodeAsync() {
  const auto episode = Player::Episodes().GetOrCreateEpisode(EpisodeCategory::Card, _card->Id);
  // If the question comes back false, the reward icon stays.
  if (!co_await Routes::ReadEpisodes.AskAsync({episode}, false)) co_return;
  _episodeButton->SetAchieveIconActive(false);
}

void CardDetailPresenter::ShowProfileCardButton() {
  const Ref<Card> shown = Player::Profile().Get()->ProfileCard;
  // The player may have no profile card at all, which counts as not set. Exactly one of the two
  // buttons is shown.
  const bool isSet = shown && shown->Id == _card->Id;
  _setProfileCardButton->SetActive(!isSet);
  _unsetProfileCardButton->SetActive(isSet);
}

Task<> CardDetailPresenter::ChangeIllustAsync() {
  // The server is asked for the type that follows the current one, so repeated taps step through
  // the illustrations.
  const auto changed =
      co_await ApiClient::Create<ICardService>().ChangeIllustTypeAsync(_card->Id, _card->GetNextIllustType());
  // A damaged answer leaves the illustration as it was.
  if (Player::UpdateCardGrowth(_card->Id, changed)) _illustView->SetData(_card);
}

Task<> CardDetailPresenter::SetProfileCardAsync(Ref<Card> card) {
  // The service takes 0 for no card. If the call fails, the lines below do not run, and the local
  // profile and the buttons keep their old state.
  co_await ApiClient::Create<ICardService>().SetMainCardAsync(card ? card->Id : 0);
  Player::SetProfileCard(card);
  ShowProfileCardButton();
}

}  // namespace Game
