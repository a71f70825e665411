// Scene and template files: the format is described for level makers in docs/scene-files.md,
// and every class and field they may use in docs/components.md.
#include "platform/engine/scene_file.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/asset_reader.h"
#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/engine/template_library.h"

namespace outbreak {

namespace {

std::string Joined(const std::vector<AssetProblem>& problems) {
  std::string out;
  for (const AssetProblem& p : problems) out += (out.empty() ? "" : "; ") + p.ToString();
  return out;
}

bool BuildFile(const std::filesystem::path& file, const std::filesystem::path& templates,
               Engine& engine, SceneObject& stage, std::string* error) {
  std::vector<AssetProblem> problems;
  std::string text;
  if (ReadAssetFile(file, problems, &text) &&
      SceneFiles::BuildFromText(text, file.string(), templates, engine, stage, problems))
    return true;
  if (error) *error = Joined(problems);
  return false;
}

std::filesystem::path SceneFileOf(const std::filesystem::path& scenes, std::string_view name) {
  return scenes / (std::string(name) + ".json");
}

// The .json files of a folder, in name order so that reports come out the same every run.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string AssetProblem::ToString() const {
  return file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + reason;
}

bool SceneFiles::BuildFromText(std::string_view text, const std::string& file,
                               const std::filesystem::path& templates, Engine& engine,
                               SceneObject& stage, std::vector<AssetProblem>& problems) {
  TemplateLibrary library(engine, templates, problems);
  AssetReader reader(engine, library, file, problems);
  return reader.ReadScene(text, stage);
}

void SceneFiles::Install(const std::filesystem::path& root) {
  const std::filesystem::path scenes = root / "scenes";
  const std::filesystem::path templates = root / "templates";
  SceneRegistry::AddSource(
      [scenes](std::string_view name) {
        std::error_code ec;
        return IsAssetName(name) && std::filesystem::is_regular_file(SceneFileOf(scenes, name), ec);
      },
      [scenes, templates](std::string_view name, Engine& engine, SceneObject& stage,
                          std::string* error) {
        if (!IsAssetName(name)) {
          if (error) *error = "\"" + std::string(name) + "\" is not a scene name";
          return false;
        }
        return BuildFile(SceneFileOf(scenes, name), templates, engine, stage, error);
      });
}

SceneBuilder SceneFiles::BuilderFor(const std::filesystem::path& file,
                                    const std::filesystem::path& templates) {
  std::filesystem::path folder =
      templates.empty() ? file.parent_path().parent_path() / "templates" : templates;
  return [file, folder](std::string_view, Engine& engine, SceneObject& stage, std::string* error) {
    return BuildFile(file, folder, engine, stage, error);
  };
}

std::vector<AssetProblem> SceneFiles::CheckAll(const std::filesystem::path& root) {
  std::vector<AssetProblem> problems;
  Launch launch;
  Engine& engine = launch.engine();
  TemplateLibrary library(engine, root / "templates", problems);

  const std::filesystem::path scenes = root / "scenes";
  std::error_code ec;
  if (!std::filesystem::is_directory(scenes, ec)) problems.push_back({scenes.string(), "", "no scenes folder"});
  for (const std::filesystem::path& file : JsonFilesIn(scenes)) {
    std::string text;
    if (!ReadAssetFile(file, problems, &text)) continue;
    SceneObject& stage = engine.CreateDetached("check " + file.stem().string());
    AssetReader reader(engine, library, file.string(), problems);
    reader.ReadScene(text, stage);
    engine.Remove(stage);
  }
  // Templates no scene uses are checked too; those already read are not read again.
  for (const std::filesystem::path& file : JsonFilesIn(root / "templates")) {
    const std::string name = file.stem().string();
    std::string why;
    if (!IsAssetName(name))
      problems.push_back({file.string(), "", "\"" + name + "\" is not a template name"});
    else
      library.Get(name, &why);
  }
  return problems;
}

}  // namespace outbreak
