#include "tools/drive/explorer.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pumice/popup/popup_content_base.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/gallery.h"

namespace Tools {
namespace {

/// How much of a place's appeal rubs off on a control that leads there.
constexpr float Foresight = 0.7f;

}  // namespace

void Explorer::Look() {
  const auto scene = Pumice::SceneManager::CurrentScene();
  const auto popups = Scene::FindComponents<Pumice::Popup::PopupContentBase>();
  for (const auto& module : Scene::FindComponents<Pumice::ModuleBase>()) _reached.insert(module->GetType().Name());
  for (const auto& popup : popups) _reached.insert(popup->GetType().Name());

  std::string place = scene ? scene->GetType().Name() : "";
  if (popups.Any()) place += "/" + popups.Last()->GetType().Name();
  if (place == _place) return;
  _place = place;
  if (_lastChosen) std::exchange(_lastChosen, nullptr)->LeadsTo = place;
}

Ref<GameObject> Explorer::Choose(const Array<Ref<GameObject>>& controls, RandomSource& random) {
  const auto memories = controls.Select([this](const auto& object) { return &_controls[_place + object->Path()]; });
  const auto appeals = memories.Select([this](const Control* control) { return AppealOf(*control); });
  _appeals[_place] = appeals.Max();

  int index = 0;
  for (float left = random.Value() * appeals.Sum(); index + 1 < controls.Count() && (left -= appeals[index]) > 0;) {
    ++index;
  }
  _lastChosen = memories[index];
  ++_lastChosen->Tries;
  return controls[index];
}

float Explorer::AppealOf(const Control& control) {
  const float novelty = 1.0f / static_cast<float>((1 + control.Tries) * (1 + control.Tries));
  return control.LeadsTo.empty() ? novelty : std::max(novelty, Foresight * _appeals[control.LeadsTo]);
}

std::string Explorer::Report() const {
  Array<std::string> reached, missed;
  for (const std::string& name : Gallery::ScreenClasses()) (_reached.contains(name) ? reached : missed).Add(name);
  return Format("reached {0}: {1}\nmissed {2}: {3}\n", reached.Count(), Join(" ", reached), missed.Count(),
                Join(" ", missed));
}

}  // namespace Tools
