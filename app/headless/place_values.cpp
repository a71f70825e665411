/*
 * Moves values between script tokens and the fields a Place points at, with the field's kind
 * choosing the path. ReadPlace packs the value into a Reading along with its kind; Compare parses
 * the expected token by that kind and answers with Reading::Shown when the two differ. WritePlace
 * goes the other way, parsing the token into a Value by the field's kind and handing it to the
 * field's own set. A token that does not parse for its kind is an error, while a value that merely
 * differs is a failure.
 */
#include "app/headless/place_values.h"

#include <cmath>
#include <cstdio>

#include "app/headless/script_values.h"
#include "platform/engine/engine.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {

// An absolute margin, whatever the size of the numbers: 0.50005 counts as 0.5, 0.5002 does not.
constexpr float kFloatTolerance = 1e-4f;

// %g keeps six significant digits, so 0.1f shows as 0.1 although its double is 0.10000000149, and
// 1234567 shows as 1.23457e+06.
std::string Number(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

std::string StateOf(const SceneObject* object) {
  if (!object) return "none";
  return object->activeInHierarchy() ? "active" : "inactive";
}

// Name and kind must both match: a field called text that holds a reference does not make its
// component a label.
const FieldInfo* FieldOfKind(const TypeInfo& type, std::string_view name, FieldKind kind) {
  const FieldInfo* field = type.FindField(name);
  return field && field->type->kind == kind ? field : nullptr;
}

// A component seen through a reference: a label by its text, an image by its fill, anything else
// by the state of its object.
Reading ReadComponent(Component* c) {
  if (!c) return {Reading::Kind::State, Value("none")};
  const TypeInfo& type = c->type();
  void* owner = type.ownerOf(c);
  // The label test comes first, so a component with both a text and a fillAmount field reads as
  // its text.
  if (const FieldInfo* text = FieldOfKind(type, "text", FieldKind::String))
    return {Reading::Kind::Text, text->type->get(text->address(owner))};
  if (const FieldInfo* fill = FieldOfKind(type, "fillAmount", FieldKind::Float))
    return {Reading::Kind::Float, fill->type->get(fill->address(owner))};
  return {Reading::Kind::State, Value(StateOf(&c->object()))};
}

// Joins the numbers in the order ParseVector takes them, so a failed comparison shows the value in
// the form a script writes.
std::string Floats(const Value& v) {
  std::string out;
  auto add = [&](float f) { out += (out.empty() ? "" : ",") + Number(f); };
  if (auto* v2 = v.as<Vec2>()) add(v2->x), add(v2->y);
  if (auto* v3 = v.as<Vec3>()) add(v3->x), add(v3->y), add(v3->z);
  if (auto* c = v.as<Color>()) add(c->r), add(c->g), add(c->b), add(c->a);
  return out;
}

// The numbers of a vector or colour field, from "x,y[,z]" or "r,g,b[,a]" (alpha 1 if left out).
bool ParseVector(FieldKind kind, std::string_view text, Value* out) {
  float f[4] = {0, 0, 0, 1};
  if (kind == FieldKind::Vec2 && ParseFloats(text, f, 2)) return *out = Vec2(f[0], f[1]), true;
  if (kind == FieldKind::Vec3 && ParseFloats(text, f, 3))
    return *out = Vec3(f[0], f[1], f[2]), true;
  // 1,0.5,0 misses the four-number try, passes the three-number one and takes its alpha from the 1
  // preset in f[3].
  if (kind == FieldKind::Color && (ParseFloats(text, f, 4) || ParseFloats(text, f, 3)))
    return *out = Color{f[0], f[1], f[2], f[3]}, true;
  return false;
}

// Whatever is neither Vec2 nor Vec3 counts as a colour, so this is meant for a Floats reading,
// which ReadPlace makes from those three kinds alone.
FieldKind VectorKindOf(const Value& v) {
  if (v.is<Vec2>()) return FieldKind::Vec2;
  if (v.is<Vec3>()) return FieldKind::Vec3;
  return FieldKind::Color;
}

// Values of different types fall through to false; Compare avoids that by parsing the wanted text
// as the reading's own type.
bool NearlyEqual(const Value& a, const Value& b) {
  auto near = [](float x, float y) { return std::fabs(x - y) <= kFloatTolerance; };
  if (auto* x = a.as<Vec2>(), *y = b.as<Vec2>(); x && y)
    return near(x->x, y->x) && near(x->y, y->y);
  if (auto* x = a.as<Vec3>(), *y = b.as<Vec3>(); x && y)
    return near(x->x, y->x) && near(x->y, y->y) && near(x->z, y->z);
  if (auto* x = a.as<Color>(), *y = b.as<Color>(); x && y)
    return near(x->r, y->r) && near(x->g, y->g) && near(x->b, y->b) && near(x->a, y->a);
  return false;
}

std::string EnumNames(const EnumInfo& info) {
  std::string names;
  for (auto& [name, value] : info.values) names += (names.empty() ? "" : ", ") + name;
  return names;
}

StepResult Bare(const Token& token, const char* what) {
  return StepResult::Error("expected " + std::string(what) + ", found the text " +
                           Quoted(token.text));
}

// A reference written in a script: none, "/Path" or "/Path#Type".
StepResult ParseReference(Engine& engine, const Place& place, const Token& token, Value* out) {
  // An empty Value stands for no reference. Only the bare word gives it: a quoted "none" goes on
  // to the path check and is refused for its missing slash.
  if (!token.quoted && token.text == "none") return *out = Value(), StepResult::Ok();
  std::string_view text = token.text;
  std::string_view typeName;
  // The split is at the last #, so "/Hud#Text" gives the path /Hud and the class Text, and an
  // earlier # stays in the path.
  if (size_t hash = text.rfind('#'); hash != std::string_view::npos) {
    typeName = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  if (text.empty() || text[0] != '/')
    return StepResult::Error("expected none or an object path (\"/Canvas/Play\"), found " +
                             Quoted(token.text));
  SceneObject* object = engine.FindPath(text);
  if (!object) return StepResult::Failed("there is no object at " + std::string(text));
  if (place.type->kind == FieldKind::ObjectRef) {
    if (!typeName.empty())
      return StepResult::Error(place.name + " refers to an object, not a component");
    return *out = Value(Ref<SceneObject>(object)), StepResult::Ok();
  }
  // Without a class after the #, the field's own class is looked up on the object. A class that is
  // named is not matched against the field here; that is left to set in WritePlace.
  const TypeInfo* type = &place.type->target();
  if (!typeName.empty()) {
    type = TypeRegistry::Find(typeName);
    if (!type) return StepResult::Error("unknown class \"" + std::string(typeName) + "\"");
  }
  Component* c = object->GetComponent(*type);
  if (!c) return StepResult::Failed(std::string(text) + " has no " + type->name);
  *out = Value(Ref<Component>(c));
  return StepResult::Ok();
}

}  // namespace

std::string Reading::Shown() const {
  switch (kind) {
    case Kind::Text:
      // Texts are quoted and states are bare, so a label that says "none" can be told from a
      // reference that is none.
      return Quoted(value.as<std::string>() ? *value.as<std::string>() : "");
    case Kind::State:
      return value.as<std::string>() ? *value.as<std::string>() : "none";
    case Kind::Float: {
      float f = 0;
      value.ToFloat(&f);
      return Number(f);
    }
    case Kind::Enum: {
      int i = 0;
      value.ToInt(&i);
      // A number the enumeration has no name for shows as itself, as in 7.
      const std::string* name = enumInfo ? enumInfo->NameOf(i) : nullptr;
      return name ? *name : std::to_string(i);
    }
    case Kind::Floats:
      return Floats(value);
    case Kind::Bool:
    case Kind::Int:
      return value.ToString();
  }
  return value.ToString();
}

// The reading is written only when the result is Ok. A bare object path with nothing there still
// reads, as none, because ResolvePlace passes the null object on.
StepResult ReadPlace(const Place& place, Reading* out) {
  if (place.isObject)
    return *out = {Reading::Kind::State, Value(StateOf(place.object))}, StepResult::Ok();
  if (!place.type) return *out = ReadComponent(place.component), StepResult::Ok();
  const FieldType& type = *place.type;
  switch (type.kind) {
    case FieldKind::Bool:
      *out = {Reading::Kind::Bool, type.get(place.address)};
      break;
    case FieldKind::Int:
      *out = {Reading::Kind::Int, type.get(place.address)};
      break;
    case FieldKind::Float:
      *out = {Reading::Kind::Float, type.get(place.address)};
      break;
    case FieldKind::String:
      *out = {Reading::Kind::Text, type.get(place.address)};
      break;
    // enumInfo has to travel with the number, since Compare dereferences it to parse names.
    case FieldKind::Enum:
      *out = {Reading::Kind::Enum, type.get(place.address), type.enumInfo};
      break;
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Color:
      *out = {Reading::Kind::Floats, type.get(place.address)};
      break;
    case FieldKind::ObjectRef: {
      Value v = type.get(place.address);
      const Ref<SceneObject>* ref = v.as<Ref<SceneObject>>();
      *out = {Reading::Kind::State, Value(StateOf(ref ? ref->get() : nullptr))};
      break;
    }
    // The kind of this reading depends on what is referred to at the moment: the same field can
    // give Text while it points to a label and the state none once it is empty.
    case FieldKind::ComponentRef: {
      Value v = type.get(place.address);
      const Ref<Component>* ref = v.as<Ref<Component>>();
      *out = ReadComponent(ref ? ref->get() : nullptr);
      break;
    }
    case FieldKind::List:
      return StepResult::Error(place.name + " is " + KindOf(place) + " with " +
                               std::to_string(type.size(place.address)) +
                               " elements: name one, as in " + place.name + "[0]");
    case FieldKind::Record:
      return StepResult::Error(place.name + " is " + KindOf(place) + ": name one of its fields");
    case FieldKind::Events:
      return StepResult::Error(place.name + " is a click list: it has no value to read");
  }
  return StepResult::Ok();
}

// The token is checked against the reading's kind before the values are compared, so a misspelt
// word is an Error and does not pass for a game in the wrong state. Text is the one kind that
// takes a quoted token.
StepResult Compare(const Reading& reading, const Token& expected) {
  const std::string& text = expected.text;
  bool holds = false;
  switch (reading.kind) {
    case Reading::Kind::Text:
      holds = reading.value.as<std::string>() && *reading.value.as<std::string>() == text;
      break;
    case Reading::Kind::Bool: {
      bool want = false, have = false;
      if (expected.quoted || !ParseBool(text, &want)) return Bare(expected, "true or false");
      holds = reading.value.ToBool(&have) && have == want;
      break;
    }
    case Reading::Kind::Int: {
      int want = 0, have = 0;
      if (expected.quoted || !ParseInt(text, &want)) return Bare(expected, "a whole number");
      holds = reading.value.ToInt(&have) && have == want;
      break;
    }
    case Reading::Kind::Float: {
      float want = 0, have = 0;
      if (expected.quoted || !ParseFloat(text, &want)) return Bare(expected, "a number");
      holds = reading.value.ToFloat(&have) && std::fabs(have - want) <= kFloatTolerance;
      break;
    }
    case Reading::Kind::Enum: {
      int want = 0, have = 0;
      // Names are tried before numbers, and a number need not have a name, so a value outside the
      // enumeration's list can still be expected.
      if (expected.quoted || (!reading.enumInfo->Parse(text, &want) && !ParseInt(text, &want)))
        return StepResult::Error(Quoted(text) + " is not a value of " + reading.enumInfo->name +
                                 " (" + EnumNames(*reading.enumInfo) + ")");
      holds = reading.value.ToInt(&have) && have == want;
      break;
    }
    case Reading::Kind::Floats: {
      Value want;
      // The reading's type sets how many numbers are due: a Vec3 reading has the token parsed as
      // three.
      if (expected.quoted || !ParseVector(VectorKindOf(reading.value), text, &want))
        return Bare(expected, "numbers between commas, as in 1,2,3");
      holds = NearlyEqual(reading.value, want);
      break;
    }
    case Reading::Kind::State:
      if (expected.quoted || (text != "active" && text != "inactive" && text != "none"))
        return Bare(expected, "active, inactive or none");
      holds = reading.value.as<std::string>() && *reading.value.as<std::string>() == text;
      break;
  }
  return holds ? StepResult::Ok() : StepResult::Failed(reading.Shown());
}

// The token is parsed into a local value first and the field is touched only by the set at the
// end, so a token refused on the way leaves the field as it was.
StepResult WritePlace(Engine& engine, const Place& place, const Token& token) {
  if (place.isObject || !place.type)
    return StepResult::Error("set needs a field of " + place.name + ", as in " + place.name +
                             ".count");
  const FieldType& type = *place.type;
  const std::string& text = token.text;
  Value value;
  switch (type.kind) {
    case FieldKind::Bool: {
      bool b = false;
      if (token.quoted || !ParseBool(text, &b)) return Bare(token, "true or false");
      value = Value(b);
      break;
    }
    case FieldKind::Int: {
      int i = 0;
      if (token.quoted || !ParseInt(text, &i))
        return Bare(token, "a whole number that fits an int");
      value = Value(i);
      break;
    }
    case FieldKind::Float: {
      float f = 0;
      if (token.quoted || !ParseFloat(text, &f)) return Bare(token, "a number");
      value = Value(f);
      break;
    }
    // Quoted or bare makes no difference here: a bare true written to a text field is the text
    // "true".
    case FieldKind::String:
      value = Value(text);
      break;
    case FieldKind::Enum: {
      int i = 0;
      if (token.quoted || (!type.enumInfo->Parse(text, &i) && !ParseInt(text, &i)))
        return StepResult::Error(Quoted(text) + " is not a value of " + type.enumInfo->name + " (" +
                                 EnumNames(*type.enumInfo) + ")");
      value = Value(i);
      break;
    }
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Color:
      if (token.quoted || !ParseVector(type.kind, text, &value))
        return Bare(token, "numbers between commas, as in 1,2,3");
      break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      if (StepResult r = ParseReference(engine, place, token, &value); !r.ok()) return r;
      break;
    case FieldKind::List:
    case FieldKind::Record:
    case FieldKind::Events:
      return StepResult::Error(place.name + " is " + KindOf(place) +
                               ": set one element or field of it");
  }
  // The field has the last word: a value that parsed can still be turned down, and the message
  // then pairs the field's type with the value.
  if (!type.set(place.address, value))
    return StepResult::Error(place.name + " (" + type.Describe() + ") cannot hold " +
                             value.ToString());
  return StepResult::Ok();
}

}  // namespace outbreak
