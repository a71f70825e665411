#pragma once
// Small steps every front-end panel takes on its scene data, each skipping what the scene left out.
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"

namespace outbreak {

inline bool InList(const std::vector<Ref<SceneObject>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Shows entry `index` and hides the others; an index outside the list hides them all.
inline void ShowOnly(const std::vector<Ref<SceneObject>>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i) SetActive(list[i], static_cast<int>(i) == index);
}

}  // namespace outbreak
