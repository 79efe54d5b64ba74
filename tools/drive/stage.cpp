/*
 * Offers a bare app in which a script can look at one template at a time. Each `show` step adds
 * the tool's template folders, destroys what the step before put up, and builds the new template
 * either by itself or inside a stage template when it has no canvas of its own.
 */
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/scene/resources.h"
#include "pumice/config.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

constexpr std::string_view StagePath = "Tools/Stage";

/// Nothing but the engine, for looking at templates.
class Stage : public App {
  void Launch() override { Pumice::Config::SetInstance({.SoundFilePath = "plain"}); }
};

const AppRegistration stage("stage", [] { return std::make_unique<Stage>(); });

void Show(Driver& driver, const Step& step) {
  Resources::AddFolder(Resources::FilePath("tools"));
  // The tests' own, such as screens with faults planted in them.
  Resources::AddFolder(Resources::FilePath("tests/tools"));
  const std::string& path = step.Text(0);
  if (!Resources::Exists(path)) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto alike =
        Resources::TemplatePaths().Where([&](const auto& each) { return ContainsIgnoreCase(each, name); });
    throw StepFailure("there is no template " + path + (alike.Any() ? "; there are " + Join(", ", alike) : ""));
  }

  // Remembers the last template between steps. It is never deleted, so no destructor runs for it
  // when the program ends.
  static auto& shown = *new Ref<GameObject>;
  if (shown) shown->DestroyImmediately();
  const auto original = Resources::Load(path);
  // A root without a rect transform or with its own Canvas stands alone; any other goes under the
  // stage's `Place`.
  const bool bringsCanvas = !original->RectTransformOrNull() || original->GetComponent<Canvas>();
  shown = Resources::Instantiate(bringsCanvas ? path : StagePath);
  shown->SetName(std::string(ShownTemplateName));
  if (!bringsCanvas) Instantiate(original, shown->FindChild("Place"))->SetActive(true);
  driver.RunFrame();
}

const StepDefinition show("show PATH", "shows a template on the theme's backdrop, in place of the last", &Show);

}  // namespace
}  // namespace Tools
