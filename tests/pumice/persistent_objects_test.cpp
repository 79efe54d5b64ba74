/*
 * Checks that objects marked to persist, singletons and plugin receivers outlive the scene they
 * were made in, and that links from outside reach the subscribers of URLScheme. Instance and
 * AddReceiver both return the object that exists, or make one when there is none.
 */
#include "engine/device/incoming_links.h"
#include "engine/scene/resources.h"
#include "pumice/plugins/plugin_receiver.h"
#include "pumice/plugins/url_scheme.h"
#include "pumice/singleton_mono_behaviour.h"
#include "tests/support/frames.h"

namespace Pumice::Plugins {
namespace {

class Jukebox : public SingletonMonoBehaviour<Jukebox> {
  COMPONENT(Jukebox, SingletonMonoBehaviour<Jukebox>);
};
REGISTER(Jukebox);

using PersistentObjectsTest = SceneTest;

TEST_F(PersistentObjectsTest, OutliveTheirSceneAndComeBackWhenDestroyed) {
  const auto scene = Engine::Scene::CreateEmpty("First");
  const auto marked =
      Instantiate(Resources::Build(R"(<Template><Object name="Kept" component="DontDestroySetter"/></Template>)"));
  const auto jukebox = Jukebox::Instance();
  const auto receiver = PluginReceiver::AddReceiver<URLScheme>();
  // Asked for again after this, the jukebox and the receiver must be the same objects and not
  // replacements.
  Await(scene->UnloadAsync());
  EXPECT_TRUE(IsAlive(marked));
  EXPECT_EQ(marked->Components().Count(), 1);
  EXPECT_EQ(Jukebox::Instance(), jukebox);
  EXPECT_EQ(PluginReceiver::AddReceiver<URLScheme>(), receiver);

  // This takes the persistent objects too, so the next request has to make new ones instead of
  // handing out dead ones.
  Engine::Scene::UnloadAll();
  EXPECT_TRUE(IsAlive(Jukebox::Instance()));
  EXPECT_TRUE(IsAlive(PluginReceiver::AddReceiver<URLScheme>()));
}

TEST_F(PersistentObjectsTest, OnlyAbsoluteAddressesArePublished) {
  std::vector<std::string> hosts;
  const auto listening = URLScheme::OnOpen().Subscribe([&](const Uri& uri) { hosts.push_back(uri.Host); });
  IncomingLinks::Activate("velk://club?id=1");
  // Without a scheme the text is refused with an error before anything is published, so the hosts
  // hold only the first link's.
  EXPECT_THROW(PluginReceiver::AddReceiver<URLScheme>()->URLSchemeReceiver("club/1"), FormatError);
  EXPECT_EQ(hosts, std::vector<std::string>{"club"});
}

}  // namespace
}  // namespace Pumice::Plugins
