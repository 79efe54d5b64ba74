#include "game/challenges/quest/quest_live_mode.h"

#include <functional>

#include "game/app/api_client.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/term_filter.h"
#include "game/challenges/quest/quest_live_presenter.h"
#include "game/home/announcements/music_unlock_animation_module.h"
#include "game/live/finish_again.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/music/music_master.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/quest_service.h"

namespace Game {

namespace {

/// The last block of a quest map may award a song.
bool HasUnlockedSong(const QuestBlockMaster& block, const LiveResultData& data) {
  const Ref<Inventory> gains = data.LiveResult->Inventory;
  return gains && !gains->Musics.IsEmpty() && !QuestBlockMaster::Any([&](const auto& other) {
           return other->MapPrimaryKey == block.MapPrimaryKey && other->Order > block.Order;
         });
}

/// A block of a quest map: a part of a chart, often with the block's own deck and stage, against the block's
/// condition. A failed block goes straight back; a passed one shows its score and goes back.
class QuestLiveMode : public SoloLiveMode {
 public:
  QuestLiveMode(Ref<Game::QuestBlockMaster> block, bool afterRecovery, bool songChosen)
      : _block(std::move(block)), _afterRecovery(afterRecovery), _songChosen(songChosen) {
    if (!_block) throw ArgumentError("a quest live plays its block");
  }

  /// The block's own deck plays, on a map that does not reset.
  bool HasQuestDeck() const { return !_block->Map()->HasReset(); }
  /// The chart and the deck that the finish names: none of the player's where the block's own deck plays.
  std::pair<int, int> PlayedWith(const LiveStartInfo& info) const {
    if (HasQuestDeck()) return {0, 0};
    return {info.ChartIds().First(), info.DeckId};
  }
  /// The block's play was bought back just before, which its start tells the server.
  bool IsQuestAfterRecovery() const { return _afterRecovery; }

  int DeckPower(LiveStartInfo& info) const override {
    return HasQuestDeck() ? _block->DeckPower : SoloLiveMode::DeckPower(info);
  }
  PassiveSkillData PassiveSkills(const LiveStartInfo&) const override { return PassiveSkillData(); }
  Ref<Club> Stage(const LiveStartInfo&) const override { return _block->GetClub(); }

  DeckRules Deck(const LiveStartInfo& info) const override {
    DeckRules rules = SoloLiveMode::Deck(info);
    rules.ForcesAssistOff = true;
    rules.OffersTraining = false;
    rules.CostsNoVoltage = true;
    return rules;
  }

  /// A block of a map that resets, on the song and deck that the player chose.
  Task<bool> OpensOwnLiveAsync(Ref<LiveStartInfo> info) const override {
    co_await LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(SceneManager::LoadSceneAsync<QuestLivePresenter>(info));
    co_return true;
  }

  /// A start refused for the block's term sends the player home, or to the title once a map's plays have reset. The
  /// start keeps its token, which the server answers from its record: the same start tapped again, and the finish of a
  /// block whose id came spoilt into another that reads as right, are answered with the block's own play.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    const auto quests = WithHeaders(ApiClient::Create<IQuestService>(),
                                    {{HeaderKeys::RequestToken, info->UnreadStart.TokenFor(StartRequest())}});
    const auto started =
        co_await quests.StartAsync.Handling(ApiStatusCode::TermsNotValid)(_block->Id, IsQuestAfterRecovery());
    if (started.IsRefused()) {
      if (_songChosen) {
        co_await ShowMessageAsync("プレイ期間がリセットされました");
        Routes::Title.OpenAsync().Forget();
      } else {
        co_await ShowMessageAsync("プレイ期間が終了しました");
        Routes::Home.OpenAsync().Forget();
      }
      throw OperationCanceled();
    }
    // An id that cannot be right would only have the block's finish refused after its live.
    if (!CanBeRight(*started)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a quest block's play id");
    info->AnsweredStart = info->UnreadStart;
    info->UnreadStart.Read();
    co_return *started;
  }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.Section = _block->ChartSection;
    rules.CountsTechnicalScore = false;
    rules.CountsPartialFullCombo = false;
    rules.ShowsOptions = false;
    rules.RetiresFreely = true;
    return rules;
  }

  bool PlaysMovie(const LiveStartInfo&) const override { return false; }

  LiveEnding EndingOf(const LiveStartInfo&, const ScoreData& score) const override {
    return _block->IsSuccess(score) ? LiveEnding::MissionSuccess : LiveEnding::MissionFailed;
  }

  Task<bool> InsteadOfResultsAsync(Ref<LiveStartInfo> info, LiveEnding ending) const override {
    if (ending != LiveEnding::MissionFailed) co_return false;
    co_await BackToOrHomeAsync(info->BackSceneType);
    co_return true;
  }

  /// A finish that the server refuses may carry a play id that the start's answer had spoilt into another that reads
  /// as right: it goes again with the id that the start asked again is answered with, so the block counts. With the
  /// same id the refusal stands, put to the player as every refusal is.
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const std::pair<int, int> played = PlayedWith(*info);
    const auto quests = ApiClient::Create<IQuestService>();
    const auto result = co_await FinishOrAgainAsync<Ref<LiveResult>>(
        request, ApiStatusCode::LiveAlreadyEnded,
        [=](auto... codes) {
          return quests.FinishAsync.Handling(TermEnded, codes...)(request, played.first, played.second);
        },
        [info, blockId = _block->Id, afterRecovery = _afterRecovery] {
          return AskStartAgainAsync<IQuestService>(
              info->AnsweredStart.Token,
              [=](const IQuestService& blocks) { return blocks.StartAsync(blockId, afterRecovery); }, std::identity(),
              "IQuestService/FinishAsync");
        });
    result->Cards = HasQuestDeck() ? _block->GetCards() : Cards(*info);
    co_return result;
  }

  /// None for a block failed, which goes back in place of its results.
  std::optional<PackedCall> FinishCall(const LiveStartInfo& info,
                                       const Ref<LiveFinishRequest>& request) const override {
    if (EndingOf(info, request->ScoreData) == LiveEnding::MissionFailed) return std::nullopt;
    const auto [chartId, deckId] = PlayedWith(info);
    return ApiClient::Create<IQuestService>().FinishAsync.Packed(request, chartId, deckId);
  }

  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override {
    if (info.AnsweredStart.Token.empty()) return std::nullopt;
    return ApiClient::Create<IQuestService>().StartAsync.Packed(_block->Id, _afterRecovery);
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.LeavesAtOnce = true;
    rules.ShowsComboRank = false;
    rules.LendsCards = HasQuestDeck();
    rules.ShowsPointBonus = false;
    return rules;
  }

  /// Unveils the awarded song once: a way back that fails gives the results back, and their 次へ goes on without it.
  Task<> BeforeLeavingAsync(Ref<LiveResultData> data) const override {
    if (_hasUnveiled || !HasUnlockedSong(*_block, *data)) co_return;
    const auto block = InputBlockController::BlockWhileHeld();
    const auto module = co_await SceneManager::LoadModuleAsync<MusicUnlockAnimationModule>();
    co_await module->PlayAsync(MusicMaster::Get(*data->LiveResult->Inventory->Musics.begin()));
    _hasUnveiled = true;
    co_await SceneManager::UnloadModuleAsync(module);
  }

 private:
  /// What the start asks for, by which its token is kept for the same start tapped again.
  std::string StartRequest() const { return Format("{0} {1}", _block->Id, _afterRecovery); }

  Ref<Game::QuestBlockMaster> _block;
  bool _afterRecovery;
  bool _songChosen;
  mutable bool _hasUnveiled = false;
};

}  // namespace

Ref<LiveMode> LiveModes::Quest(Ref<QuestBlockMaster> block, bool afterRecovery, bool songChosen) {
  return New<QuestLiveMode>(std::move(block), afterRecovery, songChosen);
}

}  // namespace Game
