#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/live/live_mode.h"

namespace Shared {
struct LiveStartResponse;
}  // namespace Shared

namespace Game {

/// A live of songs chosen from the song list: one song, played for real, rehearsed or recorded. The modes that the
/// server starts and finishes as it does a solo live derive from it.
class SoloLiveMode : public LiveMode {
 public:
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override;
  Task<Ref<Shared::LiveResult>> FinishAsync(Ref<LiveStartInfo> info,
                                            Ref<Shared::LiveFinishRequest> request) const override;
  /// The live service's finish, which `FinishSoloAsync` sends.
  std::optional<PackedCall> FinishCall(const LiveStartInfo& info,
                                       const Ref<Shared::LiveFinishRequest>& request) const override;
  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override;

  /// Whether a start's answer can be right: a live to report, and stocks that a player can hold. One that reads but
  /// cannot be right is refused as one that came spoilt, before a live whose finish the server would refuse.
  static bool CanBeRight(const Shared::LiveStartResponse& answer);
  /// The same for a play index that a start answers alone: one that a server counting its plays can have given.
  static bool CanBeRight(std::int64_t playId);
  /// The play index of a start's answer that can be right, else 0.
  static std::int64_t PlayIdxIfRight(const Ref<Shared::LiveStartResponse>& answer);
  /// The play index that `askedAgain`, the start asked again for a refused finish, gives. Without one, what the start's
  /// answer named may have come spoilt: the player's record is read again, so that the screens that the player goes
  /// back to show what the server holds.
  static Task<std::optional<std::int64_t>> IndexOrRecordReadAsync(Task<std::optional<std::int64_t>> askedAgain);
  /// What the start of that live spends of the event's item, as the player is told it ("チケットx4"); empty for none.
  static std::string SpentByRequest(const LiveStartInfo& info);

 protected:
  /// The finish of a live that `StartAsync` started, for an event's live that ends with the event when given.
  static Task<Ref<Shared::LiveResult>> FinishSoloAsync(Ref<LiveStartInfo> info, Ref<Shared::LiveFinishRequest> request,
                                                       Ref<EventMaster> event = nullptr);
  /// After a finish of the live service refused for want of the voltage that it takes, spent elsewhere since the
  /// live began, the player's record is read back, so that the headers show the voltage that the server holds and not
  /// what the start left; a failed read leaves them until the next one.
  static Task<> ReadBackIfShortOfVoltageAsync(Task<Ref<Shared::LiveResult>> finished);
};

}  // namespace Game
