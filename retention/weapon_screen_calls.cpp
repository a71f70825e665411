/*
 * Looks a component type up by its registered name, takes the shared instance and invokes a
 * registered call on it, so nothing here depends on the screen's class.
 */
#include "retention/weapon_screen_calls.h"

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
constexpr std::string_view kWeaponScreen = "CharacterSelection";
}  // namespace

bool CallWeaponScreen(std::string_view call, const Value& arg) {
  const TypeInfo* type = TypeRegistry::Find(kWeaponScreen);
  if (!type || !type->instance) return false;
  Component* screen = type->instance();
  if (!screen) return false;
  const CallInfo* target = type->FindCall(call);
  // Stays the logged reason when FindCall yields null; otherwise invoke is handed this string for
  // its own reason.
  std::string error = "no such call";
  if (target && target->invoke(type->ownerOf(screen), arg, &error)) return true;
  Log::Write("upgrade countdown: " + std::string(kWeaponScreen) + "." + std::string(call) + ": " +
             error);
  return false;
}

}  // namespace outbreak
