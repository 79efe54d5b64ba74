/*
 * Finds the completed and nearly completed lines of a bingo card by counting, for each line in a
 * fixed table, the cells that are still closed.
 */
#include "shared/logic/event_bingo.h"

namespace Shared {

const Array<Array<int>>& EventBingo::BingoIndexes() {
  // Lines through the missing centre have four cells, the others five. Cell numbers after the
  // centre are therefore one lower than in a full grid: the third column is 2, 7, 16, 21.
  static const Array<Array<int>> lines = {{0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},      {10, 11, 12, 13},
                                          {14, 15, 16, 17, 18}, {19, 20, 21, 22, 23}, {0, 5, 10, 14, 19},
                                          {1, 6, 11, 15, 20},   {2, 7, 16, 21},       {3, 8, 12, 17, 22},
                                          {4, 9, 13, 18, 23},   {0, 6, 17, 23},       {4, 8, 15, 19}};
  return lines;
}

EventBingo::Lines EventBingo::CheckBingo(const Bytes& numbers) {
  Lines lines;
  for (int line = 0; line < BingoIndexes().Count(); ++line) {
    const int closed = BingoIndexes()[line].Count([&](int cell) { return numbers[cell] != 0; });
    if (closed == 0) lines.Completed.Add(line);
    if (closed == 1) lines.Reach.Add(line);
  }
  return lines;
}

}  // namespace Shared
