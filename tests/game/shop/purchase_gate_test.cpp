/*
 * Tests the two gates before a purchase: the monthly charge limit for the player's age, and the
 * entry of a date of birth. The first is asked through a manager given a ready charge answer,
 * against a table of two age brackets. The second is tested as plain functions on the typed text,
 * first field by field and then as a whole date.
 */
#include "game/masters/items/charge_limit_master.h"
#include "game/shop/premium/iap_manager.h"
#include "game/shop/premium/purchase_gate_popups.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class PurchaseGate : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    // Each row's age is the first one past its bracket: ages below 16 get 5000, 16 to 19 get
    // 10000, and from 20 on no row applies.
    Fill<ChargeLimitMaster>("Age ChageLimitYen", R"([16, 5000], [20, 10000])");
  }

  // Fills in the charge data directly, so the limit can be asked without a request.
  static Ref<IAPManager> Charged(int age, int thisMonth) {
    const auto manager = New<IAPManager>();
    manager->ChargeData = New<ChargeResponse>();
    manager->ChargeData->Age = age;
    manager->ChargeData->ChargeThisMonth = thisMonth;
    return manager;
  }
};

TEST_F(PurchaseGate, TheLimitOfTheAgeBracketMayBeReachedButNotPassed) {
  struct Case {
    int Age, ThisMonth, Price;
    bool Allowed;
  };
  // The month's charge and the price are added and may equal the limit: 4000 + 1000 = 5000 passes
  // at age 14, while 4001 + 1000 = 5001 does not.
  for (const auto& [age, thisMonth, price, allowed] : {
           Case{14, 4000, 1000, true},
           Case{14, 4001, 1000, false},
           Case{15, 0, 5001, false},
           Case{16, 9000, 1000, true},   // The next bracket from its first age.
           Case{19, 9001, 1000, false},
           Case{20, 2'000'000, 100'000, true},  // Above the last bracket there is no limit.
           // A month's charge near the largest int, as only a damaged answer gives, is past any limit but none above.
           Case{14, std::numeric_limits<int>::max(), 1000, false},
           Case{20, std::numeric_limits<int>::max(), 1000, true},
       }) {
    EXPECT_EQ(Charged(age, thisMonth)->CanCharge(price), allowed) << age << " " << thisMonth << " " << price;
  }
  // Having no limit is expressed as the largest int, not as zero or a negative number.
  EXPECT_EQ(Charged(20, 0)->ChargeLimit(), std::numeric_limits<int>::max());
}

TEST_F(PurchaseGate, ADateOfBirthMustExistAndEachFieldKeepsToItsRange) {
  // Both ends of a range belong to it, so 1903 and 2026 pass and their outer neighbours fail.
  EXPECT_FALSE(DateOfBirthSetPopup::IsInRange("1902", 1903, 2026));
  EXPECT_TRUE(DateOfBirthSetPopup::IsInRange("1903", 1903, 2026));
  EXPECT_TRUE(DateOfBirthSetPopup::IsInRange("2026", 1903, 2026));
  EXPECT_FALSE(DateOfBirthSetPopup::IsInRange("2027", 1903, 2026));
  // The text must be a whole number that fits the range: "1a" fails for its trailing letter, and
  // the last entry is too large for a 32-bit int.
  for (const char* text : {"", "0", "13", "1a", "-1", "99999999999"})
    EXPECT_FALSE(DateOfBirthSetPopup::IsInRange(text, 1, 12)) << text;

  // Each field can be in range while the date does not exist: 2001 is no leap year, but 2000 is.
  EXPECT_FALSE(DateOfBirthSetPopup::ReadDate("2001", "2", "29").has_value());
  EXPECT_EQ(DateOfBirthSetPopup::ReadDate("2000", "2", "29")->ToString("yyyy年MM月dd日"), "2000年02月29日");
  EXPECT_EQ(DateOfBirthSetPopup::ReadDate("2000", "1", "5")->ToString("yyyy年MM月dd日"), "2000年01月05日");
  EXPECT_FALSE(DateOfBirthSetPopup::ReadDate("2000", "", "5").has_value());
  EXPECT_FALSE(DateOfBirthSetPopup::ReadDate("2000", "4", "31").has_value());
}

}  // namespace
}  // namespace Game
