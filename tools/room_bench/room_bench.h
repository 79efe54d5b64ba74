#pragma once

namespace Tools {

/// Fills `roomCount` public rooms of four hub clients on a dev server of its own, on this machine's loopback, sends
/// each client's stamps for `seconds` and prints how long they took to reach the room, how many never did, and what a
/// room costs the server in memory. True when none was lost.
bool BenchRooms(int roomCount, double seconds);

}  // namespace Tools
