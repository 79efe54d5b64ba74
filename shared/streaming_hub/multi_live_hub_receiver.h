/*
 * Receives a room's broadcasts as virtual calls and republishes each through a subject of its own,
 * which screens observe through the matching `AsObservable` method. Arguments are bundled into one
 * value where a broadcast has several. Most streams deliver only what arrives after subscribing,
 * so a screen has to subscribe before the event it waits for. The two replaying streams are the
 * exception, and `Reset` replaces them between plays, so observers have to fetch and subscribe to
 * them again afterwards.
 */
#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "shared/streaming_hub/multi_live_hub.h"

namespace Shared {

/// Turns each broadcast of a multiplayer room into a stream, for the room's screens to observe.
///
/// Song picks and difficulty choices are replayed to late subscribers, so a screen that opens after other members have
/// chosen still sees what they chose.
class MultiLiveHubReceiver : public RefCounted, public IMultiLiveHubReceiver {
 public:
  using UserId = std::int64_t;
  using Picks = Array<MultiLiveSelectMusicInfo>;
  /// The deadline and each member's voltage.
  using MusicSelectStart = std::pair<DateTime, Map<UserId, Ref<Stamina>>>;
  /// Every member's pick, the deadline and the candidates.
  using DifficultySelectStart = std::tuple<Picks, DateTime, Picks>;
  /// A member and their chart ids.
  using DifficultyChoice = std::pair<UserId, Array<int>>;

  // The two replay subjects start as null pointers and are dereferenced without a check, so they
  // have to exist before the first broadcast or subscription.
  MultiLiveHubReceiver() { Reset(); }

  /// Forgets the picks and choices of the last play, and leaves their observers behind.
  void Reset();

  // A plain subject keeps no history: a member who joined before the subscription is not reported
  // here.
  Observable<Ref<RoomUser>> OnJoinAsObservable() const { return _onJoin; }
  Observable<UserId> OnLeaveAsObservable() const { return _onLeave; }
  Observable<Unit> OnPrivateRoomOpenedAsObservable() const { return _onPrivateRoomOpened; }
  /// A member and a stamp id.
  Observable<std::pair<UserId, int>> OnReceiveStampAsObservable() const { return _onReceiveStamp; }
  Observable<MusicSelectStart> OnBeginMusicSelectAsObservable() const { return _onBeginMusicSelect; }
  // Hands out the subject that is current at the time of the call. A stream fetched before `Reset`
  // stays tied to the old subject and sees none of the new picks.
  Observable<MultiLiveSelectMusicInfo> OnSelectMusicAsObservable() const { return *_onSelectMusic; }
  Observable<DifficultySelectStart> OnBeginDifficultySelectAsObservable() const { return _onBeginDifficultySelect; }
  // Like the song picks, this has to be fetched again after `Reset`.
  Observable<DifficultyChoice> OnSelectDifficultyAsObservable() const { return *_onSelectDifficulty; }
  /// The song ids in playing order.
  Observable<Array<int>> OnAllUserDifficultySelectedAsObservable() const { return _onAllUserDifficultySelected; }
  Observable<Ref<MultiLiveStartResponse>> OnBeginLiveAsObservable() const { return _onBeginLive; }
  Observable<std::pair<UserId, ScoreData>> OnReceiveLiveInfoAsObservable() const { return _onReceiveLiveInfo; }
  Observable<UserId> OnReceiveFeverAvailableAsObservable() const { return _onReceiveFeverAvailable; }
  Observable<Unit> OnAllUserFeverAvailableAsObservable() const { return _onAllUserFeverAvailable; }
  Observable<std::pair<UserId, Ref<MultiLiveResult>>> OnFinishLiveAsObservable() const { return _onFinishLive; }
  Observable<Unit> OnAllUserLiveEndedAsObservable() const { return _onAllUserLiveEnded; }
  Observable<ApiStatusCode> OnHandleErrorAsObservable() const { return _onHandleError; }

  void OnJoin(Ref<RoomUser> user) override { _onJoin.OnNext(user); }
  void OnLeave(UserId userId) override { _onLeave.OnNext(userId); }
  // User 7 sending stamp 3 arrives at observers as the pair {7, 3}.
  void OnReceiveStamp(UserId userId, int stampId) override { _onReceiveStamp.OnNext({userId, stampId}); }
  void OnPrivateRoomOpened() override { _onPrivateRoomOpened.OnNext(); }
  void OnBeginMusicSelect(DateTime finishTime, Map<UserId, Ref<Stamina>> voltages) override {
    _onBeginMusicSelect.OnNext({finishTime, voltages});
  }
  void OnSelectMusic(UserId userId, int musicId, bool isDelegation) override {
    // The braces fill the record by position: user, song, delegation. The value is kept for replay
    // as well as passed on.
    _onSelectMusic->OnNext({userId, musicId, isDelegation});
  }
  void OnBeginDifficultySelect(Array<MultiLiveSelectMusicInfo> musicInfos, DateTime finishTime,
                               Array<MultiLiveSelectMusicInfo> candidates) override {
    // The first and last parts of the tuple have the same type, so swapping them would still
    // compile and give observers candidates in place of picks.
    _onBeginDifficultySelect.OnNext({musicInfos, finishTime, candidates});
  }
  void OnSelectDifficulty(UserId userId, Array<int> chartIds) override {
    // A member who chooses twice adds a second entry to the replay, so an observer should let the
    // later one win.
    _onSelectDifficulty->OnNext({userId, chartIds});
  }
  void OnAllUserDifficultySelected(Array<int> sortedMusicIds) override {
    _onAllUserDifficultySelected.OnNext(sortedMusicIds);
  }
  void OnBeginLive(Ref<MultiLiveStartResponse> liveStartResponse) override { _onBeginLive.OnNext(liveStartResponse); }
  void OnReceiveLiveInfo(UserId userId, ScoreData scoreData) override {
    _onReceiveLiveInfo.OnNext({userId, scoreData});
  }
  void OnReceiveFeverAvailable(UserId userId) override { _onReceiveFeverAvailable.OnNext(userId); }
  void OnAllUserFeverAvailable() override { _onAllUserFeverAvailable.OnNext(); }
  void OnFinishLive(UserId userId, Ref<MultiLiveResult> result) override { _onFinishLive.OnNext({userId, result}); }
  void OnAllUserLiveEnded() override { _onAllUserLiveEnded.OnNext(); }
  // The status code goes out as an ordinary value and not as a stream error, so the stream stays
  // open for further codes.
  void OnHandleError(ApiStatusCode statusCode) override { _onHandleError.OnNext(statusCode); }

 private:
  // Subjects held by value last as long as the receiver, and `Reset` leaves them and their
  // subscribers alone.
  Subject<Ref<RoomUser>> _onJoin;
  Subject<UserId> _onLeave;
  Subject<std::pair<UserId, int>> _onReceiveStamp;
  Subject<Unit> _onPrivateRoomOpened;
  Subject<MusicSelectStart> _onBeginMusicSelect;
  // Held by pointer so that `Reset` can drop the buffered picks by replacing the whole subject.
  std::unique_ptr<ReplaySubject<MultiLiveSelectMusicInfo>> _onSelectMusic;
  Subject<DifficultySelectStart> _onBeginDifficultySelect;
  std::unique_ptr<ReplaySubject<DifficultyChoice>> _onSelectDifficulty;
  Subject<Array<int>> _onAllUserDifficultySelected;
  Subject<Ref<MultiLiveStartResponse>> _onBeginLive;
  Subject<std::pair<UserId, ScoreData>> _onReceiveLiveInfo;
  Subject<UserId> _onReceiveFeverAvailable;
  Subject<Unit> _onAllUserFeverAvailable;
  Subject<std::pair<UserId, Ref<MultiLiveResult>>> _onFinishLive;
  Subject<Unit> _onAllUserLiveEnded;
  Subject<ApiStatusCode> _onHandleError;
};

}  // namespace Shared
