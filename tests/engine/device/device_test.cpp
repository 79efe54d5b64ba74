/*
 * Exercises the device layer through its public calls: preferences on disk, path and address
 * checks, sharing, toasts, identity, incoming links and asset bundles. The tests run on a
 * TestDevice and judge a call by what it leaves in memory, on disk or in the Outbox. Several
 * preference tests put a directory where the store writes its partial file, so that writes fail
 * until it is removed. They then call Preferences::Unload, which drops the values in memory, so
 * that the next read shows what really reached the disk.
 */
#include <functional>
#include <map>

#include "engine/device/device.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/asset_bundle.h"
#include "engine/device/asset_bundle_writer.h"
#include "engine/device/incoming_links.h"
#include "engine/device/outbox.h"
#include "engine/device/toast_view.h"
#include "engine/device/uri.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"

namespace Engine {
namespace {

class DeviceTest : public SceneTest {
  TestDevice _device;
};

TEST_F(DeviceTest, PreferencesSurviveARestartAndAFailedWrite) {
  const std::string path = Folders::Root() + "/preferences";
  Preferences::SetString("kept", "古い");
  Preferences::SetString("gone", "1");
  Preferences::DeleteKey("gone");

  // The store writes to this name first, so a directory in its place makes the next write throw
  // while the finished file stays as it was.
  std::filesystem::create_directory(path + ".partial");
  EXPECT_THROW(Preferences::SetString("kept", "new"), IoError);
  EXPECT_EQ(Preferences::GetString("kept"), "古い");
  // The read above was answered from memory. After the unload the same value has to come from the
  // file.
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("kept"), "古い");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

// Changes applied together land in one write or not at all. Applied behind the frame they are read back at once, and
// a write that the thread could not make, even beneath a later one that it could not make either, is not lost: the
// flush that waits for it says so and tries again, until the disk takes it.
TEST_F(DeviceTest, ChangesAppliedTogetherLandTogetherAndThoseBehindTheFrameAreNotLost) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  Preferences::SetString("old", "1");
  std::filesystem::create_directory(inTheWay);
  // The set and the removal are one change: when the write fails, "new" must stay absent and "old"
  // must stay present.
  EXPECT_THROW(Preferences::Apply({{"new", "1"}, {"old", std::nullopt}}), IoError);
  EXPECT_FALSE(Preferences::HasKey("new"));
  EXPECT_TRUE(Preferences::HasKey("old"));

  Preferences::ApplyBehind({{"new", "2"}, {"old", std::nullopt}});
  // The directory still blocks the disk, so this change and the one above are both unwritten when
  // Flush is called.
  Preferences::SetStringSoon("cursor", "3");
  EXPECT_EQ(Preferences::GetString("new"), "2");
  EXPECT_FALSE(Preferences::HasKey("old"));
  EXPECT_THROW(Preferences::Flush(), IoError);
  // The second throw shows that the first Flush kept the changes it could not write instead of
  // dropping them.
  EXPECT_THROW(Preferences::Flush(), IoError);
  std::filesystem::remove(inTheWay);
  Preferences::Flush();
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("new"), "2");
  EXPECT_EQ(Preferences::GetString("cursor"), "3");
  EXPECT_FALSE(Preferences::HasKey("old"));

  Preferences::ApplyBehind({{"new", "4"}});
  // There is no Flush here, so Unload itself has to finish the pending write before it lets the
  // values go.
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("new"), "4");
}

// A write behind the frame that the disk refused is made again as the game plays on, with nothing else changed or
// flushed, within a few frames of the disk taking writes again: a disk failing for a moment loses nothing to a kill a
// moment later. The unload below fails as a kill would lose what was still to write.
TEST_F(DeviceTest, AWriteBehindTheFrameThatTheDiskRefusedIsMadeAgainAsTheGamePlaysOn) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  Preferences::SetString("old", "1");
  std::filesystem::create_directory(inTheWay);
  Preferences::ApplyBehind({{"finish", "kept"}});
  // The refused write has to be kept through 2.5 seconds of frames, not just through the next few.
  RunSeconds(2.5f);
  std::filesystem::remove(inTheWay);
  // These frames are the one chance for the write to land, as nothing here flushes or changes a
  // value.
  RunSeconds(0.25f);
  // Blocking the disk again before the unload keeps Unload from making the write itself, which
  // would hide a missing retry.
  std::filesystem::create_directory(inTheWay);
  Preferences::Unload();
  std::filesystem::remove(inTheWay);
  EXPECT_EQ(Preferences::GetString("finish"), "kept");
  EXPECT_EQ(Preferences::GetString("old"), "1");
}

// Many quick changes to one key may still be waiting on the writing thread when a direct write
// follows. Reads must see the newest value at once, and the disk must end with round 19 and the
// login together.
TEST_F(DeviceTest, AChangeWrittenOffTheFrameIsReadAtOnceAndLandsBeforeTheNext) {
  for (int round = 0; round < 20; ++round) {
    Preferences::SetStringSoon("cursor", std::to_string(round));
    EXPECT_EQ(Preferences::GetString("cursor"), std::to_string(round));
  }
  // The older contents that the thread holds must not land after these.
  Preferences::SetString("login", "mine");
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("cursor"), "19");
  EXPECT_EQ(Preferences::GetString("login"), "mine");

  Preferences::SetStringSoon("cursor", "last");
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("cursor"), "last");
  // Its copy was written beside it.
  std::filesystem::remove(Folders::Root() + "/preferences");
  // With the main file gone, both values come from the copy. It must be as new as the file was: a
  // copy one write behind would give "19" for the cursor.
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("cursor"), "last");
  EXPECT_EQ(Preferences::GetString("login"), "mine");
}

// A store spoiled in any way gives way to its copy; with both spoiled it starts empty, keeps what it could not read,
// and says that it was lost.
TEST_F(DeviceTest, ADamagedPreferenceStoreFallsBackOnItsCopy) {
  namespace fs = std::filesystem;
  const std::string path = Folders::Root() + "/preferences";
  // Each damage takes the path it should spoil, so the same one serves the store and its copy. The
  // map runs in order of its keys: directory, empty, flipped, truncated.
  const std::map<std::string, std::function<void(const std::string&)>> damages = {
      {"truncated", [](const std::string& file) { fs::resize_file(file, 12); }},
      {"flipped",
       [](const std::string& file) {
         auto bytes = Bytes::From(ReadFile(file));
         // One changed bit in the middle leaves the length as it was, so the size of the file
         // cannot give the damage away.
         bytes[bytes.Count() / 2] ^= 0x10;
         WriteFileAtomically(file, bytes);
       }},
      {"empty", [](const std::string& file) { fs::resize_file(file, 0); }},
      {"directory",
       [](const std::string& file) {
         fs::remove(file);
         // The folder inside keeps the directory from being empty, so a plain remove or a rename
         // over it would fail.
         fs::create_directories(file + "/inside");
       }},
  };
  for (const auto& [name, damage] : damages) {
    // The value is the name of the damage, so a copy left from an earlier round cannot pass for
    // this one. From the second round on, this also saves over a store that was lost.
    Preferences::SetString("kept", name);
    damage(path);
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetString("kept"), name) << name;
    EXPECT_FALSE(Preferences::IsLost()) << name;

    damage(path);
    // Now the store and its copy are spoiled alike, and nothing is left to fall back on.
    damage(path + ".last");
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("kept")) << name;
    EXPECT_TRUE(Preferences::IsLost()) << name;
    EXPECT_TRUE(fs::exists(path + ".damaged")) << name;
  }
  // One successful save after a loss is enough to make the store whole, and IsLost no longer
  // reports the loss.
  Preferences::SetString("kept", "again");
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("kept"), "again");
  EXPECT_FALSE(Preferences::IsLost());
}

TEST_F(DeviceTest, SafePathsStayBelowTheirFolder) {
  // Dots within a name are harmless. What is refused is a whole segment of "..", even in "a/..",
  // which would name the folder itself.
  for (const char* path : {"a", "a/b.c", "a..b/..c", "a/./b"}) EXPECT_TRUE(IsSafeRelativePath(path)) << path;
  for (const char* path : {"", "/a", "..", "../a", "a/..", "a/../../b", "a\\..\\b"}) {
    EXPECT_FALSE(IsSafeRelativePath(path)) << path;
  }
  // The length is given because the text holds a zero character. Without it the view would end
  // there and repeat the ".." case above.
  EXPECT_FALSE(IsSafeRelativePath(std::string_view("..\0a", 4)));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  // The address with a line break has an accepted scheme, so the scheme alone does not decide.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "http://a\n", "/bin/sh", ""}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Device::OpenUrl("HTTPS://example.com/$(reboot)"));
  EXPECT_TRUE(Device::OpenUrl("mailto:help@example.com?subject=a"));
  // Two entries for the two accepted addresses: the refused ones left nothing behind.
  EXPECT_EQ(Outbox::Read("open").Count(), 2);
}

TEST_F(DeviceTest, AShareKeepsItsOwnCopyOfThePicture) {
  const std::string picture = Folders::PersistentData() + "/screenshot.png";
  WriteFileAtomically(picture, Bytes{1});
  Device::Share("一行目\n二行目", picture);
  // The picture changes under the same path between the shares, so a record that kept just the
  // path would now read 2 instead of 1.
  WriteFileAtomically(picture, Bytes{2});
  Device::Share("next", picture);

  const auto first = Outbox::Read("share").First();
  EXPECT_EQ(first["text"], "一行目\n二行目");
  EXPECT_EQ(ReadFile(first["picture"]), std::vector<uint8_t>{1});
  EXPECT_EQ(Device::Clipboard(), "next");
}

TEST_F(DeviceTest, AToastReplacesTheLastAndLeavesEvenWhileTheGameIsPaused) {
  // At time scale 0 scaled time stands still, so the toast has to count its life in unscaled time.
  Time::SetTimeScale(0);
  Device::ShowToast("first");
  Device::ShowToast("現在はバックボタンが使用できません");
  RunSeconds(2);
  // Had the second toast been added to the first, there would be two. The one that remains is gone
  // by 2.5 seconds.
  EXPECT_EQ(Scene::FindComponents<ToastView>().Count(), 1);
  RunSeconds(0.5f);
  EXPECT_FALSE(Scene::FindComponent<ToastView>());
}

TEST_F(DeviceTest, EachPhoneKeepsItsOwnIdentity) {
  const std::string first = Device::UniqueIdentifier();
  EXPECT_EQ(Device::UniqueIdentifier(), first);
  // Another root folder stands for another phone, since the identifier belongs to the folder it is
  // kept under.
  Folders::SetRoot(Folders::Root() + "2");
  EXPECT_NE(Device::UniqueIdentifier(), first);
}

TEST_F(DeviceTest, ALinkReachesTheRunningClient) {
  // Nobody listens yet, so the link is refused and the caller learns that no client is running.
  EXPECT_FALSE(IncomingLinks::ForwardToRunningClient("velk://early"));
  IncomingLinks::Listen("velk://launch");
  EXPECT_EQ(IncomingLinks::Latest(), "velk://launch");

  Array<Uri> links;
  const auto listening =
      IncomingLinks::OnActivated().Subscribe([&](const std::string& link) { links.Add(Uri::Parse(link)); });
  // The host keeps its port, "#top" is cut off, and p is split at its first "=" and then decoded,
  // so "a%20b=" reads as "a b=".
  EXPECT_TRUE(IncomingLinks::ForwardToRunningClient("velk://open:1/a/b?sp=1&p=a%20b=#top"));
  EXPECT_TRUE(IncomingLinks::ForwardToRunningClient("velk://second"));
  // Forwarded links are looked for after two frames, in the order in which they were sent.
  RunFrames(2);
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(links[0].Host, "open:1");
  EXPECT_EQ(links[0].Path, "/a/b");
  EXPECT_EQ(links[0].QueryValue("p"), "a b=");
  EXPECT_EQ(links[1].Host, "second");
  EXPECT_FALSE(links[1].QueryValue("p"));
}

TEST_F(DeviceTest, ABundlesAssetsOutliveItsUnload) {
  AssetBundleWriter writer;
  // The three bytes in front are a UTF-8 byte order mark, which the loaded text must not contain.
  writer.Add("a/note.txt", "\xEF\xBB\xBF本文");
  writer.Add("a/face.png", Bitmap(3, 2).EncodePng());
  writer.Add("a/broken.png", "no picture");
  writer.Add("a/stage.xml", R"(<Template><Node><Image name="Light" sprite="light.png"/></Node></Template>)");
  const Bytes file = Bytes::From(writer.Finish());
  // A file cut short anywhere, even by its last byte, must throw in the constructor and not at a
  // later load.
  for (const int size : {0, 7, 30, file.Count() - 1}) EXPECT_THROW(AssetBundle(file.Take(size)), FormatError);

  AssetBundleWriter commonWriter;
  commonWriter.Add("light.png", Bitmap(5, 5).EncodePng());
  const auto common = New<AssetBundle>(Bytes::From(commonWriter.Finish()));
  const auto bundle = New<AssetBundle>(file);
  // The stage names light.png, which lies in the other bundle, so this link is needed before the
  // stage is loaded.
  bundle->AddDependency(common);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("a/note.txt")->Text, "本文");
  // An asset of another type gives null, while a picture that cannot be decoded throws.
  EXPECT_FALSE(bundle->LoadAsset<Texture>("a/note.txt"));
  EXPECT_THROW(bundle->LoadAsset<Texture>("a/broken.png"), FormatError);
  const auto face = bundle->LoadAsset<Sprite>("a/face.png");
  const auto stage = bundle->LoadAsset<GameObject>("a/stage.xml");
  // The reference comes from a/b but finds a/face.png, and yields the very sprite loaded before,
  // not a second one.
  EXPECT_EQ(bundle->LoadReferenced("a/b/c.xml", "face.png", AssetType::Of<Sprite>()), face);

  // Both bundles go before the assets are used, so the pixels and the stage's sprite must not
  // depend on either of them.
  bundle->Unload();
  common->Unload();
  EXPECT_FALSE(bundle->LoadAsset<Sprite>("a/face.png"));
  EXPECT_EQ(face->Texture->ReadPixels().Width(), 3);
  EXPECT_EQ(Instantiate(stage)->GetComponentInChildren<Image>()->GetSprite()->Texture->Width(), 5);
}

}  // namespace
}  // namespace Engine
