/*
 * Shows each room member's score, clear rank and friend state beside their figure on the stage.
 * InitializeAsync fetches the stage, places the cells and fills them by seat from the room's play
 * data. LateUpdate then places them again from the figures' screen positions, so cell, seat and
 * figure must share one order. The friend button is drawn from the cell's stored status, which a
 * request's answer updates.
 */
#include "game/live_result/gauge/live_result_multi_view.h"

#include "engine/render/camera.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/text/icon.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/links/routes/friends.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_room.h"
#include "game/live/multi_live_consts.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_character.h"
#include "game/ui/card/score_icons.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {

REGISTER(LiveResultMultiViewCell, _framePositions, _friendPositions, _scoreFrame, _rankIcon, _rankText, _rankColors,
         _score, _nameBar, _name, _clearRank, _friendRequestButton, _friendIcon, _friendCaptions, _friendIcons,
         _friendIconColors, _markColor);
REGISTER(LiveResultMultiView, _cells);

void LiveResultMultiViewCell::SetData(const RoomUser& user, int score, ClearRank clearRank, Color color,
                                      LiveFriendStatus friendStatus) {
  SetActive(true);
  SetInt(_score, score);
  _nameBar->SetColor(color);
  _name->SetColor(color);
  _name->SetText(user.Name);
  _clearRank->SetData(clearRank);

  _userId = user.Id;
  _friendStatus = friendStatus;
  RenderFriendButton();
  // Subscribes once, however often SetData runs; a second subscription would send two requests for
  // one tap. The handler reads _userId at the tap, so it follows the latest member.
  if (!std::exchange(_listensToFriendButton, true)) {
    AddSE(_friendRequestButton->OnClick()).Subscribe(this, [this] { return RequestFriendAsync(); });
  }
}

void LiveResultMultiViewCell::RenderFriendButton() {
  const FriendStatus status = _friendStatus.Status;
  // Only these two states leave the button tappable. The status also indexes the caption, icon and
  // color arrays, which need an entry for each value.
  const bool asks = status == FriendStatus::None || status == FriendStatus::Pending;
  _friendRequestButton->SetActive(_friendStatus.Available);
  _friendRequestButton->SetInteractable(asks);
  _friendRequestButton->SetText(_friendCaptions[ToInt(status)]);
  _friendIcon->SetIcon(_friendIcons[ToInt(status)]);
  _friendIcon->SetColor(_friendIconColors[ToInt(status)]);
  // A status that asks nothing shows as a mark, undimmed, on a ground of its own.
  const auto ground = _friendRequestButton->GetComponent<Image>();
  // Taken on the first render only, before the colors below are changed; a later reading could
  // pick up the mark color instead.
  if (!_askLook) _askLook = std::pair{ground->GetColor(), ground->OutlineColor()};
  _friendRequestButton->SetTransition(asks ? Selectable::Transition::ColorTint : Selectable::Transition::None);
  ground->SetColor(asks ? _askLook->first : _markColor);
  ground->SetOutlineColor(asks ? _askLook->second : _markColor);
}

Task<> LiveResultMultiViewCell::RequestFriendAsync() {
  const auto status = co_await Routes::RequestFriend.AskAsync(_userId);
  // No answer leaves the button as it was, so the player can ask again.
  if (!status) co_return;
  _friendStatus.Status = *status;
  // An answer of None hides the button through Available.
  if (*status == FriendStatus::None) _friendStatus.Available = false;
  RenderFriendButton();
}

void LiveResultMultiViewCell::SetScoreFramePosition(int formation, const Rect& area) {
  // Room at the screen's edge for a battle's placing badge, which stands out past the frame's corner.
  constexpr float Margin = 24;
  const Vector3 feet = GetTransform()->LocalPosition();
  const Vector2 half = _scoreFrame->Size() / 2 + Vector2{Margin, Margin};
  Vector3 frame = _framePositions.ElementAtOrDefault(formation);
  // An area too small for the frame and its margins keeps the plain position: std::clamp needs its
  // lower bound not to exceed the upper one.
  if (area.width > half.x * 2 && area.height > half.y * 2) {
    // Clamps in the view's coordinates, then goes back to an offset from the feet. With feet at
    // 300, an offset of 150, an area from -400 to 400 and a half width of 124, 450 is cut to 276
    // and the offset becomes -24.
    frame.x = std::clamp(feet.x + frame.x, area.XMin() + half.x, area.XMax() - half.x) - feet.x;
    frame.y = std::clamp(feet.y + frame.y, area.YMin() + half.y, area.YMax() - half.y) - feet.y;
  }
  _scoreFrame->SetLocalPosition(frame);
  _friendRequestButton->GetTransform()->SetLocalPosition(_friendPositions.ElementAtOrDefault(formation));
}

void LiveResultMultiViewCell::RenderRank(int placing) {
  _rankIcon->SetActive(true);
  // The placing is also the index into _rankColors, so it must stay below that array's length.
  _rankIcon->SetColor(_rankColors[placing]);
  SetInt(_rankText, placing + 1);
}

Task<> LiveResultMultiView::InitializeAsync(Ref<LiveRoomModule> holder, Ref<Camera> clubCamera,
                                            Map<std::int64_t, LiveFriendStatus> friendStatuses) {
  _stage = co_await ClubBackgroundModule::GetInstanceAsync();
  _clubCamera = std::move(clubCamera);
  // Places the cells before SetData activates them, so they don't first appear elsewhere.
  PlaceCells();

  // Members beyond the number of cells are left out, of the placing too.
  const auto users = holder->Users().Take(_cells.Count());
  const auto plays = users.Select([&](const auto& user) { return holder->PlayData().GetValueOrDefault(user->Id); });
  for (int seat = 0; seat < users.Count(); ++seat) {
    const int score = plays[seat].ScoreData.Score;
    _cells[seat]->SetData(*users[seat], score, plays[seat].ClearRank, MultiLiveConsts::PlayerTextColor(seat),
                          friendStatuses.GetValueOrDefault(users[seat]->Id));
    if (!holder->IsBattle()) continue;
    // Counts only strictly higher scores, so ties share a place: 900, 700, 700 and 500 give 0, 1,
    // 1 and 3, shown as 1, 2, 2 and 4.
    _cells[seat]->RenderRank(plays.Count([score](const auto& other) { return other.ScoreData.Score > score; }));
  }
}

void LiveResultMultiView::LateUpdate() { PlaceCells(); }

void LiveResultMultiView::PlaceCells() {
  // LateUpdate can run before InitializeAsync has obtained the stage.
  if (!_stage || !_clubCamera) return;
  const auto area = GetRectTransform();
  ZipExecute(_cells, _stage->Characters(), [&](const auto& cell, const auto& figure) {
    const Vector2 onScreen = _clubCamera->WorldToScreenPoint(figure->GetTransform()->Position()).XY();
    // If the point can't be converted, the cell keeps its last position.
    if (const auto point = ScreenToLocalPoint(*area, onScreen)) {
      cell->GetTransform()->SetLocalPosition(ToVector3(*point));
    }
    cell->SetScoreFramePosition(Player::Cards().ClubFormationId(), area->GetRect());
  });
}

}  // namespace Game
