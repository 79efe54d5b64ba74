#pragma once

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

/// Keeps the latest link that opened the game until a scene says that the player may be led away, and then asks.
/// Each kind of link leads to its destination in `Routes`.
class DeepLinkManager {
 public:
  /// Reads the link that launched the game, and listens for more.
  static void Initialize();

  /// False at first and during flows that must not be interrupted. Setting it offers a link that has been waiting.
  static bool Enabled();
  static void SetEnabled(bool enabled);
  /// Disables links until the result is disposed.
  static Disposable Hold();

  /// A malformed link is dropped.
  static void ParseURL(const std::string& url);
  static void Execute();
  /// Takes the answer of a sign-in page, if one has come.
  static Ref<Shared::SNSDeepLinkData> SNSDeepLinkData();

  /// The query of a link that the signed-in player shares.
  static std::string CreateQueryString(DeepLinkTarget target, const std::string& roomKey = "");
};

}  // namespace Game
