#pragma once
#include <ostream>
#include <string>

namespace outbreak {

// `outbreak describe [CLASS]`: every component and record a scene file may use (or the one named),
// with its fields (type, default, enumeration values) and its calls by name, as Markdown; this is
// docs/components.md. `--schema`: the JSON Schema of scene and template files instead.
// Exit 2 for a class nobody registered.
int RunDescribe(const std::string& className, bool schema, std::ostream& out, std::ostream& err);

}  // namespace outbreak
