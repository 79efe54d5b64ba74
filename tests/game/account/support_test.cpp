/*
 * Checks the rules of the support screens: searching, ranking and grouping questions, sorting
 * their list, and composing the address of a support mail. The list tests work on one shared
 * Sample and compare ids, so an expected value shows both the selection and its order.
 * SetUpSaveData runs before each test.
 */
#include "game/account/support/support_rules.h"
#include "gtest/gtest.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

using Shared::FAQ;

Ref<FAQ> Question(int id, std::string category, std::string title, int accesses, bool important = false, int day = 1) {
  const auto faq = New<FAQ>();
  faq->Id = id;
  faq->Category = std::move(category);
  faq->QuestionTitle = std::move(title);
  // Question and answer hold the same words throughout, so a search that looked beyond the title
  // would find the whole sample.
  faq->Question = "Stars in the question";
  faq->Answer = "Stars in the answer";
  faq->RecentAccessCount = accesses;
  faq->IsImportant = important;
  faq->UpdateDate = DateTime(2026, 12, day);
  return faq;
}

Array<int> Ids(const Array<Ref<FAQ>>& faqs) {
  return faqs.Select([](const Ref<FAQ>& faq) { return faq->Id; });
}

// Three questions tie at 11 accesses, and the days follow neither the ids nor the counts, so each
// way of sorting gives its own order. The questions are shared by reference between tests, so none
// may change them.
const Array<Ref<FAQ>> Sample = {
    Question(1, "ライブ", "Live with STARS lags", 10, true, 3), Question(2, "アカウント", "機種変更したい", 11, false, 9),
    Question(3, "ライブ", "判定がずれる", 11, false, 5),        Question(4, "ガチャ", "ガチャの確率", 2, false, 1),
    Question(5, "アカウント", "starsが消えた", 0, false, 7),     Question(6, "ライブ", "譜面が見えない", 11, false, 2)};

class SupportTest : public testing::Test {
 protected:
  void SetUp() override { SetUpSaveData(); }
  Engine::TestDevice _device;
};

TEST_F(SupportTest, KeywordsMatchQuestionTitlesInEitherCaseAndNothingElse) {
  EXPECT_EQ(Ids(FindFAQsByKeyword(Sample, "Stars")), (Array<int>{1, 5}));
  EXPECT_EQ(Ids(FindFAQsByKeyword(Sample, "in the answer")), Array<int>{});
  EXPECT_EQ(Ids(FindFAQsByKeyword(Sample, "ガチャ")), Array<int>{4});
  // An empty keyword finds nothing, rather than everything.
  EXPECT_EQ(Ids(FindFAQsByKeyword(Sample, "")), Array<int>{});
}

TEST_F(SupportTest, TheMostReadComeFirstWithTiesInTheServersOrderAndCategoriesAsTheyFirstCome) {
  // 2, 3 and 6 tie at 11 and keep the order of the sample; question 5, with no accesses, falls
  // outside the limit of five.
  EXPECT_EQ(Ids(MostAccessedFAQs(Sample, 5)), (Array<int>{2, 3, 6, 1, 4}));
  // Asking for more than there are gives what there is.
  EXPECT_EQ(Ids(MostAccessedFAQs(Sample.Take(2), 5)), (Array<int>{2, 1}));
  const Array<FAQGroup> groups = GroupFAQsByCategory(Sample);
  ASSERT_EQ(groups.Count(), 3);
  EXPECT_EQ(groups[0].Category, "ライブ");
  EXPECT_EQ(Ids(groups[0].FAQs), (Array<int>{1, 3, 6}));
  EXPECT_EQ(groups[1].Category, "アカウント");
  EXPECT_EQ(Ids(groups[2].FAQs), Array<int>{4});
}

TEST_F(SupportTest, AnImportantQuestionCountsOneAccessMoreAndTheOrderIsKeptForTheNextCategory) {
  const auto live = New<FAQListModel>(GroupFAQsByCategory(Sample)[0].FAQs);
  // Before a setting is chosen, accesses decide: 11, 11, then 10.
  EXPECT_EQ(Ids(live->CurrentFilteredData()), (Array<int>{3, 6, 1}));
  live->UpdateSetting(New<SortFilterSetting>(static_cast<int>(FAQSortType::Importance), SortDirection::Descending, SortFilterSetting::Choices{}));
  EXPECT_EQ(Ids(live->CurrentFilteredData()), (Array<int>{1, 3, 6}));  // 10 + 1 ties with 11, and comes first
  live->UpdateSetting(New<SortFilterSetting>(static_cast<int>(FAQSortType::UpdateDate), SortDirection::Ascending, SortFilterSetting::Choices{}));
  // By days 2, 3 and 5.
  EXPECT_EQ(Ids(live->CurrentFilteredData()), (Array<int>{6, 1, 3}));

  const auto account = New<FAQListModel>(GroupFAQsByCategory(Sample)[1].FAQs);
  // A new model starts with the setting last given to the other one. Its questions date from days
  // 7 and 9, so ascending puts 5 before 2.
  EXPECT_EQ(account->CurrentSetting()->SortType(), static_cast<int>(FAQSortType::UpdateDate));
  EXPECT_EQ(Ids(account->CurrentFilteredData()), (Array<int>{5, 2}));
}

TEST_F(SupportTest, AMailEscapesItsSubjectBodyAndLogAsUtf8) {
  // The placeholders take the subject, player id, device, system and app version in that order. No
  // ErrorLog is set yet, and the first address therefore has no log section.
  SupportMailFields fields{.Subject = "ご意見 A&B",
                           .BodyFormat = "■カテゴリー\r\n{0}\r\nID：{1} {2} {3} {4}",
                           .PlayerId = "なし",
                           .DeviceModel = "Desk 1",
                           .OSVersion = "Linux 6",
                           .AppVersion = "1.0.0"};
  // The ampersand must become %26, or it would end the subject and start another field of the
  // address.
  const std::string subject = "%E3%81%94%E6%84%8F%E8%A6%8B%20A%26B";
  const std::string body = "%E2%96%A0%E3%82%AB%E3%83%86%E3%82%B4%E3%83%AA%E3%83%BC%0D%0A" + subject +
                           "%0D%0AID%EF%BC%9A%E3%81%AA%E3%81%97%20Desk%201%20Linux%206%201.0.0";
  EXPECT_EQ(SupportMailAddress("help@example.jp", fields), "mailto:help@example.jp?subject=" + subject + "&body=" + body);

  // The stored log goes along, escaped like the rest, also when there is none.
  fields.ErrorLog = "a+b/c==";
  EXPECT_EQ(SupportMailAddress("help@example.jp", fields),
            "mailto:help@example.jp?subject=" + subject + "&body=" + body + "%0A%E3%83%AD%E3%82%B0%0Aa%2Bb%2Fc%3D%3D");
  fields.ErrorLog = "";
  // An empty log differs from one that was not set: its heading is still written, with nothing
  // after it.
  EXPECT_TRUE(SupportMailAddress("help@example.jp", fields).ends_with(body + "%0A%E3%83%AD%E3%82%B0%0A"));
  // Letters, digits and these four signs are the unreserved characters of a URI and pass
  // unchanged.
  EXPECT_EQ(EscapeDataString("-._~aZ9"), "-._~aZ9");
}

}  // namespace
}  // namespace Game
