#pragma once

#include "game/gacha/animation/gacha_animation_pieces.h"

namespace Game {

struct GachaAnimationCharacterColorData;
class ShiftHSBImage;

/// A lens flare: its elements shine where its light is (its "Position" node), each drawn along the line from there
/// towards its "Center" node by its own share, sized by `Scale` and as bright as `Intensity` (100 as drawn); the
/// elements it tints take the colour of `Hue`. It places them wherever they stand in the tree.
class GachaFlare : public Component {
  COMPONENT(GachaFlare, Component);

 public:
  static constexpr float IntensityUnit = 100;

  /// Takes the elements' own sizes and brightness as those of scale 1 and intensity 100.
  void Initialize();
  void SetHue(float hue);
  void SetScale(float scale);
  void SetIntensity(int intensity);
  float Scale() const { return _flareScale; }

 private:
  void LateUpdate() override { Place(); }
  void OnFieldsChanged() override;
  void Place();

  Ref<Transform> _light;
  Ref<Transform> _axisCenter;
  Array<Ref<Drawable>> _elements;
  /// By element: 0 at the light, 1 at the centre.
  Array<float> _offsets;
  Array<Ref<Drawable>> _hueTinted;
  float _flareScale = 1;
  float _hue = 0;
  int _intensity = 100;

  std::vector<Vector3> _ownScales;
  std::vector<float> _ownAlphas;
  bool _isInitialized = false;
};

/// A ring of flares, one for each drawn card in draw order, the first at the top and the rest clockwise, in the colours
/// of the cards' first looks; they grow one after another. The flares' nodes all stand directly in the ring, those of
/// one name beside each other, so that each kind of element is drawn in one go.
class GachaCircularFlare : public Component, public IGachaCommonAnimation, public GachaSkippedPiece {
  COMPONENT(GachaCircularFlare, Component);

 public:
  static constexpr char PositionObjectName[] = "Position";
  static constexpr char CenterObjectName[] = "Center";

  void Initialize(Array<int> rarities);
  Task<> PlayAsync() override;
  const Array<Ref<GachaFlare>>& Flares() const { return _flares; }

 private:
  float _radius = 300;
  float _interval = 0.1f;
  float _duration = 0.3f;
  AnimationCurve _scaleAnimationCurve = AnimationCurve::Of(Ease::OutBack);
  Ref<GachaFlare> _controllerBase;
  Ref<Drawable> _flareGlow;
  Ref<Drawable> _flareStreak;
  Ref<Drawable> _flareShimmer;
  Ref<GameObject> _flareAnimationDirector;
  /// By rarity id.
  Array<Color> _colors;
  Array<int> _intensities;
  Array<float> _scales;

  Array<Ref<GachaFlare>> _flares;
  Array<int> _rarities;
};

/// The count down before the first card. Its timeline grows the ring of flares, may cut the music for a shut-down,
/// and turns its flare to another colour.
class GachaAnimationCountDownAnimation : public GachaAnimationCommonPlayable, public IHasPostEffect {
  COMPONENT(GachaAnimationCountDownAnimation, GachaAnimationCommonPlayable);
  MARKS(AwaitsSignals{{"PlayCircularFlare"}});

 public:
  static constexpr char ToRainbowTrackName[] = "ToRainbow";

  /// The cards' first looks, in the order that they will be shown. Only a draw of more than two has a ring.
  void SetRarityIds(const Array<int>& rarityIds);
  /// Its ring is skipped by the same skip: the flares still to come all grow at once.
  void SkipBy(Skip skip) override;
  Task<> PlayAsync() override;
  Ref<GachaAnimationPostEffect> PostEffect() const override { return _effect; }

  void PlayCircularFlare();
  void StopBGM();
  void ChangeFlareColor();
  void PlaySEShutdown();

 private:
  Ref<GachaAnimationPostEffect> _effect;
  Ref<Drawable> _flare;
  Ref<GachaCircularFlare> _circularFlare;
  Color _flareColorAfter = Color::White;
  bool _isRainbow = false;
};

/// The burst of one rank-up step: thunder in the new rarity's hue, and a spray of particles.
class GachaAnimationRankUpAnimation : public GachaAnimationCommonPlayable, public IGachaRaritySettable {
  COMPONENT(GachaAnimationRankUpAnimation, GachaAnimationCommonPlayable);

 public:
  static constexpr int BurstCount = 300;

  void SetRarity(int rarityId) override;
  /// Hue from 0 to 1.
  void SetColor(float targetThunderHue, Color particleColor);
  Task<> PlayAsync() override;

 private:
  Ref<ShiftHSBImage> _rankUpThunder;
  /// By rarity id, in degrees.
  Array<float> _thunderHueShifts;
  Ref<ParticleSystem> _particle;
  Array<Color> _particleColors;
};

/// The stage on which the next member's silhouette waits in a rarity's colours, and climbs, step by step.
class GachaAnimationNextMemberAnimation : public Component,
                                          public IGachaRarityUpAnimation,
                                          public IHasPlayableDirector,
                                          public IHasPostEffect,
                                          public GachaSkippedPiece {
  COMPONENT(GachaAnimationNextMemberAnimation, Component);

 public:
  void PreparePlayable() override;
  void SetData(int rarityId, Ref<Texture> silhouette, bool isAnniversaryRankUp);
  void SetRarity(int rarityId) override;
  int CurrentRarity() const { return _currentRarity; }
  /// Ends at the first tap after a second.
  /// Its rank-up bursts are skipped by the same skip.
  void SkipBy(Skip skip) override;
  Task<> PlayFirstRarityAsync() override;
  Task<> PlayRarityUpAsync(int newRarityId) override;
  Task<> PlayAnniversaryRarityUpAsync(Ref<GachaAnimationCharacterColorData> colorData);
  /// The colour that the silhouette's gradation materials multiply theirs by.
  static constexpr char RGBMulColor[] = "_RGBMulColor";
  static constexpr char LineColor[] = "_LineColor";
  /// Called by the stage's timeline: an anniversary card's noise, while it stands at rarity 3.
  void PlayRankUpDistortion();
  void Hide();
  Ref<GachaAnimationPostEffect> PostEffect() const override { return _postEffect; }

 private:
  void Awake() override;

  Ref<GameObject> _canvas;
  Ref<PlayableDirector> _playableDirector;
  Ref<GachaAnimationRankUpAnimation> _rankUpAnimation;
  Ref<Image> _background;
  Array<Color> _bgColors;
  Array<Ref<Sprite>> _bgSprites;
  Ref<Drawable> _flareGlow;
  Array<Color> _flareColors;
  /// The stage's lens flare, and its glint, which shows only at rarity 4.
  Ref<GachaFlare> _flareController;
  Ref<GameObject> _flareAnimationDirector;
  /// By rarity id: what the silhouette and its reflection are drawn with.
  Array<Ref<Material>> _charaGradations;
  Array<Ref<Material>> _shadowGradations;
  Array<Ref<RawImage>> _charaImages;
  Ref<RawImage> _gradationImage;
  Ref<RawImage> _shadowImage;
  Array<Ref<Text>> _texts;
  Array<Ref<Drawable>> _coloredImages;
  Array<Color> _textColors;
  /// Started at the first show.
  Array<Ref<KineticTypoPlayer>> _textAnims;
  /// Recoloured with each rarity.
  Array<Ref<KineticTypoPlayer>> _colorChangeTexts;
  Ref<GachaAnimationTapDetector> _tapDetector;
  /// Shown while the stage waits for the player's tap.
  Ref<GameObject> _tapToNext;
  Ref<GameObject> _particle;
  Ref<GameObject> _silhouetteReflection;
  Array<Ref<GameObject>> _rarity4Objects;
  Array<Ref<Text>> _logoTexts;
  /// By look: a higher one sends a light across the logo.
  Array<Ref<Material>> _logoMaterials;
  Ref<GameObject> _anniversaryLogo;
  Ref<Text> _logo3d;
  Ref<GameObject> _distortion;
  Ref<GachaAnimationPostEffect> _postEffect;

  bool _isAnniversaryRankUp = false;
  int _currentRarity = 3;
};

/// One sprite of the stage's background, placed by the background.
class GachaBackgroundUnit : public Component {
  COMPONENT(GachaBackgroundUnit, Component);

 public:
  /// Placed in the world, at `scale` times its own.
  void Render(Vector3 position, Vector3 eulerAngles, Vector3 scale);
  void SetColor(Color color);

  Vector3 OriginalScale{1, 1, 1};

 private:
  OptionalRef<Drawable> _renderer;
};

/// Many sprites spread evenly along reference paths and morphed from one path to the next, every frame. A private
/// chance gives each its share of the spread, the same sequence every frame, and touches no one else's.
class GachaBackground : public Component {
  COMPONENT(GachaBackground, Component);

 public:
  static constexpr float OffsetUnit = 100;

  /// A straight path from one node's place, angles and scale to another's.
  struct PlacementInfo {
    Ref<GameObject> FirstTrans;
    Ref<GameObject> LastTrans;
    GROUP_FIELDS(PlacementInfo, FirstTrans, LastTrans);
  };
  /// Where along its path a unit sits: its share of the row, turned by the offset and wrapping at the end.
  static float IndexFactor(int index, int count, float indexOffset);
  /// Which two paths a unit morphs between, and how far: the offset plus its spread, over all the paths. There are at
  /// least two; the last pair holds the end.
  static std::pair<int, float> MorphPosition(float morphOffset, float spread, int placementCount);

  const Array<Ref<GachaBackgroundUnit>>& Units() const { return _units; }

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<GachaBackgroundUnit> _unitBase;
  Array<PlacementInfo> _morphPlacements;
  float _indexOffset = 0;
  float _morphOffset = 0;
  float _morphOffsetSpread = 0;
  int _morphRandomSeed = 0;
  Vector3 _masterScale{100, 100, 100};
  Color _masterColor = Color::White;
  Array<Ref<GachaBackgroundUnit>> _units;
};

/// The colours of one beam.
struct GachaBeamLightSetting {
  Color _glowColor = Color::White;
  Color _coreColor = Color::White;
  Color GlowColor() const { return _glowColor; }
  Color CoreColor() const { return _coreColor; }
  GROUP_FIELDS(GachaBeamLightSetting, _glowColor, _coreColor);
};

/// One beam of the fan: a glow around a core.
class GachaBeamLightUnit : public Component {
  COMPONENT(GachaBeamLightUnit, Component);

 public:
  static constexpr float ScaleUnit = 100;
  static constexpr float ThicknessUnit = 100;

  void Render(Vector3 masterScale, float thickness, const GachaBeamLightSetting& setting);

 private:
  Ref<Drawable> _glow;
  Ref<Drawable> _core;
};

/// A fan of beams whose thickness waves along it, the ones between the first and the last turned and placed between
/// them when the morphs are on. Clips drive its wave's time.
class GachaBeamLights : public Component {
  COMPONENT(GachaBeamLights, Component);

 public:
  /// In hundredths of a full beam's width, within the limits.
  static float Thickness(float share, bool useWave, float waveTime, float speed, float amplitude, float frequency,
                         float offset, float minThickness, float maxThickness);

 private:
  void LateUpdate() override;

  Array<GachaBeamLightSetting> _lightSettings;
  Array<Ref<GachaBeamLightUnit>> _lights;
  Vector3 _masterScale{100, 100, 100};
  float _minThickness = 0;
  float _maxThickness = 100;
  float _thicknessOffset = 100;
  float _waveAnimationSpeed = 20;
  float _waveAnimationTime = 0;
  float _waveAmplitude = 50;
  float _waveFrequency = 10;
  bool _usePositionMorph = false;
  bool _useRotationMorph = false;
  bool _useWaveAnimation = false;
};

}  // namespace Game
