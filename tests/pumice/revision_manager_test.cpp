/*
 * Tests which files the revision manager fetches, keeps and deletes as published revisions,
 * filters and the device's own files change. Synchronize goes through one full round: it reads the
 * list, downloads the batch, closes the batch and returns the requests the server saw. The order
 * and number of those requests are the main evidence. Restart replaces the manager on the same
 * folder, so that whatever it still knows must come from disk.
 */
#include <csignal>
#include <thread>

#include "tests/pumice/download_test.h"

namespace Pumice {
namespace {

// The name the file list is requested by, which therefore leads each round that fetches the list.
constexpr char ServerList[] = "AndroidResourceList.msgpack.enc";

class RevisionManagerTest : public DownloadTest {
 protected:
  /// Does what the game does after every answer, and tells what was fetched.
  Paths Synchronize() {
    UpdateList();
    for (const auto& file : _manager->NeedsUpdateBatchFiles) EXPECT_TRUE(Await(_manager->DownloadAsync(file.Path)));
    _manager->OnBatchDownloadCompleted();
    // Taking the requests also clears them, so each round reports only its own.
    return _server.TakeRequests();
  }
  static std::string Stored(const std::string& path) {
    return std::string(AsText(AssetDecrypter::Decrypt(ReadFile(Downloaded(path + ".enc")))));
  }
};

TEST_F(RevisionManagerTest, FetchesTheBatchAndThenOnlyWhatChanged) {
  // Before a list has been read, there is nothing to look the path up in, and the call throws.
  EXPECT_THROW(Await(_manager->DownloadAsync("changed")), InvalidOperationError);
  // The four paths cover an ordinary file, a master file, one stored without encryption, and one
  // that stays out of the batch until it is asked for.
  for (const char* path : {"changed", "Master/dropped", "PLAIN/same", "a/OnDemand/later"}) Stage(path, "one");
  Publish();
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "changed.enc", "Master/dropped.enc", "PLAIN/same"}));
  EXPECT_EQ(Synchronize(), Paths{});
  // The unlisted path is left out and so is the current one; 3 is the plain size of "one".
  EXPECT_EQ(_manager->GetNeedsDownloadFiles({"unlisted", "changed", "a/OnDemand/later"}),
            (Array<DownloadFile>{{"a/OnDemand/later", 3}}));

  Stage("changed", "two");
  _list.Remove("Master/dropped");
  Publish();
  // The new manager has only the disk to tell it that "PLAIN/same" is current and that
  // "Master/dropped" was once fetched.
  Restart();
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "changed.enc"}));
  EXPECT_EQ(Stored("changed"), "two");
  EXPECT_FALSE(FileExists(Downloaded("Master/dropped.enc")));
}

TEST_F(RevisionManagerTest, ANewFilterRereadsTheListAtTheSameRevision) {
  Stage("a", "1");
  Stage("b", "2");
  Publish();
  _manager->UpdateFilter([](const std::string& path) { return path == "b"; });
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "b.enc"}));
  // The revision is unchanged, yet clearing the filter must read the list again, or "a" would
  // never be found to be lacking.
  _manager->UpdateFilter({});
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "a.enc"}));
}

TEST_F(RevisionManagerTest, AClientKilledInMidDownloadStartsAgainAndCompletes) {
  // The doomed client is this program run again, on the same phone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* phone = "VELK_KILLED_CLIENT_ROOT";
  // Set only in the child process. It removes the folder its own fixture made, takes over the
  // parent's, and restarts so that its manager works there.
  if (const char* root = std::getenv(phone)) {
    std::filesystem::remove_all(std::filesystem::path(Folders::Root()).parent_path());
    Folders::SetRoot(root);
    Restart();
  }
  setenv(phone, Folders::Root().c_str(), true);

  const std::string large(200'000, 'x');
  Stage("first", "1");
  Stage("large", large);
  Publish();
  // Waiting for the partial file places the kill after writing has begun and before the transfer
  // is complete.
  const auto die = [partial = Downloaded("large.enc.partial")] {
    while (!FileExists(partial)) std::this_thread::yield();
    std::raise(SIGKILL);
  };
  // The statement runs in the child alone, so the endless transfer is served there, while the
  // parent's server still has the whole enciphered file.
  EXPECT_EXIT((_server.Serve("large.enc", {.Body = large, .BreakOff = die}), Synchronize()),
              testing::KilledBySignal(SIGKILL), "");
  unsetenv(phone);

  EXPECT_FALSE(FileExists(Downloaded("large.enc")));
  Restart();
  // "first" was complete before the kill and is not fetched again; the large file is.
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "large.enc"}));
  EXPECT_EQ(Stored("large"), large);
  EXPECT_FALSE(FileExists(Downloaded("large.enc.partial")));
}

TEST_F(RevisionManagerTest, SharesATransferAndReleasesItOnFailure) {
  Stage("ondemand/a", "1");
  Stage("ondemand/b", "2");
  Publish();
  Synchronize();
  std::vector<bool> busy;
  const auto watching = _manager->IsDownloading().Subscribe([&](bool isBusy) { busy.push_back(isBusy); });

  const auto first = _manager->DownloadAsync("ondemand/a");
  // The second call joins the transfer under way: both succeed on a single request.
  EXPECT_TRUE(Await(_manager->DownloadAsync("ondemand/a")) && Await(first));
  EXPECT_EQ(_server.TakeRequests().size(), 1u);

  _server.Serve("ondemand/b.enc", {.Status = 500});
  // An error thrown by the handler must pass to the caller and still release the transfer, or the
  // next attempt at the same file could not start.
  FileDownloader::RetryConfirm = [](auto) -> Task<bool> { throw Error("The handler fails."); };
  EXPECT_THROW(Await(_manager->DownloadAsync("ondemand/b")), Error);
  FileDownloader::RetryConfirm = nullptr;
  EXPECT_FALSE(Await(_manager->DownloadAsync("ondemand/b")));
  // The state when subscribing, then true and false for each of three transfers: one shared, one
  // ended by the handler's error, one that simply failed.
  EXPECT_EQ(busy, (std::vector{false, true, false, true, false, true, false}));
}

TEST_F(RevisionManagerTest, RetriesWaitLongerEachTimeEvenWhileTheGameIsPaused) {
  // With scaled time standing still, waits measured in it would never end.
  Time::SetTimeScale(0);
  std::vector<double> asked;
  FileDownloader::RetryConfirm = [&](const Network::RequestException& failure) {
    EXPECT_EQ(failure.Code(), 404u);
    asked.push_back(Time::UnscaledNow());
    // The fourth failure is the last: the file is there for the try that follows.
    if (asked.size() == 4) _server.Serve("late", {.Body = "here"});
    return Task<bool>::FromResult(true);
  };
  EXPECT_TRUE(Await(FileDownloader::DownloadAsync(_server.Url() + "late", Downloaded("late"))));
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_GE(asked[1] - asked[0], 0.5);
  // The third wait is at least 2 seconds where the first was at least 0.5.
  EXPECT_GE(asked[3] - asked[2], 2);
}

TEST_F(RevisionManagerTest, RecoversFromDamagedLists) {
  Stage("a", "1");
  Publish();
  Synchronize();

  // The device is current, but must not pass for it while it has no server list.
  Restart();
  // An unavailable list is passed over without an error, whereas an unreadable one throws. Neither
  // may leave the manager believing that it has a list.
  _server.Serve(ServerList, {.Status = 503});
  UpdateList();
  _server.Serve(ServerList, {.Body = "garbage"});
  EXPECT_THROW(UpdateList(), Error);
  // Stepping back first makes Publish serve a good list under the same revision number as before.
  --_revision;
  Publish();
  // One request for each of the three attempts at the list, and none for "a", which the device
  // already has.
  EXPECT_EQ(Synchronize(), (Paths{ServerList, ServerList, ServerList}));

  // Cut to five bytes, the device's own list can no longer vouch for any file, so "a" is fetched
  // again although it is there.
  std::filesystem::resize_file(Downloaded(RevisionManager::FileName), 5);
  Restart();
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "a.enc"}));
}

TEST_F(RevisionManagerTest, PathsCannotLeaveTheDownloadFolder) {
  const std::string outside = Folders::Root() + "/plain";
  WriteFileAtomically(outside, Bytes{1});
  // The device's own list names the outside file as well, so neither that list nor the server's
  // may lead the manager to it.
  WriteFileAtomically(Downloaded(RevisionManager::FileName),
                      MessagePack::Serialize(Map<std::string, int>{{"../plain", 0}}));
  Restart();
  Stage("../plain", "overwritten");
  Stage(outside, "overwritten");
  Publish();
  // Neither the path that climbs out nor the absolute one is requested.
  EXPECT_EQ(Synchronize(), Paths{ServerList});
  EXPECT_FALSE(Await(_manager->DownloadAsync("../plain")));
  EXPECT_EQ(ReadFile(outside), std::vector<uint8_t>{1});
}

TEST_F(RevisionManagerTest, DeletedFilesAreFetchedAgain) {
  for (const char* path : {"voice/a", "lost", "kept"}) Stage(path, "1");
  Publish();
  Synchronize();
  _manager->DeleteFiles([](const std::string& path, int) { return path.starts_with("voice"); });
  // Removed without the manager's knowledge, so it counts as lacking only once the next call has
  // looked for it and updated the list.
  DeleteFile(Downloaded("lost.enc"));
  EXPECT_TRUE(_manager->IsNotExistsDownloadedFileAndUpdateList("lost"));
  EXPECT_FALSE(_manager->IsNotExistsDownloadedFileAndUpdateList("kept"));
  EXPECT_EQ(_manager->GetUpdateBatchFiles(), (Array<DownloadFile>{{"voice/a", 1}, {"lost", 1}}));

  WriteFileAtomically(Downloaded(".engine/own"), Bytes{1});
  _manager->DeleteResourceList();
  // Files under ".engine" do not belong to the resources and survive the wipe.
  EXPECT_TRUE(FileExists(Downloaded(".engine/own")));
  EXPECT_FALSE(FileExists(Downloaded("kept.enc")));
  // The list and all three files.
  EXPECT_EQ(Synchronize().size(), 4u);
}

// What the device lost between two launches, or what a folder stands in place of, counts as outdated when the list is
// read: a batch file is in the next batch, an on-demand one is fetched at its next use, and both are written whole.
TEST_F(RevisionManagerTest, FilesGoneFromTheDeviceAreFetchedAgainAtTheNextLaunch) {
  for (const char* path : {"Master/gone", "Master/folder", "kept", "plain/sound", "ondemand/chart"}) Stage(path, "1");
  Publish();
  Synchronize();
  EXPECT_TRUE(Await(_manager->DownloadAsync("ondemand/chart")));
  // Drops the requests made so far, so that the next round shows only what the restart caused.
  _server.TakeRequests();

  DeleteFile(Downloaded("Master/gone.enc"));
  DeleteFile(Downloaded("plain/sound"));
  for (const char* name : {"Master/folder.enc", "ondemand/chart.enc"}) {
    DeleteFile(Downloaded(name));
    // A folder with something in it cannot be replaced by a plain rename or delete, so the manager
    // has to clear the whole of it first.
    std::filesystem::create_directories(Downloaded(name) + "/inside");
  }
  Restart();
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "Master/gone.enc", "Master/folder.enc", "plain/sound"}));
  EXPECT_TRUE(Await(_manager->DownloadAsync("ondemand/chart")));
  EXPECT_EQ(_server.TakeRequests(), Paths{"ondemand/chart.enc"});
  for (const char* path : {"Master/gone", "Master/folder", "kept", "ondemand/chart"}) EXPECT_EQ(Stored(path), "1");
  EXPECT_EQ(ReadFile(Downloaded("plain/sound")), (std::vector<uint8_t>{'1'}));
}

// A master file that could not be read is dropped by its reader; the next answer, at the same revision, fetches it.
TEST_F(RevisionManagerTest, AForgottenFileIsInTheNextBatch) {
  for (const char* path : {"Master/damaged", "kept"}) Stage(path, "1");
  Publish();
  Synchronize();
  EXPECT_EQ(Synchronize(), Paths{});
  _manager->Forget("Master/damaged");
  EXPECT_FALSE(FileExists(Downloaded("Master/damaged.enc")));
  // Forgetting a file makes the list itself be read again, even though the revision has not moved;
  // the round after is quiet once more.
  EXPECT_EQ(Synchronize(), (Paths{ServerList, "Master/damaged.enc"}));
  EXPECT_EQ(Synchronize(), Paths{});
}

}  // namespace
}  // namespace Pumice
