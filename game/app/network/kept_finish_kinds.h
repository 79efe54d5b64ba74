#pragma once

// Private to the kept finish's own files: the kinds' table as the resend reads it (kept_finish_kinds.cpp), beside the
// questions of kept_finish.h that it answers (`IsFinish`, `IsStart`, `AsksStartAgain`).

#include <optional>

#include "game/app/network/kept_finish.h"

namespace Game::KeptFinish {

/// The kept finish's arguments with the play index that its start asked again answered, read as that kind of live's
/// start answers it; none when that index cannot be right or is the finish's own. An answer that cannot be read fails
/// as data lost.
std::optional<Bytes> WithServersIndex(const KeptFinishRecord& kept, const Bytes& answer);

}  // namespace Game::KeptFinish
