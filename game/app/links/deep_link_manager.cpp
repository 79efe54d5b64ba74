#include "game/app/links/deep_link_manager.h"

#include "engine/core/log.h"
#include "engine/device/incoming_links.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "engine/text/rich_text.h"
#include "game/app/links/web_utility.h"
#include "game/app/player.h"
#include "game/screen.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/popup/not_yet_available.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/objects/sns_deep_link_data.h"

namespace Game {
namespace {

struct LinkState {
  bool Enabled = false;
  Ref<DeepLinkData> Pending;
  Ref<SNSDeepLinkData> PendingSignIn;
  Map<DeepLinkTarget, DeepLinkManager::Route::Opener> Routes;
  Subscription Activations;
};

LinkState& State() {
  static auto& state = *new LinkState;
  return state;
}

template <class T>
Ref<T> Decode(const std::string& code) {
  const auto link = MessagePack::Deserialize<Ref<T>>(FromBase64Url(code));
  if (!link || !IsDefined(link->Target)) throw FormatError("It leads nowhere.");
  return link;
}

Upcoming FeatureOf(DeepLinkTarget target) {
  switch (target) {
    case DeepLinkTarget::UserProfile: return Upcoming::Profile;
    case DeepLinkTarget::Club: return Upcoming::Club;
    case DeepLinkTarget::PrivateRoom: return Upcoming::Multi;
    case DeepLinkTarget::Comic: return Upcoming::Comic;
  }
  return Upcoming::Profile;  // Decode lets no other target through
}

Task<> OfferAsync(Ref<DeepLinkData> link) {
  const std::string question =
      link->Target == DeepLinkTarget::Comic
          ? GameText::ConfirmReadComic.ToString()
          : GameText::DeepLinkConfirm.Format(RichText::Escape(link->OptionalText), EnumHelper::GetName(link->Target));
  if (!co_await Popup().ShowOkCancelPopupAsync(question)) co_return;

  const auto open = State().Routes.GetValueOrDefault(link->Target);
  if (!open) co_return NotYetAvailable(FeatureOf(link->Target));
  SceneManager::ClearBackSceneStack();
  PopupRoot::DestroyAllPopups();
  co_await open(link);
}

}  // namespace

DEFINE_RECORD(DeepLinkData);

DeepLinkManager::Route::Route(DeepLinkTarget target, Opener open) { State().Routes.Add(target, open); }

void DeepLinkManager::Initialize() {
  ParseURL(IncomingLinks::Latest());
  State().Activations = IncomingLinks::OnActivated().Subscribe([](const std::string& url) {
    ParseURL(url);
    Execute();
  });
}

bool DeepLinkManager::Enabled() { return State().Enabled; }

void DeepLinkManager::SetEnabled(bool enabled) {
  State().Enabled = enabled;
  Execute();
}

Disposable DeepLinkManager::Hold() {
  SetEnabled(false);
  return Disposable([] { SetEnabled(true); });
}

void DeepLinkManager::ParseURL(const std::string& url) {
  try {
    const auto query = ParseQueryString(url);
    if (const std::string* code = query.Find("p")) {
      State().Pending = Decode<DeepLinkData>(*code);
    } else if (const std::string* signIn = query.Find("sns")) {
      State().PendingSignIn = Decode<Objects::SNSDeepLinkData>(*signIn);
    }
  } catch (const Error&) {
    // Neither the link nor the reason is logged: a sign-in's answer is a secret.
    Log::Warning("A malformed link was dropped.");
  }
}

void DeepLinkManager::Execute() {
  if (!Enabled() || TutorialManager::IsTutorial()) return;
  if (const auto link = std::exchange(State().Pending, nullptr)) OfferAsync(link).Forget();
}

Ref<Objects::SNSDeepLinkData> DeepLinkManager::SNSDeepLinkData() {
  return std::exchange(State().PendingSignIn, nullptr);
}

std::string DeepLinkManager::CreateQueryString(DeepLinkTarget target, const std::string& roomKey) {
  const auto link = New<DeepLinkData>();
  link->Target = target;
  link->Id = Player::Data()->Profile->Id;
  link->OptionalText = Player::Data()->Profile->Nickname;
  link->RoomKey = roomKey;
  return "p=" + ToBase64Url(MessagePack::Serialize(link));
}

}  // namespace Game
