/*
 * Prepares a loaded rig for use by index. Checks reject numbers that the per-frame code could not
 * divide by or step with, and names are resolved once so that animation and mesh building can
 * index arrays directly. A failed check or an unknown name throws, which leaves the indexes that
 * follow unset. Sampling a track also happens here and relies on its keys having been checked.
 */
#include "engine/model/model_rig.h"

#include "engine/math/scalar.h"
#include "engine/serialization/record_definition.h"

namespace Engine {
namespace {

constexpr int MaxRows = 64;
/// Above this the pendulums' fixed step would be unstable.
constexpr float MaxFrequency = 8;

void Require(bool holds, std::string_view fault) {
  if (!holds) throw FormatError("The character model " + std::string(fault) + ".");
}

/// Looks among the first `count` items.
template <class T>
int IndexOf(const Array<T>& items, int count, std::string_view name) {
  for (int index = 0; index < count; ++index) {
    if (items[index].Name == name) return index;
  }
  throw FormatError("The character model has nothing named \"" + std::string(name) + "\" where it is needed.");
}

}  // namespace

DEFINE_RECORD(ModelParameter);
DEFINE_RECORD(ParameterUse);
DEFINE_RECORD(ModelWeight);
DEFINE_RECORD(ModelBinding);
DEFINE_RECORD(ModelDeformer);
DEFINE_RECORD(ModelFade);
DEFINE_RECORD(ModelLayer);
DEFINE_RECORD(ModelTrack);
DEFINE_RECORD(ModelMotion);
DEFINE_RECORD(ModelExpression);
DEFINE_RECORD(ModelWave);
DEFINE_RECORD(ModelPendulum);
DEFINE_RECORD(ModelRig);

float ModelTrack::ValueAt(float time) const {
  for (int next = 1; next < Keys.Count(); ++next) {
    const auto [start, from] = Keys[next - 1];
    const auto [end, to] = Keys[next];
    // With keys (0, 0) and (1, 10), time 0.5 gives 5. A time before the first key gives that key's
    // value, since the fraction is clamped.
    if (time < end) return SmoothStep(from, to, InverseLerp(start, end, time));
  }
  // Reached from the last key's time on, or with a single key. An empty list would have no last
  // item, so loading refuses it.
  return Keys.Last().second;
}

int ModelRig::ParameterIndex(std::string_view name) const { return IndexOf(Parameters, Parameters.Count(), name); }

void ModelRig::OnAfterDeserialize() {
  const auto resolve = [this](auto& uses) {
    for (ParameterUse& use : uses) use.Index = ParameterIndex(use.Parameter);
  };
  // Comparisons with NaN are false, so this form of test rejects it too.
  Require(UnitsPerWorld > 0 && AtlasScale > 0, "has no scale");
  for (const ModelParameter& parameter : Parameters) Require(parameter.Min <= parameter.Max, "has an empty range");
  for (int index = 0; index < Deformers.Count(); ++index) {
    ModelDeformer& deformer = Deformers[index];
    Require(deformer.Length > 0, "has a deformer without length");
    // Searching just the deformers before this one rules out cycles, so following the parents
    // comes to an end.
    deformer.ParentIndex = deformer.Parent.empty() ? -1 : IndexOf(Deformers, index, deformer.Parent);
    resolve(deformer.Bindings);
  }
  for (ModelLayer& layer : Layers) {
    Require(layer.Rows >= 1 && layer.Rows <= MaxRows, "has a layer with a bad number of rows");
    layer.DeformerIndex = IndexOf(Deformers, Deformers.Count(), layer.Deformer);
    resolve(layer.Fades);
  }
  for (ModelMotion& motion : Motions) {
    Require(motion.Duration > 0 && std::isfinite(motion.Duration), "has a motion without a duration");
    for (const ModelTrack& track : motion.Tracks) Require(!track.Keys.IsEmpty(), "has a track without keys");
    resolve(motion.Tracks);
  }
  for (ModelExpression& expression : Expressions) resolve(expression.Offsets);
  for (const ModelWave& wave : Waves) Require(wave.Period > 0, "has a wave without a period");
  for (ModelPendulum& pendulum : Pendulums) {
    // At the highest frequency the animator's rate is 2 * Pi * 8, about 50.3, so rate times its
    // step of 1/120 s stays near 0.42.
    Require(
        pendulum.Frequency > 0 && pendulum.Frequency <= MaxFrequency && pendulum.Damping > 0 && pendulum.Damping <= 1,
        "has an unstable pendulum");
    resolve(pendulum.Inputs);
  }
  resolve(Waves);
  resolve(Pendulums);
  Blink.Index = ParameterIndex(Blink.Parameter);
  Mouth.Index = ParameterIndex(Mouth.Parameter);
}

}  // namespace Engine
