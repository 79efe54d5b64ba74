#include "pumice/asset_management/master_definition.h"

namespace Pumice {

Array<MasterTable::Reference> DescribeReferences(std::string_view accessors,
                                                 std::initializer_list<MasterTable& (*)()> targets) {
  const Array<std::string> names = Split(accessors, ',');
  Array<MasterTable::Reference> references;
  for (const auto target : targets) {
    references.Add({Trim(Split(names[references.Count()], "::").Last()) + "PrimaryKey", target});
  }
  return references;
}

}  // namespace Pumice
