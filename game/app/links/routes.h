#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/array.h"
#include "engine/core/map.h"
#include "game/app/links/route.h"
#include "game/masters/fwd.h"
#include "game/masters/missions/mission_detail.h"
#include "shared/enums/music_enums.h"
#include "shared/services/mission_data.h"

namespace Shared {
struct Card;
struct Club;
struct DJBoothMedley;
struct UserClubResponse;
struct Deck;
struct Episode;
struct EventRank;
struct SurveyData;
struct UserProfile;
}  // namespace Shared

namespace Game {

struct ADVLiveInfo;
class CharacterFilterModel;
class ExpDiffModel;
class LiveResultData;
class LiveStartInfo;

/// How a club's medley comes to be played.
enum class BoothMedleyPlay {
  /// From the owner's booth.
  Booth,
  /// From the owner's booth, opened on the set list that the owner shares.
  SharedSetList,
  /// Straight from a visit's pick, without going through the club.
  Visit,
  /// By its owner, from the list where the medleys are edited.
  Editing,
};

/// The scenes and popups that one feature opens, asks about or goes back to in another, with what it hands over.
/// Each is declared once, here; the feature that owns it gives it a route beside its presenter, and a feature that is
/// still to come has a later route in later_routes.cpp, which says 準備中です。. When that feature lands, it replaces
/// the later route with its own, and `Routes.EachIsDeclaredOnce` fails until it does.
namespace Routes {

// Scenes that are there.
inline const Destination<> Home{"scene:Home"};
inline const Destination<> Title{"scene:Title"};
inline const Destination<> LiveModeSelect{"scene:LiveModeSelect"};
inline const Destination<> CardTop{"scene:CardTop"};
inline const Destination<> DeckEdit{"scene:DeckEdit"};
/// The beginners' missions, which take what waits and lead the tutorial on.
inline const Destination<> BeginnersMission{"scene:BeginnersMission"};
/// The mission screen, on the category that the player last chose.
inline const Destination<> MissionTop{"scene:MissionTop"};
/// The songs to list (all when there are none), and the difficulty to start at.
inline const Destination<Array<int>, ChartDifficulty> SingleMusicSelect{"scene:SingleMusicSelect"};
/// The character, whose card the player has.
inline const Destination<Ref<CharacterMaster>> CharacterTop{"scene:CharacterTop"};
/// The player's own card.
inline const Destination<Ref<Card>> CardDetail{"scene:CardDetail"};
/// The character's clothes, and her parameters to raise; with true, the screen first offers the choice of another.
inline const Destination<Ref<CharacterMaster>, bool> CharacterClothSelect{"scene:CharacterClothSelect"};
inline const Destination<Ref<CharacterMaster>, bool> ParameterUpgrade{"scene:ParameterUpgrade"};
/// Her profile with neither the status header's buttons nor the menu, as the questionnaire's result shows it.
inline const Destination<Ref<CharacterMaster>> BareCharacterProfile{"scene:CharacterProfile/bare"};
inline const Destination<> StoryTop{"scene:StoryTop"};
/// The player's honors, to choose the one the profile shows.
inline const Destination<> Honor{"scene:Honor"};

// Popups that are there.
/// The present box, on what is still to be delivered.
inline const Destination<> PresentDeliveries{"popup:PresentListPopUp/deliveries"};
inline const Destination<> ObtainableDiamondCheck{"popup:ObtainableDiamondCheckPopup"};
inline const Destination<> OptionMenu{"popup:OptionMenuPopup"};
/// Issues the code and password with which another device takes this account over.
inline const Destination<> IssueTransfer{"popup:IssueTransferPopup"};
/// At the title: takes over an account from another device, after which the title starts again with it.
inline const Destination<> AccountTransfer{"popup:TransferPopup"};
/// At the title: asks the team by mail to find an account that was lost.
inline const Destination<> RecoveryRequest{"popup:RecoveryRequestPopup"};
/// The help's questions and answers, with the way to the team; it downloads its tables first if need be.
inline const Destination<> Help{"popup:HelpPopup"};
inline const Destination<> LiveOption{"popup:OptionPopup"};
inline const Destination<> SystemOption{"popup:SystemOptionPopup"};
inline const Destination<> AssistOption{"popup:AssistOptionPopup"};
inline const Destination<> NameInput{"popup:NameInputPopup"};
/// The settings that a live may change while it is paused.
inline const Destination<> InGameOption{"popup:InGameOptionPopup"};
inline const Destination<Ref<LiveSEPackMaster>> LiveSEPackDetail{"popup:LiveSEPackDetailPopup"};
/// Says that the song is the player's now.
inline const Destination<Ref<MusicMaster>> MusicBought{"popup:MusicShopBoughtPopup"};
/// Lets the player pick a friend, or a player found by id, to give the song to: the pick runs the first callback with
/// that player's id, and opening a row's profile the second. Friends who own the song already cannot be picked.
inline const Destination<Ref<MusicMaster>, std::function<Task<>(std::int64_t)>, std::function<void()>>
    GiftReceiverSelect{"popup:FriendSelectPopup"};
/// Asks for a stamp, then sends the song to the receiver; the callback runs once it has arrived or has been refused.
inline const Destination<Ref<MusicMaster>, Ref<UserProfile>, std::function<void()>> SendMusicGift{
    "popup:MusicShopGiftConfirmPopup"};
/// Plays a story episode at once, without asking, and marks it read.
inline const Destination<Ref<Episode>> PlayEpisode{"story:PlayEpisode"};
/// Lets the player choose which characters to see; the model keeps the choice, and ends when the popup has closed.
inline const Destination<Ref<CharacterFilterModel>> CharacterFilter{"popup:CharacterFilterPopup/model"};
/// The offset of the player's timing in milliseconds, and the one chosen, if any.
inline const Question<std::optional<float>(float)> AdjustLatency{"popup:LatencyAdjustPopup"};
/// Who appears, by character id, unit by unit; repeats and characters unknown are left out.
inline const Destination<Array<int>> EpisodeCharacters{"popup:EpisodeCharacterPopup"};
/// Tells of unit chapters that have just become readable; cancelled when the player goes to read them.
inline const Destination<Array<Ref<EpisodeMaster>>> EpisodeUnlock{"popup:EpisodeUnlockPopup"};
/// One of the characters, unit by unit, with the one given by id marked; none when the list is closed without a
/// choice.
inline const Question<Ref<CharacterMaster>(Array<Ref<CharacterMaster>>, int)> PickCharacter{
    "popup:CharacterUnitsPopup"};
/// Which favourite lists a song is on; whether the player changed them.
inline const Question<bool(int)> ChooseFavoriteLists{"popup:MusicFavoritePopup"};
/// A mission's progress towards its target, its term and reward, with the way to go and do it; the player's data of
/// it, if any, names its challenge song.
inline const Destination<Ref<IMissionDetail>, int, Ref<IMissionData>> MissionDetail{"popup:MissionDetailPopup"};
/// The login campaigns' progress, from the menu; without any, says so.
inline const Destination<> LoginCampaigns{"scene:LoginCampaignBonus/menu"};
/// The questionnaire that home's opening brings; home's opening ends with it, since it leads back home when done.
inline const Destination<Ref<SurveyData>> Survey{"scene:Survey"};
/// Says that a deck holds more support members now, from the first count to the second; true when the player chose
/// to go and fill the places.
inline const Question<bool(int, int)> SupportMemberUnlock{"popup:SupportMemberUnlockPopup"};
/// Tells of the characters whose parameters may rise further now than at the limits given, by character id, if any;
/// ends when the notice has closed.
inline const Destination<Map<int, Ref<ParameterLevelMaster>>> ParameterLimitUnlock{"popup:ParameterLimitUnlockPopup"};
/// Says that the player's rank has gone up by the EXP gained.
inline const Destination<Ref<ExpDiffModel>> PlayerRankup{"popup:PlayerRankupPopup"};
/// Says that a unit's rank has gone from the first level to the second.
inline const Destination<int, int, int> UnitRankup{"popup:UnitRankupPopup"};
/// Tells of a song that has arrived, from the sender with a stamp (none: from the game); whether the player has left
/// for the sender's profile.
inline const Question<bool(int, Ref<UserProfile>, int)> ArrivedSong{"popup:MusicPresentInfoPopup"};
/// Tells of several songs from the game at once.
inline const Destination<Array<int>> ArrivedSongs{"popup:MusicsPresentInfoPopup"};

/// A club item at its highest level and variant, as a reward shows it.
inline const Destination<int> ClubItemPreview{"popup:ClubItemDetailPopUp"};
/// The club items that a deck's cards bring into a live, with their effects, and the way to raise them.
inline const Destination<Ref<Deck>> ClubEffectCheck{"popup:ClubItemListPopUp/effects"};
/// Saves the songs of a medley just played into one of the player's booth medleys.
inline const Destination<Array<int>> SaveMedley{"popup:MedleyEditListPopup/save"};
/// After a live at another player's booth, a log for that booth's guest book; it ends when the popup closes.
inline const Destination<Ref<LiveResultData>> SubmitScoreLog{"popup:SubmitScoreLogPopUp"};
/// The difficulties of a club's medley, on the way to its live: the club, the medley, and how it is played.
inline const Destination<Ref<UserClubResponse>, Ref<DJBoothMedley>, BoothMedleyPlay> PlayBoothMedley{
    "scene:MedleyDifficultySelect/booth"};
/// What stands on another player's stage: the owner, and the club.
inline const Destination<Ref<UserProfile>, Ref<Club>> PlacedClubItems{"popup:ClubItemListPopUp/placed"};

// The way to a live and back from it.
/// A card for a slot of the deck, from a screen on the way to a live: the deck, the slot and the screen's title.
inline const Destination<int, int, std::string> LiveDeckCardSelect{"scene:DeckCardSelect/live"};
/// The songs of a story's live, on the way to it.
inline const Destination<Ref<ADVLiveInfo>> StoryLiveMusicSelect{"scene:SingleMusicSelect/story"};
/// The fixed deck of a story's live, for the song chosen.
inline const Destination<Ref<LiveStartInfo>> StoryLiveDeckSelect{"scene:ADVLiveDeckSelect"};
/// The live itself, after its cut-in, and a rehearsal of it that costs nothing.
inline const Destination<Ref<LiveStartInfo>> SoloLive{"scene:SingleLive/start"};
inline const Destination<Ref<LiveStartInfo>> TrainingLive{"scene:TrainingLive/start"};
/// Back to the deck select on the back stack, with another song to play.
inline const Destination<Ref<LiveStartInfo>> BackToLiveDeckSelect{"scene:LiveDeckSelect/back"};
/// The results of a live that the server has taken, from their first page.
inline const Destination<Ref<LiveResultData>> LiveResults{"scene:LiveResultScoreGauge/results"};

// Scenes still to come.
inline const Destination<> ChampionshipTop{"scene:ChampionshipTop"};
inline const Destination<> ChapterSelect{"scene:ChapterSelect"};
/// A unit's chapters of one season: the season, the unit.
inline const Destination<int, int> UnitChapterSelect{"scene:ChapterSelect/unit"};
/// An event's chapters, judged at the player's points in it.
inline const Destination<Ref<EventMaster>, int> EventChapterSelect{"scene:ChapterSelect/event"};
inline const Destination<> CharacterChapterSelect{"scene:CharacterChapterSelect"};
/// An episode's comment board, and the episodes that its read button plays.
inline const Destination<Ref<EpisodeMaster>, Array<Ref<Episode>>> ContentsReview{"scene:ContentsReviewMain"};
inline const Destination<> CharacterSelect{"scene:CharacterSelect"};
/// The owner's club (0: the player's own), and whether it opens on the set list that the owner shares.
inline const Destination<int64_t, bool> Club{"scene:Club"};
/// The likes that the player gave and got; it ends when the list closes.
inline const Destination<> LikeList{"popup:LikeListPopUp"};
/// A club to visit, a friend's or anyone's; with true, straight to the chosen club's medley.
inline const Destination<bool> ClubVisit{"popup:ClubVisitPopup"};
inline const Destination<> ComicTop{"scene:ComicTop"};
inline const Destination<> DiamondShop{"scene:DiamondShop"};
/// The diamond shop, on the tab of that product.
inline const Destination<int> DiamondShopProduct{"scene:DiamondShop/product"};
inline const Destination<> DJSimulatorDeckSelect{"scene:DJSimulatorDeckSelect"};
inline const Destination<> EpisodeCharacterSelect{"scene:EpisodeCharacterSelect"};
inline const Destination<> EventStorySelect{"scene:EventStorySelect"};
/// The current event's top.
inline const Destination<> EventTop{"scene:EventTop"};
/// One event's top.
inline const Destination<Ref<EventMaster>> EventTopOf{"scene:EventTop/event"};
/// An event's rankings, opening on the page of that aggregation (0: the first).
inline const Destination<Ref<EventMaster>, int> EventRanking{"scene:EventRanking"};
/// An event's point and ranking rewards, with the player's ranks in it.
inline const Destination<Ref<EventMaster>, Map<std::pair<int, int>, Ref<EventRank>>> EventRewards{
    "scene:EventRewards"};
/// An event's box gacha, by its id, over the event's background.
inline const Destination<int, std::string> EventBoxGacha{"scene:BoxGacha/event"};
inline const Destination<> ExchangeShopList{"scene:ExchangeShopList"};
/// One exchange shop.
inline const Destination<Ref<ExchangeMaster>> ExchangeShopTop{"scene:ExchangeShopTop"};
inline const Destination<> FriendList{"scene:FriendList"};
/// The player's items.
inline const Destination<> StockList{"scene:StockList"};
inline const Destination<> StampFavorite{"scene:StampFavorite"};
inline const Destination<> GachaTop{"scene:GachaTop"};
/// The deck select of one grade, by its `GradeMusicListMaster` id.
inline const Destination<int> GradeDeckSelect{"scene:GradeDeckSelect"};
inline const Destination<> GrowthMap{"scene:EventGrowthMap"};
/// The base of the multi-live difficulty selections, which no link names.
inline const Destination<> MultiDifficultySelect{"scene:MultiDifficultySelect"};
inline const Destination<> MultiRoomSelect{"scene:MultiRoomSelect"};
inline const Destination<> MusicShop{"scene:MusicShop"};
/// Another player's song shop, from which the player buys songs as gifts for them.
inline const Destination<int64_t> PlayersMusicShop{"scene:MusicShop/player"};
/// The room's key.
inline const Destination<std::string> PrivateRoom{"scene:PrivateMultiMatching"};
inline const Destination<> QuestMap{"scene:QuestMap"};
inline const Destination<> RaidBossSelect{"scene:RaidBossSelect"};
inline const Destination<> RaidSpecialBossSelect{"scene:RaidSpecialBossSelect"};
inline const Destination<> StorySelect{"scene:StorySelect"};
/// The units' stories of one season.
inline const Destination<int> UnitStorySelect{"scene:StorySelect/season"};
inline const Destination<> TowerSelect{"scene:TowerSelect"};
inline const Destination<> TowerStageSelect{"scene:TowerStageSelect"};
inline const Destination<> TownMap{"scene:Map"};
/// The town in place of home, which the player may leave only by its tabs and back button.
inline const Destination<> ForcedTownMap{"scene:Map/forced"};
/// The player whose profile it is (0: the signed-in one).
inline const Destination<int64_t> UserProfile{"scene:UserProfile"};

}  // namespace Routes
}  // namespace Game
