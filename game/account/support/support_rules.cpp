/*
 * Holds the support page's logic apart from its views: searching, ranking, grouping and sorting
 * FAQs, and building the address of a mail to support. The list functions return new arrays of the
 * same FAQ references, and FAQListModel sorts one group by the keys that KeyOf gives.
 */
#include "game/account/support/support_rules.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

DEFINE_RECORD(FAQListSaveData);

using Shared::FAQ;

Array<Ref<FAQ>> FindFAQsByKeyword(const Array<Ref<FAQ>>& faqs, const std::string& keyword) {
  // Without this, an empty keyword would match every title, since any string contains the empty
  // one.
  if (keyword.empty()) return {};
  const std::string wanted = ToLower(keyword);
  return faqs.Where([&](const Ref<FAQ>& faq) { return Contains(ToLower(faq->QuestionTitle), wanted); });
}

Array<Ref<FAQ>> MostAccessedFAQs(const Array<Ref<FAQ>>& faqs, int count) {
  return faqs.OrderByDescending([](const Ref<FAQ>& faq) { return faq->RecentAccessCount; }).Take(count);
}

Array<FAQGroup> GroupFAQsByCategory(const Array<Ref<FAQ>>& faqs) {
  Array<FAQGroup> groups;
  for (const Ref<FAQ>& faq : faqs) {
    // A linear search keeps the groups in order of first appearance: categories B, A, B give B
    // with two FAQs, then A with one.
    const int index = groups.FindIndex([&](const FAQGroup& group) { return group.Category == faq->Category; });
    (index < 0 ? groups.Add({faq->Category, {}}) : groups[index]).FAQs.Add(faq);
  }
  return groups;
}

namespace {

SortKey KeyOf(FAQSortType type, const Ref<FAQ>& faq) {
  switch (type) {
    case FAQSortType::AccessCount: return static_cast<int64_t>(faq->RecentAccessCount);
    case FAQSortType::UpdateDate: return faq->UpdateDate;
    // The extra one mostly settles ties: an important FAQ with 10 accesses gets 11, so it passes a
    // plain one with 10 but only equals a plain one with 11.
    case FAQSortType::Importance: return static_cast<int64_t>(faq->RecentAccessCount + (faq->IsImportant ? 1 : 0));
  }
  // Gives a value outside the three types a usable key too.
  return static_cast<int64_t>(faq->Id);
}

}  // namespace

FAQListModel::FAQListModel(Array<Ref<FAQ>> faqs, Ref<FAQListSaveData> saveData) {
  Initialize(std::move(faqs), std::move(saveData), SortItem<Ref<FAQ>>::CreateItems<FAQSortType>(&KeyOf));
}

std::string EscapeDataString(std::string_view text) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char letter : text) {
    // Plain char may be signed; a negative value would be invalid for isalnum and would index
    // Digits out of range.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || letter == '-' || letter == '.' || letter == '_' || letter == '~') {
      escaped += letter;
    } else {
      // The high four bits come first: a space, 0x20, becomes "%20".
      escaped += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
    }
  }
  return escaped;
}

std::string SupportMailAddress(const std::string& address, const SupportMailFields& fields) {
  // The body is put together first and escaped whole, so an "&" in a device name becomes "%26" and
  // starts no new mail field.
  const std::string body = Format(fields.BodyFormat, fields.Subject, fields.PlayerId, fields.DeviceModel,
                                  fields.OSVersion, fields.AppVersion);
  std::string mail = "mailto:" + address + "?subject=" + EscapeDataString(fields.Subject) +
                     "&body=" + EscapeDataString(body);
  // The log is put through the same escaping, so that its own characters cannot end the address's body.
  if (fields.ErrorLog) mail += EscapeDataString("\n" + std::string(GameText::ContactMailLog) + "\n" + *fields.ErrorLog);
  return mail;
}

}  // namespace Game
