/*
 * Declares a small enum, record and component, then checks how RunDescribe presents them as text
 * tables, as answers to mistyped names and as a JSON schema. The types describe their fields
 * through Reflect, and the expected rows are built from those descriptions and the members'
 * initial values. Changing a default or a field's order here therefore means changing the expected
 * text below.
 */
#include "app/tools/describe_tool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/reflect.h"

namespace outbreak {

// The gap between 0 and 3 shows that the listed numbers are the enum's own values, not positions.
enum class DtMood { Calm = 0, Angry = 3 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::DtMood, {"Calm", 0}, {"Angry", 3})

namespace outbreak {
namespace {

// This record has no registration of its own and is found through the field best of DtWheel. The
// bar in its label would split a table cell if it were not escaped.
struct DtPrize {
  std::string label = "a | b";
  float chance = 0.2f;
  static void Describe(Reflect<DtPrize>& r) {
    r.field("label", &DtPrize::label);
    r.field("chance", &DtPrize::chance);
  }
};

class DtWheel : public Component {
 public:
  DtMood mood = DtMood::Angry;
  std::vector<int> slots = {1, 2};
  DtPrize best;
  Color rim{1, 0.5f, 0, 1};
  void Spin() {}
  // The parameter has no name, and the call is listed as Land(value).
  void Land(int) {}
  static void Describe(Reflect<DtWheel>& r) {
    r.about("a wheel of prizes");
    r.field("mood", &DtWheel::mood, "how it | spins");
    r.field("slots", &DtWheel::slots);
    r.field("best", &DtWheel::best);
    r.field("rim", &DtWheel::rim);
    r.call("Spin", &DtWheel::Spin);
    r.call("Land", &DtWheel::Land);
  }
};
OUTBREAK_COMPONENT(DtWheel)

std::string Described(const std::string& name, int* code) {
  // Both streams are joined, output first, so a failed check prints any error text as well.
  std::ostringstream out, err;
  *code = RunDescribe(name, false, out, err);
  return out.str() + err.str();
}

TEST(DescribeTest, ShowsFieldsWithTheirDefaultsAndCallsByName) {
  int code = 0;
  const std::string wheel = Described("DtWheel", &code);
  EXPECT_EQ(code, 0);
  // The sentence given to about gains a capital and a full stop, and bars inside cells appear as
  // \|, in descriptions and defaults alike.
  for (const char* row : {
           "Component.\n\nA wheel of prizes.\n",
           "| field | type | default | what it is for |",
           "| `mood` | enumeration DtMood: Calm 0, Angry 3 | `\"Angry\"` | how it \\| spins |",
           "| `slots` | list of int | `[1,2]` |  |",
           "| `best` | record DtPrize | `{\"label\":\"a \\| b\",\"chance\":0.2}` |  |",
           "| `rim` | colour | `[1.0,0.5,0.0,1.0]` |  |",
           "Calls: `Spin()`, `Land(value)`.",
       })
    EXPECT_NE(wheel.find(row), std::string::npos) << row << "\n" << wheel;

  // A record a field holds is described too, though nobody registered it.
  EXPECT_NE(Described("DtPrize", &code).find("Record (a field's value)"), std::string::npos);
  // An empty name asks for everything, and the record then comes before the component that holds
  // it.
  const std::string all = Described("", &code);
  EXPECT_LT(all.find("## DtPrize"), all.find("## DtWheel"));

}

// A name nobody registered is answered on one line of its own, with the classes it most likely
// meant whatever its case.
TEST(DescribeTest, AMistypedClassIsAnsweredWithWhatItMeant) {
  struct Case {
    std::string name, answer;
  } cases[] = {
      {"dtwheel", "outbreak: no class \"dtwheel\"; did you mean DtWheel? (outbreak describe lists them all)\n"},
      {"DtWhel", "outbreak: no class \"DtWhel\"; did you mean DtWheel? (outbreak describe lists them all)\n"},
      {"DTPRIZES", "outbreak: no class \"DTPRIZES\"; did you mean DtPrize? (outbreak describe lists them all)\n"},
      {"DtNowhere", "outbreak: no class \"DtNowhere\" (outbreak describe lists them all)\n"},
  };
  // The suggestions ignore case, tolerate a missing or extra letter and include records, while
  // DtNowhere is too far from anything to get one. The answer goes to the error stream alone, with
  // code 2.
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunDescribe(c.name, false, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.answer);
  }
}

TEST(DescribeTest, SchemaKnowsEveryComponentWithItsFieldsAndDefaults) {
  std::ostringstream out, err;
  ASSERT_EQ(RunDescribe("", true, out, err), 0);
  const nlohmann::json schema = nlohmann::json::parse(out.str());
  const nlohmann::json& definitions = schema.at("definitions");
  const nlohmann::json& wheel = definitions.at("component.DtWheel");
  EXPECT_EQ(wheel.at("additionalProperties"), false);
  EXPECT_EQ(wheel.at("properties").at("type").at("const"), "DtWheel");
  // The default is the enum value's name, not its number 3.
  EXPECT_EQ(wheel.at("properties").at("mood").at("default"), "Angry");
  EXPECT_EQ(wheel.at("properties").at("best").at("$ref"), "#/definitions/record.DtPrize");
  EXPECT_EQ(definitions.at("record.DtPrize").at("properties").at("chance").at("type"), "number");
  const nlohmann::json& names = definitions.at("component").at("properties").at("type").at("enum");
  EXPECT_NE(std::find(names.begin(), names.end(), "DtWheel"), names.end());
  EXPECT_EQ(definitions.at("scene").at("properties").at("format").at("maximum"), 1);
}

}  // namespace
}  // namespace outbreak
