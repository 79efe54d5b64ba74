/*
 * Splits a link's query into pairs, and fills the player's id into the survey address that the
 * server gives.
 */
#include "game/app/links/web_utility.h"

#include "game/app/api_client.h"
#include "game/app/save_data/login_save_data.h"
#include "shared/services/system_service.h"

namespace Game {

Map<std::string, std::string> ParseQueryString(std::string_view url) {
  Map<std::string, std::string> query;
  const size_t start = url.find('?');
  if (start == url.npos) return query;
  for (const std::string& piece : Split(url.substr(start + 1), '&')) {
    const auto parts = Split(piece, '=');
    // A piece without "=" gets an empty value: "?id=7&new" gives "7" for id and "" for new.
    query.Add(parts.FirstOrDefault(), parts.ElementAtOrDefault(1));
  }
  return query;
}

Task<std::string> GetSurveyUrlAsync() {
  const NullableString format = co_await ApiClient::Create<ISystemService>().GetRedirectUrlAsync("review-survey");
  co_return Format(format, LoginSaveData::Instance()->PlayerId());
}

}  // namespace Game
