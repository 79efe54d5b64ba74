#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/serialization/record.h"
#include "game/prelude.h"

namespace Shared {
struct SNSDeepLinkData;
}

namespace Game {

ENUM(DeepLinkTarget, int, UserProfile = Displayed(0, "プロフィール"), Club = Displayed(1, "クラブ"),
     PrivateRoom = Displayed(2, "プライベートルーム"), Comic = Displayed(3, "コミック"));

/// What a shared link carries. Anyone can write one.
struct DeepLinkData : RefCounted {
  DeepLinkTarget Target{};
  /// The sharing player's id and nickname.
  int64_t Id = 0;
  NullableString OptionalText;
  NullableString RoomKey;
  RECORD(DeepLinkData, Target, Id, OptionalText, RoomKey);
};

/// Keeps the latest link that opened the game until the player may be led away, and then asks. Each kind of link
/// leads to its destination in `Routes`.
///
/// A link waits while the game is signing in (from the title until home has opened), while a scene changes or an
/// `Uninterruptible` scene is on screen (a live and its results, a draw's performance), and while any flow holds
/// links: `const auto links = DeepLinkManager::Hold();` for a scope, `DeepLinkManager::Hold().AddTo(owner)` for as
/// long as an object lives. So a flow that crosses scenes ends its hold by construction, however it ends.
class DeepLinkManager {
 public:
  /// Reads the link that launched the game, and listens for more.
  static void Initialize();

  /// Whether a link would be offered now: signed in, interruptible and held by nobody.
  static bool Enabled();
  /// Opens or closes the way in for the signed-in player: the title closes it, home opens it once it has opened.
  /// Opening it offers a link that has been waiting.
  static void SetEnabled(bool enabled);
  /// Holds links until the result is disposed; holds may overlap, and the last one to go offers a waiting link.
  static Disposable Hold();

  /// A link that the game itself brings, such as a friend's invitation into a room: it waits and is offered as one
  /// that opened the game would be, unless another has come meanwhile. `declined` runs when the player cancels it.
  static void Offer(Ref<DeepLinkData> link, std::function<void()> declined = {});
  /// Whether a link waits to be offered.
  static bool IsWaiting();

  /// A malformed link is dropped.
  static void ParseURL(const std::string& url);
  static void Execute();
  /// Takes the answer of a sign-in page, if one has come.
  static Ref<Shared::SNSDeepLinkData> SNSDeepLinkData();

  /// The query of a link that the signed-in player shares.
  static std::string CreateQueryString(DeepLinkTarget target, const std::string& roomKey = "");
};

}  // namespace Game
