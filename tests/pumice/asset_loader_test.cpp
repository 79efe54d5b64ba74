/*
 * Runs the asset loaders against a test server and the phone's folders: the fallback chain,
 * enciphered files, objects already in memory, and asset bundles with dependencies. Files for the
 * server are staged, then published, and the phone updates its list before a loader asks for them.
 * The bundle tests count cache openings and server requests to show what is shared between loads
 * and what each kind of clearing forgets. Errors expected in the log are taken by the test that
 * causes them.
 */
#include "engine/device/asset_bundle_writer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/asset_management/resources_asset_loader.h"
#include "tests/pumice/download_test.h"

namespace Pumice {
namespace {

using AssetLoaderTest = DownloadTest;

TEST_F(AssetLoaderTest, TheChainDownloadsOnDemandAndFallsBackOnBuiltInFiles) {
  Stage("ondemand/face.png", Bytes::From(Bitmap(4, 2).EncodePng()));
  Stage("ondemand/empty", "");
  Publish();
  UpdateList();
  WriteFileAtomically(BuiltIn("help.txt"), ToBytes("built in"));
  WriteFileAtomically(Folders::Root() + "/secret", ToBytes("private"));
  // The downloading loader comes first and the built-in files second, so help.txt, which was never
  // staged, is found by falling back.
  const auto chain = New<MultiAssetLoader>(Array<Ref<IAssetLoader>>{
      New<DownloadInterceptEncryptedPersistentFileAssetLoader>("ondemand/"), New<StreamingAssetsAssetLoader>()});

  EXPECT_EQ(Await(chain->LoadAsync<Sprite>("face.png"))->Texture->Width(), 4);
  // An empty file is present with no bytes, which is different from an absent one.
  EXPECT_FALSE(Await(chain->LoadAsync<Bytes>("empty")).IsAbsent());
  EXPECT_EQ(Await(chain->LoadAsync<NullableString>("help.txt")), "built in");
  // A path that climbs with ".." is answered as not found, and the chain logs it.
  EXPECT_TRUE(Await(chain->LoadAsync<NullableString>("../phone/secret")).IsAbsent());
  EXPECT_EQ(TakeErrors(), Paths{"MultiAssetLoader:ファイルが見つからない ../phone/secret"});
}

TEST_F(AssetLoaderTest, LargeAndSmallFilesDecipherOrFail) {
  const auto loader = New<EncryptedFileAssetLoader>("file://" + Downloaded(""));
  for (const int size : {100, 300'000}) {
    // The bytes wrap at 256: index 37 gives 259, stored as 3. The pattern repeats after 256 bytes.
    const auto plain = Bytes::Generate(size, [](int index) { return static_cast<uint8_t>(index * 7); });
    WriteFileAtomically(Downloaded("file.enc"), Enciphered(plain));
    EXPECT_TRUE(Await(loader->LoadAsync<Bytes>("file")) == plain);

    // Leaves 99 or 299999 bytes of the enciphered file. Neither is a multiple of the 16-byte
    // block, so deciphering has to fail.
    WriteFileAtomically(Downloaded("file.enc"), Enciphered(plain).Take(size - 1));
    EXPECT_THROW(Await(loader->LoadAsync<Bytes>("file")), CryptoError);
    // Above the threshold the failure is also logged once; at or below it, the exception is the
    // only sign.
    EXPECT_EQ(TakeErrors().size(), size > EncryptedFileAssetLoader::DirectDecryptThreshold ? 1u : 0u);
  }
}

TEST_F(AssetLoaderTest, PicturesUnpackTogetherAndADamagedOneThrows) {
  const auto loader = New<EncryptedFileAssetLoader>("file://" + Downloaded(""));
  const Bytes picture = Bytes::From(Bitmap(6, 3).EncodePng());
  WriteFileAtomically(Downloaded("wide.png.enc"), Enciphered(picture));
  // The picture is cut before it is enciphered, so deciphering succeeds and the failure comes from
  // unpacking the PNG: a FormatError, not a CryptoError.
  WriteFileAtomically(Downloaded("cut.png.enc"), Enciphered(picture.Take(picture.Count() - 20)));

  // All three loads are started before the first wait, so they overlap, and the damaged one must
  // not spoil the others.
  const auto texture = loader->LoadAsync<Texture>("wide.png");
  const auto sprite = loader->LoadAsync<Sprite>("wide.png");
  const auto damaged = loader->LoadAsync<Texture>("cut.png");
  EXPECT_EQ(Await(texture)->Size(), Vector2(6, 3));
  EXPECT_EQ(Await(texture)->Name, "wide.png");
  EXPECT_EQ(Await(sprite)->Texture->Width(), 6);
  EXPECT_THROW(Await(damaged), FormatError);
}

TEST_F(AssetLoaderTest, ObjectLoadersGiveOnlyTheKindAskedFor) {
  const auto raw = New<RawAssetLoader>("script", New<TextAsset>("text"));
  // Result is read without waiting, so this loader has to return a finished task.
  EXPECT_EQ(raw->LoadAsync<NullableString>("script").Result(), "text");
  EXPECT_TRUE(raw->LoadAsync<Bytes>("script").Result().IsAbsent());

  // The registered source outlives the test, so it is added only when the path is not there yet.
  if (!Resources::Exists("Loaded/Thing")) {
    Resources::AddSource(R"(<Template path="Loaded/Thing"><Object name="Thing"/></Template>)", "loaded.xml");
  }
  const auto resources = New<ResourcesAssetLoader>();
  // ".txt" is dropped from each part of the path, which leaves "Loaded/Thing".
  EXPECT_EQ(Await(resources->LoadAsync<GameObject>("Loaded.txt/Thing.txt")), Resources::Load("Loaded/Thing"));
  // An object of another type gives null instead of throwing.
  EXPECT_FALSE(Await(resources->LoadAsync<Texture>("Loaded/Thing")));
  EXPECT_TRUE(Contains(Await(resources->LoadAsync<NullableString>("CMakePresets.txt")), "configurePresets"));
}

class BundleLoaderTest : public DownloadTest {
 protected:
  static constexpr char Folder[] = "AssetBundles/Android/";

  // The two bundles depend on each other, so following dependencies has to stop at a bundle
  // already visited. The list is serialised after both calls of AddBundle because they fill it.
  // Taking the requests at the end keeps the setup's own downloads out of the tests' counts.
  BundleLoaderTest() {
    AddBundle("story", {"adv/foobar.txt", "adv/other.txt"}, {"common"});
    AddBundle("common", {"shared.txt"}, {"story"});
    Stage(Folder + std::string("files.msgpack"), MessagePack::Serialize(_bundles));
    Publish();
    UpdateList();
    _server.TakeRequests();
  }
  // Instance is static, so it is cleared to keep this test's loader from being found later.
  ~BundleLoaderTest() override { AssetBundleAssetLoader::Instance = nullptr; }

  // Calling it again for a name stages a new bundle file, but files.msgpack stays as the
  // constructor staged it.
  void AddBundle(const std::string& name, const Array<std::string>& assets, const Array<std::string>& dependencies) {
    AssetBundleWriter writer;
    for (const std::string& asset : assets) writer.Add(AssetBundleData::AssetRoot + asset, "in " + asset);
    Stage(Folder + name, Bytes::From(writer.Finish()));
    const auto data = _bundles.Set(name, New<AssetBundleData>());
    data->Assets = assets;
    data->Dependencies = dependencies;
  }

  /// Counts how often bundles are opened.
  struct CountingCache : EncryptedAssetBundleCache {
    Task<Ref<AssetBundle>> LoadAsync(std::string name) override {
      ++Opened;
      return EncryptedAssetBundleCache::LoadAsync(name);
    }
    int Opened = 0;
  };

  AssetBundleList _bundles;
  // Has to be declared before _loader, whose initialiser uses it.
  Ref<CountingCache> _cache = New<CountingCache>();
  Ref<AssetBundleAssetLoader> _loader = New<AssetBundleAssetLoader>(_cache);
};

TEST_F(BundleLoaderTest, OpensEachBundleOnceUntilTheBundlesAreUnloaded) {
  // Even a search for an unknown asset fetches the bundle list, and nothing else. GetDownloadPaths
  // below relies on that list being loaded.
  EXPECT_TRUE(Await(_loader->LoadAsync<NullableString>("nothing")).IsAbsent());
  EXPECT_EQ(_server.TakeRequests(), Paths{"AssetBundles/Android/files.msgpack.enc"});
  // "bar" finds adv/foobar.txt, as the end of a path without its extension is enough. Dependencies
  // come before the bundle that needs them.
  EXPECT_EQ(_loader->GetDownloadPaths("bar").First(), "AssetBundles/Android/common");
  EXPECT_EQ(_loader->GetDownloadPaths("bar").Last(), "AssetBundles/Android/story");

  // Left pending while the next load asks for the same story bundle, so both must share one
  // opening of story and one of common: two openings and two requests.
  const auto first = _loader->LoadAsync<NullableString>("bar");
  EXPECT_EQ(Await(_loader->LoadAsync<NullableString>("adv/other")), "in adv/other.txt");
  EXPECT_EQ(Await(first), "in adv/foobar.txt");
  EXPECT_EQ(_cache->Opened, 2);
  EXPECT_EQ(_server.TakeRequests().size(), 2u);

  // Unloading the bundles keeps the list, which only a clearing forgets.
  _loader->UnloadBundles();
  EXPECT_EQ(_loader->GetDownloadPaths("bar").Last(), "AssetBundles/Android/story");
  EXPECT_EQ(Await(_loader->LoadAsync<NullableString>("bar")), "in adv/foobar.txt");
  // Both bundles are opened again, 2 + 2 = 4. Loading "shared" further down opens common and,
  // through the cycle, story, which makes 6.
  EXPECT_EQ(_cache->Opened, 4);

  _loader->ClearCacheAll();
  // Without the list there is nothing to search, so this throws until the next load has fetched
  // it.
  EXPECT_THROW(_loader->GetDownloadPaths("bar"), InvalidOperationError);
  EXPECT_EQ(Await(_loader->LoadAsync<NullableString>("shared")), "in shared.txt");
  EXPECT_EQ(_cache->Opened, 6);
}

TEST_F(BundleLoaderTest, ADamagedBundleFailsEveryCallerAndCanBeLoadedOnceMended) {
  // Fetched again and still unreadable, it is a damaged download, which the game answers with the cache clear.
  Stage(Folder + std::string("common"), "damaged");
  // Both calls need common, the first through story's dependency, so each has to receive the
  // failure and neither may be left waiting.
  const auto first = _loader->LoadAsync<NullableString>("bar");
  EXPECT_THROW(Await(_loader->LoadAsync<NullableString>("other")), DamagedDownloadError);
  EXPECT_THROW(Await(first), DamagedDownloadError);

  AddBundle("common", {"shared.txt"}, {});
  Publish();
  UpdateList();
  // Succeeds only if the failed attempt is not remembered as the bundle's result.
  EXPECT_EQ(Await(_loader->LoadAsync<NullableString>("bar")), "in adv/foobar.txt");
}

}  // namespace
}  // namespace Pumice
