/*
 * Checks the coloured text for a life change: a gain gets an explicit plus, zero has no sign, and
 * a loss keeps the minus of its number.
 */
#include <gtest/gtest.h>

#include "game/challenges/grade/grade_deck_select_presenter.h"

namespace Game {
namespace {

TEST(GradeDeckSelectTest, ALifeChangeIsSignedAndColouredByItsSign) {
  struct Case {
    int Rate;
    const char* Text;
  };
  const Case cases[] = {{5, "<color=#E3642D>+5</color>"},
                        {0, "<color=#ffffff>0</color>"},
                        {-20, "<color=#449EBC>-20</color>"}};
  for (const Case& each : cases) EXPECT_EQ(GradeDeckSelectPresenter::RateText(each.Rate), each.Text);
}

}  // namespace
}  // namespace Game
