#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/skeletal/atlas.h"

namespace Engine::Skeletal {

class Animation;

struct BoneData {
  int Index = 0;
  std::string Name;
  /// -1 for a root.
  int Parent = -1;
  float Length = 0;
  float X = 0;
  float Y = 0;
  /// Degrees, counter-clockwise.
  float Rotation = 0;
  float ScaleX = 1;
  float ScaleY = 1;
};

/// A place in the drawing order, on a bone, that shows one attachment at a time.
struct SlotData {
  int Index = 0;
  std::string Name;
  int Bone = 0;
  Engine::Color Color = Engine::Color::White;
  /// What it shows in the setup pose, or nothing.
  std::string Attachment;
};

/// A picture that a slot shows: a region of an atlas, a box about a point of its bone.
struct Attachment : RefCounted {
  std::string Name;
  /// The region's name.
  std::string Path;
  Ref<AtlasRegion> Region;
  float X = 0;
  float Y = 0;
  float Rotation = 0;
  float ScaleX = 1;
  float ScaleY = 1;
  float Width = 0;
  float Height = 0;
  Engine::Color Color = Engine::Color::White;

  /// The corners in the bone's space, lower left first and then around: left, top, right and bottom edges of the
  /// region's stored area, trimmed border included.
  std::array<Vector2, 4> Corners() const;
  /// The texture coordinates of the same corners.
  std::array<Vector2, 4> Uvs() const;
};

/// Attachments by slot and name. Entries keep the order in which they were first set.
class Skin : public RefCounted {
 public:
  struct Entry {
    int Slot = 0;
    std::string Name;
    Ref<Skeletal::Attachment> Attachment;
  };

  explicit Skin(std::string name) : Name(std::move(name)) {}

  const std::string Name;

  /// Replaces the entry of that slot and name, or appends one.
  void SetAttachment(int slot, std::string_view name, Ref<Skeletal::Attachment> attachment);
  Ref<Skeletal::Attachment> GetAttachment(int slot, std::string_view name) const;
  /// Sets every entry of the other skin in this one.
  void CopySkin(const Skin& other);
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

/// A figure's bones, slots, skins and animations, shared by every skeleton made from it.
class SkeletonData : public RefCounted {
 public:
  std::vector<BoneData> Bones;
  std::vector<SlotData> Slots;
  std::vector<Ref<Skin>> Skins;
  /// The skin named "default", or none.
  Ref<Skin> DefaultSkin;
  std::vector<Ref<Animation>> Animations;
  float Width = 0;
  float Height = 0;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  Ref<Skin> FindSkin(std::string_view name) const;
  /// The first of that name.
  Ref<Animation> FindAnimation(std::string_view name) const;
};

/// One posed figure.
class Skeleton : public RefCounted {
 public:
  struct Bone {
    const BoneData* Data;
    float X, Y, Rotation, ScaleX, ScaleY;
    /// The matrix from the bone's space to the skeleton's: columns (A, C) and (B, D), then the origin.
    float A = 1, B = 0, C = 0, D = 1, WorldX = 0, WorldY = 0;
  };
  struct Slot {
    const SlotData* Data;
    Engine::Color Color;
    Ref<Skeletal::Attachment> Attachment;
    /// The name that the skin keeps it under.
    std::string AttachmentName;
  };

  explicit Skeleton(Ref<SkeletonData> data);

  const Ref<SkeletonData>& Data() const { return _data; }
  std::vector<Bone>& Bones() { return _bones; }
  const std::vector<Bone>& Bones() const { return _bones; }
  std::vector<Slot>& Slots() { return _slots; }
  const std::vector<Slot>& Slots() const { return _slots; }
  const Ref<Skeletal::Skin>& Skin() const { return _skin; }

  /// Throws ArgumentError, changing nothing, when the data has no such skin.
  void SetSkin(std::string_view name);
  /// Each slot that shows something takes the new skin's attachment of the same name, where it has one.
  void SetSkin(Ref<Skeletal::Skin> skin);
  /// From the skin, else the default skin; none when neither has it.
  Ref<Skeletal::Attachment> GetAttachment(int slot, std::string_view name) const;
  /// Shows the named attachment in a slot, or nothing for an empty name.
  void SetAttachment(int slot, std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();

  Engine::Color Color = Engine::Color::White;
  /// Mirrors the whole figure about its origin.
  bool FlipX = false;

 private:
  Ref<SkeletonData> _data;
  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
  Ref<Skeletal::Skin> _skin;
};

}  // namespace Engine::Skeletal
