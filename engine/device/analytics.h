#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/device/outbox.h"

namespace Engine {

/// Stands in for an analytics service: events go to the `Outbox` as "analytics".
class Analytics {
 public:
  static constexpr char TutorialCompleteEvent[] = "tutorial_complete";
  static constexpr char PurchaseEvent[] = "purchase";
  static constexpr char TransactionIdParameter[] = "transaction_id";
  static constexpr char CurrencyParameter[] = "currency";
  static constexpr char PriceParameter[] = "price";

  /// Whether the service can be used, which here is always so, a frame later.
  static Task<bool> CheckDependenciesAsync();
  static void LogEvent(const std::string& name, const Outbox::Fields& parameters = {});
};

/// Stands in for an install-attribution service: events go to the `Outbox` as "attribution".
class Attribution {
 public:
  static void Start(const std::string& appToken, const std::string& environment);
  static void SetPushToken(const std::string& token);
  /// Goes with every later event.
  static void AddSessionParameter(const std::string& name, const std::string& value);

  static void TrackEvent(const std::string& token);
  static void TrackRevenue(const std::string& token, double amount, const std::string& currency,
                           const std::string& transactionId);
};

}  // namespace Engine
