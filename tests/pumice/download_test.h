/*
 * Plays both sides of a download: a local server with a pending file list, and the manager that
 * reads from it. Stage puts a file on the server and in the list, Publish serves the list as the
 * next revision, and UpdateList has the manager read it. Stage comes before Publish, as entries
 * carry the number of the revision still to come.
 */
#pragma once

#include "engine/serialization/message_pack.h"
#include "pumice/asset_management/revision_manager.h"
#include "tests/pumice/configured_test.h"
#include "tests/support/web_server.h"

namespace Pumice {

/// A phone with a revision manager, and a server that publishes files for it.
class DownloadTest : public ConfiguredTest {
 protected:
  using Paths = std::vector<std::string>;

  DownloadTest() { Restart(); }
  ~DownloadTest() override {
    // These are static, so a later test would otherwise find the manager or the handlers of this
    // one.
    RevisionManager::Instance = nullptr;
    RevisionManager::RetryConfirm = FileDownloader::RetryConfirm = nullptr;
  }

  void Restart() {
    _manager = New<RevisionManager>();
    _manager->ResourceUrl = _server.Url();
  }

  /// Adds or replaces a file of the next revision.
  void Stage(const std::string& path, const Bytes& contents) {
    const std::string name = RevisionManager::StoredName(path);
    // A path that StoredName leaves unchanged is served as plain bytes, others enciphered; the
    // list counts the plain bytes either way.
    _server.Serve(name, {.Body = std::string(AsText(name == path ? contents : Enciphered(contents)))});
    _list.Set(path, {_revision + 1, contents.Count()});
  }
  void Stage(const std::string& path, std::string_view text) { Stage(path, ToBytes(text)); }

  void Publish() {
    // The list names itself, and must do so before it is serialized for the served copy to hold
    // that entry. The revision goes up last because Stage adds one to it.
    _list.Set(RevisionManager::FileName, {_revision + 1, 0});
    Stage(RevisionManager::FileName, MessagePack::Serialize(_list));
    ++_revision;
  }

  void UpdateList() { Await(_manager->UpdateServerRevisionAsync(_revision)); }

  WebServer _server;
  Ref<RevisionManager> _manager;
  Map<std::string, std::pair<int, int>> _list;
  int _revision = 0;
};

}  // namespace Pumice
