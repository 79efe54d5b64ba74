#pragma once

#include <string>

namespace Tools {

inline constexpr int MostBenchRooms = 500;
inline constexpr int MostBenchSeconds = 60;

/// Fills `roomCount` public rooms of four hub clients on a dev server of its own, on this machine's loopback, sends
/// each client's stamps for `seconds` and prints how long they took to reach the room, how many never did, and what a
/// room costs the server in memory. True when none was lost. Takes 1 to `MostBenchRooms` rooms for 1 to
/// `MostBenchSeconds` seconds. The server serves `contentFolder`, by default the sample content that the build makes
/// for the tests' day; without it the bench says so and starts nothing.
bool BenchRooms(int roomCount, double seconds, const std::string& contentFolder = {});

}  // namespace Tools
