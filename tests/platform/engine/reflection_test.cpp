/*
 * Reads, writes and calls component members through their registered names, without using the C++
 * types directly. A type's Describe lists its fields and calls; the tests fetch the resulting
 * TypeInfo, find an entry by name and apply it to the address that ownerOf returns. The same
 * descriptions carry the values when a template is copied.
 */
#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

enum class PlayType { Player = 0, PlayerWithCompanion = 1 };

}  // namespace outbreak

// Stands at global scope with the qualified type name, so the namespace is closed before it and
// opened again after it.
OUTBREAK_ENUM(outbreak::PlayType, {"Player", 0}, {"PlayerWithCompanion", 1})

namespace outbreak {
namespace {

// A record, not a component: its own Describe is what makes the fields of each list entry
// reachable by name.
struct GunRow {
  std::string name;
  int price = 0;
  static void Describe(Reflect<GunRow>& r) {
    r.field("name", &GunRow::name);
    r.field("price", &GunRow::price);
  }
};

class Motor : public Component {
 public:
  bool isAlive = true;
  void Die() { isAlive = false; }
  static void Describe(Reflect<Motor>& r) {
    r.field("isAlive", &Motor::isAlive);
    r.call("Die", &Motor::Die);
  }
};

class GameMotor : public Motor {
 public:
  PlayType playType = PlayType::Player;
  std::vector<GunRow> guns;
  // Not registered as a field, so by name it changes only through AddCash and Countdown.
  int cash = 0;
  void AddCash(int amount) { cash += amount; }
  Sequence Countdown() {
    co_await Wait(1.0f);
    cash = -1;
  }
  static void Describe(Reflect<GameMotor>& r) {
    // Brings in isAlive and Die, which the tests look up on GameMotor itself.
    r.base<Motor>();
    r.field("playType", &GameMotor::playType);
    r.field("guns", &GameMotor::guns);
    r.call("AddCash", &GameMotor::AddCash);
    r.call("Countdown", &GameMotor::Countdown);
  }
};

using ReflectionTest = LaunchFixture;

TEST_F(ReflectionTest, FieldsAndCallsWorkByNameIncludingTheBaseClasses) {
  GameMotor& m = engine.CreateObject("m").AddComponent<GameMotor>();
  const TypeInfo& type = m.type();
  void* owner = type.ownerOf(&m);
  ASSERT_TRUE(type.IsA(TypeOf<Motor>()));

  const FieldInfo* alive = type.FindField("isAlive");
  ASSERT_NE(alive, nullptr);
  EXPECT_TRUE(alive->type->set(alive->address(owner), Value(false)));
  EXPECT_FALSE(m.isAlive);
  EXPECT_FALSE(alive->type->set(alive->address(owner), Value("yes"))) << "a wrong type is refused";

  const FieldInfo* playType = type.FindField("playType");
  EXPECT_EQ(playType->type->kind, FieldKind::Enum);
  int value = 0;
  ASSERT_TRUE(playType->type->enumInfo->Parse("PlayerWithCompanion", &value));
  // An enumeration is written as its number: Parse turns the name into 1, and set takes that 1.
  playType->type->set(playType->address(owner), Value(value));
  EXPECT_EQ(m.playType, PlayType::PlayerWithCompanion);

  std::string error;
  EXPECT_TRUE(type.FindCall("AddCash")->invoke(owner, Value(25), &error));
  EXPECT_EQ(m.cash, 25);
  // Text does not convert to an int argument, so the call is refused and the reason is put into
  // error.
  EXPECT_FALSE(type.FindCall("AddCash")->invoke(owner, Value("lots"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(type.FindCall("Die")->invoke(owner, Value(), &error));
  EXPECT_EQ(type.FindCall("Missing"), nullptr);
}

TEST_F(ReflectionTest, ListsOfRecordsAreReachableAndCopiedDeeply) {
  SceneObject& tmpl = engine.CreateDetached("shop");
  GameMotor& m = tmpl.AddComponent<GameMotor>();
  const FieldInfo* guns = m.type().FindField("guns");
  const FieldType& list = *guns->type;
  ASSERT_EQ(list.kind, FieldKind::List);
  void* storage = guns->address(m.type().ownerOf(&m));
  // The list is handled without knowing its element type: resize first, then at gives the address
  // of entry 1, to which the row's own field is applied.
  list.resize(storage, 2);
  const TypeInfo& row = list.element->target();
  row.FindField("price")->type->set(row.FindField("price")->address(list.at(storage, 1)), Value(900));
  EXPECT_EQ(m.guns[1].price, 900);

  GameMotor* copy = engine.Copy(tmpl).GetComponent<GameMotor>();
  ASSERT_EQ(copy->guns.size(), 2u);
  EXPECT_EQ(copy->guns[1].price, 900);
}

TEST_F(ReflectionTest, CallReturningASequenceStartsItOnTheComponent) {
  GameMotor& m = engine.CreateObject("m").AddComponent<GameMotor>();
  std::string error;
  ASSERT_TRUE(m.type().FindCall("Countdown")->invoke(m.type().ownerOf(&m), Value(), &error));
  // Invoking returns before the one-second wait is over; 1.05 s leaves a little room for the
  // sequence to resume.
  RunFor(1.05);
  EXPECT_EQ(m.cash, -1);
}

}  // namespace
}  // namespace outbreak
