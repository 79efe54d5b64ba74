#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/room.h"
#include "shared/services/live_result.h"

namespace Engine {
class Icon;
}

namespace Game {

class ClubBackgroundModule;
class LiveRoomModule;

/// One room member's outcome, beside their figure.
class LiveResultMultiViewCell : public Component {
  COMPONENT(LiveResultMultiViewCell, Component);

 public:
  void SetData(const RoomUser& user, int score, ClearRank clearRank, Color color, LiveFriendStatus friendStatus);
  /// Places the score frame and the friend button for the club's formation, the frame kept within `area` (the view's
  /// rectangle) where the figure stands at its edge.
  void SetScoreFramePosition(int formation, const Rect& area);
  /// 0 is first place.
  void RenderRank(int placing);

 private:
  void RenderFriendButton();
  Task<> RequestFriendAsync();

  /// By the club's formation, relative to the figure's feet: beside the figure, or before its feet, never over its
  /// face.
  Array<Vector3> _framePositions;
  /// By the club's formation, relative to the score frame.
  Array<Vector3> _friendPositions;
  Ref<RectTransform> _scoreFrame;
  Ref<Graphic> _rankIcon;
  Ref<Text> _rankText;
  /// By placing.
  Array<Color> _rankColors;
  Ref<Text> _score;
  Ref<Graphic> _nameBar;
  Ref<Text> _name;
  Ref<ClearRankIcon> _clearRank;
  Ref<Button> _friendRequestButton;
  Ref<Icon> _friendIcon;
  /// By `FriendStatus`.
  Array<std::string> _friendCaptions;
  Array<std::string> _friendIcons;
  Array<Color> _friendIconColors;
  /// The ground of a status that is no request to make, such as a friend's: a mark of how the player stands with the
  /// member, where a button that is off would read as a request that cannot be made.
  Color _markColor;
  /// The button's own ground and outline, while it asks.
  std::optional<std::pair<Color, Color>> _askLook;

  std::int64_t _userId = 0;
  LiveFriendStatus _friendStatus;
  bool _listensToFriendButton = false;
};

/// The outcomes of a room's members, over the stage.
class LiveResultMultiView : public Component {
  COMPONENT(LiveResultMultiView, Component);

 public:
  Task<> InitializeAsync(Ref<LiveRoomModule> holder, Ref<Camera> clubCamera,
                         Map<std::int64_t, LiveFriendStatus> friendStatuses);
  /// By seat.
  const Array<Ref<LiveResultMultiViewCell>>& StampAreas() const { return _cells; }

 protected:
  /// A screen of another shape moves the figures on it: the cells follow them.
  void LateUpdate() override;

 private:
  void PlaceCells();

  Array<Ref<LiveResultMultiViewCell>> _cells;
  Ref<ClubBackgroundModule> _stage;
  Ref<Camera> _clubCamera;
};

}  // namespace Game
