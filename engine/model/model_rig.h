#pragma once

#include "engine/math/vector.h"
#include "engine/serialization/record.h"

namespace Engine {

/// A number that poses a model, such as the tilt of the head.
struct ModelParameter {
  std::string Name;
  float Default = 0;
  float Min = -1;
  float Max = 1;
  RECORD(ModelParameter, Name, Default, Min, Max);
};

/// The base of whatever names a parameter.
struct ParameterUse {
  std::string Parameter;
  /// The parameter's place in the rig; filled in when the rig is read.
  int Index = 0;
  RECORD(ParameterUse, Parameter);
};

/// So much of a parameter.
struct ModelWeight : ParameterUse {
  float Value = 0;
  DERIVED_RECORD(ModelWeight, ParameterUse, Value);
};

/// What each unit of a parameter adds to a deformer.
struct ModelBinding : ParameterUse {
  float X = 0;
  float Y = 0;
  /// Degrees, clockwise.
  float Rotation = 0;
  float ScaleX = 0;
  float ScaleY = 0;
  /// Bows what hangs below the pivot sideways, by this much at the deformer's `Length`.
  float Bend = 0;
  DERIVED_RECORD(ModelBinding, ParameterUse, X, Y, Rotation, ScaleX, ScaleY, Bend);
};

/// Moves the layers and deformers under it about a pivot.
struct ModelDeformer {
  std::string Name;
  /// An earlier deformer, or empty.
  std::string Parent;
  float PivotX = 0;
  float PivotY = 0;
  float Length = 1;
  Array<ModelBinding> Bindings;
  int ParentIndex = -1;
  RECORD(ModelDeformer, Name, Parent, PivotX, PivotY, Length, Bindings);
};

/// Hides a layer where a parameter is at `Hidden` or beyond, and shows it fully from `Shown` on.
struct ModelFade : ParameterUse {
  float Hidden = 0;
  float Shown = 1;
  DERIVED_RECORD(ModelFade, ParameterUse, Hidden, Shown);
};

/// A rectangle of the atlas, laid on the figure as a mesh of `Rows` strips. A pixel of the atlas is `1 / AtlasScale`
/// units.
struct ModelLayer {
  std::string Name;
  std::string Deformer;
  int Rows = 1;
  Array<ModelFade> Fades;
  /// The upper left corner on the figure.
  float X = 0;
  float Y = 0;
  int AtlasX = 0;
  int AtlasY = 0;
  int AtlasWidth = 0;
  int AtlasHeight = 0;
  int DeformerIndex = 0;
  RECORD(ModelLayer, Name, Deformer, Rows, Fades, X, Y, AtlasX, AtlasY, AtlasWidth, AtlasHeight);
};

/// A parameter's course, as (seconds, value) in order of time. It eases from each key to the next.
struct ModelTrack : ParameterUse {
  Array<std::pair<float, float>> Keys;
  float ValueAt(float time) const;
  DERIVED_RECORD(ModelTrack, ParameterUse, Keys);
};

struct ModelMotion {
  std::string Name;
  float Duration = 0;
  bool Loops = false;
  Array<ModelTrack> Tracks;
  RECORD(ModelMotion, Name, Duration, Loops, Tracks);
};

/// Amounts that are added to whatever the motion sets.
struct ModelExpression {
  std::string Name;
  Array<ModelWeight> Offsets;
  RECORD(ModelExpression, Name, Offsets);
};

/// A sine wave that is always added to a parameter: breathing, and the slight sway of someone standing.
struct ModelWave : ParameterUse {
  float Amplitude = 0;
  float Period = 1;
  DERIVED_RECORD(ModelWave, ParameterUse, Amplitude, Period);
};

/// A damped spring that follows the weighted sum of its inputs. How far it lags is added to its parameter.
struct ModelPendulum : ParameterUse {
  Array<ModelWeight> Inputs;
  /// In hertz.
  float Frequency = 1;
  /// 1 just prevents swinging.
  float Damping = 0.3f;
  DERIVED_RECORD(ModelPendulum, ParameterUse, Inputs, Frequency, Damping);
};

/// Everything about a character model but its pixels. Positions are in the drawing's units, with y running down.
struct ModelRig {
  /// Drawing units to a world unit.
  float UnitsPerWorld = 100;
  /// The y of the drawing that lies at the object's position.
  float CenterY = 0;
  float AtlasScale = 1;
  Array<ModelParameter> Parameters;
  Array<ModelDeformer> Deformers;
  /// From back to front.
  Array<ModelLayer> Layers;
  Array<ModelMotion> Motions;
  Array<ModelExpression> Expressions;
  Array<ModelWave> Waves;
  Array<ModelPendulum> Pendulums;
  /// Rises to 1 to close the eyes.
  ParameterUse Blink;
  /// Rises to 1 to open the mouth.
  ParameterUse Mouth;
  RECORD(ModelRig, UnitsPerWorld, CenterY, AtlasScale, Parameters, Deformers, Layers, Motions, Expressions, Waves,
         Pendulums, Blink, Mouth);

  /// Throws `FormatError` when there is none.
  int ParameterIndex(std::string_view name) const;
  /// Resolves every name, and throws `FormatError` for one that is unknown or a number that cannot work.
  void OnAfterDeserialize();
};

}  // namespace Engine
