/*
 * Holds a figure's shared data and the pose of one skeleton made from it. A Skeleton copies the
 * setup values into its own bones and slots, finds attachments by slot and name through its skins,
 * and is then changed by animations or callers. Those changes are local to each bone until
 * UpdateWorldTransform carries them from parent to child, so it must run after them. Corners and
 * Uvs describe an attachment's four corners in matching order.
 */
#include "engine/skeletal/skeleton.h"

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "engine/skeletal/animation_state.h"

namespace Engine::Skeletal {

std::array<Vector2, 4> Attachment::Corners() const {
  float left = -Width / 2 * ScaleX;
  float bottom = -Height / 2 * ScaleY;
  float right = -left;
  float top = -bottom;
  if (Region && Region->OriginalWidth > 0 && Region->OriginalHeight > 0) {
    // Width and Height span the picture before trimming. A Width of 100 over 50 original pixels is
    // 2 units a pixel: with an offset of 5 and a stored width of 30, left moves from -50 to -40
    // and right ends at 20.
    const float perPixelX = Width / static_cast<float>(Region->OriginalWidth) * ScaleX;
    const float perPixelY = Height / static_cast<float>(Region->OriginalHeight) * ScaleY;
    left += Region->OffsetX * perPixelX;
    bottom += Region->OffsetY * perPixelY;
    right = left + static_cast<float>(Region->Width) * perPixelX;
    top = bottom + static_cast<float>(Region->Height) * perPixelY;
  }
  const float cosine = std::cos(Rotation * DegToRad);
  const float sine = std::sin(Rotation * DegToRad);
  const auto place = [&](float x, float y) { return Vector2{X + x * cosine - y * sine, Y + x * sine + y * cosine}; };
  return {place(left, bottom), place(left, top), place(right, top), place(right, bottom)};
}

// The order is lower left, upper left, upper right, lower right. A region stored a quarter
// clockwise has its lower left at the stored area's upper left, so each corner takes the place of
// the next.
std::array<Vector2, 4> Attachment::Uvs() const {
  if (!Region) return {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  const AtlasRegion& r = *Region;
  // After FlipV, V lies at the top edge of the stored area and V2 at its bottom.
  if (r.Rotate) return {Vector2{r.U, r.V}, Vector2{r.U2, r.V}, Vector2{r.U2, r.V2}, Vector2{r.U, r.V2}};
  return {Vector2{r.U, r.V2}, Vector2{r.U, r.V}, Vector2{r.U2, r.V}, Vector2{r.U2, r.V2}};
}

void Skin::SetAttachment(int slot, std::string_view name, Ref<Skeletal::Attachment> attachment) {
  for (Entry& entry : _entries) {
    // Slot and name together stay unique, so in CopySkin the other skin's entry wins; both skins
    // then refer to the same attachment.
    if (entry.Slot == slot && entry.Name == name) {
      entry.Attachment = std::move(attachment);
      return;
    }
  }
  _entries.push_back({slot, std::string(name), std::move(attachment)});
}

Ref<Attachment> Skin::GetAttachment(int slot, std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (entry.Slot == slot && entry.Name == name) return entry.Attachment;
  }
  return nullptr;
}

void Skin::CopySkin(const Skin& other) {
  for (const Entry& entry : other._entries) SetAttachment(entry.Slot, entry.Name, entry.Attachment);
}

int SkeletonData::FindBone(std::string_view name) const {
  for (const BoneData& bone : Bones) {
    if (bone.Name == name) return bone.Index;
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (const SlotData& slot : Slots) {
    // Skeleton uses one number both as a place in its slots and as the skins' key, so Index must
    // equal the position in Slots.
    if (slot.Name == name) return slot.Index;
  }
  return -1;
}

Ref<Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& skin : Skins) {
    if (skin->Name == name) return skin;
  }
  return nullptr;
}

Ref<Animation> SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& animation : Animations) {
    if (animation->Name == name) return animation;
  }
  return nullptr;
}

Skeleton::Skeleton(Ref<SkeletonData> data) : _data(std::move(data)) {
  _bones.reserve(_data->Bones.size());
  // Bones and slots point into the data's lists, which must not be resized while the skeleton
  // lives. The numbers are placeholders until SetToSetupPose below.
  for (const BoneData& bone : _data->Bones) _bones.push_back({&bone, 0, 0, 0, 1, 1});
  _slots.reserve(_data->Slots.size());
  for (const SlotData& slot : _data->Slots) _slots.push_back({&slot, slot.Color, nullptr, {}});
  SetToSetupPose();
}

void Skeleton::SetSkin(std::string_view name) {
  Ref<Skeletal::Skin> skin = _data->FindSkin(name);
  if (!skin) throw ArgumentError(Format("The figure has no skin '{0}'.", name));
  SetSkin(std::move(skin));
}

void Skeleton::SetSkin(Ref<Skeletal::Skin> skin) {
  if (skin) {
    for (Slot& slot : _slots) {
      if (slot.AttachmentName.empty()) continue;
      // A slot keeps what it shows when the new skin has nothing under that name; with a null
      // skin, all slots do.
      if (Ref<Skeletal::Attachment> attachment = skin->GetAttachment(slot.Data->Index, slot.AttachmentName)) {
        slot.Attachment = std::move(attachment);
      }
    }
  }
  _skin = std::move(skin);
}

Ref<Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (_skin) {
    if (Ref<Skeletal::Attachment> attachment = _skin->GetAttachment(slot, name)) return attachment;
  }
  return _data->DefaultSkin ? _data->DefaultSkin->GetAttachment(slot, name) : nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
  Slot& target = _slots.at(static_cast<size_t>(slot));
  // A timeline may set the same name every frame; this spares it the search through the skins.
  if (target.AttachmentName == name && (target.Attachment || name.empty())) return;
  target.Attachment = name.empty() ? nullptr : GetAttachment(slot, name);
  // A name that finds nothing is dropped, so name and attachment are both set or both empty, and
  // the next call searches again.
  target.AttachmentName = target.Attachment ? std::string(name) : std::string();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : _bones) {
    bone.X = bone.Data->X;
    bone.Y = bone.Data->Y;
    bone.Rotation = bone.Data->Rotation;
    bone.ScaleX = bone.Data->ScaleX;
    bone.ScaleY = bone.Data->ScaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : _slots) {
    slot.Color = slot.Data->Color;
    slot.Attachment = slot.Data->Attachment.empty() ? nullptr : GetAttachment(slot.Data->Index, slot.Data->Attachment);
    slot.AttachmentName = slot.Attachment ? slot.Data->Attachment : std::string();
  }
}

void Skeleton::UpdateWorldTransform() {
  // Bones are listed after their parents.
  for (Bone& bone : _bones) {
    const float cosine = std::cos(bone.Rotation * DegToRad);
    const float sine = std::sin(bone.Rotation * DegToRad);
    // Scale acts before rotation: each column is a turned axis times its own scale.
    const float la = cosine * bone.ScaleX, lb = -sine * bone.ScaleY;
    const float lc = sine * bone.ScaleX, ld = cosine * bone.ScaleY;
    if (bone.Data->Parent < 0) {
      // Mirroring the x row of a root is enough, as its children are multiplied by it.
      const float flip = FlipX ? -1.f : 1.f;
      bone.A = la * flip, bone.B = lb * flip, bone.C = lc, bone.D = ld;
      bone.WorldX = bone.X * flip, bone.WorldY = bone.Y;
      continue;
    }
    const Bone& parent = _bones[static_cast<size_t>(bone.Data->Parent)];
    // The parent's values come from this same pass. A parent at 10,0 turned by 90 degrees has A 0,
    // B -1, C 1 and D 0, so a child at 5,0 lands at 10,5.
    bone.WorldX = parent.A * bone.X + parent.B * bone.Y + parent.WorldX;
    bone.WorldY = parent.C * bone.X + parent.D * bone.Y + parent.WorldY;
    bone.A = parent.A * la + parent.B * lc;
    bone.B = parent.A * lb + parent.B * ld;
    bone.C = parent.C * la + parent.D * lc;
    bone.D = parent.C * lb + parent.D * ld;
  }
}

}  // namespace Engine::Skeletal
