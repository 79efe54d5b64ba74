#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the shops show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType PlayTermEnded, RegisterDateOfBirth, ExchangeNumberConfirm, ExchangeNumberSelect,
    GiftPurchaseConfirm, SendingGift, MusicPresentReceived, MusicPresentReceivedFrom, SendGiftComplete, SendGiftError,
    Shop, ExchangeShopSelect, Cloth, MusicShop, GiftSentTo, GiftPurchaseCanceledDueToAlreadyOwned, RestoreCompleted,
    RestartPendingPurchase, PurchaseFailedDueToDuplicateTransaction, PurchaseFailed, WishlistLimitReached,
    InvalidDateOfBirth, DateOfBirthAlreadyRegistered, DateOfBirthRegisterConfirm, CannotBeChangedAfterwards,
    PurchaseLimitReached, Diamond, SettlementAct, TransactionsAct, ExpireAt, PackageContentConfirm, Attentions,
    Exchange, BirthdayFlowerExchangeCommentSetting, ClubItems, Music, ExchangeDeadline, ExchangeComplete, Exchanged,
    RemainingTimes, Vote, HowManyToExchange, HowManyToVote, VoteNumberSelect, VoteNumberConfirm,
    PleaseConfirmExchangeNumber, PleaseConfirmVoteNumber, ExchangeNumber, VoteNumber,
    ConsumeItemsToPresentMusicConfirm1, ConsumeItemsToPresentMusicConfirm2, PurchaseConfirmTitle, PurchaseConfirmText,
    ConditionCardGet, DoPurchase, ContinuePurchase, ContinuePurchaseAvailable, ContinuePurchaseAvailableAfterTime,
    DeferredPurchaseSelected, DeliveryScheduleMessage, DiamondShopMaintenance, SetBirthdayComment,
    ConfirmExchangeWithComment, BirthdayFlower, BirthdayFlowerDefaultComment, FlowerStand,
    BirthdayFlowerExchangeBonusDetail, BirthdayFlowerDeliveryScheduleMessage;
// clang-format on

}  // namespace Game::GameText
