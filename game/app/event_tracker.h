#pragma once

#include <string>

#include "game/prelude.h"

namespace Game {

/// Reports the player's milestones to the analytics and install-attribution services. What is sent to a service before
/// it is ready is dropped.
class EventTracker {
 public:
  /// Starts both services, with the tokens of tracking_settings.json.
  static void Initialize();
  /// Tells attribution how the push service addresses this device.
  static void SetPushToken(const std::string& token);

  /// Attribution hears only of the events that it has a token for.
  static void SendEvent(const std::string& eventName);
  static void SendEvent(const std::string& attributionToken, const std::string& analyticsEventName);
  /// `currency` is an ISO code.
  static void SendRevenue(double amount, const std::string& currency, const std::string& transactionId);
};

}  // namespace Game
