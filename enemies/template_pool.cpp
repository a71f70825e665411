/*
 * Keeps a list of free copies for each template: OnStart fills the lists, Take hands out the
 * oldest free copy and PoolObject takes it back. Objects are matched to templates by name, so a
 * copy that is renamed while in use no longer finds its way back. pooledObjects runs parallel to
 * objectTemplates, index for index. The GetObjectForType overloads differ only in the placement
 * they pass to Take.
 */
#include "enemies/template_pool.h"

#include <algorithm>
#include <string>

namespace outbreak {

namespace {
// What a copy made past the buffer is called: anything but its template's name.
constexpr std::string_view kExtraCopySuffix = "(Clone)";
}  // namespace

void TemplatePool::OnStart() {
  // Made before the copies, which are parented to it.
  containerObject = Ref<SceneObject>(&engine().CreateObject("ObjectPool"));
  pooledObjects.assign(objectTemplates.size(), {});
  for (size_t i = 0; i < objectTemplates.size(); ++i) {
    SceneObject* original = objectTemplates[i].get();
    // An empty template slot keeps its empty list, so the indices after it still match.
    if (!original) continue;
    // With amountToBuffer {4} and three templates, the first gets 4 copies and the other two get
    // defaultBufferAmount.
    const int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
    pooledObjects[i].reserve(static_cast<size_t>(std::max(0, amount)));
    for (int n = 0; n < amount; ++n) {
      SceneObject& copy = engine().Copy(*original, containerObject.get());
      // The name has to be set before PoolObject, which uses it to find the list.
      copy.name = original->name;
      PoolObject(&copy);
    }
  }
}

int TemplatePool::TemplateIndex(std::string_view name) const {
  // The first match wins, so templates that share a name also share the first one's list.
  for (size_t i = 0; i < objectTemplates.size(); ++i)
    if (objectTemplates[i] && objectTemplates[i]->name == name) return static_cast<int>(i);
  return -1;
}

void TemplatePool::PoolObject(SceneObject* obj) {
  // An object on its way out of the scene can never be handed out again.
  if (!obj || obj->removing()) return;
  const int index = TemplateIndex(obj->name);
  // An object that matches no template is left untouched: still active, under the parent it had.
  if (index < 0) return;
  // The lists can be shorter than the templates, before OnStart or after a template was added, and
  // the index below must stay in range.
  if (pooledObjects.size() < objectTemplates.size()) pooledObjects.resize(objectTemplates.size());
  auto& free = pooledObjects[static_cast<size_t>(index)];
  obj->SetActive(false);
  if (containerObject) obj->SetParent(containerObject.get());
  // Taken back twice, a copy would be handed out twice, to two owners at once.
  if (std::find(free.begin(), free.end(), Ref<SceneObject>(obj)) != free.end()) return;
  free.push_back(Ref<SceneObject>(obj));
}

SceneObject* TemplatePool::Take(std::string_view objectType, bool onlyPooled, const Vec3* position,
                                const Quat* rotation) {
  const int index = TemplateIndex(objectType);
  if (index < 0) return nullptr;
  SceneObject& original = *objectTemplates[static_cast<size_t>(index)];
  SceneObject* copy = nullptr;
  if (static_cast<size_t>(index) < pooledObjects.size()) {
    auto& free = pooledObjects[static_cast<size_t>(index)];
    // Copies removed from the scene while they were handed out left empty entries behind.
    while (!free.empty() && !copy) {
      copy = free.front().get();
      free.erase(free.begin());
    }
  }
  if (!copy) {
    // The caller asked for buffered copies only and must be ready for null, which an unknown name
    // also gives.
    if (onlyPooled) return nullptr;
    SceneObject& extra = engine().Copy(original);
    // With the suffix the name no longer equals the template's, so PoolObject does not take the
    // extra copy in and the buffer keeps its size.
    extra.name = original.name + std::string(kExtraCopySuffix);
    copy = &extra;
  }
  copy->SetParent(nullptr);
  if (position) copy->transform.SetPosition(*position);
  if (rotation) copy->transform.SetRotation(*rotation);
  // Activated last, so that whatever runs on activation finds a pooled copy already out of the
  // container and in its place.
  copy->SetActive(true);
  return copy;
}

SceneObject* TemplatePool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
  return Take(objectType, onlyPooled, nullptr, nullptr);
}

SceneObject* TemplatePool::GetObjectForType(std::string_view objectType, bool onlyPooled,
                                            Vec3 position) {
  return Take(objectType, onlyPooled, &position, nullptr);
}

SceneObject* TemplatePool::GetObjectForType(std::string_view objectType, bool onlyPooled,
                                            const Transform& place) {
  const Vec3 position = place.position();
  const Quat rotation = place.rotation();
  return Take(objectType, onlyPooled, &position, &rotation);
}

void TemplatePool::Describe(Reflect<TemplatePool>& r) {
  r.about("Ready-made inactive copies of templates, so that waves and death rewards reuse objects "
          "instead of creating and removing them");
  r.field("objectTemplates", &TemplatePool::objectTemplates, "the templates it keeps copies of");
  r.field("amountToBuffer", &TemplatePool::amountToBuffer,
          "copies of template i, when there is an entry i");
  r.field("defaultBufferAmount", &TemplatePool::defaultBufferAmount,
          "copies made of each template before they are asked for");
  r.field("pooledObjects", &TemplatePool::pooledObjects,
          "the free copies of template i, oldest first");
  r.field("containerObject", &TemplatePool::containerObject,
          "the parent of every free copy, made at start");
  r.call("PoolObject", &TemplatePool::PoolObject);
}

}  // namespace outbreak
