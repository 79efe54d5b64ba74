#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the account show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType IssueTransferCodeComplete, TransferCodeCopy, TransferCodeCopyCompleted,
    PasswordLimitation, Reissue, Password, TransferCompleted, TransferCompletedAndRebootApp, AppleTransferFailed,
    TransferCode, SNSAuthByBrowserConfirm, PleaseDoSNSAuthByBrowser, IssuedTwitterUserName, SNSTransferUserNotFound,
    SNSIssueTransfer, SNSIssueTransferCompleted, AppleIssueTransferFailed, SNSIssueTransferCanceled,
    OverwriteRegisterAccount, OverwriteRegisterAccountConfirm, OverwriteRegister, TransferAccount,
    TransferAccountConfirm, DoTransfer, ContactMailTitle, ContactMailButton, ContactMailSubject, ContactMailBody,
    ContactMailNoPlayerID, ContactMailLog, RecoveryMailTitle, RecoveryMailSubject, RecoveryMailBody, FAQCountOfCategory,
    FAQSort, CharacterSurveyFinish, SurveyResetConfirm, SurveyDecideConfirm;
// clang-format on

}  // namespace Game::GameText
