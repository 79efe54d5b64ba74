#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/prelude.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/objects/information.h"

namespace Game {

/// The orders of an FAQ category's list; each name is its label in the sort popup.
ENUM(FAQSortType, int, AccessCount = Displayed(0, "アクセス順"), UpdateDate = Displayed(1, "最新順"),
     Importance = Displayed(2, "重要度順"));

/// One category of FAQs, in the server's order.
struct FAQGroup {
  std::string Category;
  Array<Ref<Shared::FAQ>> FAQs;
};

/// The FAQs whose question title holds the keyword, letters of either case alike; none for an empty keyword.
Array<Ref<Shared::FAQ>> FindFAQsByKeyword(const Array<Ref<Shared::FAQ>>& faqs, const std::string& keyword);
/// The most read first, at most `count`; equal counts keep the server's order.
Array<Ref<Shared::FAQ>> MostAccessedFAQs(const Array<Ref<Shared::FAQ>>& faqs, int count);
/// By category, the categories in the order in which they first come.
Array<FAQGroup> GroupFAQsByCategory(const Array<Ref<Shared::FAQ>>& faqs);

/// How the FAQ lists are sorted, one setting for every category, kept across runs.
class FAQListSaveData : public SortFilterSaveData<FAQListSaveData> {
 public:
  int DefaultSortId() const override { return static_cast<int>(FAQSortType::AccessCount); }
  RECORD(FAQListSaveData, _sortFilterSetting);
};

/// A category's FAQs, sorted and never filtered. An important one counts one access more than it has.
class FAQListModel : public SortFilterModel<Ref<Shared::FAQ>> {
 public:
  explicit FAQListModel(Array<Ref<Shared::FAQ>> faqs, Ref<FAQListSaveData> saveData = FAQListSaveData::Load());
};

/// The fields of a mail to support.
struct SupportMailFields {
  std::string Subject;
  /// {0} the subject, {1} the player id, {2} the device, {3} its system, {4} the app's version.
  std::string BodyFormat;
  std::string PlayerId;
  std::string DeviceModel;
  std::string OSVersion;
  std::string AppVersion;
  /// The error log as it is stored, when it goes along.
  std::optional<std::string> ErrorLog;
};

/// Letters, digits and "-._~" as they are; every other byte of the UTF-8 as "%" and two capital hexadecimal digits.
std::string EscapeDataString(std::string_view text);
/// The "mailto:" address of a mail to `address`, with the subject, the body and the log escaped.
std::string SupportMailAddress(const std::string& address, const SupportMailFields& fields);

}  // namespace Game
