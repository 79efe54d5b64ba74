/*
 * Each event becomes one record in the `Outbox`, sent through `RecordWith` under the kind
 * "analytics" or "attribution". Attribution events also carry the session parameters gathered so
 * far, so `Start` and `SetPushToken` must come before the events that should show their values.
 * Analytics events carry only their own parameters.
 */
#include "engine/device/analytics.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"

namespace Engine {
namespace {

// Shared by all attribution calls and read anew at each event, so a parameter added later does not
// reach events already recorded.
Outbox::Fields sessionParameters;

void RecordWith(std::string_view kind, Outbox::Fields fields, const Outbox::Fields& more) {
  for (const auto& [name, value] : more) fields.TryAdd(name, value);
  Outbox::Record(kind, fields);
}

}  // namespace

Task<bool> Analytics::CheckDependenciesAsync() {
  co_await NextFrame();
  co_return true;
}

void Analytics::LogEvent(const std::string& name, const Outbox::Fields& parameters) {
  RecordWith("analytics", {{"event", name}}, parameters);
}

void Attribution::Start(const std::string& appToken, const std::string& environment) {
  AddSessionParameter("app", appToken);
  AddSessionParameter("environment", environment);
}

void Attribution::SetPushToken(const std::string& token) { AddSessionParameter("push_token", token); }

void Attribution::AddSessionParameter(const std::string& name, const std::string& value) {
  sessionParameters.Set(name, value);
}

void Attribution::TrackEvent(const std::string& token) {
  RecordWith("attribution", {{"event", token}}, sessionParameters);
}

void Attribution::TrackRevenue(const std::string& token, double amount, const std::string& currency,
                               const std::string& transactionId) {
  RecordWith("attribution",
             {{"event", token}, {"revenue", ToString(amount)}, {"currency", currency}, {"transaction", transactionId}},
             sessionParameters);
}

}  // namespace Engine
