// The client's two tables in assets/config: material colours and key bindings. The shipped files
// must load; a bad entry is refused with a message naming the file, where and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/input/key_bindings.h"
#include "app/client/materials.h"
#include "app/client/mesh_generator.h"

namespace outbreak {
namespace {

// OUTBREAK_SOURCE_ASSETS has to be defined as a path for this to build; the first test reads real
// files below it, while the others parse text held in the code.
const std::filesystem::path kConfig = std::filesystem::path(OUTBREAK_SOURCE_ASSETS) / "config";

TEST(ConfigTables, TheShippedTablesLoad) {
  std::string error;
  MaterialTable looks;
  EXPECT_TRUE(looks.Load(kConfig / "materials.json", &error)) << error;
  KeyBindings keys;
  EXPECT_TRUE(keys.Load(kConfig / "keys.json", &error)) << error;
  // A file with an empty list could load without error yet leave the player with no keys.
  EXPECT_FALSE(keys.bindings.empty());
}

// A prop the table names draws the mesh of that name; one the generator does not make would be
// drawn as nothing at all where it blocks the way.
TEST(ConfigTables, EveryPropTheTableNamesHasAMeshAndNumberedPropsFindTheirs) {
  const nlohmann::json table = nlohmann::json::parse(std::ifstream(kConfig / "materials.json"));
  ASSERT_TRUE(table.contains("props"));
  for (const auto& [object, mesh] : table["props"].items())
    EXPECT_TRUE(GenerateMesh(mesh.get<std::string>())) << object << ": " << mesh;
  MaterialTable looks;
  looks.SetProp("Barricade", "Barricade");
  looks.SetProp("Barricade 2", "Gate");
  for (auto [object, mesh] : {std::pair{"Barricade 1", "Barricade"}, std::pair{"Barricade 2", "Gate"}}) {
    ASSERT_TRUE(looks.PropFor(object)) << object;
    EXPECT_EQ(*looks.PropFor(object), mesh);
  }
  for (const char* none : {"Barricade West", "Barricade1", "Car 1", "7"}) EXPECT_FALSE(looks.PropFor(none)) << none;
}

TEST(ConfigTables, MaterialsFallBackVisiblyAndNeverFail) {
  MaterialTable looks;
  std::string error;
  ASSERT_TRUE(looks.Parse(R"({"default": "#808080", "unknown": [1, 0, 1],
                              "materials": {"Zombie": [0, 1, 0], "Player": [0, 0, 1]}})",
                          "m.json", &error))
      << error;
  EXPECT_EQ(looks.Find("Zombie"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(looks.Find("Nonesuch"), (Color{1, 0, 1, 1}));
  EXPECT_EQ(looks.Find("", "Player"), (Color{0, 0, 1, 1}));  // no Renderer: by tag
  EXPECT_EQ(looks.Find("", "Untagged").r, 128.0f / 255.0f);
}

// A material of parts colours a gun's body, metal and grip; a part it leaves out is the body's, and
// a plain colour paints every part.
TEST(ConfigTables, MaterialsOfPartsColourEachPart) {
  MaterialTable looks;
  std::string error;
  ASSERT_TRUE(looks.Parse(R"({"materials": {"Gun": {"body": [1, 0, 0], "grip": [0, 0, 1]}, "Plain": [0, 1, 0]}})",
                          "m.json", &error))
      << error;
  EXPECT_EQ(looks.FinishOf("Gun"), (Finish{Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}));
  EXPECT_EQ(looks.Find("Gun"), (Color{1, 0, 0, 1}));  // what a collider of that material is drawn in
  EXPECT_EQ(looks.FinishOf("Plain"), (Finish{Color{0, 1, 0, 1}, Color{0, 1, 0, 1}, Color{0, 1, 0, 1}}));
  EXPECT_EQ(looks.FinishOf("Nonesuch")[1], looks.unknownColor);
  looks.Set("Gun", {1, 1, 1, 1});
  EXPECT_EQ(looks.FinishOf("Gun")[2], (Color{1, 1, 1, 1}));
}

// Every gun the front end puts on a stand wears a finish of the shipped table, and two guns of one
// shape differ plainly in the colour of some part, so a player tells the guns of the weapon screen
// (and of the gun store) apart.
TEST(ConfigTables, EveryStandGunHasItsOwnFinish) {
  MaterialTable looks;
  std::string error;
  ASSERT_TRUE(looks.Load(kConfig / "materials.json", &error)) << error;
  const std::filesystem::path templates = kConfig.parent_path() / "templates";
  for (const char* screen : {"MenuWeapons.json", "MenuGunStore.json"}) {
    const nlohmann::json doc = nlohmann::json::parse(std::ifstream(templates / screen));
    const nlohmann::json* stand = nullptr;
    for (const auto& child : doc["children"])
      if (child.value("name", "") == "Turntable") stand = &child;
    ASSERT_TRUE(stand) << screen;
    struct Shown {
      std::string name, mesh;
      Finish finish;
    };
    std::vector<Shown> seen;
    for (const auto& gun : (*stand)["children"]) {
      std::string material, mesh;
      for (const auto& c : gun.value("components", nlohmann::json::array())) {
        if (c.value("type", "") == "Renderer") material = c.value("material", "");
        if (c.value("type", "") == "Model") mesh = c.value("mesh", "");
      }
      if (mesh.empty()) continue;  // the lock
      const std::string name = gun.value("name", "");
      ASSERT_TRUE(looks.Has(material)) << screen << ": " << name << " wears \"" << material << "\"";
      const Finish finish = looks.FinishOf(material);
      for (const Shown& other : seen) {
        if (other.mesh != mesh) continue;
        float apart = 0;
        for (size_t part = 0; part < kPaintColours; ++part)
          apart = std::max(apart, glm::distance(Vec3(finish[part].r, finish[part].g, finish[part].b),
                                                Vec3(other.finish[part].r, other.finish[part].g, other.finish[part].b)));
        EXPECT_GT(apart, 0.15f) << screen << ": " << name << " looks like " << other.name;
      }
      seen.push_back({name, mesh, finish});
    }
    EXPECT_GE(seen.size(), 5u) << screen;
  }
}

TEST(ConfigTables, BadEntriesAreRefusedWithWhereAndWhy) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case materials[] = {
      {"[]", "m.json: expected an object, found an array"},
      {"{\n  \"default\": [1, 0,]\n}", "m.json: invalid JSON at line 2, column 20"},
      {R"({"materials": {"Zombie": "green"}})", "m.json: /materials/Zombie: expected a colour"},
      {R"({"colour": "#FFFFFF"})", "m.json: /colour: expected"},
      {R"({"props": {"Parked Car": 3}})", "m.json: /props/Parked Car: expected the name of a mesh"},
      {R"({"materials": {"Gun": {"metal": "#000000"}}})", "m.json: /materials/Gun: a material of parts needs a \"body\""},
      {R"({"materials": {"Gun": {"body": "#000000", "stock": "#111111"}}})",
       "m.json: /materials/Gun/stock: expected \"body\", \"metal\" or \"grip\""},
      {R"({"materials": {"Gun": {"body": "#000000", "grip": "oak"}}})", "m.json: /materials/Gun/grip: expected a colour"},
  };
  for (const Case& c : materials) {
    MaterialTable looks;
    looks.Set("Kept", {0, 0, 0, 1});
    std::string error;
    EXPECT_FALSE(looks.Parse(c.text, "m.json", &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(looks.Find("Kept"), (Color{0, 0, 0, 1}));  // a refused file changes nothing
  }
  const Case keys[] = {
      {R"({"bindings": [{"key": "NoSuchKey", "input": "Fire"}]})", "k.json: /bindings/0/key: no key"},
      {R"({"bindings": [{"key": "W"}]})", "/bindings/0/key: expected exactly one of"},
      {R"({"bindings": [{"key": "W", "input": "Fire"}, {"key": "G", "input": "Throw"}]})",
       "/bindings/1/input: no button of the touch input is named \"Throw\""},
      {R"({"bindings": [{"key": "W", "axis": "Sideways"}]})", "/bindings/0/axis: expected"},
      {R"({"bindings": [{"key": "1", "press": []}]})", "/bindings/0/press: expected a list"},
      {R"({"bindings": [{"key": "F9", "window": "minimise"}]})", "/bindings/0/window: expected"},
      {R"({"bindings": [{"key": "Pad nosuch", "press": ["Melee"]}]})", "/bindings/0/key: no key"},
      {R"({"mouseDegreesPerPixel": "fast"})", "k.json: /mouseDegreesPerPixel: expected a number"},
      // An action's keys do one thing, and a keyboard key serves one action.
      {R"({"bindings": [{"action": "Jump", "key": "Space", "input": "Jump"},
                        {"action": "Jump", "key": "X", "input": "Crouch"}]})",
       "/bindings/1/action: \"Jump\" does something else at /bindings/0"},
      {R"({"bindings": [{"action": "Jump", "key": "Space", "input": "Jump"},
                        {"action": "Crouch", "key": "Space", "input": "Crouch"}]})",
       "/bindings/1/key: the key already serves \"Jump\" at /bindings/0"},
      {R"({"bindings": [{"action": 3, "key": "Space", "input": "Jump"}]})",
       "/bindings/0/action: expected the name of the player's action"},
      {"{\"bindings\": [\n  {\"key\": \"W\" \"input\": \"Fire\"}]}",
       "k.json: invalid JSON at line 2, column 21"},
  };
  for (const Case& c : keys) {
    KeyBindings bindings;
    std::string error;
    EXPECT_FALSE(bindings.Parse(c.text, "k.json", &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(ConfigTables, KeyNamesCoverKeysMouseWheelAndPad) {
  struct Case {
    const char* name;
    KeyTrigger expected;
  };
  using Kind = KeyTrigger::Kind;
  // The number beside each kind is read according to that kind: an SDL key code, a mouse or pad
  // button, a direction for the wheel with -1 for down, or a trigger's index.
  const Case cases[] = {
      {"W", {Kind::Key, SDLK_w}},
      {"Escape", {Kind::Key, SDLK_ESCAPE}},
      {"F11", {Kind::Key, SDLK_F11}},
      {"Mouse Left", {Kind::Mouse, SDL_BUTTON_LEFT}},
      {"Wheel Down", {Kind::Wheel, -1}},
      {"Pad start", {Kind::PadButton, SDL_CONTROLLER_BUTTON_START}},
      {"Pad LeftTrigger", {Kind::PadTrigger, 0}},
  };
  for (const Case& c : cases) {
    KeyTrigger t;
    EXPECT_TRUE(ParseKeyTrigger(c.name, &t)) << c.name;
    EXPECT_EQ(t, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace outbreak
