#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/room.h"

namespace Game {

class CardIcon;
class HonorIcon;
class MultiConnectionHolderModule;
class StampModule;

/// Base of the scenes of a room, from the lobby to the difficulty select: the room's connection and its stamps,
/// beside the headers. Nothing can be bought from the header while the room waits.
class MultiModuleBase : public StandardSceneBase {
  COMPONENT(MultiModuleBase, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  /// The room's connection, which a developer's starter fills with made-up members.
  const Ref<MultiConnectionHolderModule>& Room() const { return _holder; }

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  /// The room's own name, or its raid boss's.
  std::string RoomTitle() const;
  /// Ends the opening of a scene of the song pick whose room was left before the change to it began, as when the game
  /// went back to the title while the roulette still played: its holder is then a fresh one, of no room, and the
  /// change leaves the player where the leave took them. So too for a room lost meanwhile, whose notice stays over the
  /// screen before and leads back to the room select.
  void StopUnlessInRoom() const;

  Module<MultiConnectionHolderModule> _holder;
  Module<StampModule> _stampModule;
};

/// `<MultiDeadLineTimer>`: the whole seconds left until a deadline of the room, on the server's clock, with an alert
/// at 5 to 1.
class MultiDeadLineTimer : public Component {
  COMPONENT(MultiDeadLineTimer, Component);

 public:
  /// Once. A deadline already past completes before this returns.
  void Initialize(DateTime deadline);
  Observable<> OnTimerComplete() const { return _onTimerComplete; }
  bool IsComplete() const { return _isComplete; }

 private:
  void Show(int seconds);

  Ref<Text> _timerText;
  Subject<> _onTimerComplete;
  bool _isComplete = false;
};

/// One seat's line of a `MultiUserStatus`.
class MultiUserStatusCell : public Component {
  COMPONENT(MultiUserStatusCell, Component);

 public:
  void SetData(const Ref<RoomUser>& user, int index);
  void SetDecided();

 private:
  Ref<Text> _name;
  Ref<GameObject> _decidedText;
  Ref<GameObject> _waitingText;
  Ref<Image> _nameBar;
};

/// `<MultiUserStatus>`: which of the room's players have decided, seat by seat.
class MultiUserStatus : public Component {
  COMPONENT(MultiUserStatus, Component);

 public:
  /// Fills only the seats there are; the others stay hidden.
  void Initialize(const Array<Ref<RoomUser>>& users);
  /// A seat outside the room counts nothing.
  void SetDecided(int index);
  Array<Ref<Component>> StampAreas() const;

 private:
  Array<Ref<MultiUserStatusCell>> _cells;
  Ref<Text> _totalUserNumber;
  Ref<Text> _decidedUserNumber;
  int _decidedUserCount = 0;
  int _userCount = 0;
};

/// `<MultiMatchingUserView>`: one seat of a room: its player, or the search for one.
class MultiMatchingUserView : public Component {
  COMPONENT(MultiMatchingUserView, Component);

 public:
  void Initialize(int index);
  void SetData(const Ref<RoomUser>& userInfo);
  void Clear();
  /// What an empty seat says: that the room looks for a player, or that the seat waits for a friend.
  void SetVacantText(const std::string& text);

 private:
  Ref<CardIcon> _icon;
  Ref<Text> _name;
  Array<Ref<HonorIcon>> _honorIcons;
  Array<Ref<Image>> _coloredImages;
  Ref<GameObject> _matchingTextArea;
  Ref<GameObject> _isPlayingArea;
  Ref<Text> _isPlayingText;
  Array<Ref<Text>> _matchingTexts;
};

}  // namespace Game
