/*
 * Defines three steps that hold a driven run to counts taken earlier: live objects by class, tasks
 * still running, and textures made. The `mark` form of a step stores the current count in a
 * variable of this unnamed namespace, and its other form compares a new count with it. Before any
 * mark the comparison is with zero. Objects and tasks get time to fall back to their mark, while a
 * surplus of textures fails at once.
 */
#include <iostream>
#include <map>

#include "engine/async/task.h"
#include "engine/core/format.h"
#include "engine/core/object.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using Census = std::map<std::string, int>;

/// Long enough for what was closing to have gone.
constexpr double SettleSeconds = 3;

Census marked;

Census CountByClass() {
  Census census;
  for (const std::string& name : Object::LiveNames()) ++census[name];
  return census;
}

/// Empty when no class has more objects than at the mark.
std::string Growth() {
  std::string growth;
  for (const auto& [name, count] : CountByClass()) {
    // A class absent from the mark is inserted here as zero, so all its objects count as growth.
    // With 3 at the mark and 5 now, the line reads +2.
    if (count > marked[name]) growth += Format("\n  +{0} {1}", count - marked[name], name);
  }
  return growth.empty() ? "" : "there are more objects than at the mark:" + growth;
}

void CountObjects(Driver& driver, const Step& step) {
  // Settling comes before the mark too: objects still closing would raise it and hide later
  // growth.
  driver.RunFor(SettleSeconds);
  if (step.Text(0) == "mark") {
    // A template stays from its first use on, which would look like a leak.
    for (const std::string& path : Resources::TemplatePaths()) Resources::Load(path);
    marked = CountByClass();
  } else if (step.Text(0) == "unchanged") {
    // Growth takes a new census on each call, so objects that go late can still bring the wait to
    // an end.
    driver.WaitOut(&Growth);
  } else {
    throw StepFailure("objects takes mark or unchanged");
  }
  std::cout << Object::LiveCount() << " objects" << std::endl;
}

const StepDefinition objects("objects mark|unchanged", "counts the live objects; no class may outgrow the mark",
                             &CountObjects);

int markedTasks = 0;

void CountTasks(Driver& driver, const Step& step) {
  driver.RunFor(SettleSeconds);
  if (step.Text(0) == "mark") {
    markedTasks = Task<>::RunningCount();
  } else if (step.Text(0) == "unchanged") {
    driver.WaitOut([] {
      const int running = Task<>::RunningCount();
      // Fewer tasks than at the mark also pass.
      return running > markedTasks ? Format("{0} more tasks run than at the mark", running - markedTasks) : "";
    });
  } else {
    throw StepFailure("tasks takes mark or unchanged");
  }
  std::cout << Task<>::RunningCount() << " tasks" << std::endl;
}

const StepDefinition tasks("tasks mark|unchanged",
                           "counts the tasks that have not ended; no more may run than at the mark", &CountTasks);

int markedTextures = 0;

void CountTextures(Driver&, const Step& step) {
  if (step.Text(0) == "mark") {
    markedTextures = Engine::TexturesMade();
  } else if (step.Text(0) == "none") {
    const int made = Engine::TexturesMade() - markedTextures;
    if (made > 0) throw StepFailure(Format("{0} textures were made since the mark", made));
  } else {
    throw StepFailure("textures takes mark or none");
  }
}

const StepDefinition textures("textures mark|none",
                              "counts the textures made, such as a picture read for a cell that a flick brings into "
                              "view; none may be made after the mark",
                              &CountTextures);

}  // namespace
}  // namespace Tools
