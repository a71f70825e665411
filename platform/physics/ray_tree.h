#pragma once
// A bounding-volume tree over Bullet objects for ray queries, built top-down in one go (the
// broadphase's own trees grow one insertion at a time and answer rays poorly). A ray walks it
// nearest box first and skips whatever lies beyond the best answer so far. Internal to the physics
// library.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace outbreak {

class RayTree {
 public:
  // Every object handed in must stay in the world until the next Build or Clear.
  void Build(std::vector<const btCollisionObject*>& objects);
  void Clear();
  bool empty() const { return nodes_.empty(); }

  // Calls `test(object, reach)` for the objects whose bounds the ray from `from` along the unit
  // `direction` crosses within `reach`, nearest bounds first; `test` returns the reach left (less
  // once it has found something), and bounds beyond it are skipped.
  template <class Test>
  void Walk(const btVector3& from, const btVector3& direction, btScalar reach, Test&& test) const;

 private:
  struct Node {
    btVector3 min, max;
    int first;  // a leaf: its first object in objects_; a branch: its second child (the first
                // follows it)
    int count;  // objects in a leaf; 0 in a branch
  };
  struct Item {
    btVector3 min, max, centre;
    const btCollisionObject* object;
  };
  static constexpr int kLeafSize = 2;
  static constexpr int kMaxDepth = 64;

  int BuildRange(int begin, int end, int depth);
  // Half the surface of the box round items_[begin, end).
  btScalar Surface(int begin, int end) const;
  // Where the ray enters the node's bounds, or a negative value when it misses them within reach.
  static btScalar Enters(const Node& node, const btVector3& from, const btVector3& inverse,
                         btScalar reach);

  std::vector<Node> nodes_;
  std::vector<const btCollisionObject*> objects_;
  std::vector<Item> items_;  // the objects with their bounds, while building
};

template <class Test>
void RayTree::Walk(const btVector3& from, const btVector3& direction, btScalar reach,
                   Test&& test) const {
  if (nodes_.empty()) return;
  btVector3 inverse;
  for (int i = 0; i < 3; ++i) inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
  struct Pending {
    int node;
    btScalar enters;
  };
  Pending stack[kMaxDepth + 1];
  int top = 0;
  const btScalar first = Enters(nodes_[0], from, inverse, reach);
  if (first < 0) return;
  stack[top++] = {0, first};
  while (top > 0) {
    const Pending p = stack[--top];
    if (p.enters > reach) continue;
    const Node& node = nodes_[p.node];
    if (node.count > 0) {
      for (int i = node.first; i < node.first + node.count; ++i) reach = test(objects_[i], reach);
      continue;
    }
    const int a = p.node + 1, b = node.first;
    const btScalar ea = Enters(nodes_[a], from, inverse, reach);
    const btScalar eb = Enters(nodes_[b], from, inverse, reach);
    // The nearer child goes on top, to be walked first.
    if (ea >= 0 && eb >= 0) {
      const bool aFirst = ea <= eb;
      stack[top++] = aFirst ? Pending{b, eb} : Pending{a, ea};
      stack[top++] = aFirst ? Pending{a, ea} : Pending{b, eb};
    } else if (ea >= 0) {
      stack[top++] = {a, ea};
    } else if (eb >= 0) {
      stack[top++] = {b, eb};
    }
  }
}

}  // namespace outbreak
