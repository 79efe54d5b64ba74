#pragma once

#include "game/masters/master.h"
#include "shared/objects/information.h"

namespace Game {

/// One tab of the help screen.
struct HelpCategoryMaster : MasterBase<int, HelpCategoryMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(HelpCategoryMaster, (Id), Id, Name);
};

/// One help entry.
struct HelpMaster : MasterBase<int, HelpMaster>, ICommonExpandableListCellData {
  int Id = 0;
  MASTER_REFERENCE(HelpCategoryMaster, Category);
  NullableString Title;
  NullableString ImageUrl;
  NullableString Content;
  MASTER(HelpMaster, (Id), Id, CategoryPrimaryKey, Title, ImageUrl, Content);

  /// The picture, then the text; an empty one is left out.
  Array<Ref<InformationContent>> GetContents() const override { return InformationContent::Create(Content, ImageUrl); }
  std::string GetTitle() const override { return Title; }
};

/// The groups of tips that a scene shows once.
struct SceneGroupTipsMaster : MasterBase<int, SceneGroupTipsMaster> {
  int Id = 0;
  NullableString SceneName;
  Array<int> GroupIds;
  MASTER(SceneGroupTipsMaster, (Id), Id, SceneName, GroupIds);
};

}  // namespace Game
