#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// Why the server refused a call. It arrives as the call's gRPC status.
ENUM(ApiStatusCode, int, BadRequest = Displayed(101, "データエラーが発生しました。"), ApiAlreadyProcessing = 102,
     DataError = Displayed(103, "データエラーが発生しました。"),
     ReplayUnavailable = Displayed(104, "混雑回避のため間隔をおいています。しばらくお待ちください。"),
     NeedToGoTitle = 105, Maintenance = 106, NeedClientUpdate = Displayed(107, "アプリアップデートが必要です。"),
     TemporaryUnavailable = 108, ApiNeedsClientUpdate = Displayed(109, "続けるにはアプリアップデートが必要です。"),
     LoginTokenNotFound = Displayed(111, "ログインに失敗しました。"),
     UserSessionNotValid = Displayed(112, "データエラーが発生しました。"),
     UserSessionExpired = Displayed(113, "セッションが切断されました。"),
     AnotherDeviceLogined = Displayed(114, "別の端末でログインしたため接続が切断されました。"),
     ConditionNotSatisfied = 121, ValueNotEnough = 122, LimitExceed = 123, TermsNotValid = 124, StockNotEnough = 125,
     MainDeckSettingNotCorrect = 126, NotDJBoothMedleyLive = 127, DailyLimitExceed = 128, RewardLimitExceed = 129,
     UserAccessDisabled = 130, PlayerDataNotFound = Displayed(201, "指定のプレイヤーが見つかりません。"),
     StringLengthNotCorrect = Displayed(202, "入力された文字の長さが正しくありません。"),
     StringNGWordIncluded = Displayed(203, "使用できない文字が含まれています。"), PresentAlreadyExists = 206,
     DateHasChanged = Displayed(207, "日付が変わりました。"),
     DeliveryPresentMismatched = Displayed(208, "プレゼントが贈られました！\nホーム画面に移動します。"),
     LiveNotEnded = 211, LiveAlreadyEnded = 212,
     FriendRequestIsNotRegistered = Displayed(221, "この申請は取り消されました。"),
     FriendRequestAlreadySent = Displayed(222, "フレンド申請をすでに送っています。"),
     MyFriendRequestSentLimitExceed = Displayed(223, "フレンド数、または\n申請可能数に空きがありません。"),
     TargetFriendPendingLimitExceed = Displayed(224, "相手のフレンド数、または\n承認待ち可能数に空きがありません。"),
     MyFriendLimitExceed = Displayed(225, "フレンド数、または\n申請可能数に空きがありません。"),
     TargetFriendLimitExceed = Displayed(226, "相手のフレンド数、または\n承認待ち可能数に空きがありません。"),
     FriendAlreadyAccepted = Displayed(228, "すでにフレンド申請が承認されています。"),
     FriendRequestDenied = Displayed(229, "フレンド申請を拒否しているプレイヤーです。"),
     FriendNotFound = Displayed(230, "フレンドではありません。"),
     SetlistNotCreated = Displayed(241, "まだセットリストが作成されていません。"),
     TransferCodeNotFound =
         Displayed(401, "アカウントコードが見つかりません。\n正しいアカウントコード・パスワードを入力してください。"),
     TransferUserNotFound = 402,
     TransferTokenNotFound = Displayed(403, "アカウント連携に失敗しました。\nもう一度最初から連携を行ってください。"),
     TransferTransactionFailed = Displayed(404,
                                           "別の端末からアカウント連携が発生したため、今の連携が失敗しました。\nもう一"
                                           "度最初からアカウント連携を行ってください。"),
     TransferAuthorizeFailed = Displayed(405,
                                         "SNSのログイン認証に失敗しました。\nもう一度最初から設定を行ってください。"),
     TransferSameAccountDenied = Displayed(406, "対象のアカウントで既にログイン済みです。"),
     MusicTagDuplicated = Displayed(501, "すでにタグが登録されています。"),
     MusicTagNotFound = Displayed(502, "現在このタグは編集できません。"),
     PrivateRoomCannotJoin = Displayed(1001, "プライベートルームに入場できません。"),
     PrivateRoomPasswordIncorrect = Displayed(1002, "プライベートルームが見つかりません。"),
     PrivateRoomCannotOpen = Displayed(1003, "開放できませんでした。"),
     PrivateRoomCannotInviteBot = Displayed(1004, "CPUを招待できませんでした。"), UnexpectedCounting = 1101);

}  // namespace Shared
