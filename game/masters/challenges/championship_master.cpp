/*
 * Builds the popups and image paths of a championship and the colour and image paths of its
 * leagues. The paths contain the row's id, so a new championship or league needs images named
 * after its own id.
 */
#include "game/masters/challenges/championship_master.h"

#include "engine/core/format.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/objects/information.h"
#include "shared/services/generic_popup_data.h"

namespace Game {

Ref<GenericPopupData> ChampionshipMaster::GetGenericPopupData(const std::string& title, const std::string& content,
                                                              const std::string& hrefButton) const {
  const auto close = New<PopupButtonData>();
  close->Text = GameText::Close.ToString();

  const auto link = New<PopupButtonData>();
  link->Text = hrefButton;
  // The link comes from `URL`; `EntryURL` plays no part here.
  link->CustomHref = "external:" + URL;
  link->IsPrimary = true;

  const auto data = New<GenericPopupData>();
  // The two parts are joined without a separator, so a space between them has to come with
  // `title`.
  data->Title = Name + title;
  data->Contents = InformationContent::Create(content, "");
  data->Buttons = {close, link};
  return data;
}

// A colour code that cannot be parsed gives white instead of failing.
Color ChampionshipLeagueMaster::GetColor() const { return ParseHtmlColor(ColorCode).value_or(Color::White); }

std::string ChampionshipMaster::GetEntryButtonImagePath() const {
  return Format("ondemand/championship/top/entry_button_{0}.png", Id);
}

std::string ChampionshipMaster::GetSelectLeagueButtonImagePath() const {
  return Format("ondemand/championship/top/select_league_button_{0}.png", Id);
}

std::string ChampionshipLeagueMaster::GetLeagueSelectBannerPath() const {
  return Format("ondemand/championship/league_select/league_select_banner_{0}.png", Id);
}

std::string ChampionshipLeagueMaster::GetRankingBannerPath() const {
  return Format("ondemand/championship/ranking/league_ranking_banner_{0}.png", Id);
}

// The logos share a folder with the championship buttons, whose ids come from another table, so
// only the file name prefix keeps them apart.
std::string ChampionshipLeagueMaster::GetLeagueLogoPath() const {
  return Format("ondemand/championship/top/league_logo_{0}.png", Id);
}

}  // namespace Game
