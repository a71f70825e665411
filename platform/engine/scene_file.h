#pragma once
// Scene and template files (JSON) read through the reflection tables.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scenes.h"

namespace outbreak {

class Engine;
class SceneObject;

// The newest format of scene and template files this program reads; a file says its own in
// "format" (1 when it says none), and a file of a newer format is refused rather than misread.
inline constexpr int kSceneFormat = 1;

// One problem in an asset file: where it is and what is wrong.
struct AssetProblem {
  std::string file;      // path of the file as given
  std::string jsonPath;  // e.g. "/children/2/components/0/levelCash"; empty: the whole file
  std::string reason;
  std::string ToString() const;  // "file: jsonPath: reason"
};

// The asset folder of the game: assets/scenes/NAME.json and assets/templates/NAME.json.
class SceneFiles {
 public:
  // Makes every scene file under root/scenes loadable by name through the scene registry;
  // templates under root/templates are read when a scene or template refers to them.
  static void Install(const std::filesystem::path& root);
  // A builder for one scene file anywhere on disk (the driver's scene.file). Its templates come
  // from `templates`, by default the "templates" folder beside the file's own folder.
  static SceneBuilder BuilderFor(const std::filesystem::path& file,
                                 const std::filesystem::path& templates = {});
  // Loads every scene and template file and returns every problem found.
  static std::vector<AssetProblem> CheckAll(const std::filesystem::path& root);

  // Builds a scene from text under the stage; `file` names it in the problems. An empty
  // `templates` folder has no templates. False, with every problem added, when it does not load.
  static bool BuildFromText(std::string_view text, const std::string& file,
                            const std::filesystem::path& templates, Engine& engine,
                            SceneObject& stage, std::vector<AssetProblem>& problems);
};

}  // namespace outbreak
