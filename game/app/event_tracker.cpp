/*
 * Sends events to two services, analytics and attribution, each behind a flag of its own.
 * Initialize reads the settings, starts attribution at once and leaves analytics to a task that
 * may finish later, so for a while attribution can report what analytics still drops. The senders
 * check the flags themselves, so an event sent before Initialize goes nowhere and raises no error.
 */
#include "game/app/event_tracker.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/map.h"
#include "engine/device/analytics.h"
#include "engine/scene/resources.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"

namespace Game {
namespace {

constexpr char TutorialCompleteEvent[] = "T3_TUTORIAL_COMPLETE";

/// The names that the attribution service has given to this application and its events.
struct TrackingSettings {
  std::string AppToken;
  Map<std::string, std::string> EventTokens;
  RECORD(TrackingSettings, AppToken, EventTokens);
};
DEFINE_RECORD(TrackingSettings);

TrackingSettings settings;

// An event without a token yields an empty string, which SendAttribution takes as a reason to send
// nothing.
std::string AttributionToken(const std::string& eventName) { return settings.EventTokens.GetValueOrDefault(eventName); }

bool isAttributionStarted = false;
bool isAnalyticsReady = false;

Task<> StartAnalyticsAsync() {
  // The flag stays false until the check has finished, and a failed check leaves it so; the game
  // carries on without analytics.
  isAnalyticsReady = co_await Analytics::CheckDependenciesAsync();
  if (!isAnalyticsReady) Log::Error("Analytics is off: its dependencies are not available.");
}

void SendAttribution(const std::string& token) {
  if (isAttributionStarted && !token.empty()) Attribution::TrackEvent(token);
}

void SendAnalytics(const std::string& name) {
  if (!isAnalyticsReady || name.empty()) return;
  // The game's own name for the end of the tutorial is swapped for the analytics library's
  // predefined one, and other names pass unchanged. The attribution token is still looked up under
  // the game's name.
  Analytics::LogEvent(name == TutorialCompleteEvent ? Analytics::TutorialCompleteEvent : name);
}

}  // namespace

void EventTracker::Initialize() {
  const Bytes json = Bytes::From(ReadFile(Resources::FilePath("game/app/tracking_settings.json")));
  settings = JsonSerializer::Deserialize<TrackingSettings>(AsText(json));
  Attribution::Start(settings.AppToken, "production");
  isAttributionStarted = true;
  // Not awaited, so start-up does not wait for the dependency check.
  StartAnalyticsAsync().Forget();
}

void EventTracker::SetPushToken(const std::string& token) {
  if (isAnalyticsReady) Attribution::SetPushToken(token);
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
  // Attribution has had its turn by now, so this return drops only the analytics half.
  if (!isAnalyticsReady) return;
  Analytics::LogEvent(Analytics::PurchaseEvent, {{Analytics::TransactionIdParameter, transactionId},
                                                 {Analytics::CurrencyParameter, currency},
                                                 {Analytics::PriceParameter, ToString(amount)}});
}

}  // namespace Game
