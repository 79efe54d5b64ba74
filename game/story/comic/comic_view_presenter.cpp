/*
 * Registers a scene that sets only its heading, with a route whose destination is declared here
 * and not among the shared routes.
 */
#include "game/story/comic/comic_view_presenter.h"

#include "game/app/links/route.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"

namespace Game {

REGISTER(ComicViewPresenter);

namespace {

const Destination<> comicView{"scene:ComicView"};
const Route route = Route::ToScene<ComicViewPresenter>(comicView);

}  // namespace

Task<> ComicViewPresenter::InitializeAsync() {
  SetTitle(GameText::Story, GameText::Comic);
  return {};
}

}  // namespace Game
