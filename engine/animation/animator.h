#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/async/task.h"
#include "engine/core/array.h"

namespace Engine {

/// A state machine of clips, driven by named parameters that code sets: an `<Animator>` in a template. Each layer
/// plays one state at a time; a state is written as a `<Clip>` is, with its tracks and events, and with the
/// transitions that leave it.
///
///   <Animator>
///     <Parameter name="answered" kind="bool"/>
///     <Parameter name="count" kind="int"/>
///     <State name="Ask" wrap="hold">
///       <Track alpha="0 0; 0.3 1"/>
///       <Event time="0.3" call="ShowCells"/>
///       <Transition to="Hide" when="answered"/>
///     </State>
///     <State name="Hide"><Track alpha="0 1; 0.3 0"/><Transition to="Ask" when="!answered" exitTime="1"/></State>
///   </Animator>
///
/// A condition is a flag, a flag with `!`, or an integer compared with `==`, `!=`, `<`, `>`, `<=` or `>=`, and all the
/// conditions of a transition, apart by `;`, must hold. `exitTime` holds it back until the state's normalised time has
/// reached it. The first state of a layer, or the one marked `default="true"`, is where it starts. `<Layer>` elements
/// hold further layers; states written directly inside are layer 0.
class Animator : public ClipPlayer {
  COMPONENT(Animator, ClipPlayer);

 public:
  enum class ParameterKind { Bool, Int };
  struct Condition {
    std::string Parameter;
    /// For a flag: `==` 1 when set, `==` 0 with `!`.
    std::string Comparison;
    int Value = 0;
  };
  struct Transition {
    std::string To;
    std::vector<Condition> Conditions;
    /// Below 0: at any time.
    float ExitTime = -1;
  };
  struct StateDefinition {
    Ref<AnimationClip> Clip;
    std::vector<Transition> Transitions;
  };
  struct Layer {
    std::vector<StateDefinition> States;
    int Default = 0;
  };
  /// What a layer plays now.
  struct StateInfo {
    std::string Name;
    /// 0 at its start and 1 at its end; it goes beyond 1 while a looping or holding state plays on.
    float NormalizedTime = 0;
  };

  /// Reads the element; throws TemplateError.
  void Read(const XmlElement& element);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  StateInfo CurrentState(int layer = 0) const;
  /// Plays a state of a layer from a share of its length, at once.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// Waits while the layer's current state is short of `end` of its length, tested once a frame.
  Task<> WaitFinishedAsync(int layer = 0, float end = 1);

  Array<Ref<AnimationClip>> Clips() const override;
  int LayerCount() const { return static_cast<int>(_graph->Layers.size()); }
  const Layer& LayerAt(int layer) const { return _graph->Layers.at(layer); }

  struct Parameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Bool;
    int Default = 0;
  };
  /// What the template says, shared by every copy.
  struct Graph : RefCounted {
    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;
  };

 private:
  struct Playing {
    int State = 0;
    double Time = 0;
  };

  int& ValueOf(std::string_view name, ParameterKind kind);
  int ValueOf(std::string_view name, ParameterKind kind) const;
  bool Holds(const Transition& transition, const Playing& playing, const StateDefinition& state) const;
  int IndexOf(const Layer& layer, std::string_view state) const;
  void Begin();
  void Pose();

  void OnFieldsChanged() override;
  void OnEnable() override;
  void Advance(float seconds) override;

  Ref<Graph> _graph = New<Graph>();
  /// Set from the defaults when it begins.
  std::vector<int> _values;
  std::vector<Playing> _playing;
};

}  // namespace Engine
