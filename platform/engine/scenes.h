#pragma once
// Scenes by name. A builder fills a staging object with the scene's roots; the engine swaps
// them in when the load activates.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace outbreak {

class Engine;
class SceneObject;

using SceneBuilder =
    std::function<bool(std::string_view scene, Engine& engine, SceneObject& stage, std::string* error)>;

class SceneRegistry {
 public:
  static void Add(std::string name, SceneBuilder builder);
  // Scenes not added by name (scene files, say): `has` tells whether it knows the name.
  static void AddSource(std::function<bool(std::string_view)> has, SceneBuilder builder);
  static const SceneBuilder* Find(std::string_view name);
  static void Clear();
};

// An asynchronous scene load: progress climbs to exactly 0.9 and waits there until activation
// is allowed; activation makes it 1 and done.
class AsyncOperation {
 public:
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  // unknown scene or broken scene data: the old scene stays
  std::string scene;
};

}  // namespace outbreak
