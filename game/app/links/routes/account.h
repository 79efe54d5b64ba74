#pragma once

#include <optional>

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Shared {
struct SurveyData;
}  // namespace Shared

namespace Game {

/// The account, the help and the settings. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// Issues the code and password with which another device takes this account over.
inline const Destination<> IssueTransfer{"popup:IssueTransferPopup"};
/// At the title: takes over an account from another device, after which the title starts again with it.
inline const Destination<> AccountTransfer{"popup:TransferPopup"};
/// At the title: asks the team by mail to find an account that was lost.
inline const Destination<> RecoveryRequest{"popup:RecoveryRequestPopup"};
/// The help's questions and answers, with the way to the team; it downloads its tables first if need be.
inline const Destination<> Help{"popup:HelpPopup"};
inline const Destination<> LiveOption{"popup:OptionPopup"};
inline const Destination<> SystemOption{"popup:SystemOptionPopup"};
inline const Destination<> AssistOption{"popup:AssistOptionPopup"};
/// The settings that a live may change while it is paused.
inline const Destination<> InGameOption{"popup:InGameOptionPopup"};
inline const Destination<Ref<LiveSEPackMaster>> LiveSEPackDetail{"popup:LiveSEPackDetailPopup"};
/// The offset of the player's timing in milliseconds, and the one chosen, if any.
inline const Question<std::optional<float>(float)> AdjustLatency{"popup:LatencyAdjustPopup"};
/// The questionnaire that home's opening brings; home's opening ends with it, since it leads back home when done.
inline const Destination<Ref<SurveyData>> Survey{"scene:Survey"};

}  // namespace Routes
}  // namespace Game
