#include "platform/physics/ray_tree.h"

#include <algorithm>

namespace outbreak {

void RayTree::Clear() {
  nodes_.clear();
  objects_.clear();
}

void RayTree::Build(std::vector<const btCollisionObject*>& objects) {
  // Every buffer keeps its room from one build to the next: rebuilding allocates nothing once
  // the world has stopped growing.
  Clear();
  items_.clear();
  for (const btCollisionObject* o : objects) {
    const btBroadphaseProxy& proxy = *o->getBroadphaseHandle();
    items_.push_back(
        {proxy.m_aabbMin, proxy.m_aabbMax, (proxy.m_aabbMin + proxy.m_aabbMax) / 2, o});
  }
  objects.clear();
  if (items_.empty()) return;
  BuildRange(0, static_cast<int>(items_.size()), 0);
  for (const Item& item : items_) objects_.push_back(item.object);
}

int RayTree::BuildRange(int begin, int end, int depth) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back({items_[begin].min, items_[begin].max, begin, end - begin});
  btVector3 centreMin = items_[begin].centre, centreMax = items_[begin].centre;
  for (int i = begin + 1; i < end; ++i) {
    nodes_[index].min.setMin(items_[i].min);
    nodes_[index].max.setMax(items_[i].max);
    centreMin.setMin(items_[i].centre);
    centreMax.setMax(items_[i].centre);
  }
  // Halves at the median of the centres, so the depth stays near log2 n, along the axis whose
  // halves have the least surface between them: a ray crosses a box about as often as its
  // surface is large, and a floor of tiles with pillars on it splits into floor and pillars.
  if (end - begin <= kLeafSize || depth >= kMaxDepth - 1) return index;
  const int middle = begin + (end - begin) / 2;
  const auto split = [&](int axis) {
    std::nth_element(
        items_.begin() + begin, items_.begin() + middle, items_.begin() + end,
        [axis](const Item& x, const Item& y) { return x.centre[axis] < y.centre[axis]; });
  };
  int best = -1, last = -1;
  btScalar bestSurface = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (centreMax[axis] - centreMin[axis] <= 0) continue;
    split(axis);
    last = axis;
    const btScalar surface = Surface(begin, middle) + Surface(middle, end);
    if (best < 0 || surface < bestSurface) {
      best = axis;
      bestSurface = surface;
    }
  }
  if (best < 0) return index;  // every centre in one place: a leaf of them all
  if (best != last) split(best);
  nodes_[index].count = 0;
  BuildRange(begin, middle, depth + 1);
  const int second = BuildRange(middle, end, depth + 1);
  nodes_[index].first = second;
  return index;
}

btScalar RayTree::Surface(int begin, int end) const {
  btVector3 min = items_[begin].min, max = items_[begin].max;
  for (int i = begin + 1; i < end; ++i) {
    min.setMin(items_[i].min);
    max.setMax(items_[i].max);
  }
  const btVector3 size = max - min;
  return size.x() * size.y() + size.y() * size.z() + size.z() * size.x();
}

btScalar RayTree::Enters(const Node& node, const btVector3& from, const btVector3& inverse,
                         btScalar reach) {
  btScalar enter = 0, leave = reach;
  for (int i = 0; i < 3; ++i) {
    btScalar near = (node.min[i] - from[i]) * inverse[i];
    btScalar far = (node.max[i] - from[i]) * inverse[i];
    if (near > far) std::swap(near, far);
    // A ray parallel to the slab and outside it gets +-infinity-like bounds and misses.
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return -1;
  }
  return enter;
}

}  // namespace outbreak
