/*
 * Three flows around a player's review: writing one, sharing it, and reporting someone else's.
 * Each popup prepares its fields and buttons before it shows, and a tap on send starts a flow for
 * the current scene, since that flow outlives the popup it closes. Writing leads from SendAsync
 * through the caller's onSent to the share popup. Both report popups build their request with
 * ReportOf and end in SendCommentReportAsync, which turns the server's answer into a message, a
 * callback or a plain close.
 */
#include "game/friends/comments/review_popups.h"

#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "engine/text/icon.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

// The listed fields are read below without being assigned, so they have to be bound before
// ShowAsync runs. _sendButton and _starCount are left out because the code sets them itself.
REGISTER(SendReviewPopup, _tmpInputField, _inputField, _stars, _starButtons, _spoilerToggle, _forceRateText,
         _placeholderText);
REGISTER(ReviewCommentSharePopup, _userCommentText);
REGISTER(SendReportPopup, _toggle, _togglesParent, _toggleGroup);
REGISTER(SendOtherReportPopup, _tmpInputField, _inputField, _description);

using Shared::EpisodeCommentReportCategory;
using Shared::IEpisodeService;

namespace {

constexpr std::string_view TermsDocument = "terms_of_service";
/// The theme's gold and secondary text.
const Color ChosenStarColor{1.0f, 0.761f, 0.294f, 1};
const Color OpenStarColor{0.663f, 0.682f, 0.839f, 1};

/// Whether the popup is still up, for the steps that follow a call.
bool IsOpen(Weak<ZVNPopupContentBase> popup) {
  // A reference can outlive the destroyed object, so a successful lock alone does not mean that
  // the popup is up.
  const auto shown = popup.Lock();
  return shown && !shown->IsDestroyed();
}

// Does nothing for a popup that has already gone, so a flow may call it whatever the player did
// while the server was answering.
Task<> ClosePopupAsync(Weak<ZVNPopupContentBase> popup) {
  if (const auto shown = popup.Lock(); shown && !shown->IsDestroyed()) co_await shown->HideAsync();
}

}  // namespace

// Writing.

Task<> SendReviewPopup::ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<EpisodeMaster> episode,
                                  std::function<Task<>()> onSent) {
  SetTitle(GameText::ReviewPopupTitle);
  // One limit goes to the field, its length type and the placeholder, so that the number the
  // player reads is the one that holds.
  const int limit = GetValue(CommonValueType::EpisodeCommentMaxLength);
  _inputField->SetCommonMaxLengthType(CommonValueType::EpisodeCommentMaxLength);
  _tmpInputField->SetCharacterLimit(limit);
  _placeholderText->SetText(GameText::CommentLimitText.Format(limit));
  co_await AddCancelButtonAsync();
  const auto terms = co_await AddBottomButtonAsync();
  terms->SetText(GameText::TermsOfService);
  LongTextPopup::SetFileTrigger(terms->OnClick(), GameText::TermsOfService, std::string(TermsDocument));
  // Kept in a field because ChooseStars and SendAsync switch it too. It has to exist before the
  // star buttons and the text are subscribed below, as their handlers use it.
  _sendButton = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  _sendButton->SetText(GameText::Send);
  _sendButton->GetButton()->SetInteractable(false);
  AddSE(_sendButton->OnClick()).Subscribe(this, [this, commonRequest, episode, onSent] {
    // The flow holds the popup by a counted reference, since SendAsync reads its fields when it
    // starts.
    const Ref<SendReviewPopup> self = this;
    return StartFlowOf(SceneManager::CurrentScene(),
                       [self, commonRequest, episode, onSent] { return self->SendAsync(commonRequest, episode, onSent); });
  });
  for (int index = 0; index < _starButtons.Count(); ++index) {
    // Buttons count from zero and ratings from one: the third button, index 2, chooses three
    // stars.
    AddSE(_starButtons[index]->OnClick()).Subscribe(this, [this, index] { ChooseStars(index + 1); });
  }
  // The first value is the text already in the field, not typing. Skipping it keeps the reminder
  // to rate hidden until the player has changed the text without having chosen a star.
  EveryValueChanged([this] { return _inputField->GetText(); }).Skip(1).Subscribe(this, [this](const std::string& text) {
    _sendButton->GetButton()->SetInteractable(MaySend(text, _starCount));
    _forceRateText->SetActive(_starCount == 0);
  });
  _forceRateText->SetActive(false);
  co_await Base::ShowAsync();
}

void SendReviewPopup::ChooseStars(int count) {
  // Repaints the whole row, so a lower choice also clears stars: going from four to two leaves
  // indexes 0 and 1 filled and opens 2 and 3 again.
  for (int index = 0; index < _stars.Count(); ++index) {
    const bool isOn = index < count;
    _stars[index]->SetIcon(isOn ? "star" : "star_border");
    _stars[index]->SetColor(isOn ? ChosenStarColor : OpenStarColor);
  }
  _starCount = count;
  // Text and stars may come in either order, so both handlers ask MaySend. With three stars and no
  // text the button stays off until the text handler turns it on.
  _sendButton->GetButton()->SetInteractable(MaySend(_inputField->GetText(), _starCount));
  _forceRateText->SetActive(false);
}

Task<> SendReviewPopup::SendAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<EpisodeMaster> episode,
                                  std::function<Task<>()> onSent) {
  const Weak<ZVNPopupContentBase> popup = Ref<ZVNPopupContentBase>(this);
  // Read before the call, because the share popup needs the same text after this popup has closed.
  const std::string text = _inputField->GetText();
  _forceRateText->SetActive(false);
  const auto request = New<Shared::WriteCommentRequest>();
  request->Common = commonRequest;
  request->Comment = text;
  // Each star is worth 20, so three stars are sent as 60. Zero is not sent by a tap, as the button
  // stays off until a star is chosen.
  request->Rating = _starCount * 20;
  request->IsSpoiler = _spoilerToggle->IsOn();

  // One tap writes once: the button waits for the answer.
  _sendButton->GetButton()->SetInteractable(false);
  // The two codes named here come back as a refused answer and are told apart below. Settled lets
  // the code look at the outcome before it takes the result.
  const auto written = co_await ApiClient::Create<IEpisodeService>()
                           .WriteCommentAsync.Handling(ApiStatusCode::TermsNotValid,
                                                       ApiStatusCode::StringNGWordIncluded)(request)
                           .Settled();
  // Comes before Result, so that after a failed call the popup is usable for another try with its
  // text and stars intact. The button is touched only while the popup is still up.
  if (!written.IsSucceeded() && IsOpen(popup)) _sendButton->GetButton()->SetInteractable(true);
  const auto answer = written.Result();
  if (answer.IsRefused()) {
    // The popup closes before the message opens, and a refusal ends here: neither onSent nor the
    // share popup runs.
    co_await ClosePopupAsync(popup);
    if (answer.Is(ApiStatusCode::TermsNotValid)) {
      co_await ShowMessageAsync(GameText::ReviewCommentTermsNotValid);
    } else {
      co_await ShowApiErrorAsync(answer.Refusal());
    }
    co_return;
  }
  co_await ClosePopupAsync(popup);
  // The caller's follow-up is awaited first, so the share popup opens over a board that has
  // finished it. The share popup itself is not awaited, and SendAsync ends while it is still open.
  if (onSent) co_await onSent();
  ShowPopupAsync<ReviewCommentSharePopup>(std::string(episode->Title), text).Forget();
}

// Sharing.

std::string ReviewCommentSharePopup::ShareText(const std::string& comment, int commentLimit, int shareLimit) {
  // Lengths are compared in UTF-16 units, not bytes: "あいう" counts as 3 although it takes 9 bytes
  // in UTF-8.
  if (commentLimit == shareLimit || Utf16Length(comment) <= shareLimit) return comment;
  const std::u16string units = ToUtf16(comment);
  // The comment is longer than shareLimit here, so units[cut - 1] exists for a positive limit, and
  // the check of cut covers a limit of zero.
  int cut = shareLimit;
  // A high surrogate at the end would be half of a character.
  if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
  // The dots come on top of the limit: with a limit of 5, "abcdefgh" becomes "abcde...". For
  // "abcd" followed by an emoji of two units, the fifth unit is a high surrogate, so cut drops to
  // 4 and the result is "abcd...".
  return Utf16Substring(comment, 0, cut) + "...";
}

Task<> ReviewCommentSharePopup::ShowAsync(std::string title, std::string comment) {
  SetTitle(GameText::ShareReview);
  // The popup shows the whole comment; only the text handed to the share sheet is cut.
  _userCommentText->SetText(comment);
  co_await AddCancelButtonAsync();
  const auto share = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  share->SetText("シェアする");
  AddSE(share->OnClick()).Subscribe(this, [this, title, comment] {
    const std::string shared = ShareText(comment, GetValue(CommonValueType::EpisodeCommentMaxLength),
                                         GetValue(CommonValueType::EpisodeCommentShareMaxLength));
    // Title and text are captured by value and the flow belongs to the scene, so sharing goes on
    // while this popup hides.
    StartFlowOf(SceneManager::CurrentScene(), [title, shared] {
      return SocialConnectorHelper::ShareAsync(GameText::ShareReviewComment, "", title, shared);
    }).Forget();
    return HideAsync();
  });
  co_await Base::ShowAsync();
}

// Reporting.

Task<> SendCommentReportAsync(Ref<ZVNPopupContentBase> popup, Ref<ButtonElement> send,
                              Ref<Shared::EpisodeReportCommentRequest> request, ReportedGone onGone) {
  // From here on the popup is reached through the weak reference, since the player may close it
  // while the call runs.
  const Weak<ZVNPopupContentBase> shown = popup;
  popup = nullptr;
  send->GetButton()->SetInteractable(false);
  const auto reported = co_await ApiClient::Create<IEpisodeService>()
                            .ReportCommentAsync.Handling(ApiStatusCode::LimitExceed, ApiStatusCode::DataError)(request)
                            .Settled();
  if (!reported.IsSucceeded() && IsOpen(shown)) send->GetButton()->SetInteractable(true);
  const auto answer = reported.Result();
  co_await ClosePopupAsync(shown);
  // DataError is a refusal as well, so it has to be tested first. That leaves LimitExceed for the
  // message, and an accepted report ends with the popup closed.
  if (answer.Is(ApiStatusCode::DataError)) {
    if (onGone) co_await onGone();
  } else if (answer.IsRefused()) {
    co_await ShowMessageAsync(GameText::Reported);
  }
}

namespace {

Ref<Shared::EpisodeReportCommentRequest> ReportOf(Ref<Shared::EpisodeCommentCommonRequest> commonRequest,
                                                  const ReviewCellModel& comment,
                                                  EpisodeCommentReportCategory reason, std::string text) {
  const auto request = New<Shared::EpisodeReportCommentRequest>();
  request->Common = std::move(commonRequest);
  // The comment, its inner Comment and the Profile must all be present, as they are followed
  // unchecked to the reported player's id.
  request->TargetUserIdx = comment.Comment->Profile->Id;
  request->ReportCategory = reason;
  request->Comment = std::move(text);
  return request;
}

}  // namespace

Task<> SendReportPopup::ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest,
                                  Ref<ReviewCellModel> comment, ReportedGone onGone) {
  SetTitle(GameText::CommentReport);
  // The back key answers the first button: it cancels rather than sends.
  co_await AddCancelButtonAsync();
  const auto send = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  send->SetText(GameText::Send);
  send->GetButton()->SetInteractable(false);
  const Array<EpisodeCommentReportCategory> reasons = EnumValues<EpisodeCommentReportCategory>();
  Array<Ref<Toggle>> toggles;
  for (const EpisodeCommentReportCategory reason : reasons) {
    // Toggles are added in the order of the reasons, so an index into one array fits the other.
    // The tap on send relies on this.
    const auto toggle = toggles.Add(Instantiate(_toggle, ObjectRef(_togglesParent)));
    toggle->SetText(DisplayName(reason));
    // Set without notifying, and before the subscription, so that preparing the list does not
    // count as a choice and turn on the send button.
    toggle->SetIsOnWithoutNotify(false);
    AddSE(toggle->OnChange()).Subscribe(this, [this, send] {
      // The list opens with nothing chosen. After the first choice the group no longer lets the
      // player go back to none, so the send button can stay on.
      _toggleGroup->SetAllowSwitchOff(false);
      send->GetButton()->SetInteractable(true);
    });
  }
  // The template is removed only after the loop has made its copies, or it would stand in the list
  // as an extra entry without a reason.
  _toggle->DestroyObject();
  // The return type is spelled out because the empty return below gives the compiler nothing to
  // deduce it from.
  AddSE(send->OnClick()).Subscribe(this, [this, toggles, reasons, send, commonRequest, comment, onGone]() -> Task<> {
    const int chosen = toggles.FindIndex([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    if (chosen < 0) return {};
    const EpisodeCommentReportCategory reason = reasons[chosen];
    if (reason == EpisodeCommentReportCategory::Other) {
      // The written reason gets its own popup, so nothing is sent here. This one hides without
      // being awaited, and the next receives the same request, comment and callback.
      HideAsync().Forget();
      return StartFlowOf(SceneManager::CurrentScene(), [commonRequest, comment, onGone] {
        return ShowPopupAsync<SendOtherReportPopup>(commonRequest, comment, onGone);
      });
    }
    const Ref<ZVNPopupContentBase> self = this;
    return StartFlowOf(SceneManager::CurrentScene(), [=] {
      // A listed reason has no text from the player, so its display name is sent as the comment
      // beside the category.
      return SendCommentReportAsync(self, send, ReportOf(commonRequest, *comment, reason, DisplayName(reason)),
                                    onGone);
    });
  });
  co_await Base::ShowAsync();
}

Task<> SendOtherReportPopup::ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest,
                                       Ref<ReviewCellModel> comment, ReportedGone onGone) {
  SetTitle(GameText::CommentReport);
  const int limit = GetValue(CommonValueType::EpisodeCommentMaxLength);
  _inputField->SetCommonMaxLengthType(CommonValueType::EpisodeCommentMaxLength);
  _tmpInputField->SetCharacterLimit(limit);
  _description->SetText(GameText::ReasonOfReport.Format(limit));
  co_await AddCancelButtonAsync();
  const auto send = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  send->SetText(GameText::Send);
  send->GetButton()->SetInteractable(false);
  // The first value is not skipped here: an empty field merely leaves the button off, and text
  // already present turns it on.
  EveryValueChanged([this] { return _inputField->GetText(); }).Subscribe(this, [send](const std::string& text) {
    send->GetButton()->SetInteractable(!text.empty());
  });
  AddSE(send->OnClick()).Subscribe(this, [this, send, commonRequest, comment, onGone] {
    const Ref<ZVNPopupContentBase> self = this;
    // Built at the tap, so the report carries the text as it stood then, whatever is typed before
    // the call starts.
    const auto request = ReportOf(commonRequest, *comment, EpisodeCommentReportCategory::Other, _inputField->GetText());
    return StartFlowOf(SceneManager::CurrentScene(),
                       [=] { return SendCommentReportAsync(self, send, request, onGone); });
  });
  co_await Base::ShowAsync();
}

}  // namespace Game
