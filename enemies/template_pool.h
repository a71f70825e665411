#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

// Ready-made inactive copies of templates, so that waves and death rewards reuse objects instead
// of creating and removing them. A template is known by its object name, and so is every copy the
// pool makes of it: that name is how a copy finds its way back. Both of the game's pools are this.
class TemplatePool : public Component {
 public:
  std::vector<Ref<SceneObject>> objectTemplates;
  std::vector<int> amountToBuffer;  // copies of template i, when there is an entry i
  int defaultBufferAmount = 3;
  // The free copies of template i, oldest first.
  std::vector<std::vector<Ref<SceneObject>>> pooledObjects;
  Ref<SceneObject> containerObject;  // the parent of every free copy, made at start

  // An active copy of the template named `objectType`, or nullptr. With the template's copies
  // all handed out, `onlyPooled` gives nullptr; otherwise a new copy, named apart from the
  // template so that this pool never takes it back.
  SceneObject* GetObjectForType(std::string_view objectType, bool onlyPooled);
  SceneObject* GetObjectForType(std::string_view objectType, bool onlyPooled, Vec3 position);
  // Placed at the transform's position and rotation.
  SceneObject* GetObjectForType(std::string_view objectType, bool onlyPooled,
                                const Transform& place);
  // Takes a copy back: inactive, under the container, last in its template's list. An object
  // named after no template is left as it is.
  void PoolObject(SceneObject* obj);
  // Whether PoolObject would take `obj` back: a copy named after one of the templates.
  bool TakesBack(const SceneObject& obj) const { return !obj.removing() && TemplateIndex(obj.name) >= 0; }

  void OnStart() override;

  static void Describe(Reflect<TemplatePool>& r);

 private:
  int TemplateIndex(std::string_view name) const;
  SceneObject* Take(std::string_view objectType, bool onlyPooled, const Vec3* position,
                    const Quat* rotation);
};

}  // namespace outbreak
