/*
 * Draws home's backdrop from three layers: a front and a back illustration, which cross-fade
 * between cards, and a scenery picture that goes with the animated character. InitializeAsync must
 * come first, since it loads the saved mode and the candidate cards that everything else reads.
 * Swipes, the mode button and the first display all go through ShowAsync, which locks the button
 * while it works and then picks tutorial scenery, character or illustration. A separate timer,
 * started once home has opened, lets a fully limit-broken navigation card speak by itself.
 */
#include "game/home/home_background_view.h"

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/serialization/record_definition.h"
#include "game/app/sound/sound_player.h"
#include "game/app/town/map_model.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/home/navigation_card_display_history.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/map/map_master.h"
#include "game/masters/story/episode_master.h"
#include "game/scaffold/canvas_hider.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/character/character_voice_player.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.3f;
/// As a share of the screen's width.
constexpr float SwipeDistance = 0.1f;
constexpr int TutorialBackgroundId = 10092;
// The idle timer polls at this pace, so a line can start up to about 300 milliseconds after it
// falls due.
constexpr int UpdateIntervalMilliseconds = 300;
/// The waits before the greeting and the two idle lines. After those she is silent until tapped.
constexpr std::array<int, 3> IntervalSeconds{1, 19, 25};

// Starts from the picture's present alpha and not from a fixed end, so fading a picture that is
// already at the target changes nothing visible.
Task<> FadeAsync(const Ref<RawImage>& image, float alpha) {
  return Tween::Value(image, image->Alpha(), alpha, FadeSeconds, [image](float value) { image->SetAlpha(value); })
      .SetEase(Ease::Linear);
}

int TownBackgroundId() {
  // A remembered map that the master data does not contain is dropped, and the id is then read
  // afresh from Instance. If that one has no row either, the row of AnyMapId supplies the
  // background.
  if (!MapMaster::ContainsKey(MapModel::Instance()->CurrentMapId)) MapModel::DeleteInstance();
  const Ref<MapMaster> map = MapMaster::GetOrDefault(MapModel::Instance()->CurrentMapId);
  return (map ? map : MapMaster::Get(MapModel::AnyMapId))->ADVBackgroundId;
}

}  // namespace

DEFINE_RECORD_AS(HomeBackgroundSaveData, "HomeBackgroundSaveData");

REGISTER(HomeBackgroundView, _cardImageBack, _cardImageFront, _live2dBackground, _toggleButton, _hideUIButton,
         _myCanvasGroup, _uiCanvasGroup);

Task<> HomeBackgroundView::InitializeAsync(Ref<CharacterModule> live2d) {
  _saveData = HomeBackgroundSaveData::Load();
  // A stored number that matches no Mode falls back to the character, so the two-way switch in
  // ToggleModeAsync starts from a known value.
  if (!IsDefined(_saveData->Mode)) _saveData->Mode = Mode::Live2D;
  AddSE(_toggleButton->OnClick()).Subscribe(this, [this] { return ToggleModeAsync(); });
  AddSE(_hideUIButton->OnClick()).Subscribe(this, [this] { return HideUIAsync(); });

  _cards = FavoriteCardSaveData::Load()->GetCandidateCards(/*prefersNavigationCards=*/true);
  _cardIndex = Random::Range(0, _cards.Count());
  _live2d = live2d;
  return ShowAsync(/*isFirst=*/true);
}

void HomeBackgroundView::OnHomeFinishOpen() {
  if (_saveData->Mode == Mode::Live2D && !TutorialManager::IsBeginnerTutorial()) {
    _live2d->TalkAsync(Live2DUIChatCategory::MenuCommon, /*forcePlayNext=*/false, /*showWindow=*/false).Forget();
  }
  if (!SpeaksByItself() || !FavoriteCardSaveData::Load()->EnableNavigationCard()) return;
  // Count 0 makes the greeting due one second from now. The timer below only checks the due time
  // and does not set it.
  ResetIntervalTime(0);
  Timer(0, UpdateIntervalMilliseconds / 1000.0f).Subscribe(this, [this] { UpdateInterval(); });
}

void HomeBackgroundView::OnPointerUp(const PointerEvent& event) {
  if (!_toggleButton->IsInteractable()) return;
  const float distance = (event.Position.x - event.PressPosition.x) / static_cast<float>(Screen::Width());
  if (std::abs(distance) >= SwipeDistance) {
    // Adding the count before the remainder keeps the index from going negative. With 5 cards at
    // index 0, a drag from x 600 to 450 on a screen 1000 wide gives -0.15, past the threshold, and
    // (0 + 5 - 1) % 5 lands on 4, the last card.
    _cardIndex = (_cardIndex + _cards.Count() + (distance > 0 ? 1 : -1)) % _cards.Count();
    ShowAsync(/*isFirst=*/false).Forget();
  } else if (CurrentCard().Card->IsNavigationCard()) {
    PlayNavigationVoice(NavigationCardDisplayHistory::GetRandomTalkVoice(CurrentCard().Card));
    // Starts again at the first idle line: the next unasked words come 19 seconds after the tap,
    // and the greeting is not repeated.
    ResetIntervalTime(1);
  }
}

void HomeBackgroundView::OnDestroy() {
  // The member is emptied before the player is stopped, so nothing can reach a stopped player
  // through it afterwards.
  if (_voicePlayer) std::exchange(_voicePlayer, nullptr)->Stop();
}

Task<> HomeBackgroundView::ToggleModeAsync() {
  _saveData->Mode = _saveData->Mode == Mode::Card ? Mode::Live2D : Mode::Card;
  _saveData->SaveOrLater();
  return ShowAsync(/*isFirst=*/false);
}

Task<> HomeBackgroundView::HideUIAsync() {
  const auto header = SceneManager::GetModule<StatusHeaderModule>();
  const auto menu = SceneManager::GetModule<MenuButtonModule>();
  // Home is being left for a scene with modules of its own: there is nothing of home's to hide.
  if (!header || !menu) co_return;
  // While the interface is hidden this view lets touches through, so they neither turn the card
  // nor make it speak.
  _myCanvasGroup->SetBlocksRaycasts(false);
  co_await CanvasHider::HideAsync(
      {_uiCanvasGroup, header->GetComponent<CanvasGroup>(), menu->GetComponent<CanvasGroup>()});
  _myCanvasGroup->SetBlocksRaycasts(true);
}

Task<> HomeBackgroundView::ShowAsync(bool isFirst) {
  _toggleButton->SetInteractable(false);
  // Runs however this coroutine ends, by a failure too, so the button cannot stay locked. It holds
  // the button and not this view. During the beginner tutorial the button stays disabled, which
  // also keeps OnPointerUp from acting.
  const Disposable enable([button = _toggleButton] { button->SetInteractable(!TutorialManager::IsBeginnerTutorial()); });
  // An animated illustration that is about to be covered holds still.
  _illust.SetPlaying(false);
  co_await WhileAlive(_live2d->HideAsync());

  // The tutorial's stories play over home's own backdrop, without a member.
  if (TutorialManager::IsBeginnerTutorial()) {
    co_await ShowSceneryAsync(TutorialBackgroundId);
  } else if (_saveData->Mode == Mode::Live2D) {
    const auto greeting = isFirst ? CharacterModule::Greeting() : Live2DUIChatCategory::MenuCommon;
    co_await WhenAll(_live2d->ShowAsync(CurrentCard(), greeting, Live2DUIPosition::Center),
                     ShowSceneryAsync(TownBackgroundId()));
  } else {
    co_await ShowIllustrationAsync(CurrentCard().Card);
  }
}

Task<> HomeBackgroundView::ShowSceneryAsync(int backgroundId) {
  _live2dBackground->SetTexture(co_await EpisodeMaster::GetChapterBackgroundImageAsync(backgroundId));
  co_await FadeAsync(_live2dBackground, 1);
  // Cleared only once the scenery is fully opaque. The zero also tells ShowIllustrationAsync that
  // there is no old illustration to keep underneath.
  _cardImageFront->SetAlpha(0);
}

Task<> HomeBackgroundView::ShowIllustrationAsync(Ref<Card> card) {
  const Ref<Texture> illustration = co_await LoadIllustrationAsync(card);
  if (!illustration) co_return;

  // The old illustration moves to the back layer with its own offsets, so it keeps its place while
  // the front takes the new picture and is fitted to another card.
  if (_cardImageFront->Alpha() > 0) {
    const RectTransform& front = *_cardImageFront->GetRectTransform();
    _cardImageBack->GetRectTransform()->SetOffsets(front.OffsetMin(), front.OffsetMax());
    _cardImageBack->SetTexture(_cardImageFront->GetTexture());
    _cardImageBack->SetAlpha(1);
  }
  _cardImageFront->SetTexture(illustration);
  card->FitCardIllustFullScreen(*_cardImageFront->GetRectTransform(), *illustration, /*isHome=*/true);

  // Coming from the scenery, the new picture is put at full alpha at once and the scenery fades
  // away to uncover it. Between two cards the front fades in over the old picture on the back
  // layer.
  const bool leavesScenery = _live2dBackground->Alpha() > 0;
  _cardImageFront->SetAlpha(leavesScenery ? 1 : 0);
  co_await (leavesScenery ? FadeAsync(_live2dBackground, 0) : FadeAsync(_cardImageFront, 1));
  _cardImageBack->SetAlpha(0);
}

Task<Ref<Texture>> HomeBackgroundView::LoadIllustrationAsync(Ref<Card> card) {
  if (card->IsNavigationCard() && card->IllustType == CardIllustType::MaxLimitBreak) {
    const std::string sheet = card->Master()->Character()->NavigationCardVoiceFilePath();
    co_await DownloadCueSheetAsync(sheet);
    // The old voice is stopped before its player is replaced. A card that has no voice of its own
    // leaves the earlier player in place, so SpeaksByItself, and not the player's presence,
    // decides whether idle lines are due.
    if (_voicePlayer) _voicePlayer->Stop();
    _voicePlayer = New<VoicePlayer>(sheet);
  }
  co_return co_await _illust.LoadAsync(card);
}

bool HomeBackgroundView::SpeaksByItself() const {
  const Ref<Card> card = CurrentCard().Card;
  return card->IsNavigationCard() && card->IllustType == CardIllustType::MaxLimitBreak;
}

void HomeBackgroundView::PlayNavigationVoice(const Ref<NavigationCardVoiceMaster>& voice) {
  // Silent when no voice was found, no player was made yet or the character is shown. The idle
  // count in UpdateInterval goes on regardless, so lines that fall due in character mode are
  // passed over and not saved up.
  if (_voicePlayer && voice && _saveData->Mode == Mode::Card) _voicePlayer->Play(voice->CueName());
}

void HomeBackgroundView::ResetIntervalTime(int intervalCount) {
  _intervalCount = intervalCount;
  // Counts 0, 1 and 2 wait 1, 19 and 25 seconds. Count 3 is past the table and gets the latest
  // possible time, which UpdateInterval never passes, until a tap resets the count.
  _navigationIntervalTime = intervalCount < std::ssize(IntervalSeconds)
                                ? DateTime::Now().AddSeconds(IntervalSeconds[intervalCount])
                                : DateTime::MaxValue();
}

void HomeBackgroundView::UpdateInterval() {
  if (!SpeaksByItself() || DateTime::Now() <= _navigationIntervalTime) return;
  const Ref<Card> card = CurrentCard().Card;
  // Count 0 takes a random greeting. Counts 1 and 2 take the idle lines, with the flag true for
  // the first and false for the second.
  PlayNavigationVoice(_intervalCount == 0 ? NavigationCardDisplayHistory::GetRandomVoice(card)
                                          : NavigationCardDisplayHistory::GetIdleVoice(card, _intervalCount == 1));
  ResetIntervalTime(_intervalCount + 1);
}

}  // namespace Game
