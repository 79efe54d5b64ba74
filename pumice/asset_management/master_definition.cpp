/*
 * Turns the accessor list that a macro captured as text into pairs of key member and target table.
 */
#include "pumice/asset_management/master_definition.h"

namespace Pumice {

Array<MasterTable::Reference> DescribeReferences(std::string_view accessors,
                                                 std::initializer_list<MasterTable& (*)()> targets) {
  const Array<std::string> names = Split(accessors, ',');
  Array<MasterTable::Reference> references;
  // The count of references made so far is the index of the next name, so names and targets must
  // correspond in order.
  for (const auto target : targets) {
    // "&Row::Music<>" names the accessor of a forward reference.
    std::string name = Trim(Split(names[references.Count()], "::").Last());
    if (name.ends_with("<>")) name.resize(name.size() - 2);
    references.Add({name + "PrimaryKey", target});
  }
  return references;
}

}  // namespace Pumice
