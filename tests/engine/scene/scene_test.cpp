/*
 * Drives the scene system through one XML stage and a few hand-built objects. The components are
 * registered for reflection, the templates are added once for the whole suite, and LoadStage turns
 * the stage into a live tree whose root Rig hands a test typed references to its lamps. From there
 * the tests check binding, layout, cloning, hooks, reparenting and cancellation. Destruction is
 * deferred, so a test runs frames or awaits an unload before it checks the effects.
 */
#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/reactive/subject.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

struct Loud {
  int Volume;
};

class Lamp : public Component {
  COMPONENT(Lamp, Component);
  MARKS(Loud{3});

 public:
  // Destroys its own object before it suspends, so the flow is canceled during the delay and the
  // -1 is not stored; the leak test still reads 100 watts afterwards.
  Task<int> LeaveAndCarryOnAsync() {
    DestroyObject();
    co_await DelayFrames(2);
    Watts = -1;
    co_return Watts;
  }
  Task<> WaitForSwitchAsync() { co_await Switched.FirstAsync(); }
  void Dim(int watts) { Watts = watts; }

  int Watts = 0;
  std::string History;
  Subject<> Switched;

 private:
  void Awake() override { History += "awake "; }
  void OnEnable() override { History += "on "; }
  void Start() override { History += "start "; }
  void Update() override { History += "update "; }
  void OnDisable() override { History += "off "; }
  void OnDestroy() override { History += "destroy"; }
};
REGISTER(Lamp, Watts, Dim);

class Strobe : public Lamp {
  COMPONENT(Strobe, Lamp);
};
REGISTER(Strobe);

struct Cue {
  Ref<Lamp> Target;
  Color Tint;
  GROUP_FIELDS(Cue, Target, Tint);
};

class Rig : public Component {
  COMPONENT(Rig, Component);

 public:
  Ref<Lamp> Key;
  Array<Ref<Lamp>> Fills;
  OptionalRef<Lamp> Spare;
  Array<Cue> Cues;
};
REGISTER(Rig, Key, Fills, Spare, Cues);

class Scenes : public SceneTest {
 protected:
  static void SetUpTestSuite() {
    // The nested Rig holds a key of its own, which must not be bound to the outer Rig. The root
    // Lamp of Stand keeps its 7 watts, while power goes through the alias and gives the inner bulb
    // 60.
    Resources::AddSource(R"(<Templates>
      <Constant name="bright" value="100"/>
      <Style name="dim" for="Lamp" watts="5"/>
      <Template element="Stand">
        <Alias name="power" to="bulb.watts"/>
        <Lamp watts="7" size="10"><Lamp id="bulb"/><Node slot="true" name="Tray"/></Lamp>
      </Template>
      <Template path="Scene/Stage">
        <Rig size="400 200" spare="#stand.bulb">
          <Rig><Lamp id="key"/></Rig>
          <Lamp id="key" watts="$bright" anchor="top-right" size="40 20" margin="8"/>
          <Lamp id="fills" style="dim" anchor="bottom-stretch" height="30" margin="0 10"/>
          <Stand id="fills stand" component="Strobe" power="60"><Node name="Cup"/></Stand>
          <Field name="cues"><Item target="#stand" tint="#FF0000/0.5"/></Field>
        </Rig>
      </Template>
    </Templates>)",
                         "stage.xml");
  }
  static Ref<Rig> LoadStage() { return Scene::Load("Stage")->Roots().First()->GetComponent<Rig>(); }
};

TEST_F(Scenes, TemplatesBindSetAndPlace) {
  const auto rig = LoadStage();
  EXPECT_EQ(rig->Key->Watts, 100);
  EXPECT_EQ(rig->Fills.Select([](const Ref<Lamp>& lamp) { return lamp->Watts; }), (Array{5, 7}));
  EXPECT_TRUE(rig->Fills[1].Is<Strobe>());
  EXPECT_EQ(rig->Spare->Watts, 60);
  EXPECT_EQ(rig->Cues[0].Target, rig->Fills[1]);
  EXPECT_EQ(rig->Cues[0].Tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(rig->Fills[1]->GetGameObject()->FindChild("Tray/Cup"));

  // The 400 by 200 rig is centered on the origin, so its top-right corner is (200, 100). The
  // margin of 8 puts the key's corner at (192, 92), and its size of 40 by 20 puts the opposite one
  // at (152, 72).
  EXPECT_EQ(rig->Key->GetRectTransform()->WorldCorners()[0], (Vector3{152, 72, 0}));
  rig->GetRectTransform()->SetWidth(600);
  // The stretched lamp keeps 10 at either side, 600 - 20 = 580, and the key follows the right edge
  // to 300 - 8 = 292.
  EXPECT_EQ(rig->Fills[0]->GetRectTransform()->Size(), (Vector2{580, 30}));
  EXPECT_EQ(rig->Key->GetTransform()->Position(), (Vector3{292, 92, 0}));
}

TEST_F(Scenes, FaultsInTemplatesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Rig/>", "Key"},
      {"<Lamp volts='1'/>", "volts"},
      {"<Lamp watts='many'/>", "not an integer"},
      {"<Lamp style='neon'/>", "unknown style"},
      {"<Lamp watts='$none'/>", "unknown constant"},
      {"<Candle/>", "Candle"},
      {"<Include path='Nowhere'/>", "Nowhere"},
      {"<Lamp>", "mismatch"},
  };
  for (const auto& [body, complaint] : cases) {
    EXPECT_THAT([&] { Resources::Build(std::string("<Template>\n") + body + "</Template>", "bad.xml"); },
                testing::ThrowsMessage<TemplateError>(
                    testing::AllOf(testing::StartsWith("bad.xml:2:"), testing::HasSubstr(complaint))));
  }
}

TEST_F(Scenes, ClonesRemapInnerReferencesOnly) {
  const auto rig = LoadStage();
  // Spare now points into a second stage, outside the copied tree, so the clone must share it; Key
  // lies inside and must become the clone's own.
  rig->Spare = LoadStage()->Key;
  const auto copy = Instantiate(rig, rig->Key);
  EXPECT_EQ(copy->GetGameObject()->Name(), "Stage(Clone)");
  EXPECT_EQ(copy->Key->GetGameObject()->Parent(), copy->GetGameObject());
  EXPECT_EQ(copy->Spare, rig->Spare);
}

TEST_F(Scenes, ACopyBesideItsOriginalIsItsParentsLastChild) {
  const auto rig = LoadStage();
  const auto [fill, stand] = std::pair(rig->Fills[0], rig->Fills[1]);
  const auto copy = InstantiateBeside(fill);
  EXPECT_EQ(copy->GetGameObject()->Parent(), rig->GetGameObject());
  EXPECT_EQ(rig->GetGameObject()->Children().Last(), copy->GetGameObject());
  EXPECT_EQ(copy->Watts, 5);
  const auto standCopy = InstantiateBeside(Ref<GameObject>(stand->GetGameObject()));
  EXPECT_EQ(rig->GetGameObject()->Children().Last(), standCopy);
  EXPECT_EQ(standCopy->GetComponent<Strobe>()->Watts, 7);
  // The rig's children begin as the nested Rig, the key, the fill and the stand, so the stand is
  // at 3 and stays there while copies go to the end.
  EXPECT_EQ(stand->GetGameObject()->SiblingIndex(), 3);
}

TEST_F(Scenes, HooksRunInOrderAndTypesKnowTheirBases) {
  const auto parent = GameObject::Create("Parent");
  parent->SetActive(false);
  const auto lamp = GameObject::Create("Child", parent)->AddComponent<Strobe>();
  // No hook may run in this frame: the parent is inactive, so History has to begin after the
  // activation below.
  RunFrames();
  parent->SetActive(true);
  RunFrames();
  parent->Destroy();
  EXPECT_TRUE(IsAlive(lamp));
  RunFrames(2);
  EXPECT_FALSE(IsAlive(lamp));
  EXPECT_EQ(lamp->History, "awake on start update update off destroy");

  // The mark and the method are declared on Lamp, so a Strobe finds them through its base type.
  // Invoke converts the text to the int that Dim takes.
  EXPECT_EQ(lamp->GetType().FindMark<Loud>()->Volume, 3);
  lamp->GetType().FindMethod("Dim")->Invoke(*lamp, "12");
  EXPECT_EQ(lamp->Watts, 12);
}

TEST_F(Scenes, ReparentingCanKeepTheWorldPlacement) {
  const auto parent = GameObject::Create("Parent")->GetTransform();
  parent->SetLocalScale(2);
  parent->SetLocalEulerAngles({0, 0, -90});
  const auto child = GameObject::Create("Child")->GetTransform();
  child->SetPosition({4, 0, 0});
  child->SetParent(parent, true);
  EXPECT_EQ(parent->LocalEulerAngles().z, 270);
  // Undoing the parent's turn takes (4, 0, 0) to (0, 4, 0), and dividing by its scale of 2 gives
  // (0, 2, 0).
  EXPECT_NEAR(Distance(child->LocalPosition(), {0, 2, 0}), 0, 1e-4);
  EXPECT_EQ(child->LocalScale().x, 0.5f);
}

TEST_F(Scenes, FlowsEndWithTheirObjectsAndNothingLeaks) {
  const auto visit = [] {
    const auto key = LoadStage()->Key;
    const auto flow = key->LeaveAndCarryOnAsync();
    const auto wait = Scene::FindComponent<Strobe>()->WaitForSwitchAsync();
    Await(Scene::Loaded().Last()->UnloadAsync());
    EXPECT_TRUE(wait.IsCanceled());
    RunFrames(3);
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_EQ(key->Watts, 100);
  };
  visit();
  // Counted after a first visit, so objects that are created once and then kept do not pass for
  // leaks.
  const int live = Object::LiveCount();
  visit();
  EXPECT_EQ(Object::LiveCount(), live);
}

}  // namespace
}  // namespace Engine
