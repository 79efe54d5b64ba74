/*
 * Sets four figures from content on disk side by side on a pale green canvas, animates them and
 * writes the frame to a PNG, printing the number of draw calls. Three are loaded as plain models
 * through one loader, the fourth is assembled from parts through another. It states no
 * expectations about the picture, so a wrong look does not fail it. Loading is awaited before
 * skins and animations are set, since these need a finished skeleton.
 */
#include "engine/core/files.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/skeletal/spine_controller.h"
#include "tests/support/frames.h"

namespace Pumice::Spine {
using namespace Engine;
TEST(LookAtFigures, Shot) {
  Screen::SetNativeSize({640, 360});
  Instantiate(Resources::Build("<Template><Canvas referenceResolution='640 360'><Image color='#9CC8A0'/>"
    "<Node name='A' size='100 100' x='-240' y='-150' component='SkeletonGraphic UISpineController' _defaultSkinName='normal'/>"
    "<Node name='B' size='100 100' x='-80' y='-150' component='SkeletonGraphic UISpineController' _defaultSkinName='normal'/>"
    "<Node name='C' size='100 100' x='80' y='-150' component='SkeletonGraphic UISpineController' _defaultSkinName='normal'/>"
    "<Node name='D' size='100 100' x='240' y='-150' component='SkeletonGraphic UISpineController' _defaultSkinName='00'/>"
    "</Canvas></Template>"));
  RunFrames();
  // The pieces are joined as adjacent string literals, so the macro has to expand to a literal
  // too.
  const auto chara = New<AssetManagement::FileAssetLoader>("file://" VELK_BUILD_DIR "/../content/download/ondemand/spine/");
  const auto mob = New<AssetManagement::FileAssetLoader>("file://" VELK_BUILD_DIR "/../content/download/ondemand/spine_mob/");
  auto a = GameObject::Find("A")->GetComponent<UISpineController>();
  auto b = GameObject::Find("B")->GetComponent<UISpineController>();
  auto c = GameObject::Find("C")->GetComponent<UISpineController>();
  auto d = GameObject::Find("D")->GetComponent<UISpineController>();
  Await(a->InitializeAsync(chara, "spine_chara_0110001", {}, 1));
  Await(b->InitializeAsync(chara, "spine_chara_0220001", {}, 1));
  // Loads the same model as b, so the picture can show it walking in two different skins.
  Await(c->InitializeAsync(chara, "spine_chara_0220001", {}, 1));
  Await(d->InitializeWithPartsAsync(mob, "spine_mob_body_02", "00", {}, 1, "spine_mob_body_02", "spine_mob_face_01", "spine_mob_hair_07"));
  for (auto& f : {a, b, c, d}) f->GetGameObject()->GetTransform()->SetLocalScale({2, 2, 1});
  a->SetAnimation("idle", 0, true);
  b->SetAnimation("walk", 0, true);
  c->SetSkin("reverse");
  c->SetAnimation("walk", 0, true);
  d->SetAnimation("walk", 0, true);
  // Lets the animations move on from their first pose before the capture.
  RunFrames(12);
  WriteFileAtomically("/tmp/chars/look/figures.png", Rendering::Capture().EncodePng());
  std::printf("draw calls %d\n", Rendering::Measure().DrawCalls);
  Engine::Scene::UnloadAll();
}
}
