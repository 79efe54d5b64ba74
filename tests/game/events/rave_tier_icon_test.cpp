/*
 * Checks that a tier icon uses the tier's number as an index into its sprite list and hides its
 * image when the list has nothing for it, including below zero and past the end.
 */
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

class RaveTierIconTest : public UiTest {};

TEST_F(RaveTierIconTest, ATierShowsThePictureAtItsValueAndAValueWithoutOneShowsNone) {
  // Two pictures after the unused first: the tiers beyond them have none to show.
  Show(R"(<Node name="Tier" component="RaveTierIcon" size="48" sprites="none, game/events/rave/playback/vote_music.svg,
            game/events/rave/playback/vote_member.svg"><Image id="_icon" name="Icon" anchor="stretch"/></Node>)");
  const auto icon = Get<RaveTierIcon>("Tier");
  const auto image = Get<Image>("Icon");
  const struct {
    int value;
    const char* sprite;  // none when hidden
  } cases[] = {
      {1, "game/events/rave/playback/vote_music.svg"},
      {2, "game/events/rave/playback/vote_member.svg"},
      {0, nullptr},
      {3, nullptr},
      {6, nullptr},
      {-1, nullptr},
  };
  // One icon serves all cases in turn, so the step from 2 to 0 also shows that a picture already
  // on display is hidden again.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.value);
    icon->SetData(static_cast<RAVEClubTierType>(each.value));
    EXPECT_EQ(image->GetGameObject()->IsActiveSelf(), each.sprite != nullptr);
    if (each.sprite) EXPECT_EQ(image->GetSprite(), Sprite::Load(each.sprite));
  }
}

}  // namespace
}  // namespace Game
