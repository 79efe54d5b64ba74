/*
 * Animates figures and draws them as textured quads. In each component Update moves animation time
 * on, LateUpdate poses the skeleton and marks the vertices dirty, and FillMesh builds quads from
 * the bone matrices computed by that pose. Both components hand this work to a SkeletonFigure, and
 * do nothing visible until it has a skeleton.
 */
#include "engine/skeletal/skeleton_renderer.h"

#include "engine/async/time.h"
#include "engine/core/errors.h"
#include "engine/render/texture.h"

namespace Engine::Skeletal {

REGISTER(SkeletonRenderer, _initialSkinName);
REGISTER(SkeletonGraphic, _initialSkinName);

void AddSkeletonMesh(Mesh& mesh, const Skeleton& skeleton, Color color) {
  const Color tint = color * skeleton.Color;
  const Texture* current = nullptr;
  bool begun = false;
  for (const Skeleton::Slot& slot : skeleton.Slots()) {
    const Attachment* attachment = slot.Attachment.Get();
    // Slots skipped here and below leave `current` alone, so a hidden slot does not split a
    // section.
    if (!attachment || !attachment->Region) continue;
    const Color shade = tint * slot.Color * attachment->Color;
    if (shade.a <= 0) continue;
    const Ref<Texture> texture = attachment->Region->Page->Texture();
    // `begun` is needed because a page may have no texture: a null first texture equals the
    // initial `current` and would open no section.
    if (!begun || texture.Get() != current) {
      mesh.Begin(Shading::Picture, texture);
      current = texture.Get();
      begun = true;
    }
    const Skeleton::Bone& bone = skeleton.Bones()[static_cast<size_t>(slot.Data->Bone)];
    const auto corners = attachment->Corners();
    const auto uvs = attachment->Uvs();
    const Color32 packed = ToColor32(shade);
    std::array<Vertex, 4> quad;
    for (size_t corner = 0; corner < 4; ++corner) {
      const Vector2 local = corners[corner];
      // For a bone turned by 90 degrees (A 0, B -1, C 1, D 0) at (5, 5), the corner (10, 0) lands
      // at (5, 15).
      quad[corner] = {.Position = {bone.A * local.x + bone.B * local.y + bone.WorldX,
                                   bone.C * local.x + bone.D * local.y + bone.WorldY, 0},
                      .Color = packed,
                      .Uv = uvs[corner]};
    }
    mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
  }
}

void SkeletonFigure::Initialize() {
  const Ref<SkeletonData> data = DataAsset ? DataAsset->GetSkeletonData() : nullptr;
  if (!data) throw InvalidOperationError("The figure's data holds no skeleton.");
  // Built aside, so an unknown skin throws while the old figure is still in place.
  auto skeleton = New<Skeleton>(data);
  if (!InitialSkinName.empty()) {
    skeleton->SetSkin(InitialSkinName);
    // SetSkin changes only slots that already show something; this also fills those whose setup
    // attachment only the new skin has.
    skeleton->SetSlotsToSetupPose();
  }
  skeleton->UpdateWorldTransform();
  _skeleton = std::move(skeleton);
  _state = New<Skeletal::AnimationState>(data);
}

void SkeletonFigure::Advance(float seconds) {
  if (_state) _state->Update(seconds * TimeScale);
}

void SkeletonFigure::Pose() {
  if (!_skeleton) return;
  _state->Apply(*_skeleton);
  _skeleton->UpdateWorldTransform();
}

void SkeletonRenderer::Initialize() {
  // A name set on the figure beforehand wins over the component's own.
  if (_figure.InitialSkinName.empty()) _figure.InitialSkinName = _initialSkinName;
  _figure.Initialize();
  SetVerticesDirty();
}

void SkeletonRenderer::Update() { _figure.Advance(Time::DeltaTime()); }

void SkeletonRenderer::LateUpdate() {
  if (!_figure.IsValid()) return;
  _figure.Pose();
  SetVerticesDirty();
}

void SkeletonRenderer::FillMesh(Mesh& mesh) {
  if (_figure.IsValid()) AddSkeletonMesh(mesh, *_figure.GetSkeleton(), GetColor());
}

void SkeletonGraphic::Initialize() {
  if (_figure.InitialSkinName.empty()) _figure.InitialSkinName = _initialSkinName;
  _figure.Initialize();
  SetVerticesDirty();
}

void SkeletonGraphic::Update() { _figure.Advance(Time::DeltaTime()); }

void SkeletonGraphic::LateUpdate() {
  if (!_figure.IsValid()) return;
  _figure.Pose();
  SetVerticesDirty();
}

void SkeletonGraphic::FillMesh(Mesh& mesh) {
  if (_figure.IsValid()) AddSkeletonMesh(mesh, *_figure.GetSkeleton(), GetColor());
}

}  // namespace Engine::Skeletal
