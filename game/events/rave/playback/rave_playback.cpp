/*
 * Carries a rave from its request to its last song, and picks it up again if it was cut short. The
 * request is saved with its token before it is sent, and the answer replaces it in the save before
 * anything is shown. From there one shared RaveData passes between two scenes, one that plays a
 * song's three votes and one that shows its result, and its MusicCount tells both which song is
 * on. After the last song the result scene hands over to the scene of the whole rave's scores.
 */
#include "game/events/rave/playback/rave_playback.h"

#include "game/events/rave/playback/rave_result_views.h"
#include "game/events/rave/playback/rave_stage.h"
#include "game/events/rave/playback/rave_start_cutin.h"
#include "game/events/rave/playback/rave_total_result.h"
#include "game/live/show/start/live_start_cutin_module.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/serialization/record_definition.h"
#include "engine/text/text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/user_service.h"

namespace Game {

DEFINE_RECORD_AS(RaveResumeSaveData, "RaveResumeSaveData");

REGISTER(RaveMainPresenterBase);
REGISTER(RaveAudience, _lights);
REGISTER(RaveMainAnimationDirector, _playerCharacters, _enemyCharaccters, _playerVotingGauge, _enemyVotingGauge,
         _playerColorImages, _enemyColorImages, _votingGaugeAnimationCurve, _votingTheme, _votingThemeSprites,
         _votingThemeAnimation, _votingThemeShowAnimation, _raveAudiences, _winEffect, _loseEffect, _gaugeFixEffect,
         _playerValue, _enemyValue, _voteResult);
REGISTER(RaveMainPresenter, _raveMainAnimationDirector, _playerJacket, _enemyJacket, _playerName, _enemyName,
         _songNumber, _playerColor, _enemyColor);
REGISTER(RaveResultPresenter, _songNumber, _outcome, _dialog, _skipButton, _playerWins, _enemyWins);
REGISTER(RaveMusicResultPopup, _outcome, _userMusicView, _npcMusicView, _memberView, _scoreView, _playerWins,
         _enemyWins);

namespace {

// The counting numbers and the audience's random delays take their time from this, while the loop
// that swings the gauges in VotingAsync runs to a literal 1. Change both together, or the numbers
// and gauges will no longer finish at the same time.
constexpr float VoteSeconds = 1.0f;

/// The player's unit deck of song `index`, the opponent's likewise.
Array<Ref<Card>> PlayerCardsOf(int index) { return RaveDeckHelper::GetDeckCardFromDeckIndex(index); }
Array<Ref<Card>> OpponentCardsOf(const RaveData& data, int index) {
  return RaveDeckHelper::GetCardFromDeckIndex(data.Model->CardDatas, index);
}

/// The costume of each member, 0 for an empty place: four of them.
Array<int> ClothIdsOf(const Array<Ref<Card>>& cards, bool usePlayerChoice) {
  // The length is fixed whatever the deck holds, because the stage gets the player's list and the
  // opponent's joined into one. A deck of two cards gives two costumes and two zeros, so the
  // opponent's members still begin at index 4.
  Array<int> clothIds;
  for (int i = 0; i < RaveBackgroundModule::PlayerCharacterLength; ++i) {
    const auto card = cards.ElementAtOrDefault(i);
    const auto master = card ? card->Master() : nullptr;
    clothIds.Add(master ? master->GetClothCardId(usePlayerChoice) : 0);
  }
  return clothIds;
}

/// A song's jacket, or none when it has no picture.
Task<Ref<Texture>> JacketOf(int musicId) {
  const auto music = MusicMaster::GetOrDefault(musicId);
  if (!music) co_return nullptr;
  // A picture that fails to load becomes null here instead of an error that would stop the song's
  // scene from being set up.
  const auto loaded = co_await music->GetTextureAsync().Settled();
  co_return loaded.IsSucceeded() ? loaded.Result() : nullptr;
}

std::string PlayerName() { return "DJ　" + std::string(Player::Profile().Nickname()); }

// Only the sign of the status counts: above zero is a win, exactly zero a draw, below zero a loss.
std::string OutcomeText(int status) { return status > 0 ? "WIN" : status == 0 ? "DRAW" : "LOSE"; }

/// A rave asked for and not yet answered, kept before its request goes.
Ref<RaveResumeSaveData> KeepAsked(Ref<EventRavePlayRequest> request, const RaveOpponentModel& model) {
  const auto saved = New<RaveResumeSaveData>();
  saved->Request = std::move(request);
  // The token is made once and saved, so that a second try or a later resume sends the same one
  // and is recognised as the same rave. A new token for each try could spend the points twice.
  saved->RequestToken = CommonFilter::NewRequestToken();
  saved->Target = model.Target;
  saved->EventId = model.EventId;
  saved->ShiftId = model.ShiftId;
  saved->ClubId = model.ClubId;
  // ResumeRaveAsync compares this with the current player, so a rave kept by one account is not
  // shown to another.
  saved->UserId = Player::Profile().Id();
  saved->CardIds = RaveDeckHelper::CardIds();
  saved->Save();
  return saved;
}

// Saves the decided rave with its result but without request or token, so a resume plays it back
// and does not ask the server. The position within the rave is not saved, so a resume cannot tell
// which song had been reached.
void Keep(const RaveData& data) {
  const auto saved = New<RaveResumeSaveData>();
  saved->Result = data.Result;
  saved->Target = data.Model->Target;
  saved->EventId = data.Model->EventId;
  saved->ShiftId = data.Model->ShiftId;
  saved->ClubId = data.Model->ClubId;
  saved->UserId = Player::Profile().Id();
  saved->CardIds = RaveDeckHelper::CardIds();
  saved->Save();
}

/// The kept request's answer, asked for with its token. A refusal forgets the request: nothing was spent.
Task<Ref<EventRavePlayResult>> AskAsync(Ref<RaveResumeSaveData> saved, Ref<EventMaster> event) {
  const auto service =
      WithHeaders(ApiClient::Create<IEventRaveService>(), {{HeaderKeys::RequestToken, saved->RequestToken}});
  // The outcome is settled into a value first, so that the save can be dealt with before a failure
  // goes any further.
  const auto asked = co_await service.PlayRaveAsync.Handling(TermEnded)(saved->Request).Settled();
  // A refusal can come as an exception or as an answer marked refused, and both delete the save.
  // Any other failure, such as a lost connection, leaves it in place: the rave may have been
  // decided, and the callers take the save's existence as the sign that asking again makes sense.
  const auto* failure = asked.FailureAs<RpcException>();
  if ((failure && failure->IsRefusal()) || (asked.IsSucceeded() && asked.Result().IsRefused()))
    RaveResumeSaveData::Delete();
  const auto answer = asked.Result();
  if (answer.IsRefused()) co_await LeaveEndedEventAsync(event);
  // The scenes index both turn lists by song number without checking, so the count and the null
  // entries are tested once here, before any of them can open.
  const auto result = *answer;
  // The playback reads a turn of each side for every song.
  if (result->UserTurns.Count() != EventRaveData::RaveMusicCount ||
      result->NPCTurns.Count() != EventRaveData::RaveMusicCount ||
      result->UserTurns.Concat(result->NPCTurns).Any([](const auto& turn) { return turn == nullptr; })) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a rave of other than four songs");
  }
  co_return result;
}

/// The rave points as the server holds them now. An answer asked for again may be the one that the server kept when
/// the rave was decided, whose points are as they were then.
Task<> ReadPointsBackAsync() {
  const auto user = co_await ApiClient::Create<IUserService>().GetFullUserInfoAsync().Settled();
  const auto* points =
      user.IsSucceeded() && user.Result() ? user.Result()->Staminas.Find(StaminaCategory::RavePoint) : nullptr;
  // A failed read is only logged, and the points from the answer stay as they are; the rave is
  // shown all the same.
  if (!points || !*points) co_return Log::Warning("The rave points could not be read back after a rave asked again.");
  Player::UpdateStamina(StaminaCategory::RavePoint, *points);
}

/// The answer once read: the points, the items and the flyers it left, then the rave shown.
Task<> ShowAnsweredAsync(Ref<EventRavePlayResult> result, Ref<RaveOpponentModel> model, bool isAskedAgain) {
  // The answer's points are applied first and the fresh ones over them. In the other order an old
  // answer would put outdated points back over the current ones.
  Player::UpdateStamina(result);
  if (isAskedAgain) co_await ReadPointsBackAsync();
  Player::UpdateInventory(result->Inventory);
  const auto flyers = New<RecoveryBoostResult>();
  flyers->RemainBoostBonusCount = result->RemainBoostBonusCount;
  EventRaveClubHelper::UpdateFlyerBonusCount(*flyers);
  co_await PlayRaveAsync(RaveData::Create(result, model));
}

}  // namespace

Task<> PlayRaveAsync(Ref<RaveData> data) {
  // Comes before the first wait, so that a rave cut short during the cut-in or a scene load can
  // still be resumed with its result.
  Keep(*data);
  // The points are spent and the rave decided: a cut-in that cannot be shown must not keep it from being seen.
  const auto cutin = co_await RaveStartCutinModule::ShowAsync(data->Model, SceneManager::CurrentScene()).Settled();
  if (cutin.IsFaulted()) Log::Warning("The rave's start cut-in could not be shown; the rave plays on without it.");
  co_await SceneManager::LoadSceneAsync<RaveMainPresenter>(
      [data](Ref<RaveMainPresenter> scene) { return scene->InitializeAsync(data); });
}

// Asks at most twice, both times with the same saved request and token. If the first try loses its
// connection, the save is still there and the second try follows; if the first was refused, the
// save is gone and nothing is sent again. No second try is made while the game is returning to the
// title either.
Task<> StartRaveAsync(Ref<EventRavePlayRequest> request, Ref<RaveOpponentModel> model, Ref<EventMaster> event) {
  const auto saved = KeepAsked(std::move(request), *model);
  auto asked = co_await AskAsync(saved, event).Settled();
  // The player has been told why the answer did not come. The rave may have been decided all the same, and the
  // server answers the same token again from its record; if it was not, it is decided now, as the player asked.
  const bool isAskedAgain = asked.IsFaulted() && RaveResumeSaveData::IsExist() && !IsReturningToTitle();
  if (isAskedAgain) asked = co_await AskAsync(saved, event).Settled();
  co_await ShowAnsweredAsync(asked.Result(), model, isAskedAgain);
}

// Returns true once a kept rave has been handed to its scenes, and false when there is none to
// show, so that the caller can open the usual screens. A save with a result is played back
// directly; one with only a request is asked for again by its token.
Task<bool> ResumeRaveAsync(Ref<EventMaster> event) {
  if (!RaveResumeSaveData::IsExist()) co_return false;
  const auto saved = RaveResumeSaveData::Load();
  // A save of another event or another player is passed over but not deleted.
  if (!saved->Target || saved->EventId != event->Id || saved->UserId != Player::Profile().Id()) co_return false;
  const auto model = RaveOpponentModel::From(*saved->Target, saved->EventId, saved->ShiftId, saved->ClubId, nullptr);
  // The song scene takes its background from the selected club, so the club must be restored
  // before the rave is played.
  EventRaveClubHelper::SetSelectClubId(saved->ClubId);
  // The player's side is drawn from the member deck, which no rave screen has loaded yet after a launch.
  if (!RaveDeckHelper::IsLoaded()) RaveDeckHelper::ShowUntilLoaded(saved->CardIds);
  if (saved->Result) {
    co_await PlayRaveAsync(RaveData::Create(saved->Result, model));
    co_return true;
  }
  // With neither a result nor a complete request there is nothing to show and nothing to ask for.
  if (!saved->Request || saved->RequestToken.empty()) co_return false;
  const auto asked = co_await AskAsync(saved, event).Settled();
  // Refused: nothing was spent, and the rave screens open as they would have.
  if (asked.IsFaulted() && !RaveResumeSaveData::IsExist()) co_return false;
  // Passed as asked again, because the answer may date from before the interruption; the points
  // are then read back from the server.
  co_await ShowAnsweredAsync(asked.Result(), model, true);
  co_return true;
}

// The data is set before the derived scene's own initialisation, which reads it from its first
// line on.
Task<> RaveMainPresenterBase::InitializeAsync(Ref<RaveData> data) {
  _data = data;
  return InitializeInternalAsync();
}

// Each call takes a new generation number, which makes any earlier light still waiting out its
// delay give up. The delay is drawn between zero and the given time, and a negative time counts as
// zero.
void RaveAudience::LightOn(Color color, float randomDelayTime) {
  LightAfterAsync(color, Random::Range(0.0f, std::max(randomDelayTime, 0.0f)), ++_generation).Forget();
}

// Raising the generation matters as much as clearing the colours. If LightOn started generation 1
// and this makes it 2, the waiting light wakes, finds 1 is not 2 and leaves the audience dark.
void RaveAudience::LightOff() {
  ++_generation;
  for (const auto& light : _lights) light->SetColor({0, 0, 0, 0});
}

Task<> RaveAudience::LightAfterAsync(Color color, float delay, int generation) {
  co_await Delay(delay);
  if (generation != _generation) co_return;
  for (const auto& light : _lights) light->SetColor(color);
}

// Puts the screen in its state before the first vote: both gauges at half, no numbers, no outcome
// and no lights. The song scene calls it while it is being set up, before it opens.
void RaveMainAnimationDirector::Reset() {
  _votingTheme->GetGameObject()->SetActive(false);
  _winEffect->SetActive(false);
  _loseEffect->SetActive(false);
  _gaugeFixEffect->SetActive(false);
  _playerVotingGauge->SetFillAmount(0.5f);
  _enemyVotingGauge->SetFillAmount(0.5f);
  _playerValue->SetText("");
  _enemyValue->SetText("");
  _voteResult->SetText("");
  for (const auto& member : _raveAudiences) member->LightOff();
}

void RaveMainAnimationDirector::SetupColor(Color playerColor, Color enemyColor) {
  // The colours are kept as well as applied, because each vote lights the audience with them
  // later. SetupColor therefore has to run before the first vote.
  _playerColor = playerColor;
  _enemyColor = enemyColor;
  for (const auto& image : _playerColorImages) image->SetColor(playerColor);
  for (const auto& image : _enemyColorImages) image->SetColor(enemyColor);
}

void RaveMainAnimationDirector::SetupCharacter(Ref<Texture> playerTexture, Ref<Texture> enemyTexture) {
  _playerCharacters->SetTexture(playerTexture);
  _enemyCharaccters->SetTexture(enemyTexture);
  // A side without a picture is hidden, so that no blank image shows in its place.
  _playerCharacters->SetActive(playerTexture != nullptr);
  _enemyCharaccters->SetActive(enemyTexture != nullptr);
}

// Plays one of a song's three votes from the theme's entrance to the stage's reaction. It returns
// only after the stage has finished, so that votes awaited one after another do not overlap.
Task<> RaveMainAnimationDirector::PlayVotingAnimation(VotingTheme theme, Ref<RaveBackgroundModule> stage, int player,
                                                      int opponent) {
  SoundPlayer::Play(OutgameSE::RaveCountUpScratch);
  // A theme without a sprite leaves the previous picture in place instead of failing.
  if (const auto sprite = _votingThemeSprites.ElementAtOrDefault(ToInt(theme))) {
    _votingTheme->SetSprite(sprite);
    _votingTheme->SetNativeSize();
  }
  _votingTheme->GetGameObject()->SetActive(true);
  // Not awaited: the theme's entrance plays while the vote is already counting.
  _votingThemeAnimation->PlayAsync(_votingThemeShowAnimation).Forget();
  _voteResult->SetText("");

  co_await VotingAsync(player, opponent);
  // A tie sounds as the player's: the song's status counts it as neither.
  const bool lost = player < opponent;
  SoundPlayer::Play(lost ? OutgameSE::RaveLose : OutgameSE::RaveWin);
  _voteResult->SetText(lost ? "LOSE" : player == opponent ? "DRAW" : "WIN");
  co_await (lost ? stage->LoseAsync() : stage->WinAsync());
}

Task<> RaveMainAnimationDirector::VotingAsync(int player, int opponent) {
  _gaugeFixEffect->SetActive(false);
  for (const auto& member : _raveAudiences) member->LightOff();
  const float rate = EventRave::VotingRate(player, opponent);
  const int lit = static_cast<int>(std::floor(rate * static_cast<float>(_raveAudiences.Count())));
  for (int i = 0; i < _raveAudiences.Count(); ++i)
    _raveAudiences[i]->LightOn(i <= lit ? _playerColor : _enemyColor, VoteSeconds);

  // Both sides count up to their values while the gauges swing.
  const auto count = [this](const Ref<Text>& text, int value) {
    // An unmeasurable score is a marker and not an amount, so it is shown as fixed text and not
    // counted up to.
    if (value == EventRave::UnmeasurableScore) return text->SetText(std::string(GameText::RaveResultUnknownPoint));
    Tween::Count(this, 0, value, VoteSeconds, [text](int64_t shown) { text->SetText(ToString(shown, "#,0")); });
  };
  count(_playerValue, player);
  count(_enemyValue, opponent);
  for (float t = 0; t < 1; t += Time::DeltaTime()) {
    // Both gauges follow the same curve value here, so during the swing they do not show the real
    // shares; those are set only after the loop.
    const float swing = _votingGaugeAnimationCurve.Evaluate(t);
    _playerVotingGauge->SetFillAmount(swing);
    _enemyVotingGauge->SetFillAmount(swing);
    co_await NextFrame();
  }
  _gaugeFixEffect->SetActive(true);
  // The two fills add up to the whole gauge: a rate of 0.6 leaves the opponent 0.4.
  _playerVotingGauge->SetFillAmount(rate);
  _enemyVotingGauge->SetFillAmount(1 - rate);
}

// A draw is celebrated like a win, with the win effect and the success sound. The one-second wait
// keeps the effect on screen before the caller moves on.
Task<> RaveMainAnimationDirector::PlayResultAnimation(int status) {
  _winEffect->SetActive(status >= 0);
  _loseEffect->SetActive(status < 0);
  SoundPlayer::Play(status >= 0 ? OutgameSE::MissionSuccess : OutgameSE::MissionFailed);
  co_await Delay(1.0f);
}

Task<> RaveMainPresenter::InitializeInternalAsync() {
  // Counted from zero, as it indexes the turns and the decks; only the label adds one, so index 0
  // reads "1曲目".
  const int k = _data->MusicCount;
  const RaveData& data = *_data;
  _songNumber->SetText(Format("{0}曲目", k + 1));
  _playerName->SetText(PlayerName());
  _enemyName->SetText(data.Model->Name);
  _raveMainAnimationDirector->Reset();
  _raveMainAnimationDirector->SetupColor(_playerColor, _enemyColor);

  // The stage stands behind every song of the rave: the player's four, then the opponent's.
  const auto stage = co_await RaveBackgroundModule::GetInstanceAsync();
  // The order of the joined list decides who stands where: the first four places are the player's
  // and the next four the opponent's. Only the player's side uses the costumes the player chose.
  co_await stage->SetCharacterAsync(
      ClothIdsOf(PlayerCardsOf(k), /*usePlayerChoice=*/true).Concat(ClothIdsOf(OpponentCardsOf(data, k), false)));
  co_await stage->SetBackgroundAsync(EventRaveClubHelper::SelectClubId(), _playerColor, _enemyColor);
  stage->SetPlayerJackets(co_await JacketOf(data.Result->UserTurns[k]->MusicId));
  stage->SetEnemyJackets(co_await JacketOf(data.Result->NPCTurns[k]->MusicId));
  stage->ResetWinEffect();

  Array<Task<>> loads;
  const auto jacket = [&](const Ref<EventRavePlayTurn>& turn, const Ref<RawImage>& image) {
    const auto music = MusicMaster::GetOrDefault(turn->MusicId);
    // A song unknown to the tables hides its jacket and adds no load, so the wait below covers
    // only pictures that exist.
    image->SetActive(music != nullptr);
    if (music) loads.Add(BindAsync(music->GetTextureAsync(), image));
  };
  jacket(data.Result->UserTurns[k], _playerJacket);
  jacket(data.Result->NPCTurns[k], _enemyJacket);
  // The lambda above only starts the loads; both jackets are awaited together here, before the
  // result's pictures are read.
  co_await WhenAll(loads);
  _resultPictures = co_await LoadResultPicturesAsync(_data);
  SoundPlayer::Play(OutgameSE::RaveCrowd2_Short);
}

// The song's result comes on while the song still plays, and shows both sides' members with the trends they matched:
// their pictures are read and made now, as the song comes on, and held until it goes.
Task<Array<Ref<Texture>>> RaveMainPresenter::LoadResultPicturesAsync(Ref<RaveData> data) {
  const int k = data->MusicCount;
  Array<Task<Ref<Texture>>> loads;
  for (const auto& card : PlayerCardsOf(k).Concat(OpponentCardsOf(*data, k))) {
    // Empty places and cards missing from the tables are skipped, since they have no icon to load.
    if (card && CardMaster::GetOrDefault(card->Id)) loads.Add(card->LoadIconImageAsync(CardIconTextureSize::Normal));
  }
  for (const auto& turn : {data->Result->UserTurns[k], data->Result->NPCTurns[k]}) {
    for (const auto& [slot, trendIds] : turn->MemberTrendIds) {
      for (const int id : trendIds) {
        if (const auto trend = EventRaveMemberTrendMaster::GetOrDefault(id)) loads.Add(trend->LoadTrendIconAsync());
      }
    }
  }
  co_return co_await WhenAll(loads);
}

// Runs the song once the scene is open: the stage comes on, the three votes follow in a fixed
// order, then the outcome, and the result scene is loaded last. The outcome is already known from
// the answer before the first vote, which is why the preview can be chosen at the start.
Task<> RaveMainPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  const auto stage = co_await RaveBackgroundModule::GetInstanceAsync();
  co_await stage->ShowAsync();
  const int k = _data->MusicCount;
  const RaveScore score(*_data->Result, k);
  const int status = score.ResultStatus();
  // A won or drawn song previews the player's song, a lost one the opponent's.
  const auto& turn = status < 0 ? _data->Result->NPCTurns[k] : _data->Result->UserTurns[k];
  // Runs beside the votes without being awaited; its token lets the preview be stopped during the
  // opening delay as well as while it plays.
  if (const auto music = MusicMaster::GetOrDefault(turn->MusicId))
    PlayPreviewAsync(music, _previewCanceller.Token()).Forget();

  const auto& director = _raveMainAnimationDirector;
  co_await director->PlayVotingAnimation(VotingTheme::Music, stage, score.User.MusicScore, score.Npc.MusicScore);
  co_await director->PlayVotingAnimation(VotingTheme::Member, stage, score.User.MemberScore, score.Npc.MemberScore);
  co_await director->PlayVotingAnimation(VotingTheme::Performance, stage, score.User.PlayScore, score.Npc.PlayScore);
  // The stage is given the song's final status only after the third vote, so that it does not give
  // the outcome away early.
  stage->SetFinalResult(status);
  co_await director->PlayResultAnimation(status);
  stage->HideAsync().Forget();
  // The callback holds the rave's data itself and not this presenter, so it does not depend on
  // this scene still being there when the next one is ready.
  const Ref<RaveData> data = _data;
  co_await SceneManager::LoadSceneAsync<RaveResultPresenter>(
      [data](Ref<RaveResultPresenter> scene) { return scene->InitializeAsync(data); });
}

Task<> RaveMainPresenter::PlayPreviewAsync(Ref<MusicMaster> music, CancellationToken token) {
  co_await Delay(0.5f, token);
  co_await music->PlayPreviewAsync(token);
}

// Sets up the result and also adds the song to the rave's win count. That makes it more than
// display code: running it twice for one song would count the song twice.
Task<> RaveResultPresenter::InitializeInternalAsync() {
  const int k = _data->MusicCount;
  const RaveScore score(*_data->Result, k);
  _songNumber->SetText(Format("{0}曲目", k + 1));
  _outcome->SetText(OutcomeText(score.ResultStatus()));
  _dialog->Initialize(*_data, score, k);
  ShowRaveVoteWinners(score, _playerWins, _enemyWins);
  // A won or drawn song counts towards the rave.
  if (score.ResultStatus() >= 0) _data->AddWinCount();
  _skipButton->OnClick().Subscribe(this, [this] { _dialog->OnSkip(); });
  co_return;
}

Task<> RaveResultPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  // Waits for the dialog to run its course, which the skip button can hurry along. The button is
  // hidden afterwards, since nothing is left to skip.
  co_await _dialog->OpenAsync();
  _skipButton->GetGameObject()->SetActive(false);
  const Ref<RaveData> data = _data;
  // After the last song the rave goes on to the overall scores. The song number must not be moved
  // on first, or it would point past the last turn.
  if (data->IsLastChart()) {
    SceneManager::LoadSceneAsync<RaveAllResultScorePresenter>([data](Ref<RaveAllResultScorePresenter> scene) {
      return scene->InitializeAsync(data);
    }).Forget();
    co_return;
  }
  // The next unit deck's members come on before their song.
  data->AddMusicCount();
  // Empty deck places are dropped before the cards' masters are read, as an empty place has no
  // card to ask.
  co_await LiveStartCutinModule::ShowAsync(PlayerCardsOf(data->MusicCount)
                                               .Where([](const auto& card) { return card != nullptr; })
                                               .Select([](const auto& card) { return card->Master(); }),
                                           Ref<ModuleBase>(this), LiveStartCutinModule::LeadsTo::RaveSong);
  SceneManager::LoadSceneAsync<RaveMainPresenter>([data](Ref<RaveMainPresenter> scene) {
    return scene->InitializeAsync(data);
  }).Forget();
  // Nothing of this scene runs after it has handed the rave on.
  throw OperationCanceled();
}

// Shows one song of the rave again, chosen by its index and not by MusicCount, so it works for
// whichever song is asked for. The score is worked out afresh from the saved result, and unlike
// the result scene this does not add to the win count.
Task<> RaveMusicResultPopup::ShowAsync(Ref<RaveData> data, int index) {
  SetTitle(Format("{0}曲目", index + 1));
  const RaveScore score(*data->Result, index);
  _outcome->SetText(OutcomeText(score.ResultStatus()));
  ShowRaveSong(*data, score, index, *_userMusicView, *_npcMusicView, *_memberView, *_scoreView);
  ShowRaveVoteWinners(score, _playerWins, _enemyWins);
  // The contents and the close button are in place before the popup is shown, so it does not open
  // half filled or without a way to close it.
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
