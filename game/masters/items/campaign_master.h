#pragma once

#include "game/masters/master.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// The running campaign of one kind, which scales a value.
struct CampaignMaster : MasterBase<CampaignCategory, CampaignMaster>, ITermMaster<CampaignMaster> {
  CampaignCategory Category{};
  float Rate = 0.0f;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(CampaignMaster, (Category), Category, Rate, StartDate, EndDate);
};

/// A button that announces a campaign on some screens.
struct CampaignButtonMaster : MasterBase<int, CampaignButtonMaster>, ITermMaster<CampaignButtonMaster> {
  int Id = 0;
  NullableString Command;  ///< The link that it runs.
  DateTime StartDate;
  DateTime EndDate;
  NullableString Text;                              ///< A format; {0} is the remaining time.
  NullableString ImageFileName;                     ///< Empty for the picture named after the id.
  CampaignButtonDisplayLocation DisplayLocation{};  ///< Bit set.
  MASTER(CampaignButtonMaster, (Id), Id, Command, StartDate, EndDate, Text, ImageFileName, DisplayLocation);
};

/// `value` as the category's campaign scales it at `time`.
int GetValue(CampaignCategory category, DateTime time, int value);

}  // namespace Game
