/*
 * Keeps scene builders in one table for the whole process, where a name added directly comes
 * before any source.
 */
#include "platform/engine/scenes.h"

#include <map>

namespace outbreak {
namespace {
struct Source {
  std::function<bool(std::string_view)> has;
  SceneBuilder build;
};
struct Scenes {
  std::map<std::string, SceneBuilder, std::less<>> byName;
  std::vector<Source> sources;
};
Scenes& TheScenes() {
  static Scenes scenes;
  return scenes;
}
}  // namespace

void SceneRegistry::Add(std::string name, SceneBuilder builder) {
  // Adding a name again replaces its builder.
  TheScenes().byName[std::move(name)] = std::move(builder);
}

void SceneRegistry::AddSource(std::function<bool(std::string_view)> has, SceneBuilder builder) {
  TheScenes().sources.push_back({std::move(has), std::move(builder)});
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
  auto& scenes = TheScenes();
  // The result points into the table: AddSource may move the sources and Clear destroys the
  // builders, so it must not be kept across either. Sources are asked in the order they were
  // added.
  if (auto it = scenes.byName.find(name); it != scenes.byName.end()) return &it->second;
  for (auto& source : scenes.sources)
    if (source.has(name)) return &source.build;
  return nullptr;
}

void SceneRegistry::Clear() {
  TheScenes().byName.clear();
  TheScenes().sources.clear();
}

}  // namespace outbreak
