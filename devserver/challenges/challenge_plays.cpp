/*
 * Supplies the record definition for ChallengePlay, whose fields its header lists.
 */
#include "devserver/challenges/challenge_plays.h"

#include "engine/serialization/record_definition.h"

namespace DevServer {

DEFINE_RECORD(ChallengePlay);

}  // namespace DevServer
