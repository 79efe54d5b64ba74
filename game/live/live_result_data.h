#pragma once

#include "engine/rpc/service.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live/show/multi_score_data.h"
#include "game/prelude.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

struct LiveStartStockInfo;

/// The outcome of one live, which every result scene is given. The chart models of its start information and its live
/// model still hold the records from before the live.
class LiveResultData : public RefCounted {
 public:
  /// Reports the finish to the service of the live's mode, and applies the answer to the player. The levels and cards
  /// are left to the experience scene. A failure changes nothing.
  static Task<Ref<LiveResultData>> CreateAsync(Ref<Game::LiveStartInfo> startInfo, Ref<Game::LiveModel> model,
                                               Ref<MultiScoreData> multiScore, Ref<Shared::LiveFinishRequest> request);
  /// The call by which `CreateAsync` will first report that request, made ready and not sent; none for a live whose
  /// mode sends no finish, nor for a play that the server never started.
  static std::optional<PackedCall> FinishCall(const Game::LiveStartInfo& startInfo,
                                              const Ref<Shared::LiveFinishRequest>& request);
  /// Keeps on the device that finish call of the live, written behind the frame, so that a game ended before the
  /// finish is answered, in the live's ending or whatever its mode shows before the results, sends it after the next
  /// sign-in; gives its token.
  static std::string KeepFinish(const Game::LiveStartInfo& startInfo, const PackedCall& call);
  /// The caller has applied the answer's stamina and inventory. `mode` is the simulator's.
  static Ref<LiveResultData> CreateFromDJSimulator(Ref<LiveMode> mode, Ref<Shared::LiveResult> result, bool isRehearsal,
                                                   DateTime prevStartDate);

  /// A whole result of a rehearsal medley, made up from the sample content and the player's main deck, for a starter
  /// that opens a result scene alone. It sends nothing and changes nothing.
  static Ref<LiveResultData> CreateMock();

  bool IsMedley() const { return LiveModel->Charts().Count() > 1; }
  /// The live was the last of a run of lives, whose results show the whole run (`LiveMode::Run`).
  bool EndsRun() const;

  Ref<Game::LiveStartInfo> LiveStartInfo;
  Ref<Game::LiveModel> LiveModel;
  Ref<Shared::LiveFinishRequest> LiveFinishRequest;
  Ref<Shared::LiveResult> LiveResult;
  /// Only in a room.
  Ref<MultiScoreData> MultiScore;
  /// What the live's event consumes, if anything.
  Ref<LiveStartStockInfo> StockUseInfo;

  int PrevMusicRating = 0;
  int PrevTotalRating = 0;
  /// `NotClear` for a medley.
  ClearRank PrevClearRank{};

  /// False for a live that ran out of life, whose results have none of a success's celebration.
  bool IsCleared() const;
  /// As the server ranks it: over the notes of the whole medley, or of the one chart.
  Shared::ComboRank ComboRank() const;
  Map<int, int> PrevStocks;

 private:
  void RememberPlayer();
  void ApplyToPlayer() const;
};

}  // namespace Game
