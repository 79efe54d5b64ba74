#include "game/live_result/gauge/live_result_multi_view.h"

#include "engine/render/camera.h"
#include "engine/render/hit_test.h"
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

REGISTER(LiveResultMultiViewCell, _framePositions, _scoreFrame, _rankIcon, _rankText, _rankColors, _score, _nameBar,
         _name, _clearRank, _friendRequestButton, _friendCaptions);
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
  if (!std::exchange(_listensToFriendButton, true)) {
    AddSE(_friendRequestButton->OnClick()).Subscribe(this, [this] { return RequestFriendAsync(); });
  }
}

void LiveResultMultiViewCell::RenderFriendButton() {
  const FriendStatus status = _friendStatus.Status;
  _friendRequestButton->SetActive(_friendStatus.Available);
  _friendRequestButton->SetInteractable(status == FriendStatus::None || status == FriendStatus::Pending);
  _friendRequestButton->SetText(_friendCaptions[ToInt(status)]);
}

Task<> LiveResultMultiViewCell::RequestFriendAsync() {
  const auto status = co_await Routes::RequestFriend.AskAsync(_userId);
  if (!status) co_return;
  _friendStatus.Status = *status;
  if (*status == FriendStatus::None) _friendStatus.Available = false;
  RenderFriendButton();
}

void LiveResultMultiViewCell::SetScoreFramePosition(int formation) {
  _scoreFrame->SetLocalPosition(_framePositions.ElementAtOrDefault(formation));
}

void LiveResultMultiViewCell::RenderRank(int placing) {
  _rankIcon->SetActive(true);
  _rankIcon->SetColor(_rankColors[placing]);
  SetInt(_rankText, placing + 1);
}

Task<> LiveResultMultiView::InitializeAsync(Ref<LiveRoomModule> holder, Ref<Camera> clubCamera,
                                            Map<std::int64_t, LiveFriendStatus> friendStatuses) {
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  ZipExecute(_cells, stage->Characters(), [&](const auto& cell, const auto& figure) {
    const Vector2 onScreen = clubCamera->WorldToScreenPoint(figure->GetTransform()->Position()).XY();
    if (const auto point = ScreenToLocalPoint(*GetRectTransform(), onScreen)) {
      cell->GetTransform()->SetLocalPosition(ToVector3(*point));
    }
    cell->SetScoreFramePosition(Player::Cards().ClubFormationId());
  });

  const auto users = holder->Users().Take(_cells.Count());
  const auto plays = users.Select([&](const auto& user) { return holder->PlayData().GetValueOrDefault(user->Id); });
  for (int seat = 0; seat < users.Count(); ++seat) {
    const int score = plays[seat].ScoreData.Score;
    _cells[seat]->SetData(*users[seat], score, plays[seat].ClearRank, MultiLiveConsts::PlayerTextColor(seat),
                          friendStatuses.GetValueOrDefault(users[seat]->Id));
    if (!holder->IsBattle()) continue;
    _cells[seat]->RenderRank(plays.Count([score](const auto& other) { return other.ScoreData.Score > score; }));
  }
}

}  // namespace Game
