/*
 * Holds the smaller views of the town: the still that hides a rebuild, the gauges of gained
 * experience, the story buttons, the speech balloon and the area symbols. They don't call each
 * other; the still and the gauges are driven by the map scene. The still is shown and then faded,
 * and a gauge cell has to be initialized before it animates, because the animation uses the model
 * and colours stored then.
 */
#include "game/town_map/map_views.h"

#include <limits>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/exp_models.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/story.h"
#include "game/app/sharing/screen_shot_utility.h"
#include "game/app/sound/sound_player.h"
#include "game/live_result/exp/live_result_exp_gauge_view.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/story/story_top/story_top_presenter.h"
#include "game/ui/card/card_marks.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(MapLoadingView, _image);
REGISTER(MapExpGaugeCell, _expGauge, _expText, _expTextRect, _unitColors, _unitLogo, _expTextStartPositionY);
REGISTER(MapExpGaugeView);
REGISTER(MapButtonsView, _unitStoryButton, _unitStoryNewBadge, _eventStoryButton, _eventStoryNewBadge,
         _characterStoryButton, _characterStoryNewBadge, _characterSelectButton);
REGISTER(BaloonPanel, _baloonImage, _triangleImage, _canvas, _durationSeconds, _intervalSeconds, _randomSeconds,
         _fadeSeconds);
REGISTER(AreaMapSymbolSpot, _location, _name);

namespace {

// The largest int, so no requirement in points can exceed it.
constexpr int AnyEventPoints = std::numeric_limits<int>::max();

}  // namespace

Task<> MapLoadingView::ShowAsync() {
  {
    // Input is blocked only while the screen is captured. The image is activated after that, so a
    // still does not capture itself.
    const auto block = InputBlockController::BlockWhileHeld();
    const auto still = co_await WhileAlive(ScreenShotUtility::CaptureAsTextureAsync());
    _image->SetTexture(still);
  }
  // FadeAsync leaves the image at alpha 0, so without this a second showing would be invisible.
  _image->SetColor(Color(1, 1, 1, 1));
  _image->SetActive(true);
}

Task<> MapLoadingView::FadeAsync(float seconds) {
  co_await Tween::Fade(_image, 0, seconds);
  _image->SetActive(false);
}

Task<> MapLoadingView::HideAsync() { return FadeAsync(); }

void MapExpGaugeCell::Initialize(const UnitExpChange& change) {
  const auto& [unitId, model] = change;
  _model = model;
  // A unit id outside the list falls back to white: with five colours, ids 0 to 4 have their own,
  // while 5 and -1 are white.
  _unitColor = unitId >= 0 && unitId < _unitColors.Count() ? _unitColors[unitId] : Color(1, 1, 1, 1);
  // The same tint at alpha 0, so the text's fades change its opacity and not its hue.
  _startColor = _unitColor.WithAlpha(0);
  _unitLogo->Show(unitId);
  const int gain = _model->GetExp();
  _expText->SetActive(gain > 0);
  _expText->SetText(Format("+{0}", gain));
  _expText->SetColor(_startColor);
  // Undoes the rise of an earlier animation; x stays as laid out.
  _expTextRect->SetAnchoredPosition({_expTextRect->AnchoredPosition().x, _expTextStartPositionY});
  _expGauge->SetColor(_unitColor);
  _expGauge->SetData(_model, 0);
}

Task<> MapExpGaugeCell::WaitStandbyAnimationAsync(CancellationToken token) {
  // The gauge fills and the text rises to y = 20 during the first second. The text is fully
  // visible by 0.1 seconds and fades from 0.6 to 1.0; the interval then holds the cell until 1.2.
  co_await Tween::Sequence(this)
      .Insert(0, Tween::Value(this, 0, 1, 1, [this](float t) { _expGauge->SetData(_model, t); }))
      .Insert(0, Tween::AnchoredMoveY(_expTextRect, 20, 1))
      .Insert(0, Tween::Tint(_expText, _unitColor, 0.1f))
      .Insert(0.6f, Tween::Tint(_expText, _startColor, 0.4f))
      .AppendInterval(0.2f)
      .CompleteOn(token);
}

void MapButtonsView::Start() {
  const auto news = EventsWithNewStories();
  // New event stories are split by episode type: those of type Normal mark the event button, the
  // others mark the unit button.
  const bool hasNewUnitStory = HasNewEpisode(UnitEpisodeMaster::GetList(), AnyEventPoints) ||
                               news.Any([](const auto& event) { return event->EpisodeType != EventEpisodeType::Normal; });
  _unitStoryNewBadge->SetActive(hasNewUnitStory);
  _eventStoryNewBadge->SetActive(HasNewStory(news, EventEpisodeType::Normal));
  _characterStoryNewBadge->SetActive(HasNewEpisode(CharacterEpisodeMaster::GetValidList(), AnyEventPoints));

  AddSE(_unitStoryButton->OnClick()).Subscribe(this, [] { return Routes::StoryTop.OpenAsync(); });
  AddSE(_eventStoryButton->OnClick()).Subscribe(this, [] { return Routes::EventStorySelect.OpenAsync(); });
  AddSE(_characterStoryButton->OnClick()).Subscribe(this, [] { return Routes::EpisodeCharacterSelect.OpenAsync(); });
  AddSE(_characterSelectButton->OnClick()).Subscribe(this, [] { return Routes::CharacterSelect.OpenAsync(); });
}

Task<> BaloonPanel::StartFadeAsync() {
  _canvas->SetAlpha(0);
  SetActive(true);
  // Never returns by itself, so a caller must not wait for it to end. With the default values a
  // round takes 13 to 16 seconds: a random wait of up to 3, half a second of fading in, 5 of
  // holding, half a second of fading out and a pause of 7.
  while (true) {
    // Cut to whole milliseconds: 1.23456 becomes 1.234 seconds.
    co_await Delay(static_cast<float>(static_cast<int>(Random::Range(0.0f, _randomSeconds) * 1000)) / 1000);
    co_await Tween::Fade(_canvas, 1, _fadeSeconds);
    co_await Delay(static_cast<float>(HoldSeconds(_durationSeconds, _fadeSeconds)));
    co_await Tween::Fade(_canvas, 0, _fadeSeconds);
    // The pause is cut to whole seconds, so a setting of 7.9 waits 7.
    co_await Delay(static_cast<float>(static_cast<int>(_intervalSeconds)));
  }
}

void BaloonPanel::SetColor(Color color) {
  _baloonImage->SetColor(color);
  _triangleImage->SetColor(color);
}

// The id is padded to three digits: 7 gives icon_007.jpg.
std::string AreaMapSymbolSpot::IconPath(int mapId) { return Format("ondemand/map_area/icon_{0:000}.jpg", mapId); }

Task<> AreaMapSymbolSpot::SetDataAsync(int mapId, std::string name) {
  const auto texture = co_await WhileAlive(LoadMasterTexture(IconPath(mapId)));
  _location->SetTexture(texture);
  // Set after the picture has loaded, so that a new name does not stand beside an old picture.
  _name->SetText(name);
}

}  // namespace Game
