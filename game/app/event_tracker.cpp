#include "game/app/event_tracker.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/map.h"
#include "engine/device/analytics.h"

namespace Game {
namespace {

constexpr char TutorialCompleteEvent[] = "T3_TUTORIAL_COMPLETE";

std::string AttributionToken(const std::string& eventName) {
  static const Map<std::string, std::string> tokens = {
      {"T1_DOWNLOAD", "b7kq2z"},  {"T2_REGISTER", "m4xv9t"},  {TutorialCompleteEvent, "p2rj8w"},
      {"LOGIN_BONUS", "h9dz3q"},  {"GACHA_1", "t6nv1k"},      {"GACHA_10", "x3qp7m"},
      {"RARE4_GET_03", "r8zw2d"}, {"RARE4_GET_05", "k5mt9j"}, {"RARE4_GET_10", "v1hq6z"},
      {"PURCHASE", "j7pk4x"}};
  return tokens.GetValueOrDefault(eventName);
}

bool isAttributionStarted = false;
bool isAnalyticsReady = false;

Task<> StartAnalyticsAsync() {
  isAnalyticsReady = co_await Analytics::CheckDependenciesAsync();
  if (!isAnalyticsReady) Log::Error("Analytics is off: its dependencies are not available.");
}

void SendAttribution(const std::string& token) {
  if (isAttributionStarted && !token.empty()) Attribution::TrackEvent(token);
}

void SendAnalytics(const std::string& name) {
  if (!isAnalyticsReady || name.empty()) return;
  Analytics::LogEvent(name == TutorialCompleteEvent ? Analytics::TutorialCompleteEvent : name);
}

}  // namespace

void EventTracker::Initialize(const std::string& attributionAppToken) {
  Attribution::Start(attributionAppToken, "production");
  isAttributionStarted = true;
  StartAnalyticsAsync().Forget();
}

void EventTracker::SendEvent(const std::string& eventName) {
  SendAnalytics(eventName);
  SendAttribution(AttributionToken(eventName));
}

void EventTracker::SendEvent(const std::string& attributionToken, const std::string& analyticsEventName) {
  SendAttribution(attributionToken);
  SendAnalytics(analyticsEventName);
}

void EventTracker::SendRevenue(double amount, const std::string& currency, const std::string& transactionId) {
  if (isAttributionStarted) Attribution::TrackRevenue(AttributionToken("PURCHASE"), amount, currency, transactionId);
  if (!isAnalyticsReady) return;
  Analytics::LogEvent(Analytics::PurchaseEvent, {{Analytics::TransactionIdParameter, transactionId},
                                                 {Analytics::CurrencyParameter, currency},
                                                 {Analytics::PriceParameter, ToString(amount)}});
}

}  // namespace Game
