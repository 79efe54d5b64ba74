/*
 * Reads a state machine of clips from a template element and runs it. Read builds a complete
 * graph, checks it and only then puts it in place; the graph is the shared part, while parameter
 * values and each layer's state and time belong to the component. Begin fills those from the
 * graph's defaults while they are empty, so setting a parameter or playing a state goes through it
 * first. Each Advance chooses transitions, moves the layers' times, poses the layers in order and
 * fires events last.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <array>

#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "engine/scene/xml.h"

namespace Engine {
namespace {

const TemplateTag animatorTag("Animator", [](GameObject& object, const XmlElement& element) {
  object.GetOrAddComponent<Animator>()->Read(element);
});

// "!answered" becomes answered == 0, "count >= 3" becomes count >= 3, and a bare "answered"
// becomes answered == 1. A bare name therefore tests for exactly 1: an integer parameter of 2 does
// not satisfy it.
Animator::Condition ReadCondition(std::string_view written) {
  const std::string text = Trim(written);
  if (text.starts_with('!')) return {Trim(std::string_view(text).substr(1)), "==", 0};
  // Two-character operators first, so that "<=" is not read as "<".
  for (const std::string_view comparison : std::array<std::string_view, 6>{">=", "<=", "==", "!=", "<", ">"}) {
    const size_t at = text.find(comparison);
    if (at == std::string::npos) continue;
    int value = 0;
    ParseField(Trim(std::string_view(text).substr(at + comparison.size())), value);
    return {Trim(std::string_view(text).substr(0, at)), std::string(comparison), value};
  }
  return {text, "==", 1};
}

// ReadCondition yields only six comparisons, so whatever is left at the end is ">=".
bool Compare(int value, const Animator::Condition& condition) {
  const std::string& comparison = condition.Comparison;
  if (comparison == "==") return value == condition.Value;
  if (comparison == "!=") return value != condition.Value;
  if (comparison == "<") return value < condition.Value;
  if (comparison == ">") return value > condition.Value;
  if (comparison == "<=") return value <= condition.Value;
  return value >= condition.Value;
}

Animator::StateDefinition ReadState(const XmlElement& element) {
  // The state's own attributes and transitions; the rest is a clip.
  XmlElement clip = element;
  // The copy is stripped because AnimationClip::Read accepts only a clip's own attributes, and a
  // Transition child would be refused there as an unknown kind of track.
  clip.Name = "Clip";
  std::erase_if(clip.Attributes, [](const XmlAttribute& attribute) { return attribute.Name == "default"; });
  std::erase_if(clip.Children, [](const XmlElement& child) { return child.Name == "Transition"; });
  element.Require("name");

  Animator::StateDefinition state{AnimationClip::Read(clip), {}};
  for (const XmlElement& child : element.Children) {
    if (child.Name != "Transition") continue;
    child.Allow({"to", "when", "exitTime"});
    Animator::Transition transition{child.Require("to"), {}, child.Get("exitTime", -1.0f)};
    // Blank pieces are skipped, so a trailing semicolon adds no condition, and a transition
    // without "when" ends up with an empty list.
    for (const auto& condition : Split(child.Get<std::string>("when"), ';')) {
      if (!Trim(condition).empty()) transition.Conditions.push_back(ReadCondition(condition));
    }
    state.Transitions.push_back(std::move(transition));
  }
  return state;
}

// Also called with the animator element itself, whose children include parameters and layers;
// hence anything but a state is passed over.
Animator::Layer ReadLayer(const XmlElement& element) {
  Animator::Layer layer;
  for (const XmlElement& child : element.Children) {
    if (child.Name != "State") continue;
    // The size before the push is the index of the state being read. If several are marked, the
    // last one wins.
    if (child.Get("default", false)) layer.Default = static_cast<int>(layer.States.size());
    layer.States.push_back(ReadState(child));
  }
  return layer;
}

}  // namespace

REGISTER(Animator, _graph);

void Animator::Read(const XmlElement& element) {
  element.Allow({"unscaled"});
  const auto graph = New<Graph>();
  auto& parameters = graph->Parameters;
  auto& layers = graph->Layers;
  for (const XmlElement& child : element.Children) {
    if (child.Name == "Parameter") {
      child.Allow({"name", "kind", "value"});
      const std::string kind = child.Get<std::string>("kind", "bool");
      if (kind != "bool" && kind != "int") child.Fail("a parameter is of kind bool or int");
      parameters.push_back(
          {child.Require("name"), kind == "int" ? ParameterKind::Int : ParameterKind::Bool, child.Get("value", 0)});
    } else if (child.Name == "Layer") {
      child.Allow({});
      layers.push_back(ReadLayer(child));
    } else if (child.Name != "State") {
      child.Fail("an animator holds parameters, states and layers");
    }
  }
  // Loose states go to the front wherever they were written, so with them present the first Layer
  // element is layer 1, and without them it is layer 0.
  if (std::ranges::any_of(element.Children, [](const XmlElement& child) { return child.Name == "State"; })) {
    layers.insert(layers.begin(), ReadLayer(element));
  }
  if (layers.empty()) element.Fail("an animator needs a state");

  // Every name that a transition uses must be there, so that a typing slip fails the template and not the flow.
  for (const Layer& layer : layers) {
    if (layer.States.empty()) element.Fail("a layer needs a state");
    for (const StateDefinition& state : layer.States) {
      for (const Transition& transition : state.Transitions) {
        // A transition is looked up within its own layer; it cannot lead to a state of another.
        // Advance relies on this check when it uses the index without testing it.
        if (IndexOf(layer, transition.To) < 0) element.Fail(state.Clip->Name + " leads to no state " + transition.To);
        for (const Condition& condition : transition.Conditions) {
          const bool known = std::ranges::any_of(
              parameters, [&](const Parameter& parameter) { return parameter.Name == condition.Parameter; });
          if (!known) element.Fail(state.Clip->Name + " tests no parameter " + condition.Parameter);
        }
      }
    }
  }
  // Assigned only after the checks, so a failed read leaves the previous graph running. The values
  // and playing states are indexed by the graph's order and would point at the wrong entries of a
  // new one; once emptied, they are refilled by the next Begin.
  _graph = graph;
  _values.clear();
  _playing.clear();
}

// Returns a reference into the values, through which the setters write. Values lie in the order of
// the graph's parameters, so the position of one finds the other. Begin comes first so that a
// parameter can be set before the object is enabled; a later Begin finds the values filled and
// keeps what was set.
int& Animator::ValueOf(std::string_view name, ParameterKind kind) {
  Begin();
  const auto& parameters = _graph->Parameters;
  const auto found =
      std::ranges::find_if(parameters, [&](const Parameter& parameter) { return parameter.Name == name; });
  if (found == parameters.end() || found->Kind != kind) {
    throw ArgumentError(GetGameObject()->Path() + " has no " + (kind == ParameterKind::Bool ? "flag " : "integer ") +
                        std::string(name));
  }
  return _values[found - parameters.begin()];
}

// Reading may have to fill in the defaults first, which is why the const is cast away.
int Animator::ValueOf(std::string_view name, ParameterKind kind) const {
  return const_cast<Animator&>(*this).ValueOf(name, kind);
}

void Animator::SetBool(std::string_view name, bool value) { ValueOf(name, ParameterKind::Bool) = value; }

bool Animator::GetBool(std::string_view name) const { return ValueOf(name, ParameterKind::Bool) != 0; }

void Animator::SetInteger(std::string_view name, int value) { ValueOf(name, ParameterKind::Int) = value; }

int Animator::GetInteger(std::string_view name) const { return ValueOf(name, ParameterKind::Int); }

int Animator::IndexOf(const Layer& layer, std::string_view state) const {
  const auto found =
      std::ranges::find_if(layer.States, [&](const StateDefinition& each) { return each.Clip->Name == state; });
  return found == layer.States.end() ? -1 : static_cast<int>(found - layer.States.begin());
}

Animator::StateInfo Animator::CurrentState(int layer) const {
  const Layer& definition = _graph->Layers.at(layer);
  // Does not begin the animator: until it has begun, a layer is reported as its default state at
  // time 0.
  const Playing playing = layer < static_cast<int>(_playing.size()) ? _playing[layer] : Playing{definition.Default};
  const auto& clip = definition.States[playing.State].Clip;
  // A state without length is over as soon as it has begun.
  const float share = clip->Length > 0 ? static_cast<float>(playing.Time / clip->Length) : 1;
  return {clip->Name, share};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Begin();
  const auto& layers = _graph->Layers;
  const int index = IndexOf(layers.at(layer), state);
  if (index < 0) throw ArgumentError(GetGameObject()->Path() + " has no state " + std::string(state));
  // A share of 0.5 in a clip of 2 seconds sets the time to 1. The next Advance counts from there,
  // so events before that time are not fired.
  _playing[layer] = {index, static_cast<double>(normalizedTime) * layers[layer].States[index].Clip->Length};
  Pose();
}

// Looks at whichever state is current at each test. If a transition changes the state meanwhile,
// the wait goes on with the new state's time. A state without length reports 1, so with the
// default end it does not hold up the wait.
Task<> Animator::WaitFinishedAsync(int layer, float end) {
  return WaitWhile([this, layer, end] { return CurrentState(layer).NormalizedTime < end; }, DestroyToken());
}

bool Animator::Holds(const Transition& transition, const Playing& playing, const StateDefinition& state) const {
  if (transition.ExitTime >= 0) {
    const float length = state.Clip->Length;
    // The small margin absorbs rounding: a share of 0.999995 already satisfies an exitTime of 1. A
    // clip without length has no share to compare and counts as having reached any exit time.
    if (length > 0 && playing.Time / length + 1e-5 < transition.ExitTime) return false;
  }
  const auto& parameters = _graph->Parameters;
  // An empty list of conditions holds, so such a transition is taken as soon as its exit time
  // allows. The search cannot miss, because Read has refused unknown parameters.
  return std::ranges::all_of(transition.Conditions, [&](const Condition& condition) {
    const auto found = std::ranges::find_if(
        parameters, [&](const Parameter& parameter) { return parameter.Name == condition.Parameter; });
    return Compare(_values[found - parameters.begin()], condition);
  });
}

void Animator::Pose() {
  for (size_t layer = 0; layer < _playing.size(); ++layer) {
    const StateDefinition& state = _graph->Layers[layer].States[_playing[layer].State];
    Blend(state.Clip, state.Clip->Wrap, _playing[layer].Time, 1);
    // Applied inside the loop, layer by layer, so that where two layers drive the same field the
    // higher one is written last.
    ApplyPose();
  }
}

Array<Ref<AnimationClip>> Animator::Clips() const {
  Array<Ref<AnimationClip>> clips;
  for (const Layer& layer : _graph->Layers) {
    for (const StateDefinition& state : layer.States) clips.Add(state.Clip);
  }
  return clips;
}

void Animator::OnFieldsChanged() {
  for (Layer& layer : _graph->Layers) {
    for (StateDefinition& state : layer.States) Check(*state.Clip);
  }
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  // Begin fills only what is empty, so an object switched on again goes on with its earlier states
  // and parameter values.
  Begin();
}

void Animator::Begin() {
  if (_values.empty()) {
    for (const Parameter& parameter : _graph->Parameters) _values.push_back(parameter.Default);
  }
  if (_playing.empty()) {
    for (const Layer& layer : _graph->Layers) _playing.push_back({layer.Default, 0});
  }
}

void Animator::Advance(float seconds) {
  if (_playing.empty()) return;
  struct Stride {
    Ref<AnimationClip> Clip;
    double From;
    double To;
    bool IsEnd;
  };
  // Events are held back until every layer has moved and been posed, so handlers see the finished
  // frame. A handler may call Play or set parameters; the strides keep their own times and a
  // reference to the clip, and do not change under the loop below.
  std::vector<Stride> strides;
  auto& layers = _graph->Layers;
  for (size_t layer = 0; layer < _playing.size(); ++layer) {
    Playing& playing = _playing[layer];
    // A change of parameters takes the layer to its next state before this frame's step.
    for (const Transition& transition : layers[layer].States[playing.State].Transitions) {
      // The first transition that holds wins, so their written order is their priority. The break
      // limits a layer to one change a frame and ends a loop that runs over the transitions of the
      // state just left.
      if (!Holds(transition, playing, layers[layer].States[playing.State])) continue;
      playing = {IndexOf(layers[layer], transition.To), 0};
      break;
    }
    const auto& clip = layers[layer].States[playing.State].Clip;
    // Read after a possible transition, so a newly entered state fires its events from time 0 on.
    const double from = playing.Time;
    // A state that has played once stays on its last pose, and its last event does not fire again.
    const bool isEnd = Move(playing.Time, seconds, clip->Length, clip->Wrap) && playing.Time != from;
    strides.push_back({clip, from, playing.Time, isEnd});
  }
  Pose();
  for (const Stride& stride : strides) FireEvents(stride.Clip, stride.Clip->Wrap, stride.From, stride.To, stride.IsEnd);
}

}  // namespace Engine
