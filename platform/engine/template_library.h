#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_file.h"

namespace outbreak {

class Engine;
class SceneObject;

// Templates by name: read from their folder the first time something refers to them, then kept
// by the engine for every later reference.
class TemplateLibrary {
 public:
  // An empty folder: there are no template files to read.
  TemplateLibrary(Engine& engine, std::filesystem::path folder, std::vector<AssetProblem>& problems);

  // The template's detached root, or nullptr with the reason in *why. The problems of a template
  // file go to the list under that file's own name.
  SceneObject* Get(std::string_view name, std::string* why);

 private:
  Engine& engine_;
  std::filesystem::path folder_;
  std::vector<AssetProblem>& problems_;
  std::vector<std::string> reading_;  // the chain of templates being read, to catch cycles
  std::set<std::string, std::less<>> broken_;  // reported once, not read again
};

}  // namespace outbreak
