/*
 * Fills a popup with one mission's text, progress, term and reward, and turns the mission's
 * command into a link that its button follows. The popup opens through the route registered here,
 * which passes its arguments on to ShowAsync. The two free functions build the description and the
 * link from the mission and the shared mission data, and ShowAsync uses both.
 */
#include "game/missions/mission_detail_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/missions.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/common/command_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/missions/mission_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/popup/elements.h"

namespace Game {
namespace {

std::string OpenPeriodText(const Ref<IMissionDetail>& detail) {
  const auto mission = detail.As<MissionDetailMaster>();
  // Only panel missions of a time-limited group show a term; achievements and character missions
  // fail the cast and get the empty text.
  if (!mission || mission->Panel()->Group()->Category != MissionCategory::TimeLimited) return GameText::None;
  const auto [start, end] = mission->Panel()->Group()->GetMissionOpenPeriod();
  return Format("{0:yyyy/MM/dd HH:mm}〜{1:yyyy/MM/dd HH:mm}", start, end);
}

const Route route(Routes::MissionDetail, [](Ref<IMissionDetail> detail, int current, Ref<IMissionData> data) {
  return ShowPopupAsync<MissionDetailPopup>(std::move(detail), current, std::move(data));
});

}  // namespace

REGISTER(MissionDetailPopup, _description, _gauge, _openPeriod, _rewardIcon, _rewardName);

std::string GetMissionDescription(const Ref<IMissionDetail>& detail, const Ref<IMissionData>& data) {
  if (!detail->IsChallengeMusicMission()) return detail->GetDescription();
  return Replace(detail->GetDescription(), GameText::ChallengeMusicPlaceholder.ToString(),
                 MusicMaster::Get(data->GetChallengeMusicId())->Name);
}

std::string GetMissionCommand(const Ref<IMissionDetail>& detail, const Ref<IMissionData>& data) {
  // The command is read unchecked, so call this only for a mission that has one; ShowAsync does so
  // by binding the button under leadsOn.
  const std::string command = detail->GetCommandMaster()->Command;
  if (command.find("SingleMusicSelect") != std::string::npos) {
    const auto mission = detail.As<MissionDetailMaster>();
    if (!mission) return command;
    if (mission->IsChallengeMusicMission()) return Format("{0},{1},1", command, data->GetChallengeMusicId());
    if (mission->ConditionValues.Count() > 1) {
      // The difficulty is the fifth digit of the condition id from the right: 1234567 / 10000
      // gives 123, and % 10 leaves 3. With 501 as the second condition value, the link ends in
      // ",501,3".
      const int difficulty = mission->ConditionId / 10000 % 10;
      return Format("{0},{1},{2}", command, mission->ConditionValues[1], difficulty);
    }
  }
  const std::string argument = detail->GetCommandArgument();
  return argument.empty() ? command : command + "," + argument;
}

Task<> MissionDetailPopup::ShowAsync(Ref<IMissionDetail> detail, int current, Ref<IMissionData> data) {
  SetTitle(detail->GetTitle());
  _description->SetText(GetMissionDescription(detail, data));
  _gauge->SetData(current, detail->ConditionValue(), true);
  _openPeriod->SetText(OpenPeriodText(detail));
  ShowReward(detail);

  const auto command = detail->GetCommandMaster();
  // A command row with id 0 counts as no command, just like a missing row.
  const bool leadsOn = command && command->Id != 0;
  // The beginners' lesson leads on by the mission's own button; a mission without one, or one met off the lesson's
  // path, as in the middle of the club's lesson, keeps its way out.
  const bool isBeginnersLesson = TutorialManager::IsBeginnerTutorial();
  if (!leadsOn || !isBeginnersLesson) co_await AddCloseButtonAsync();
  if (leadsOn) {
    const auto button = co_await AddBottomButtonAsync(true);
    button->SetText(command->Title);
    // The link is built at the click, not at the opening; the captured references keep the mission
    // and its data alive until then.
    AddSE(button->OnClick()).Subscribe(this, [=, this] { Go(GetMissionCommand(detail, data)); });
  }
  co_await Base::ShowAsync();
}

void MissionDetailPopup::ShowReward(const Ref<IMissionDetail>& detail) {
  const auto row = detail->RewardMaster();
  const auto characterMission = detail.As<CharacterMissionMaster>();
  // The mission's own reward row wins; without one, a character mission falls back to its dig rank
  // reward, and anything else hides the icon's parent. The amount is shown only for a reward from
  // a row.
  const auto reward = row ? row->ToReward() : characterMission ? characterMission->CreateDigRankReward() : nullptr;
  SetActiveFromParent(_rewardIcon, static_cast<bool>(reward));
  if (!reward) return;
  _rewardIcon->SetIconAsync(reward).Forget();
  _rewardName->SetText(row ? reward->NameAndNum() : reward->Name());
}

void MissionDetailPopup::Go(const std::string& link) {
  const auto command = CustomHrefCommand::Create(link);
  command.Execute();
  // Only a link to a scene closes the popup; after any other kind it stays open behind what the
  // command did.
  if (command.HrefType != CustomHrefType::Scene) return;
  HideAsync().Forget();
}

}  // namespace Game
