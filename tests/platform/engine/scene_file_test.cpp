/*
 * Writes scene and template JSON into a temporary asset folder, loads it through the engine and
 * checks the objects that result or the problem that is reported. The Sf components give the
 * reader one field of every kind used here and a few calls for click lists. Scenes are looked up
 * by name in the scenes folder and templates by name in the templates folder; references between
 * objects are resolved after the objects exist, so they may point forwards. A scene with a problem
 * must leave the current scene as it was. The last tests call CheckAll, which goes over a whole
 * asset folder and lists problems without a running game.
 */
#include "platform/engine/scene_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/asset_reader.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"
#include "tests/platform/store/temp_dir.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

// The values leave out 1, so a reader that used the position of a name in the list instead of its
// value would turn "Fast" into 1 and fail.
enum class SfSpeed { Slow = 0, Fast = 2 };

}  // namespace outbreak

// Stands outside the namespace and therefore names the type in full. The names given here are the
// ones accepted in files and listed in the message for an unknown one.
OUTBREAK_ENUM(outbreak::SfSpeed, {"Slow", 0}, {"Fast", 2})

namespace outbreak {
namespace {

using store_testing::TempDir;
using store_testing::WriteBytes;

// A plain record, not a component: it appears in files as a JSON object inside a field or a list.
// Its icon shows that references are resolved inside records too.
struct SfRow {
  std::string label;
  int price = 0;
  Ref<SceneObject> icon;
  static void Describe(Reflect<SfRow>& r) {
    r.field("label", &SfRow::label);
    r.field("price", &SfRow::price);
    r.field("icon", &SfRow::icon);
  }
};
OUTBREAK_RECORD(SfRow)

class SfHealth : public Component {
 public:
  int hitPoints = 100;
  void Heal() { hitPoints += 10; }
  void Damage(int amount) { hitPoints -= amount; }
  // Takes an object, so a click list has to turn its "arg" path into a pointer first. A null
  // target is ignored.
  void Hide(SceneObject* target) {
    if (target) target->SetActive(false);
  }
  // The strings are the keys and call names that files use; renaming one breaks each JSON text
  // that mentions it.
  static void Describe(Reflect<SfHealth>& r) {
    r.field("hitPoints", &SfHealth::hitPoints);
    r.call("Heal", &SfHealth::Heal);
    r.call("Damage", &SfHealth::Damage);
    r.call("Hide", &SfHealth::Hide);
  }
};
OUTBREAK_COMPONENT(SfHealth)

class SfBossHealth : public SfHealth {
 public:
  // Takes the field and the calls from SfHealth through base, so files can set hitPoints or call
  // "Damage" on it as on the base class.
  static void Describe(Reflect<SfBossHealth>& r) { r.base<SfHealth>(); }
};
OUTBREAK_COMPONENT(SfBossHealth)

class SfAmmo : public Component {
 public:
  int rounds = 0;
  static void Describe(Reflect<SfAmmo>& r) { r.field("rounds", &SfAmmo::rounds); }
};
OUTBREAK_COMPONENT(SfAmmo)

class SfEverything : public Component {
 public:
  // The members of this class cover the kinds of value the reader must handle: scalars, vectors,
  // colours, enumerations, lists, records, references and click lists. Their initial values matter
  // too, since a key left out of the file keeps them.
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Vec2 size{0};
  Vec3 offset{0};
  Color tint;
  SfSpeed pace = SfSpeed::Slow;
  std::vector<int> levels;
  std::vector<Color> palette;
  std::vector<SfSpeed> paces;
  std::vector<SfRow> rows;
  SfRow best;
  Ref<SceneObject> target;
  Ref<SfHealth> health;
  EventList onClick;
  // A field added above also needs a line here, otherwise the reader rejects its key as unknown.
  static void Describe(Reflect<SfEverything>& r) {
    r.field("flag", &SfEverything::flag);
    r.field("count", &SfEverything::count);
    r.field("speed", &SfEverything::speed);
    r.field("label", &SfEverything::label);
    r.field("size", &SfEverything::size);
    r.field("offset", &SfEverything::offset);
    r.field("tint", &SfEverything::tint);
    r.field("pace", &SfEverything::pace);
    r.field("levels", &SfEverything::levels);
    r.field("palette", &SfEverything::palette);
    r.field("paces", &SfEverything::paces);
    r.field("rows", &SfEverything::rows);
    r.field("best", &SfEverything::best);
    r.field("target", &SfEverything::target);
    r.field("health", &SfEverything::health);
    r.field("onClick", &SfEverything::onClick);
  }
};
OUTBREAK_COMPONENT(SfEverything)

void ExpectColor(const Color& c, float r, float g, float b, float a) {
  // Colours written as hex go through a division by 255, so the channels are compared with a small
  // tolerance.
  EXPECT_NEAR(c.r, r, 1e-3f);
  EXPECT_NEAR(c.g, g, 1e-3f);
  EXPECT_NEAR(c.b, b, 1e-3f);
  EXPECT_NEAR(c.a, a, 1e-3f);
}

// Gives each test its own empty asset folder and an engine that loads scenes from it. Tests write
// their files first and load afterwards.
class SceneFileTest : public LaunchFixture {
 protected:
  SceneFileTest() {
    // The registry is shared by the whole program, so scenes registered by an earlier test are
    // dropped before this folder is installed.
    SceneRegistry::Clear();
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    SceneFiles::Install(dir.path());
  }
  // Runs before the member dir is destroyed, so no scene that reads from the temporary folder
  // stays registered after the test.
  ~SceneFileTest() override { SceneRegistry::Clear(); }

  // Writing the same name again replaces the text, which lets one test load "Bad" many times with
  // different contents.
  void Scene(const std::string& name, std::string_view text) {
    WriteBytes(dir / "scenes" / (name + ".json"), text);
  }
  void Template(const std::string& name, std::string_view text) {
    WriteBytes(dir / "templates" / (name + ".json"), text);
  }
  // Loads by name and runs the frame the load activates in.
  bool Load(const std::string& name) {
    // LoadScene only accepts the request and the switch happens in the next frame, so the frame
    // must run before the name is compared. The result is true only if the request was accepted
    // and the new scene is the current one.
    bool known = engine.LoadScene(name);
    Frames(1);
    return known && engine.sceneName() == name;
  }
  // The component of the loaded scene; a missing one fails the test (GoogleTest reports the throw).
  template <class T>
  T& On(std::string_view path) {
    // Throws instead of returning null, because callers use the reference straight away. The path
    // must start at a scene root, as in "/Walker/Hands/Gun".
    SceneObject* o = engine.FindPath(path);
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) throw std::runtime_error("no such component on " + std::string(path));
    return *t;
  }

  TempDir dir;
};

TEST_F(SceneFileTest, EveryKindOfFieldValueLandsInItsField) {
  // The object is inactive and its component disabled, so the test also shows that both switches
  // are taken from the file and that fields are filled in regardless. The icon path names a child
  // of the same object.
  Scene("All", R"json({ "objects": [
    { "name": "Hud", "tag": "UI", "active": false,
      "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "children": [ { "name": "Icon" } ],
      "components": [ { "type": "SfEverything", "enabled": false,
        "flag": true, "count": -7, "speed": 2, "label": "Cash",
        "size": [1.5, 2], "offset": [1, 2, 3], "tint": "#FF000080", "pace": "Fast",
        "levels": [3, 1, 2], "palette": ["#00ff00", [0.5, 0.5, 0.5], [0, 0, 1, 0.25]],
        "paces": ["Fast", 0, 7],
        "rows": [ { "label": "Pistol", "price": 100, "icon": "/Hud/Icon" }, { "label": "Rifle" } ],
        "best": { "label": "Rifle", "price": 250 },
        "target": null, "health": null, "onClick": [] } ] } ] })json");
  ASSERT_TRUE(Load("All"));

  SceneObject* hud = engine.FindPath("/Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->tag, "UI");
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_EQ(hud->transform.localPosition, Vec3(1, 2, 3));
  // Two unit quaternions for the same orientation have a dot product of 1 here. Comparing them
  // member by member would trip over rounding.
  EXPECT_NEAR(glm::dot(hud->transform.localRotation, EulerDegrees(Vec3(0, 90, 0))), 1.0f, 1e-5f);
  EXPECT_EQ(hud->transform.localScale, Vec3(2, 2, 2));

  auto& e = *hud->GetComponent<SfEverything>();
  EXPECT_FALSE(e.enabled());
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -7);
  EXPECT_EQ(e.speed, 2.0f);
  EXPECT_EQ(e.label, "Cash");
  EXPECT_EQ(e.size, Vec2(1.5f, 2));
  EXPECT_EQ(e.offset, Vec3(1, 2, 3));
  // "#FF000080" has a fourth pair for alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  ExpectColor(e.tint, 1, 0, 0, 128 / 255.0f);
  EXPECT_EQ(e.pace, SfSpeed::Fast);
  EXPECT_EQ(e.levels, (std::vector<int>{3, 1, 2}));
  // Three ways to write a colour: six hex digits, three numbers and four numbers. The first two
  // name no alpha and get 1.
  ASSERT_EQ(e.palette.size(), 3u);
  ExpectColor(e.palette[0], 0, 1, 0, 1);
  ExpectColor(e.palette[1], 0.5f, 0.5f, 0.5f, 1);
  ExpectColor(e.palette[2], 0, 0, 1, 0.25f);
  EXPECT_EQ(e.paces, (std::vector<SfSpeed>{SfSpeed::Fast, SfSpeed::Slow, static_cast<SfSpeed>(7)}))
      << "a number is taken as it stands";
  ASSERT_EQ(e.rows.size(), 2u);
  EXPECT_EQ(e.rows[0].label, "Pistol");
  EXPECT_EQ(e.rows[0].price, 100);
  EXPECT_EQ(e.rows[0].icon.get(), hud->Find("Icon"));
  // The second row gives no price, so the record's initial 0 stands.
  EXPECT_EQ(e.rows[1].price, 0);
  EXPECT_EQ(e.best.label, "Rifle");
  EXPECT_EQ(e.best.price, 250);
  // A null reference is a valid value and reads empty; it is not reported as a path that leads
  // nowhere.
  EXPECT_FALSE(e.target);
  EXPECT_TRUE(e.onClick.calls.empty());
}

TEST_F(SceneFileTest, ReferencesResolveForwardsIntoTemplatesAndInsideCopies) {
  // Paths beginning with "." start at the object that holds the component: "." is that object and
  // "./Hands/Gun" lies below it. A "#" picks a component on the object by type, which a click list
  // uses to say whose call it means.
  Template("Zombie", R"json({ "name": "Zombie", "tag": "Enemy",
    "components": [
      { "type": "SfHealth", "hitPoints": 80 },
      { "type": "SfEverything", "target": "./Hands/Gun", "health": ".",
        "onClick": [ { "target": ".#SfHealth", "call": "Heal" },
                     { "target": ".#SfHealth", "call": "Hide", "arg": "./Hands" } ] } ],
    "children": [ { "name": "Hands", "children": [
      { "name": "Gun", "components": [ { "type": "SfAmmo", "rounds": 30 } ] } ] } ] })json");
  // Spawner comes first and points at Flag and Boss, which the file defines further down. In
  // overrides, a bare type name means a component on the instance's root, while
  // "./Hands/Gun#SfAmmo" reaches one below it. The second instance has no name and so appears
  // under the template's own, "/Zombie".
  Scene("Level", R"json({ "objects": [
    { "name": "Spawner", "components": [ { "type": "SfEverything",
        "target": "template:Zombie", "health": "/Arena/Boss",
        "onClick": [ { "target": "/Arena/Boss#SfBossHealth", "call": "Damage", "arg": 5 },
                     { "target": "/Arena/Boss#SfBossHealth", "call": "Hide", "arg": "/Flag" } ] } ] },
    { "name": "Flag" },
    { "template": "Zombie", "name": "Walker", "position": [1, 2, 3],
      "overrides": { "SfHealth": { "hitPoints": 50 }, "./Hands/Gun#SfAmmo": { "rounds": 3 } } },
    { "template": "Zombie" },
    { "name": "Arena", "children": [ { "name": "Boss", "components": [ { "type": "SfBossHealth" } ] } ] }
  ] })json");
  ASSERT_TRUE(Load("Level"));

  SceneObject* zombie = engine.FindTemplate("Zombie");
  ASSERT_NE(zombie, nullptr);
  // The template is kept outside the scene, so a reference to it is a source for copies and not an
  // object in play.
  EXPECT_FALSE(zombie->inScene());
  auto& spawner = On<SfEverything>("/Spawner");
  auto& boss = On<SfBossHealth>("/Arena/Boss");
  EXPECT_EQ(spawner.target.get(), zombie);
  EXPECT_EQ(spawner.health.get(), &boss) << "a forward reference, and a derived class will do";
  // Runs both entries of the list: Damage with 5 takes the boss from 100 to 95, then Hide switches
  // off the flag.
  spawner.onClick.Invoke();
  EXPECT_EQ(boss.hitPoints, 95);
  EXPECT_FALSE(engine.FindPath("/Flag")->activeSelf()) << "an object argument given by its path";

  SceneObject* walker = engine.FindPath("/Walker");
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->tag, "Enemy");
  EXPECT_EQ(walker->transform.localPosition, Vec3(1, 2, 3));
  auto& walkerHealth = On<SfHealth>("/Walker");
  EXPECT_EQ(walkerHealth.hitPoints, 50);
  EXPECT_EQ(On<SfAmmo>("/Walker/Hands/Gun").rounds, 3);
  // Overrides go into the copy alone. If they were written into the template, later instances
  // would start with 3 rounds.
  EXPECT_EQ(zombie->Find("Hands/Gun")->GetComponent<SfAmmo>()->rounds, 30) << "the template keeps its own";
  EXPECT_EQ(On<SfHealth>("/Zombie").hitPoints, 80) << "the instance without overrides";

  // The template's relative references point into each copy, not into the template.
  auto& inWalker = On<SfEverything>("/Walker");
  EXPECT_EQ(inWalker.target.get(), walker->Find("Hands/Gun"));
  EXPECT_EQ(inWalker.health.get(), &walkerHealth);
  // Heal adds 10 to the walker's 50. Were the click list still tied to the template, its 80 would
  // have changed instead.
  inWalker.onClick.Invoke();
  EXPECT_EQ(walkerHealth.hitPoints, 60);
  EXPECT_EQ(zombie->GetComponent<SfHealth>()->hitPoints, 80);
  EXPECT_FALSE(walker->Find("Hands")->activeSelf()) << "an object argument of the copy's own";
  EXPECT_TRUE(zombie->Find("Hands")->activeSelf());
}

// A template file may itself be an instance of another template: a renamed copy with overrides
// whose references point into itself, while the original stays as it was.
TEST_F(SceneFileTest, ATemplateCanBeMadeFromAnother) {
  Template("Man", R"json({ "name": "Man", "tag": "Player",
    "components": [ { "type": "SfHealth", "hitPoints": 80 }, { "type": "SfEverything", "health": "." } ] })json");
  // Gives just a new name and other hit points. The tag and the SfEverything component come from
  // Man, as does the reference ".", which must end up on Woman's own health.
  Template("Woman", R"json({ "template": "Man", "name": "Woman", "overrides": { "SfHealth": { "hitPoints": 60 } } })json");
  Scene("Pair", R"json({ "objects": [
    { "name": "Spawner", "components": [ { "type": "SfEverything", "target": "template:Woman" } ] },
    { "template": "Man" }, { "template": "Woman" } ] })json");
  ASSERT_TRUE(Load("Pair"));
  SceneObject* woman = engine.FindTemplate("Woman");
  ASSERT_NE(woman, nullptr);
  EXPECT_FALSE(woman->inScene());
  EXPECT_EQ(On<SfEverything>("/Spawner").target.get(), woman);
  // Man is instanced in the same scene as Woman, so an override that leaked into the original
  // would show here as 60.
  EXPECT_EQ(On<SfHealth>("/Man").hitPoints, 80);
  EXPECT_EQ(On<SfHealth>("/Woman").hitPoints, 60);
  EXPECT_EQ(engine.FindPath("/Woman")->tag, "Player");
  EXPECT_EQ(On<SfEverything>("/Woman").health.get(), &On<SfHealth>("/Woman"));
}

TEST_F(SceneFileTest, FilesOfTheCurrentFormatLoadWhetherOrNotTheySayIt) {
  Template("Crate", R"({"format": 1, "name": "Crate"})");
  // The instance sits below a plain object, so its path is /A/Crate: the parent from the scene,
  // the name from the template.
  Scene("Yard", R"({"format": 1, "objects": [{"name": "A", "children": [{"template": "Crate"}]}]})");
  ASSERT_TRUE(Load("Yard"));
  EXPECT_NE(engine.FindPath("/A/Crate"), nullptr);
  // "format" is a key of the file, not of every object in it.
  Scene("Deep", R"({"objects": [{"name": "A", "format": 1}]})");
  EXPECT_FALSE(Load("Deep"));
}

TEST_F(SceneFileTest, BuilderForAFileFindsTheTemplatesBesideItsFolder) {
  Template("Crate", R"json({ "name": "Crate", "components": [ { "type": "SfAmmo", "rounds": 6 } ] })json");
  // This folder lies next to templates, outside the scenes folder that the fixture installed.
  std::filesystem::create_directories(dir / "levels");
  WriteBytes(dir / "levels" / "Yard.json", R"json({ "objects": [ { "template": "Crate" } ] })json");
  // The file cannot be found by name in the scenes folder, so it is registered by hand. With no
  // templates folder given, BuilderFor takes the one beside the folder of the scene file.
  SceneRegistry::Add("Yard", SceneFiles::BuilderFor(dir / "levels" / "Yard.json"));
  ASSERT_TRUE(Load("Yard"));
  EXPECT_EQ(On<SfAmmo>("/Crate").rounds, 6);
}

// A templates folder that is missing or is no folder at all is named as such, not taken for a
// template that is not there.
TEST_F(SceneFileTest, AnUnusableTemplatesFolderIsNamedAsSuch) {
  std::filesystem::create_directories(dir / "levels");
  WriteBytes(dir / "levels" / "Yard.json", R"json({ "objects": [ { "template": "Crate" } ] })json");
  WriteBytes(dir / "not-a-folder", "");
  // In the first case the folder exists but has no such template, in the second it does not exist,
  // and in the third the path is an ordinary file. The same scene text is loaded in all three.
  const struct {
    std::filesystem::path templates;
    std::string problem;
  } cases[] = {
      {dir / "templates", "no template 'Crate'"},
      {dir / "gone", "no template 'Crate': there is no templates folder \"" + (dir / "gone").string()},
      {dir / "not-a-folder",
       "cannot read the templates folder \"" + (dir / "not-a-folder").string() + "\": it is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templates.string());
    // Registers the same scene name again for each case, now with the templates folder given
    // outright.
    SceneRegistry::Add("Yard", SceneFiles::BuilderFor(dir / "levels" / "Yard.json", c.templates));
    Log::Clear();
    EXPECT_FALSE(Load("Yard"));
    // Looks for part of the message, since the failure text may carry more around it, such as the
    // file concerned.
    EXPECT_NE(engine.lastSceneLoadFailure().find(c.problem), std::string::npos)
        << engine.lastSceneLoadFailure();
  }
}

// Repeats open and then close: Nested("[", "]", 2) gives "[[]]". With an empty close it simply
// repeats the first text, which is how a long path is built below.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += open;
  for (int i = 0; i < depth; ++i) out += close;
  return out;
}

// Small templates that each instance the next many times multiply past any real scene; the
// reader stops at its bound and says where, instead of running out of memory.
TEST_F(SceneFileTest, TemplatesMultiplyingPastTheObjectBoundAreReported) {
  constexpr int kFanOut = 20;  // 1, 21, 421, 8421, 168421 objects, and Fan5 would have 3.4 million
  Template("Fan0", R"json({ "name": "F0" })json");
  for (int k = 1; k <= 5; ++k) {
    std::string children;
    for (int i = 0; i < kFanOut; ++i)
      children += std::string(i ? ", " : "") + "{\"template\": \"Fan" + std::to_string(k - 1) + "\"}";
    // Every file from Fan1 on holds 20 instances of the one before, so each is tiny while the
    // objects it stands for grow twentyfold.
    Template("Fan" + std::to_string(k), R"({"name": "F", "children": [)" + children + "]}");
  }
  Scene("Fans", R"json({ "objects": [ { "template": "Fan5" } ] })json");
  EXPECT_FALSE(Load("Fans"));
  const std::vector<AssetProblem> problems = SceneFiles::CheckAll(dir.path());
  std::vector<std::string> shown;
  for (const AssetProblem& p : problems) shown.push_back(p.ToString());
  // Expanding Fan5 starts with its first child, which brings in 168421 objects and stays under
  // 200000. The bound is crossed within the second child, hence the index 1 in the path.
  const std::string expected = (dir / "templates" / "Fan5.json").string() +
                               ": /children/1: more than 200000 objects in one file, "
                               "counting those its templates bring in";
  // Searches the list instead of comparing it whole, because the scene that uses Fan5 may be
  // reported as well.
  EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << ::testing::PrintToString(shown);
}

TEST_F(SceneFileTest, BrokenScenesReportFilePathAndReasonAndLoadNothing) {
  // A scene that loads gives each broken one something to replace, so the loop can check that it
  // is still there afterwards.
  Scene("Good", R"json({ "objects": [ { "name": "Keep" } ] })json");
  ASSERT_TRUE(Load("Good"));

  // One broken scene with the templates it needs, the file the problem must be blamed on and the
  // text expected after that file's name. The blamed file can be a template when the fault lies
  // there.
  struct Case {
    const char* what;
    std::string scene;
    std::vector<std::pair<std::string, std::string>> templates;
    std::string file;  // under the asset folder
    std::string problem;  // "jsonPath: reason"
  };
  // Spliced in after an opening brace, so that each case adds only the field it is about.
  const std::string entity = R"("type": "SfEverything")";
  // Paths count from zero and lead to the exact value at fault. In the cycle, the file named is
  // CycleB, where the reference that closes the circle stands. Of 70 nested objects the first 64
  // are accepted, so the path has 64 steps of "/children/0" and ends at the 65th object. JSON
  // errors give line and column instead: column 18 is the brace after the stray comma, and column
  // 34 is the last character of 1e999.
  const std::vector<Case> cases = {
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "SfHealth", "hitPointz": 3}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/hitPointz: SfHealth has no field \"hitPointz\""},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "SfHealth", "hitPoints": "many"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/hitPoints: expected int, found \"many\""},
      {"unknown component type",
       R"({"objects": [{"name": "A", "components": [{"type": "SfNothing"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/type: unknown component type \"SfNothing\""},
      {"missing name", R"({"objects": [{"tag": "Enemy"}]})", {}, "scenes/Bad.json",
       "/objects/0: missing \"name\""},
      {"unknown enumeration name",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "pace": "Medium"}]}]})",
       {}, "scenes/Bad.json",
       "/objects/0/components/0/pace: \"Medium\" is not a value of SfSpeed (Slow, Fast)"},
      {"unresolved path",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "target": "/A/Nowhere"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/target: nothing at \"/A/Nowhere\""},
      {"wrong component type behind a reference",
       R"({"objects": [{"name": "A", "components": [{"type": "SfAmmo"}, {)" + entity +
           R"(, "health": "/A#SfAmmo"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/1/health: SfAmmo is not a SfHealth"},
      {"no component of the field's class",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "health": "/A"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/health: no SfHealth on \"/A\""},
      {"unknown call name in a click list",
       R"({"objects": [{"name": "A", "components": [{"type": "SfHealth"}, {)" + entity +
           R"(, "onClick": [{"target": "/A#SfHealth", "call": "Explode"}]}]}]})",
       {}, "scenes/Bad.json",
       "/objects/0/components/1/onClick/0/call: SfHealth has no call \"Explode\""},
      {"object argument that names nothing",
       R"({"objects": [{"name": "A", "components": [{"type": "SfHealth"}, {)" + entity +
           R"(, "onClick": [{"target": "/A#SfHealth", "call": "Hide", "arg": "/Gone"}]}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/1/onClick/0/arg: nothing at \"/Gone\""},
      {"invalid JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", {}, "scenes/Bad.json",
       "invalid JSON at line 3, column 18: syntax error while parsing object key"},
      {"template cycle", R"({"objects": [{"name": "A", "children": [{"template": "CycleA"}]}]})",
       {{"CycleA", R"({"name": "CA", "children": [{"template": "CycleB"}]})"},
        {"CycleB", R"({"name": "CB", "children": [{"name": "x", "children": [{"template": "CycleA"}]}]})"}},
       "templates/CycleB.json", "/children/0/children/0/template: template cycle: CycleA -> CycleB -> CycleA"},
      {"template name escaping its folder",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "target": "template:../Bad"}]}]})",
       {}, "scenes/Bad.json", "/objects/0/components/0/target: \"../Bad\" is not a template name"},
      {"objects nested too deep",
       R"({"objects": [)" + Nested(R"({"name": "A", "children": [)", "]}", 70) + "]}", {},
       "scenes/Bad.json",
       "/objects/0" + Nested("/children/0", "", 64) + ": objects nested deeper than 64 levels"},
      {"a deep array where a number belongs",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "levels": )" +
           Nested("[", "]", 100000) + "}]}]}",
       {}, "scenes/Bad.json", "/objects/0/components/0/levels/0: expected int, found an array"},
      {"a number too large for any float, where the text has it",
       "{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e999, 0, 0]}\n]}", {},
       "scenes/Bad.json", "invalid JSON at line 2, column 34: number overflow parsing '1e999'"},
      {"a vector of numbers too large for floats",
       R"({"objects": [{"name": "A", "position": [1, 1e300, 1e300]}]})", {}, "scenes/Bad.json",
       "/objects/0/position: entry 1 of [x, y, z], 1e+300, is out of range for a float"},
      {"a vector field of numbers too large for floats",
       R"({"objects": [{"name": "A", "components": [{)" + entity + R"(, "offset": [1e300, 0, 0]}]}]})",
       {}, "scenes/Bad.json",
       "/objects/0/components/0/offset: entry 0 of [x, y, z], 1e+300, is out of range for a float"},
      {"a scene of a newer format, with a key of that format",
       R"({"format": 2, "objects": [{"name": "A", "glow": true}]})", {}, "scenes/Bad.json",
       "/format: the file is of format 2, newer than this program reads (1); use a newer outbreak"},
      {"a format that is no version", R"({"format": "one", "objects": [{"name": "A"}]})", {},
       "scenes/Bad.json", "/format: expected a format version from 1, found \"one\""},
      {"a template of a newer format",
       R"({"objects": [{"name": "A", "children": [{"template": "Newer"}]}]})",
       {{"Newer", R"({"format": 3, "name": "N"})"}}, "templates/Newer.json",
       "/format: the file is of format 3, newer than this program reads (1)"},
  };
  // All cases run in one test and share its folder, so templates written for an earlier case are
  // still there for later ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene("Bad", c.scene);
    for (auto& [name, text] : c.templates) Template(name, text);
    // Emptied before each load, so that the line found below belongs to this case.
    Log::Clear();
    EXPECT_FALSE(Load("Bad"));
    // The checks together say that a failed load changes nothing: the name, the old object and the
    // absence of the new one.
    EXPECT_EQ(engine.sceneName(), "Good");
    EXPECT_NE(engine.FindPath("/Keep"), nullptr) << "the old scene stays";
    EXPECT_EQ(engine.FindPath("/A"), nullptr) << "nothing of the broken scene is loaded";
    const std::string expected = (dir / c.file).string() + ": " + c.problem;
    const auto& lines = Log::Lines();
    bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      // The expected text may be followed by more, which lets a case give just the beginning of a
      // long message.
      return line.starts_with("scene 'Bad' not loaded: ") && line.find(expected) != std::string::npos;
    });
    // Shows the last log line as a hint; the check for an empty log is needed because back() on an
    // empty list is undefined.
    EXPECT_TRUE(found) << "wanted " << expected << "\nlog: " << (lines.empty() ? "" : lines.back());
  }

  // A scene name is looked up inside the scenes folder only.
  WriteBytes(dir / "Secret.json", R"json({ "objects": [ { "name": "A" } ] })json");
  // Taken as paths from the scenes folder, both names would lead to the Secret.json just written,
  // so a refusal cannot be put down to a missing file.
  EXPECT_FALSE(engine.LoadScene("../Secret"));
  EXPECT_FALSE(engine.LoadScene("scenes/../../Secret"));
  Frames(1);
  EXPECT_EQ(engine.sceneName(), "Good");
}

TEST_F(SceneFileTest, TemplatesInSubfoldersResolveByTheirPathAndBadNamesAreRefused) {
  std::filesystem::create_directories(dir / "templates" / "levels" / "story_1");
  // The slashes in the name are folders under templates, while the object it makes is called
  // "Level3" as the file says.
  Template("levels/story_1/Level-03", R"json({ "name": "Level3", "components": [ { "type": "SfHealth", "hitPoints": 7 } ] })json");
  Scene("Story", R"json({ "objects": [
    { "template": "levels/story_1/Level-03", "overrides": { "SfHealth": { "hitPoints": 9 } } },
    { "name": "Spawner", "components": [ { "type": "SfEverything", "target": "template:levels/story_1/Level-03" } ] }
  ] })json");
  ASSERT_TRUE(Load("Story"));
  // The override of 9 wins over the template's 7, so instances from subfolders take overrides like
  // any other.
  EXPECT_EQ(On<SfHealth>("/Level3").hitPoints, 9);
  EXPECT_EQ(On<SfEverything>("/Spawner").target.get(), engine.FindTemplate("levels/story_1/Level-03"));

  // Accepted names are parts of letters, digits, underscores and hyphens, joined by single
  // slashes.
  for (std::string_view good : {"Zombie", "levels/Level03", "a/b/c", "x_1/y-2"})
    EXPECT_TRUE(IsTemplateName(good)) << good;
  // Covers the empty name, a slash at either end or doubled, dots in any place, a backslash, a
  // space and a zero byte. The last entry gives its length of 10, because a view made from the
  // bare literal would end at the zero byte and pass as "levels/a".
  for (std::string_view bad : std::initializer_list<std::string_view>{"", "/levels/Level03", "levels/", "levels//Level03", "levels/../Secret",
                               "levels/./Level03", "./Level03", "levels/Level.03", "levels\\Level03",
                               "levels/Level 03", "..", std::string_view("levels/a\0b", 10)})
    EXPECT_FALSE(IsTemplateName(bad)) << bad;

  // A scene name stays a single name: subfolders are for templates only.
  std::filesystem::create_directories(dir / "scenes" / "more");
  WriteBytes(dir / "scenes" / "more" / "Other.json", R"json({ "objects": [ { "name": "A" } ] })json");
  // The file exists and is valid, so the name alone is the reason for the refusal.
  EXPECT_FALSE(engine.LoadScene("more/Other"));
}

// Needs no launch or engine: CheckAll is handed the folder and reads the files itself.
TEST(SceneFileCheck, CheckAllReportsEveryProblemOfEverySceneAndTemplate) {
  TempDir dir;
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "templates");
  WriteBytes(dir / "scenes" / "Fine.json", R"json({ "objects": [ { "template": "Crate" } ] })json");
  // Holds three problems, two of them in one object, to show that checking goes on after the
  // first. Overriding SfAmmo is fine because Crate has one; SfHealth is reported even with an
  // empty override, since the instance has no such component.
  WriteBytes(dir / "scenes" / "Broken.json", R"json({ "objects": [
    { "name": "A", "colour": "red", "components": [ { "type": "SfHealth", "hitPoints": 1.5 } ] },
    { "template": "Crate", "overrides": { "SfAmmo": { "rounds": 2 }, "SfHealth": {} } } ] })json");
  WriteBytes(dir / "templates" / "Crate.json", R"json({ "name": "Crate", "components": [ { "type": "SfAmmo" } ] })json");
  // No scene uses this template, so its problem would never come up by loading scenes.
  WriteBytes(dir / "templates" / "Unused.json", R"json({ "name": "U", "components": [ { "type": "SfNothing" } ] })json");
  std::filesystem::create_directories(dir / "templates" / "levels");
  // Lies in a subfolder, which the check has to enter as well.
  WriteBytes(dir / "templates" / "levels" / "Level0.json", R"json({ "name": "L", "colour": 1 })json");

  std::vector<std::string> shown;
  for (const AssetProblem& p : SceneFiles::CheckAll(dir.path())) shown.push_back(p.ToString());
  const std::string broken = (dir / "scenes" / "Broken.json").string();
  // The whole list is compared, so the order counts: scenes come before templates, and nothing may
  // be reported for Fine.json or Crate.json.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       broken + ": /objects/0/colour: unknown key \"colour\"",
                       broken + ": /objects/0/components/0/hitPoints: expected int, found 1.5",
                       broken + ": /objects/1/overrides/SfHealth: no SfHealth on the instance",
                       (dir / "templates" / "Unused.json").string() +
                           ": /components/0/type: unknown component type \"SfNothing\"",
                       (dir / "templates" / "levels" / "Level0.json").string() +
                           ": /colour: unknown key \"colour\"",
                   }));
}

// Entries named like scene files that the game could not load as files fail the check instead of
// passing it and then being missing from the game.
TEST(SceneFileCheck, EntriesThatAreNotFilesAreReported) {
  TempDir dir;
  namespace fs = std::filesystem;
  // The ending makes this look like a scene, though it is a folder.
  fs::create_directories(dir / "scenes" / "Folder.json");
  fs::create_directories(dir / "templates");
  // Opening a pipe that nobody writes to would block, so the check has to look at the kind of
  // entry before it reads.
  ASSERT_EQ(mkfifo((dir / "scenes" / "Pipe.json").c_str(), 0600), 0);
  // A link to itself never reaches a file, and the system gives up on it with an error.
  fs::create_symlink(dir / "scenes" / "Loop.json", dir / "scenes" / "Loop.json");
  // This device yields zero bytes without end, so reading it to the end would never finish.
  fs::create_symlink("/dev/zero", dir / "templates" / "Zero.json");
  WriteBytes(dir / "scenes" / "Fine.json", R"json({ "objects": [] })json");

  std::vector<std::string> shown;
  for (const AssetProblem& p : SceneFiles::CheckAll(dir.path())) shown.push_back(p.ToString());
  // Stops here on a wrong count, because the lines below index the list. Fine.json must not be
  // among the four.
  ASSERT_EQ(shown.size(), 4u) << ::testing::PrintToString(shown);
  EXPECT_EQ(shown[0], (dir / "scenes" / "Folder.json").string() + ": cannot be loaded: it is a folder");
  // Searching backwards from position 0 can match at the start only, so this compares a prefix.
  // The text in the brackets is left open.
  EXPECT_EQ(shown[1].rfind((dir / "scenes" / "Loop.json").string() +
                               ": cannot be loaded: it is a link that leads to no file (",
                           0),
            0u)
      << shown[1];
  EXPECT_EQ(shown[2], (dir / "scenes" / "Pipe.json").string() + ": cannot be loaded: it is a named pipe");
  EXPECT_EQ(shown[3], (dir / "templates" / "Zero.json").string() + ": cannot be loaded: it is a device");
}

}  // namespace
}  // namespace outbreak
