#pragma once

// The components and pictures that screens hold by `Ref`, declared ahead. The framework's and the game's preludes
// include this, so a screen's header declares none of them itself and includes their headers only to call them inline.

namespace Engine {

class Animation;
class AnimationState;
class AudioPlayer;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class Image;
class MovieView;
class ParticleSystem;
class PictureGraphic;
class ProgressBar;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class Texture;
class Toggle;

}  // namespace Engine
