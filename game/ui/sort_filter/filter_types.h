/*
 * Numbers the filter groups and sort keys of the card and song screens, gives each its title, and
 * wraps a filter type of any screen in one `FilterType`, so that `CheckBoxPanel` can serve them
 * all. Since settings are saved by these numbers, changing one or reusing it for something else
 * would give existing saves another meaning.
 */
#pragma once

#include "engine/core/enum.h"
#include "game/prelude.h"

// The filter groups and sort keys that the shared panel knows. A value is a position in saved settings.
namespace Game {

ENUM(CardFilterType, int, Rarity = Displayed(0, "レアリティ"), Unit = Displayed(1, "ユニット"),
     Attribute = Displayed(2, "スタイル"), Skill = Displayed(3, "スキル"), PassiveSkill = Displayed(4, "パッシブ"),
     Episode = Displayed(5, "エピソード"), LimitedType = Displayed(6, "限定タイプ"));

// `CheckBoxPanel` shows both of these groups as radio buttons.
ENUM(CharacterAlbumCardFilterType, int, Lock = Displayed(0, "解放状態"), LimitBreak = Displayed(1, "進化状態"));

ENUM(MusicFilterType, int, Category = Displayed(0, "カテゴリー"), Unit = Displayed(1, "DJユニット"),
     ClearRank = Displayed(2, "クリア状況"), Favorites = Displayed(3, "お気に入り"), Owned = Displayed(4, "解放状況"),
     HighScoreRating = Displayed(5, "ハイスコアレーティング"));

// A name shared between enumerations need not share its number: `Category` is 0 for the plain song
// list, 3 here and 4 for recordings. A bare number therefore says nothing without its enumeration.
ENUM(MusicRaveFilterType, int, Trend = Displayed(0, "トレンド"), NextHint = Displayed(1, "次回ヒント曲"),
     Identified = Displayed(2, "見つけたトレンド曲"), Category = Displayed(3, "カテゴリー"),
     Unit = Displayed(4, "DJユニット"));

// Not interchangeable with `MusicSortType`: 2 means the best score here and the level there.
ENUM(MusicRaveSortType, int, ReleaseDate = Displayed(0, "新着順"), MusicName = Displayed(1, "曲名"),
     BestScore = Displayed(2, "ハイスコア"), ArtistName = Displayed(3, "アーティスト"), BPM = Displayed(4, "BPM"));

// The first three match `MusicRaveFilterType`; `Status` at 3 then moves `Category` and `Unit` on
// by one.
ENUM(MusicRecordingFilterType, int, Trend = Displayed(0, "トレンド"), NextHint = Displayed(1, "次回ヒント曲"),
     Identified = Displayed(2, "見つけたトレンド曲"), Status = Displayed(3, "録音状況"),
     Category = Displayed(4, "カテゴリー"), Unit = Displayed(5, "DJユニット"), ClearRank = Displayed(6, "クリア状況"),
     Favorites = Displayed(7, "お気に入り"), Owned = Displayed(8, "解放状況"));

ENUM(MusicSortType, int, ReleaseDate = Displayed(0, "新着順"), MusicName = Displayed(1, "曲名"),
     Level = Displayed(2, "レベル"), BestScore = Displayed(3, "ハイスコア"), ClearRank = Displayed(4, "クリア状況"),
     ArtistName = Displayed(5, "アーティスト名"), BPM = Displayed(6, "BPM"), ClearCount = Displayed(7, "クリア回数"),
     ScoreRank = Displayed(8, "スコアランク"));

/// The filter or sort type of a screen that has none.
enum class FakeEnum {};

/// A value of any screen's filter-type enumeration. It names a group.
class FilterType {
 public:
  // Deliberately implicit, so that an enumeration value can be passed or compared where a
  // `FilterType` is expected. Only the address of the description is kept, so the description must
  // outlive this object.
  template <DescribedEnum E>
  FilterType(E value) : _enumeration(&DescribeEnum(value)), _value(ToInt(value)) {}

  std::string Identifier() const { return _enumeration->ToString(_value); }
  std::string Title() const { return _enumeration->DisplayName(_value); }
  // Compares the enumeration as well as the number: `CardFilterType::Unit` and
  // `MusicFilterType::Unit` are both 1, yet they are not equal.
  bool operator==(const FilterType&) const = default;

 private:
  const EnumInfo* _enumeration;
  int _value;
};

}  // namespace Game
