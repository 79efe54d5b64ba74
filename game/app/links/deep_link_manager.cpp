/*
 * Receives links, keeps them until the player may be interrupted, and offers them through a
 * confirmation. Parsing only stores a link in the shared state; `Execute` takes it out once
 * nothing blocks it. Everything that can lift a block therefore calls `Execute` again: enabling,
 * the end of a hold, and a scene becoming interruptible. Sign-in answers are stored apart and wait
 * to be collected.
 */
#include "game/app/links/deep_link_manager.h"

#include "engine/core/log.h"
#include "engine/device/incoming_links.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "engine/text/rich_text.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/multi.h"
#include "game/app/links/routes/story.h"
#include "game/app/links/web_utility.h"
#include "game/app/player_profile.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/sns_deep_link_data.h"

namespace Game {
namespace {

struct LinkState {
  bool Enabled = false;
  int Holds = 0;
  Ref<DeepLinkData> Pending;
  std::function<void()> PendingDeclined;  // What the game's own link does when the player cancels it.
  Ref<SNSDeepLinkData> PendingSignIn;
  Subscription Activations;
  Subscription Interruptible;
};

LinkState& State() {
  // Allocated once and never destroyed, so callbacks that run late during shutdown still find it.
  static auto& state = *new LinkState;
  return state;
}

template <class T>
Ref<T> Decode(const std::string& code) {
  const auto link = MessagePack::Deserialize<Ref<T>>(FromBase64Url(code));
  // The target is a number from outside, so one that the enum does not define is rejected here,
  // before any switch or display name uses it.
  if (!link || !IsDefined(link->Target)) throw FormatError("It leads nowhere.");
  return link;
}

Task<> OpenAsync(const DeepLinkData& link) {
  switch (link.Target) {
    case DeepLinkTarget::UserProfile: return Routes::UserProfile.OpenAsync(link.Id);
    case DeepLinkTarget::Club: return Routes::Club.OpenAsync(link.Id, true);
    case DeepLinkTarget::PrivateRoom: return Routes::PrivateRoom.OpenAsync(link.RoomKey);
    case DeepLinkTarget::Comic: return Routes::ComicTop.OpenAsync();
  }
  return {};  // Decode lets no other target through
}

Task<> OfferAsync(Ref<DeepLinkData> link, std::function<void()> declined) {
  const std::string question =
      link->Target == DeepLinkTarget::Comic
          ? GameText::ConfirmReadComic.ToString()
          : GameText::DeepLinkConfirm.Format(RichText::Escape(link->OptionalText), EnumHelper::GetName(link->Target));
  if (!co_await ShowConfirmAsync(question)) {
    if (declined) declined();
    co_return;
  }

  // Cleared only after the player agrees; a refusal leaves the present scene, its history and its
  // popups alone.
  SceneManager::ClearBackSceneStack();
  PopupRoot::DestroyAllPopups();
  co_await OpenAsync(*link);
}

}  // namespace

DEFINE_RECORD(DeepLinkData);

void DeepLinkManager::Initialize() {
  // The launch link is only stored here; it is offered when `SetEnabled` or a later trigger finds
  // the way open.
  ParseURL(IncomingLinks::Latest());
  State().Activations = IncomingLinks::OnActivated().Subscribe([](const std::string& url) {
    ParseURL(url);
    Execute();
  });
  State().Interruptible = SceneManager::OnInterruptible().Subscribe([] { Execute(); });
}

bool DeepLinkManager::Enabled() { return State().Enabled && State().Holds == 0 && SceneManager::IsInterruptible(); }

void DeepLinkManager::SetEnabled(bool enabled) {
  State().Enabled = enabled;
  Execute();
}

Disposable DeepLinkManager::Hold() {
  // Holds are counted: with two open, ending one leaves 1 and links still wait; ending the other
  // reaches 0 and offers the link.
  ++State().Holds;
  return Disposable([] {
    --State().Holds;
    Execute();
  });
}

void DeepLinkManager::Offer(Ref<DeepLinkData> link, std::function<void()> declined) {
  // A link already waiting wins; the new one is dropped and its `declined` is not called.
  if (State().Pending) return;
  State().Pending = std::move(link);
  State().PendingDeclined = std::move(declined);
  Execute();
}

bool DeepLinkManager::IsWaiting() { return State().Pending != nullptr; }

void DeepLinkManager::ParseURL(const std::string& url) {
  try {
    const auto query = ParseQueryString(url);
    if (const std::string* code = query.Find("p")) {
      // Decoding throws before the assignment, so a malformed link leaves a waiting one in place,
      // while a good one replaces it.
      State().Pending = Decode<DeepLinkData>(*code);
      // The callback belonged to the link just replaced and must not run for this one.
      State().PendingDeclined = nullptr;
    } else if (const std::string* signIn = query.Find("sns")) {
      State().PendingSignIn = Decode<Shared::SNSDeepLinkData>(*signIn);
    }
  } catch (const Error&) {
    // Neither the link nor the reason is logged: a sign-in's answer is a secret.
    Log::Warning("A malformed link was dropped.");
  }
}

void DeepLinkManager::Execute() {
  // While blocked, the link stays stored for the next call.
  if (!Enabled() || TutorialManager::IsTutorial()) return;
  // Taking the link and its callback out together means that they are offered once, however often
  // this runs.
  if (const auto link = std::exchange(State().Pending, nullptr))
    OfferAsync(link, std::exchange(State().PendingDeclined, nullptr)).Forget();
}

Ref<Shared::SNSDeepLinkData> DeepLinkManager::SNSDeepLinkData() {
  // Reading empties the slot, so a second call gives null until another answer arrives.
  return std::exchange(State().PendingSignIn, nullptr);
}

std::string DeepLinkManager::CreateQueryString(DeepLinkTarget target, const std::string& roomKey) {
  const auto link = New<DeepLinkData>();
  link->Target = target;
  link->Id = Player::Profile().Id();
  link->OptionalText = Player::Profile().Nickname();
  link->RoomKey = roomKey;
  // The same key and encoding that `ParseURL` reads back.
  return "p=" + ToBase64Url(MessagePack::Serialize(link));
}

}  // namespace Game
