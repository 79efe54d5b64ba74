/*
 * Shows the beginners' missions as a row of cells with a figure standing on the player's progress,
 * claims finished rewards and leads the tutorial onward. Opening loads the missions and the
 * server's answer into one context, which the cells read for stamps, covers and frames. Once the
 * scene is open, the list claims the pending rewards one by one, updating that context as it goes,
 * and the presenter then either advances the tutorial or points home. Positions are indices into
 * the mission list sorted by id, so the list, the figure and the count must all use that same
 * order.
 */
#include "game/missions/beginners/beginners_mission_presenter.h"

#include <climits>
#include <cstdlib>

#include "engine/animation/animation.h"
#include "engine/core/failures.h"
#include "engine/render/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "game/missions/beginners_button.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/sd_character.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(BeginnersMissionCell, _selectFrame, _hotFrame, _getStamp, _clearStamp, _clearedStepCover, _getAnim,
         _getAnimCanvas, _rewardIcon, _stepText, _title);
REGISTER(BeginnersMissionCellListView, _missionTitle, _missionHint, _missionCount, _sdCharacter, _sdCharacterRect,
         _standHeight);
REGISTER(BeginnersMissionPresenter, _characterModule, _cellView);

namespace {

const Route route = Route::ToScene<BeginnersMissionPresenter>(Routes::BeginnersMission);

// The mission must have a panel; this does not check for null.
int StepOf(const Ref<MissionDetailMaster>& mission) { return mission->Panel()->Step; }

}  // namespace

// A mission without an entry counts as None, the same state that marks it as open for
// ChallengeMissionOf.
AchieveState BeginnersMissionCellContext::StateOf(const Ref<MissionDetailMaster>& mission) const {
  const auto* entry = MissionGroupStateDatas.Find(mission->Id);
  return entry && entry->second ? entry->second->State : AchieveState::None;
}

int BeginnersMissionCellContext::ValueOf(const Ref<MissionDetailMaster>& mission) const {
  const auto* entry = MissionGroupStateDatas.Find(mission->Id);
  return entry && entry->second ? entry->second->Value : 0;
}

// Looks each mission up by group, panel and mission id. A gap at any level gives a fresh state, so
// every mission passed in gets a non-null entry, which the claim loop relies on when it writes to
// it.
Ref<BeginnersMissionCellContext> BeginnersMissionCellContext::From(
    const Array<Ref<MissionDetailMaster>>& missions, const Ref<Shared::MissionDetailStatusResponse>& answer) {
  const auto context = New<BeginnersMissionCellContext>();
  const auto first = answer->Groups.Values().FirstOrDefault();
  // The step of the first group stands for the whole answer; without groups it is 0.
  context->CurrentStep = first ? first->Step : 0;
  context->MissionData = answer;
  for (const auto& mission : missions) {
    Ref<Shared::MissionDetailState> state;
    if (const auto* group = answer->Groups.Find(mission->Panel()->Group()->Id); group && *group) {
      if (const auto* panel = (*group)->Panels.Find(mission->Panel()->Id); panel && *panel) {
        if (const auto* detail = (*panel)->Values.Find(mission->Id)) state = *detail;
      }
    }
    context->MissionGroupStateDatas.Set(mission->Id, {mission, state ? state : New<Shared::MissionDetailState>()});
  }
  // Must follow the loop, since the choice reads the states filled in there.
  context->CurrentChallengeMission = ChallengeMissionOf(missions, *context);
  return context;
}

// Takes the first mission in state None. With Completed, JustComplete, None, None that is the
// third. When none is open it falls back to the last mission, and for an empty list to null.
Ref<MissionDetailMaster> BeginnersMissionCellContext::ChallengeMissionOf(
    const Array<Ref<MissionDetailMaster>>& missions, const BeginnersMissionCellContext& context) {
  const auto open = missions.FirstOrDefault([&](const auto& m) { return context.StateOf(m) == AchieveState::None; });
  return open ? open : missions.LastOrDefault();
}

// The figure stands on the last Completed mission; JustComplete does not count until its reward is
// claimed. Completed, Completed, JustComplete gives 1. With nothing completed the search gives -1,
// which is raised to 0.
int BeginnersMissionCellContext::CharacterIndex(const Array<Ref<MissionDetailMaster>>& missions) const {
  return std::max(0, missions.FindLastIndex([&](const auto& m) { return StateOf(m) == AchieveState::Completed; }));
}

// Returns a separate list, so marking missions Completed while walking through it does not disturb
// the walk.
Array<Ref<MissionDetailMaster>> BeginnersMissionCellContext::Pending(
    const Array<Ref<MissionDetailMaster>>& missions) const {
  return missions.Where(
      [&](const auto& m) { return StateOf(m) == AchieveState::JustComplete && StepOf(m) >= CurrentStep; });
}

// Sets every stamp and frame both on and off, because a cell may have shown another mission
// before. The context must already be set.
void BeginnersMissionCell::UpdateData(const Ref<MissionDetailMaster>& mission) {
  _missionDetail = mission;
  const auto& context = *Context();
  _stepText->SetText(Format("STEP{0}", StepOf(mission)));
  _title->SetText(mission->Title);
  _clearedStepCover->SetActive(StepOf(mission) < context.CurrentStep);
  _selectFrame->SetActive(mission == context.CurrentChallengeMission);
  const auto beginners = BeginnersMissionMaster::GetOrDefault(mission->Id);
  _hotFrame->SetActive(beginners && beginners->IsRecommend);
  const AchieveState state = context.StateOf(mission);
  // Completed means the reward was taken; JustComplete means it still waits to be claimed.
  _getStamp->SetActive(state == AchieveState::Completed);
  _clearStamp->SetActive(state == AchieveState::JustComplete);
  _getAnim->SetActive(false);
  if (const auto reward = mission->RewardMaster()) {
    _rewardIcon->SetIconAsync(reward->ToReward(), false).Forget();
  }
}

// Ends with the same stamps that UpdateData shows for a Completed mission, so a later update of
// the cell changes nothing visible.
Task<> BeginnersMissionCell::PlayGetStampAnim() {
  _clearStamp->SetActive(false);
  _getAnim->SetActive(true);
  // Above the cells beside it while the stamp lands.
  _getAnimCanvas->SetOverridesSorting(true);
  _getAnimCanvas->SetSortingOrder(1);
  co_await _getAnim->PlayAsync();
  _getAnimCanvas->SetOverridesSorting(false);
  _getAnim->SetActive(false);
  _getStamp->SetActive(true);
}

int BeginnersMissionCell::GetMissionConditionValue(const Ref<MissionDetailMaster>& mission) const {
  return Context()->ValueOf(mission);
}

// Goes by the counted value and not by the state, so it is also true after the reward is taken. A
// value of 3 against a condition of 3 is complete.
bool BeginnersMissionCell::IsMissionComplete(const Ref<MissionDetailMaster>& mission) const {
  return GetMissionConditionValue(mission) >= mission->ConditionValue();
}

// Keeps only tutorial panels whose group is within its term. The sort by id fixes the order that
// all indices refer to.
Array<Ref<MissionDetailMaster>> BeginnersMissionCellListView::GetMissionDetails() {
  Array<Ref<MissionDetailMaster>> missions;
  for (const auto& panel : MissionPanelMaster::Where([](const auto& panel) {
         return panel->Group()->Category == MissionCategory::Tutorial && panel->Group()->IsValidTerm();
       })) {
    missions.AddRange(MissionDetailMaster::Where([&](const auto& mission) { return mission->Panel() == panel; }));
  }
  return missions.OrderBy([](const auto& mission) { return mission->Id; });
}

Task<> BeginnersMissionCellListView::InitializeAsync(int clothId) {
  // The figure's load is held as a task and awaited only at the end, after the missions are in
  // place.
  const Task<> figure = _sdCharacter->LoadAsync(clothId);
  _missions = GetMissionDetails();
  Ref<Shared::MissionDetailStatusResponse> answer;
  try {
    answer = co_await ApiClient::Create<IMissionService>().GetMissionDetailsAsync(MissionCategory::Tutorial);
  } catch (...) {
    // With no missions to stand on, the figure would stand alone in a corner of the empty panel.
    _sdCharacterRect->SetActive(false);
    throw;
  }
  // The context has to exist before SetList, because the cells read it when they are filled.
  _missionGroupStateDatas = BeginnersMissionCellContext::From(_missions, answer);
  _currentMission = _missionGroupStateDatas->CurrentChallengeMission;

  Initialize(_missionGroupStateDatas);
  SetList(_missions, 0);
  // The figure walks over the cells, so it lives among them, above them.
  _sdCharacterRect->SetParent(GetScrollRect()->Content());
  _sdCharacterRect->GetGameObject()->SetAsLastSibling();

  _currentMissionIndex = _missionGroupStateDatas->CharacterIndex(_missions);
  ShowCount();
  if (_missions.IsEmpty()) co_return;
  // Scrolling comes first because the wait below ends only when an active cell shows this mission.
  ScrollTo(_currentMissionIndex, 0);
  const auto cell = co_await WaitForCellAsync(_missions[_currentMissionIndex]);
  // The foot of the cell is half its height below its position. At y -100 with height 200 and a
  // stand height of 30, the figure gets -100 - 100 + 30 = -170. Later jumps reuse that height.
  const Vector3 at = cell->GetRectTransform()->LocalPosition();
  // On top of the card, at the foot of the cell.
  DefaultCharacterYaxis = at.y - cell->GetRectTransform()->Size().y / 2 + _standHeight;
  _sdCharacterRect->SetLocalPosition({at.x, DefaultCharacterYaxis, 0});
  co_await figure;
}

void BeginnersMissionCellListView::ShowCount() {
  _missionCount->SetText(GameText::MissionCount.Format(_currentMissionIndex + 1, _missions.Count()));
}

// Null when no active cell shows the mission, for instance while it is scrolled out of view.
Ref<BeginnersMissionCell> BeginnersMissionCellListView::GetCell(const Ref<MissionDetailMaster>& mission) const {
  return Views().FirstOrDefault([&](const auto& cell) {
    return cell->IsActiveSelf() && cell->MissionDetail() && cell->MissionDetail()->Id == mission->Id;
  });
}

// There is no time limit: the mission must be in the list and scrolled to, or the wait does not
// end.
Task<Ref<BeginnersMissionCell>> BeginnersMissionCellListView::WaitForCellAsync(Ref<MissionDetailMaster> mission) {
  co_await WaitUntil([&] { return GetCell(mission) != nullptr; });
  co_return GetCell(mission);
}

void BeginnersMissionCellListView::ScrollTo(int index, float duration) {
  Base::ScrollTo(index, {.Mode = ScrollSnapMode::Center, .SnapDuration = duration, .DelayTime = 0.01f});
}

// The target cell may not exist yet, so its place is measured from any active one. With that cell
// at x 300, its list position 400 and the target's 900, the result is 300 + 900 - 400 = 800. With
// no active cell the figure stays where it is.
Vector3 BeginnersMissionCellListView::CellPosition(int index) const {
  const auto live = Views().FirstOrDefault([](const auto& cell) { return cell->IsActiveSelf(); });
  if (!live) return _sdCharacterRect->LocalPosition();
  const float x =
      live->GetRectTransform()->LocalPosition().x + GetListItemPosition(index).x - GetListItemPosition(live->ID()).x;
  return {x, DefaultCharacterYaxis, 0};
}

Task<> BeginnersMissionCellListView::SetCursorAsync(int index, bool initializing, float duration) {
  if (_lastIndex == index) co_return;
  const int jumps = std::abs(_lastIndex - index);
  _lastIndex = index;
  Vector3 here = _sdCharacterRect->LocalPosition();
  // Puts the figure back on its standing height, in case an earlier jump was cut short in the air.
  _sdCharacterRect->SetLocalPosition({here.x, DefaultCharacterYaxis, here.z});
  // Zero asks for a duration that grows with the distance but stays below half a second: one cell
  // takes about 0.17 seconds, eight take 0.4.
  if (duration == 0) duration = 0.5f - 1.f / float(jumps + 2);
  const CancellationToken token = _animationCanceller.Token();
  const auto hop = Tween::LocalJump(_sdCharacterRect, CellPosition(index), 120, jumps, duration)
                       .OnStart([this] { _sdCharacter->ChangePose(Card::SDPose::Good); })
                       .OnComplete([this] { _sdCharacter->ChangePose(Card::SDPose::Normal); });
  co_await Tween::Sequence(this).Append(hop).CompleteOn(token);
}

Task<> BeginnersMissionCellListView::RewardAnimationAsync() {
  // _currentMission is also null when InitializeAsync failed before setting it, so this return
  // protects the uses of the context below.
  if (!_currentMission) co_return;
  _missionTitle->SetText(_currentMission->Title);
  const auto beginners = BeginnersMissionMaster::GetOrDefault(_currentMission->Id);
  _missionHint->SetText(beginners ? std::string(beginners->Hint) : std::string());
  _missionTitle->Play();
  _missionHint->Play();

  // With current step 2 and one pending mission each in steps 2, 3 and 5, the first two are
  // claimed and raise this to 4, so the one in step 5 is passed over.
  int runningStep = _missionGroupStateDatas->CurrentStep;
  for (const auto& mission : _missionGroupStateDatas->Pending(_missions)) {
    // A later step's reward waits until the steps before it have been taken.
    if (runningStep < StepOf(mission)) continue;
    const auto inventory = co_await ApiClient::Create<IMissionService>().ReceiveDetailRewardAsync(mission->Id);
    // Granted now, whatever becomes of the animation.
    Player::UpdateInventory(inventory);
    const int index = _missions.IndexOf(mission);
    {
      // Input is blocked only for the scroll and the stamp. The block ends with this scope, before
      // the reward popup, which the player has to close.
      const auto block = InputBlockController::BlockWhileHeld();
      ScrollTo(index, 0.5f);
      const auto cell = co_await WaitForCellAsync(mission);
      co_await cell->PlayGetStampAnim();
    }
    // Not awaited, so the figure jumps while the reward popup comes up.
    SetCursorAsync(index, false, 0.5f).Forget();
    runningStep++;
    // Cells filled from now on show the reward as taken.
    _missionGroupStateDatas->MissionGroupStateDatas.At(mission->Id).second->State = AchieveState::Completed;
    _currentMissionIndex = index;
    ShowCount();
    co_await RewardListPopup::ShowAsync(GameText::AchievedRewards, "",
                                        mission->Rewards().Select([](const auto& r) { return r->ToReward(); }));
  }
}

Task<> BeginnersMissionPresenter::InitializeAsync() {
  SetTitle(GameText::Mission, GameText::BeginnersMission);
  return {};
}

// The figure wears the shown character's cloth. If that id is 0, the first card found for the
// character supplies one; without a shown character it stays 0.
Task<> BeginnersMissionPresenter::OpenAsync() {
  co_await _characterModule->ShowRandomAsync(Live2DUIPosition::Left, /*reloadSpecialCharacter=*/true);
  int clothId = 0;
  if (const auto& shown = _characterModule->LoadedCharacter()) {
    clothId = shown->ClothId;
    if (clothId == 0) {
      const auto card = CardMaster::FirstOrDefault([&](const auto& c) { return c->Character() == shown->Character; });
      if (card) clothId = card->GetClothCardId();
    }
  }
  // Refused, it still opens on its frame, its way back among it, and the player has been told why it is empty.
  const auto cells = co_await _cellView->InitializeAsync(clothId).Settled();
  co_await Base::OpenAsync();
  // Passes on a failed load, but only once the base has opened the scene.
  cells.Result();
}

// Claims start only after the scene has finished opening. A failed claim is reported either way,
// and within the tutorial it also holds back the next step.
Task<> BeginnersMissionPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  const auto rewards = co_await _cellView->RewardAnimationAsync().Settled();
  if (!TutorialManager::IsBeginnerTutorial()) {
    if (rewards.IsFaulted()) Failures::Report(rewards.Failure());
    co_return;
  }
  // The way home stays open even when a claim failed; the rest waits for the next visit.
  if (rewards.IsFaulted()) {
    PointHome();
    Failures::Report(rewards.Failure());
    co_return;
  }
  co_await AdvanceTutorialAsync();
}

// The phase is read afresh after each await because the steps can change it. If the step for
// FinishCardUpgrade leaves the phase at FinishGacha, the next branch runs in the same call. The
// FinishChangeDeck branch returns without pointing home.
Task<> BeginnersMissionPresenter::AdvanceTutorialAsync() {
  if (Player::Profile().TutorialPhase() == TutorialPhase::FinishChangeDeck) {
    InputBlockController::ForceRelease();
    co_await TutorialManager::FinishBeginningAsync();
    if (Player::Profile().TutorialPhase() == TutorialPhase::FinishCardUpgrade) {
      co_await TutorialActionId::SendTutorialActionAsync(TutorialActionType::CloseMissionHelp, 0);
    }
    co_return;
  }
  if (Player::Profile().TutorialPhase() == TutorialPhase::FinishCardUpgrade) {
    BeginnersButton::TutorialProgress = TutorialBeginnersMissionProgress::NextGacha;
    co_await TutorialActionId::SendTutorialActionAsync(TutorialActionType::GoToBeginnersMission, 10);
  }
  if (Player::Profile().TutorialPhase() == TutorialPhase::FinishGacha) {
    BeginnersButton::TutorialProgress = TutorialBeginnersMissionProgress::NextChangeDeck;
    co_await TutorialActionId::SendTutorialActionAsync(TutorialActionType::GoToBeginnersMission, 20);
  }
  PointHome();
}

// Enables the back button before pointing at it, so that the way shown can be pressed.
void BeginnersMissionPresenter::PointHome() {
  _backButtonModule->SetInteractable(true);
  const auto navigator = TutorialNavigator::Show(_backButtonModule->GetButton(), {}, 10, false);
  _backButtonModule->OnClickInScene().Subscribe(this, [this, navigator] { return GoHomeAsync(navigator); });
}

// The navigator goes first, so it does not linger during the requests. If the ping fails, home is
// not opened.
Task<> BeginnersMissionPresenter::GoHomeAsync(Ref<TutorialNavigator> navigator) {
  if (navigator) navigator->DestroyObject();
  co_await ApiClient::Create<ISystemService>().PingAsync();
  co_await Routes::Home.OpenAsync();
}

}  // namespace Game
