#include "app/client/stand_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/client/materials.h"
#include "app/client/mesh_library.h"
#include "app/client/ui_list.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"

namespace outbreak {

namespace {
constexpr float kFieldOfView = 30;  // degrees, the narrower side of the rectangle
constexpr float kLookDown = 0.25f;  // how far above the model's middle the eye stands, per distance
constexpr float kMargin = 1.08f;    // room left round the model
constexpr uint32_t kStandLooks = 1;  // one face for every character on a stand
// The sun over the viewer's shoulder, so that the model's face is lit.
const Vec3 kFrontLight = glm::normalize(Vec3(-0.4f, 0.8f, 0.6f));

const MeshData* MeshOf(const SceneObject& o, MeshLibrary& meshes) {
  for (const Model* model : o.GetComponents<Model>())
    if (model->enabled() && !model->mesh.empty())
      if (const MeshData* mesh = meshes.Find(model->mesh)) return mesh;
  return nullptr;
}

GLint Pixels(float v) {
  return static_cast<GLint>(std::lround(v));
}
}  // namespace

const StandView::Frame& StandView::FrameOf(const MeshData& mesh) {
  auto [it, fresh] = frames_.try_emplace(&mesh);
  if (!fresh || mesh.vertices.empty()) return it->second;
  Vec3 low = mesh.vertices.front().position, high = low;
  for (const MeshVertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  Frame& f = it->second;
  f.centre = (low + high) * 0.5f;
  f.halfHeight = std::max((high.y - low.y) * 0.5f, 0.01f);
  f.around = 0.01f;
  for (const MeshVertex& v : mesh.vertices)
    f.around = std::max(f.around, glm::length(glm::vec2(v.position.x - f.centre.x, v.position.z - f.centre.z)));
  return f;
}

void StandView::Dress(const SceneObject& model, const MeshData& mesh, MeshInstance m, Color outfit, double now) {
  // A model off its stand for a while (another screen, another scene) is forgotten.
  std::erase_if(idles_, [&](const auto& kept) { return kept.first != &model && std::abs(kept.second.time - now) > 5; });
  Idle& idle = idles_[&model];
  const float seconds = idle.time < 0 ? 0.0f : static_cast<float>(now - idle.time);
  idle.time = now;
  idle.animation.Update(AnimationCues{}, now, seconds, 0.5f);
  idle.animation.Pose(mesh, globals_, skin_);
  list_.bones.assign(skin_.begin(), skin_.end());
  m.colors = OutfitColours(false, outfit, kStandLooks);
  m.boneBase = 0;
  list_.meshes.push_back(m);
  worn_.clear();
  GatherWorn(model, looks_, meshes_, outfit, worn_);
  if (worn_.empty()) return;
  const int base = static_cast<int>(list_.bones.size());
  AppendWornBones(mesh, *worn_.front().mesh, globals_, list_.bones);
  for (const WornItem& item : worn_) {
    m.mesh = item.mesh;
    m.colors = item.colors;
    m.boneBase = base;
    list_.meshes.push_back(m);
  }
}

int StandView::Draw(const UiStand& stand, int windowHeight, double now) {
  if (!stand.model || stand.rect.Empty() || stand.visible.Empty()) return 0;
  const MeshData* mesh = MeshOf(*stand.model, meshes_);
  if (!mesh) return 0;
  // A material the table does not colour leaves the model in the world's default (and
  // `outbreak check` names it).
  const Renderer* renderer = stand.model->GetComponent<Renderer>();
  const std::string material =
      renderer && renderer->enabled() && looks_.Has(renderer->material) ? renderer->material : std::string();
  const Frame& frame = FrameOf(*mesh);

  MeshInstance m;
  m.mesh = mesh;
  // A character faces the viewer at rest; a gun shows its side, the muzzle to the right.
  const Mat4 rest = mesh->skinned() ? Mat4(1.0f) : glm::rotate(Mat4(1.0f), glm::radians(-90.0f), Vec3(0, 1, 0));
  m.model = glm::mat4_cast(stand.model->transform.localRotation) * rest *
            glm::translate(Mat4(1.0f), -frame.centre);
  list_.Clear();
  if (mesh->skinned()) {
    Dress(*stand.model, *mesh, m, looks_.Find(material, stand.model->tag), now);
  } else {
    m.colors = looks_.FinishOf(material, stand.model->tag);
    list_.meshes.push_back(m);
  }

  const float aspect = stand.rect.w / stand.rect.h;
  const float half = glm::radians(kFieldOfView) * 0.5f;
  const float vertical = aspect >= 1 ? 2 * half : 2 * std::atan(std::tan(half) / aspect);
  // Near enough that the model fills the view whichever way it has turned: its reach from the
  // axis across, its height (and the top seen from a little above) up and down.
  const float tanUp = std::tan(vertical * 0.5f), tanAcross = tanUp * aspect;
  const float distance =
      std::max(frame.around / tanAcross, (frame.halfHeight + frame.around * kLookDown) / tanUp) * kMargin +
      frame.around;
  CameraView view;
  view.eye = Vec3(0, distance * kLookDown, distance);
  view.view = glm::lookAtLH(view.eye, Vec3(0.0f), Vec3(0, 1, 0));
  view.projection = glm::perspectiveLH_NO(vertical, aspect, distance * 0.1f, distance * 3);

  glViewport(Pixels(stand.rect.x), Pixels(windowHeight - stand.rect.y - stand.rect.h), Pixels(stand.rect.w),
             Pixels(stand.rect.h));
  glEnable(GL_SCISSOR_TEST);
  glScissor(Pixels(stand.visible.x), Pixels(windowHeight - stand.visible.y - stand.visible.h),
            Pixels(stand.visible.w), Pixels(stand.visible.h));
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  renderer_.Prepare(list_);
  SceneLight light;
  light.towardsSun = kFrontLight;
  return renderer_.Draw(list_, view, light, false);
}

}  // namespace outbreak
