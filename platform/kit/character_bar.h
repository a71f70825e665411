#pragma once
#include <optional>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"

namespace outbreak {

// A status bar that follows one character: after every frame its fill shows the share the
// derived bar reads from the character (0 to 1). With no character, or nothing to read on it,
// the fill stays as it was.
class CharacterBar : public Component {
 public:
  Ref<SceneObject> Target;  // the character followed
  Ref<Image> Fill;

  void OnAfterFrame() override;

  static void Describe(Reflect<CharacterBar>& r);

 protected:
  // The share to show; none when the character has nothing to read.
  virtual std::optional<float> Share(const SceneObject& character) const = 0;
  // value / full, or an empty bar when there is no full amount (the fill keeps it in 0..1).
  static float ShareOf(float value, float full);
};

}  // namespace outbreak
