#pragma once
// What scene and template files may hold, read from the reflection tables: the default of every
// field in the notation a scene file writes it, and a JSON Schema of both kinds of file that
// editors can check and complete against.
#include <vector>

#include <nlohmann/json.hpp>

namespace outbreak {

struct TypeInfo;

// Field name -> default value as a scene file would write it; an empty object for a class that
// cannot be made on its own.
nlohmann::ordered_json FieldDefaults(const TypeInfo& type);

// Every registered class, and every record a field of one holds, by name.
std::vector<const TypeInfo*> DescribedTypes();

// A JSON Schema (draft-07) for scene files ({"objects": [...]}) and template files (one object).
nlohmann::ordered_json SceneFileSchema();

}  // namespace outbreak
