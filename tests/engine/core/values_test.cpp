/*
 * Pins down the behaviour of the core value types: arrays, maps, sets, enums, formatting, dates,
 * text, patterns, rounding and random numbers. The tests share no state beyond the small types
 * declared first, and each compares results with literals written out by hand. Many inputs sit on
 * an edge, such as ties, halves, cut characters or the end of a range, so a changed expectation
 * here means changed behaviour for callers.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/map.h"
#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/set.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// The values are 0, 4, 5 and 6: Wild follows Bright, and Both is 4 | 2. The display name contains
// a comma and quotes, which the macro has to carry through intact.
ENUM(Mood, std::uint8_t, Calm, Bright = Displayed(4, "明るい, \"とても\""), Wild, Both = Bright | 2);

// Shows that an enum can be declared inside a class, starting below zero; the set test also uses
// it as a plain counted object.
struct Holder : RefCounted {
  NESTED_ENUM(Side, int, Left = -1, Middle, Right);
};

struct Ticket {
  int Row = 0;
  std::string Guest;
};

struct Badge : RefCounted {
  explicit Badge(int level) : _level(level) {}
  int Level() const { return _level; }

 private:
  int _level;
};

TEST(ArrayTest, SelectorsMayBeMembersAndMemberFunctionsAlsoThroughARef) {
  const Array<Ticket> tickets = {{2, "Ilse"}, {1, "Tamsin"}, {2, "Oda"}};
  EXPECT_EQ(tickets.Select(&Ticket::Row), (Array<int>{2, 1, 2}));
  // The first ticket of each row stays, so Oda, second in row 2, drops out.
  EXPECT_EQ(Join(" ", tickets.DistinctBy(&Ticket::Row).Select(&Ticket::Guest)), "Ilse Tamsin");
  EXPECT_EQ(tickets.Sum(&Ticket::Row), 5);
  EXPECT_EQ(tickets.GroupBy(&Ticket::Row).Keys(), (Array<int>{2, 1}));

  const Array<Ref<Badge>> badges = {New<Badge>(3), New<Badge>(1), New<Badge>(3)};
  EXPECT_EQ(badges.Select(&Badge::Level), (Array<int>{3, 1, 3}));
  // The first and third badges are separate objects with equal levels. The selected level decides,
  // and the earlier badge is kept.
  EXPECT_EQ(badges.DistinctBy(&Badge::Level), (Array<Ref<Badge>>{badges[0], badges[1]}));
  EXPECT_EQ(badges.MinBy(&Badge::Level), badges[1]);
}

TEST(ArrayTest, AccessOutOfRangeThrowsEvenInsideALoop) {
  Array<int> numbers = {1, 2, 3};
  EXPECT_THROW(numbers[3], OutOfRangeError);
  EXPECT_THROW(numbers[-1], OutOfRangeError);
  EXPECT_THROW(Array<int>().Last(), Error);
  EXPECT_THROW(Array<int>().Max(), Error);
  EXPECT_THROW(numbers.First([](int number) { return number > 3; }), Error);
  // The loop visits the three elements present at its start, though the array grows to 153 and may
  // move in memory. Every number ends up there 51 times.
  for (const int number : numbers) numbers.AddRange(Array<int>::Repeat(number, 50));
  EXPECT_EQ(numbers.Sum(), 6 * 51);
  // The first number is 1, so one element remains and the loop's next read is out of range. It
  // must throw rather than read freed or stale memory.
  EXPECT_THROW(for (const int number : numbers) numbers.Truncate(number), OutOfRangeError);
}

// Absent is a state apart from empty: a default array has it, while the empty result of Take does
// not.
TEST(ArrayTest, AbsentSurvivesCopiesAndEndsWithTheFirstChange) {
  Array<bool> flags;
  EXPECT_TRUE(Array<bool>(flags).IsAbsent());
  EXPECT_FALSE(flags.Take(1).IsAbsent());
  // Add returns a reference that can be assigned even for bool, and the elements are real bools in
  // a row, as the span shows.
  flags.Add(false) = true;
  EXPECT_TRUE(std::span<const bool>(flags)[0]);
  flags.RemoveLast();
  EXPECT_FALSE(Array<bool>(flags).IsAbsent());
}

TEST(ArrayTest, QueriesKeepOrderAndSortsAreStable) {
  const Array<std::string> words = {"pear", "fig", "plum", "yam", "fig", "apple"};
  const auto length = [](const std::string& word) { return word.size(); };
  EXPECT_EQ(Join(" ", words.OrderBy(length)), "fig yam fig pear plum apple");
  // Descending order does not reverse ties: pear still precedes plum.
  EXPECT_EQ(Join(" ", words.OrderByDescending(length)), "apple pear plum fig yam fig");
  // Sorts by length first and then by word backwards, so yam comes before fig.
  EXPECT_EQ(Join(" ", words.OrderBy([](auto& word) { return std::tuple(word.size(), Descending(word)); })),
            "yam fig fig plum pear apple");
  EXPECT_EQ(Join(" ", words.Distinct().Skip(1).Take(3)), "fig plum yam");
  // Works as a set difference, so the second fig disappears as well.
  EXPECT_EQ(Join(" ", words.Except({"pear", "yam"})), "fig plum apple");
  EXPECT_EQ(Join(" ", words.GroupBy(length).Keys()), "4 3 5");
  EXPECT_EQ(words.MinBy(length), "fig");
  EXPECT_EQ(words.Chunk(4).Last().Count(), 2);
  // Several words share a length, and a repeated key is an error rather than an overwrite.
  EXPECT_THROW(words.ToMap(length), ArgumentError);
}

TEST(MapTest, KeepsInsertionOrderThroughGrowthAndRemoval) {
  Map<std::tuple<int, Mood, std::string>, int> map;
  for (int i = 99; i >= 0; --i) map.Add({i, Mood::Wild, "key"}, i);
  // 97 is prime, so i * 7 % 97 reaches each key from 0 to 96 once, in scattered order. Only 99, 98
  // and 97 remain.
  for (int i = 0; i < 97; ++i) EXPECT_TRUE(map.Remove({i * 7 % 97, Mood::Wild, "key"}));
  // Setting an existing key keeps its place, whereas the key added next starts at 0 and goes to
  // the end.
  map.Set({98, Mood::Wild, "key"}, -1);
  map.GetOrAdd({0, Mood::Calm, ""}) += 5;
  EXPECT_EQ(map.Values(), (Array<int>{99, -1, 97, 5}));
  EXPECT_THROW(map.At({1, Mood::Wild, "key"}), OutOfRangeError);

  const auto holder = New<Holder>();
  EXPECT_EQ((Set<Ref<Holder>>{holder, New<Holder>(), holder}).Count(), 2);
}

TEST(EnumTest, KnowsIdentifiersValuesAndDisplayNames) {
  EXPECT_EQ(EnumValues<Mood>(), (Array<Mood>{Mood::Calm, Mood::Bright, Mood::Wild, Mood::Both}));
  EXPECT_EQ(DisplayName(Mood::Bright), "明るい, \"とても\"");
  EXPECT_EQ(DisplayName(Mood::Wild), "Wild");
  // A value without an identifier prints as its number.
  EXPECT_EQ(ToString(Mood(9)), "9");
  EXPECT_EQ(ParseEnum<Holder::Side>("Middle"), Holder::Side::Middle);
  // Parsing respects case, and a failure gives nullopt instead of throwing.
  EXPECT_EQ(ParseEnum<Mood>("wild"), std::nullopt);
}

TEST(FormatTest, Numbers) {
  // Halves round away from zero, judged on the shortest decimal form: 1.005f is stored slightly
  // below 1.005 yet gives 1.01. A negative number that rounds to zero loses its sign, and with
  // three sections it takes the third, so -0.01 gives 0.0.
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {{1234, "D7", "0001234"},
                                                                        {-5, "000", "-005"},
                                                                        {1234567, "#,0", "1,234,567"},
                                                                        {0, "#,0", "0"},
                                                                        {-1000, "N0", "-1,000"},
                                                                        {1.5f, "0.0#", "1.5"},
                                                                        {1.005f, "0.0#", "1.01"},
                                                                        {0.25, "F1", "0.3"},
                                                                        {9.96f, "F1", "10.0"},
                                                                        {-0.04, "0.0", "0.0"},
                                                                        {0.5, "0", "1"},
                                                                        {0.004, "0.0", "0.0"},
                                                                        {0.3f, "+0.0;-0.0;0.0", "+0.3"},
                                                                        {-0.3f, "+0.0;-0.0;0.0", "-0.3"},
                                                                        {-0.01, "+0.0;-0.0;0.0", "0.0"},
                                                                        {0.125f, "0.#%", "12.5%"},
                                                                        {0.1f, "", "0.1"},
                                                                        {100.0f, "", "100"},
                                                                        {0.00001, "", "1E-05"},
                                                                        {255, "X4", "00FF"},
                                                                        {123456, "000-000", "123-456"},
                                                                        {Mood::Wild, "", "Wild"},
                                                                        {Mood::Wild, "D", "5"},
                                                                        {2.0f, "0.##", "2"}};
  for (const auto& [value, specifier, expected] : cases) EXPECT_EQ(value.ToString(specifier), expected) << specifier;
}

TEST(FormatTest, HolesAndDates) {
  const DateTime time(2024, 2, 29, 5, 7, 9);
  // Doubled braces print one brace. The width in {1,3} counts characters, not bytes, so あ gets two
  // spaces of padding.
  EXPECT_EQ(Format("{{{1}}} {0:MM/dd HH:mm} {0:M月d日(ddd)} {1,3}|", time, "あ"), "{あ} 02/29 05:07 2月29日(木)   あ|");
  // 90061.5 s are one day, one hour, one minute and 1.5 s.
  EXPECT_EQ(Format(R"({0:mm\:ss} {0})", TimeSpan::FromSeconds(90061.5)), "01:01 1.01:01:01.5000000");
  // In turn: an index past the arguments, an unclosed hole, a stray closing brace and an index
  // that is no number.
  for (const char* format : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(DateTimeTest, CalendarArithmetic) {
  // Ticks are 100 ns long and count from the start of year 1.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  // February has no 31st, so the day is cut to the month's last while the time of day stays.
  EXPECT_EQ(DateTime(2024, 1, 31, 12).AddMonths(1), DateTime::Parse("2024/02/29 12:00"));
  EXPECT_EQ(DateTime::Parse("9999-12-31T23:59:59.9999999Z"), DateTime::MaxValue());
  EXPECT_EQ(DateTime::TryParse("2023-02-29"), std::nullopt);
  // The minus sign applies to the whole span, not just to its days.
  EXPECT_EQ(TimeSpan::TryParse("-1.02:03:04"), -TimeSpan(1, 2, 3, 4));
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), OutOfRangeError);
}

TEST(StringsTest, UnicodeAndEncodings) {
  // The note lies outside the basic plane and takes two UTF-16 units, the other two characters one
  // each.
  EXPECT_EQ(Utf16Length("aあ🎵"), 4);
  EXPECT_EQ(Utf16Substring("aあ🎵b", 1, 2), "あ");
  EXPECT_EQ(ToUtf8(ToUtf16("aあ🎵")), "aあ🎵");
  // The cut sequence becomes one replacement character and does not swallow the z; the three bytes
  // of the surrogate also become just one.
  EXPECT_EQ(ToCodePoints("\xE3\x81z\xED\xA0\x80"), U"\uFFFDz\uFFFD");
  for (const char* wellFormed : {"", "aあ🎵", "\uFFFD"}) EXPECT_TRUE(IsUtf8(wellFormed)) << wellFormed;
  // A cut sequence, a stray continuation byte, an overlong slash, a surrogate, a Latin-1 letter, past U+10FFFF.
  for (const char* malformed : {"\xE3\x81", "a\x80", "\xC0\xAF", "\xED\xA0\x80", "caf\xE9", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsUtf8(malformed)) << ToHex(ToBytes(malformed));
  // The leading ideographic space counts as white space too.
  EXPECT_EQ(Trim("　 a b\n"), "a b");
  EXPECT_EQ(ToBase64(FromHex("fb ff")), "+/8=");
  // The URL alphabet has - and _ for + and /, and the padding may be left out.
  EXPECT_EQ(ToHex(FromBase64Url("-_8")), "fbff");
  EXPECT_THROW(FromBase64("ab=c"), FormatError);
  EXPECT_EQ(UnescapeUrl(EscapeUrl("あ &%")), "あ &%");
  // One more than the largest 32-bit integer.
  EXPECT_EQ(TryParseInt("2147483648"), std::nullopt);
}

TEST(PatternTest, WorksOnCodePoints) {
  EXPECT_TRUE(Pattern("^.{3}$").IsMatch("aあ🎵"));
  // The invalid byte passes through untouched, and the katakana カ lies outside the range.
  EXPECT_EQ(Pattern("[ぁ-ん]+").Replace("\xFFあいカう", "_"), "\xFF_カ_");
  // Empty matches count: one before あ, then the x, then one at the end.
  EXPECT_EQ(Pattern("x*").Replace("あx", "-"), "-あ--");
  // \d accepts full-width digits, and an optional group that took no part yields an empty string.
  EXPECT_EQ(Pattern(R"((\d)(点)?)").Match("第３位")->Groups, (Array<std::string>{"３", "３", ""}));
  EXPECT_THROW(Pattern("("), FormatError);
}

TEST(NumbersTest, BadDataThrowsAndHalvesRoundAsNamed) {
  EXPECT_THROW(Divide(1, 0), Error);
  // The quotient would not fit in 32 bits, which is undefined for the built-in operator.
  EXPECT_THROW(Remainder(INT32_MIN, -1), Error);
  EXPECT_THROW(FloorToInt(std::numeric_limits<float>::quiet_NaN()), Error);
  EXPECT_THROW(TruncateToInt(2147483648.0), Error);
  // This one sends halves to the even neighbour, the next away from zero.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
}

TEST(RandomTest, ASeedRepeatsAndRangesExcludeTheirEnd) {
  const auto draw = [] {
    RandomSource source(7);
    return Array<int>::Generate(200, [&](int) { return source.Range(-1, 3); });
  };
  EXPECT_EQ(draw(), draw());
  // The source's Range excludes its end, giving -1 to 2, while the free Range takes a start and a
  // count, here four numbers from -1. With 200 draws all four turn up.
  EXPECT_EQ(draw().Distinct().Order(), Range(-1, 4));
}

}  // namespace
}  // namespace Engine
