/*
 * Paints a sheet of icons from plain geometry. Set holds a table of names and painters; a painter
 * returns strokes, each a point test with a colour, and Shade makes one pixel by testing sixteen
 * points against them. Draw runs the painters in table order and fills one square cell per icon,
 * eight to a row, so a name's place in the table decides where its picture lies. Names, IndexOf,
 * Cell and PixelOf rest on that same order, the last two through the copy of the names that Draw
 * leaves in the atlas.
 */
#include "app/client/icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace outbreak {

namespace {

// Shapes may reach past 0 or 1: only points within the cell are sampled, so the excess is cut off
// and does not spill into a neighbour.
struct P {
  float x, y;  // fractions of the cell, y down
};

// Channels run from 0 to 1, and the colour is not multiplied by the alpha.
struct Rgba {
  float r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kDark{0.08f, 0.09f, 0.11f, 1};
constexpr Rgba kGold{0.96f, 0.77f, 0.2f, 1};
constexpr Rgba kGoldDark{0.72f, 0.52f, 0.08f, 1};
constexpr Rgba kGreen{0.25f, 0.66f, 0.33f, 1};
constexpr Rgba kGreenDark{0.13f, 0.42f, 0.2f, 1};
constexpr Rgba kRed{0.85f, 0.18f, 0.2f, 1};
constexpr Rgba kSteel{0.78f, 0.8f, 0.84f, 1};
constexpr Rgba kGunmetal{0.86f, 0.88f, 0.9f, 1};
constexpr Rgba kBrass{0.85f, 0.66f, 0.25f, 1};
constexpr Rgba kCopper{0.75f, 0.42f, 0.22f, 1};
constexpr Rgba kOlive{0.35f, 0.45f, 0.22f, 1};

// One shape: whether a point lies inside it. A shape painted in kClear cuts a hole.
using Inside = std::function<bool(P)>;

// The order in a list is the depth. The last stroke that holds a point wins outright, without
// blending, so a hole has to come after what it cuts and before what is drawn inside it.
struct Stroke {
  Inside inside;
  Rgba colour;
};

// Compares squared distances, which needs no root; a point on the edge counts as inside.
Inside Disc(P c, float r) {
  return [=](P p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r; };
}
// The middle is left unpainted rather than cleared, so whatever lies beneath shows through. r0 is
// the inner radius.
Inside Ring(P c, float r0, float r1) {
  return [=](P p) {
    const float d = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
    return d >= r0 * r0 && d <= r1 * r1;
  };
}
// `round` is the corner radius and may be at most half the shorter side, or the bounds given to
// clamp would cross.
Inside Box(float x0, float y0, float x1, float y1, float round = 0) {
  return [=](P p) {
    // The nearest point of the box shrunk by `round`. Along the straight sides the distance to it
    // stays within `round`; only in the corners can it exceed that. For the box from 0.1 to 0.9
    // with round 0.14, the point (0.12, 0.12) is measured from (0.24, 0.24), about 0.17 away, and
    // falls outside.
    const float cx = std::clamp(p.x, x0 + round, x1 - round), cy = std::clamp(p.y, y0 + round, y1 - round);
    // Needed for square corners too: the distance test alone would do the same in exact numbers,
    // but this settles points beyond the box first.
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) return false;
    return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= round * round;
  };
}
// Holds the points within half of `thick` of the segment, which gives round ends that reach thick
// / 2 past a and b. The ends must differ, as the squared length is a divisor.
Inside Line(P a, P b, float thick) {
  return [=](P p) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // How far along the segment the nearest point lies, 0 at a and 1 at b; the clamp keeps it from
    // running on past the ends.
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float ex = a.x + dx * t - p.x, ey = a.y + dy * t - p.y;
    return ex * ex + ey * ey <= thick * thick / 4;
  };
}
// Counts how many edges a ray towards +x crosses; an odd count is inside. It works for concave
// outlines such as the stars and the bolt, in either winding, and the last point joins the first
// by itself.
Inside Polygon(std::vector<P> points) {
  return [points = std::move(points)](P p) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const P& a = points[i];
      const P& b = points[j];
      // The first test takes an edge only if its ends lie on different sides of p.y. That makes a
      // corner shared by two edges count properly and also rules out level edges, so b.y - a.y is
      // not zero when the division is reached.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
}
// Scales each axis by its own radius and tests against the unit circle, so neither radius may be
// zero.
Inside Ellipse(P c, float rx, float ry) {
  return [=](P p) { return (p.x - c.x) * (p.x - c.x) / (rx * rx) + (p.y - c.y) * (p.y - c.y) / (ry * ry) <= 1; };
}

// Gives points * 2 corners, alternating between the outer and inner radius. Five points make ten
// corners, 36 degrees apart.
std::vector<P> StarPoints(P c, float outer, float inner, int points) {
  std::vector<P> out;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at minus a quarter turn, which is straight up as y runs down: the first corner is at
    // (c.x, c.y - outer).
    const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    const float r = i % 2 ? inner : outer;
    out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return out;
}

// A gun seen from its side, muzzle to the right: the family's shape from a few measures.
struct GunShape {
  // Has to lie right of 0.7, where the barrel begins, and below 1 to stay in the cell.
  float barrelEnd;   // where the muzzle is
  float bodyTop, bodyBottom;
  // A stock has to start left of 0.31, the edge where it runs into the receiver.
  float stockStart;  // left end of the stock (0 for none)
  float magazine;    // length of the magazine below the body
  bool curvedMagazine;
  bool bipod;
  bool scope;
};

// The strokes share one colour, so their order does not matter here and overlaps do not show. The
// receiver always spans x from 0.3 to 0.72; the other parts are placed against it.
std::vector<Stroke> Gun(const GunShape& g) {
  std::vector<Stroke> s;
  const Rgba c = kGunmetal;
  s.push_back({Box(0.3f, g.bodyTop, 0.72f, g.bodyBottom, 0.02f), c});                 // receiver
  // Starts at 0.7, inside the receiver, so no seam opens between the two.
  s.push_back({Box(0.7f, g.bodyTop + 0.03f, g.barrelEnd, g.bodyTop + 0.08f), c});    // barrel
  s.push_back({Polygon({{0.36f, g.bodyBottom}, {0.45f, g.bodyBottom}, {0.42f, g.bodyBottom + 0.17f},
                        {0.33f, g.bodyBottom + 0.17f}}), c});                             // grip
  if (g.stockStart > 0)
    s.push_back({Polygon({{g.stockStart, g.bodyTop + 0.02f}, {0.31f, g.bodyTop + 0.02f}, {0.31f, g.bodyBottom},
                          {g.stockStart, g.bodyBottom + 0.08f}}), c});
  if (g.magazine > 0) {
    if (g.curvedMagazine)
      s.push_back({Polygon({{0.52f, g.bodyBottom}, {0.6f, g.bodyBottom}, {0.66f, g.bodyBottom + g.magazine},
                            {0.58f, g.bodyBottom + g.magazine + 0.02f}}), c});
    else
      s.push_back({Box(0.52f, g.bodyBottom, 0.59f, g.bodyBottom + g.magazine), c});
  }
  // Ends 0.02 above the receiver, which leaves a thin clear line between them.
  if (g.scope) s.push_back({Box(0.42f, g.bodyTop - 0.09f, 0.66f, g.bodyTop - 0.02f, 0.03f), c});
  if (g.bipod) {
    // Both legs leave one point under the barrel, 0.08 behind the muzzle, and their feet spread
    // 0.06 to either side. With a muzzle at 0.98 they start at x = 0.9 and end at 0.84 and 0.96.
    s.push_back({Line({g.barrelEnd - 0.08f, g.bodyTop + 0.08f}, {g.barrelEnd - 0.14f, g.bodyBottom + 0.16f}, 0.025f), c});
    s.push_back({Line({g.barrelEnd - 0.08f, g.bodyTop + 0.08f}, {g.barrelEnd - 0.02f, g.bodyBottom + 0.16f}, 0.025f), c});
  }
  return s;
}

using Painter = std::function<std::vector<Stroke>()>;

// The table is built on the first call and then kept. An entry's index is its cell in the sheet,
// so an icon added at the end leaves the others in place, while one put in the middle moves those
// after it. The painters do not run here but in Draw.
const std::vector<std::pair<std::string, Painter>>& Set() {
  static const std::vector<std::pair<std::string, Painter>> set = {
      {"cash",
       [] {
         // Frames come from painting over: each box is smaller than the one before, and what stays
         // uncovered of the lower one reads as a border.
         return std::vector<Stroke>{{Box(0.08f, 0.24f, 0.92f, 0.76f, 0.05f), kGreen},
                                    {Box(0.14f, 0.3f, 0.86f, 0.7f, 0.03f), kGreenDark},
                                    {Box(0.17f, 0.33f, 0.83f, 0.67f, 0.02f), kGreen},
                                    {Disc({0.5f, 0.5f}, 0.13f), kGreenDark},
                                    {Disc({0.5f, 0.5f}, 0.08f), kGreen}};
       }},
      {"gold",
       [] {
         // The lighter disc leaves 0.42 - 0.36 = 0.06 of the dark one as a rim.
         return std::vector<Stroke>{{Disc({0.5f, 0.5f}, 0.42f), kGoldDark},
                                    {Disc({0.5f, 0.5f}, 0.36f), kGold},
                                    {Ring({0.5f, 0.5f}, 0.25f, 0.29f), kGoldDark},
                                    {Polygon(StarPoints({0.5f, 0.5f}, 0.17f, 0.07f, 5)), kGoldDark}};
       }},
      {"health",
       [] {
         return std::vector<Stroke>{{Box(0.1f, 0.1f, 0.9f, 0.9f, 0.14f), kWhite},
                                    {Box(0.4f, 0.2f, 0.6f, 0.8f), kRed},
                                    {Box(0.2f, 0.4f, 0.8f, 0.6f), kRed}};
       }},
      {"heart",
       [] {
         // Two discs make the lobes; the triangle's top edge at 0.47 runs through their lower
         // halves and closes the shape downwards.
         return std::vector<Stroke>{{Disc({0.33f, 0.38f}, 0.2f), kRed},
                                    {Disc({0.67f, 0.38f}, 0.2f), kRed},
                                    {Polygon({{0.15f, 0.47f}, {0.85f, 0.47f}, {0.5f, 0.88f}}), kRed}};
       }},
      {"stamina",
       [] {
         return std::vector<Stroke>{{Polygon({{0.58f, 0.06f}, {0.2f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.94f},
                                              {0.8f, 0.42f}, {0.53f, 0.42f}}),
                                     kGold}};
       }},
      {"grenade",
       [] {
         // The two bands come last and run from 0.3 to 0.7, which is narrower than the ellipse at
         // their heights, so they do not stick out of the body.
         return std::vector<Stroke>{{Ellipse({0.5f, 0.6f}, 0.27f, 0.32f), kOlive},
                                    {Box(0.4f, 0.18f, 0.6f, 0.3f), kSteel},
                                    {Polygon({{0.58f, 0.18f}, {0.84f, 0.26f}, {0.82f, 0.32f}, {0.58f, 0.26f}}), kSteel},
                                    {Ring({0.34f, 0.2f}, 0.06f, 0.1f), kSteel},
                                    {Box(0.3f, 0.5f, 0.7f, 0.54f), kGreenDark},
                                    {Box(0.3f, 0.68f, 0.7f, 0.72f), kGreenDark}};
       }},
      {"ammo",
       [] {
         std::vector<Stroke> s;
         // Centres 0.28 apart and rounds 0.18 wide leave a clear gap of 0.1 between neighbours.
         for (float x : {0.22f, 0.5f, 0.78f}) {
           s.push_back({Box(x - 0.09f, 0.38f, x + 0.09f, 0.88f, 0.02f), kBrass});
           s.push_back({Ellipse({x, 0.36f}, 0.09f, 0.22f), kCopper});
           s.push_back({Box(x - 0.09f, 0.36f, x + 0.09f, 0.4f), kBrass});
         }
         return s;
       }},
      {"lock",
       [] {
         // The ring is painted first and the body hides its lower part, so only the upper arc is
         // left as the shackle.
         return std::vector<Stroke>{{Ring({0.5f, 0.4f}, 0.17f, 0.26f), kSteel},
                                    {Box(0.16f, 0.42f, 0.84f, 0.92f, 0.06f), kGold},
                                    {Disc({0.5f, 0.6f}, 0.07f), kGoldDark},
                                    {Box(0.47f, 0.6f, 0.53f, 0.78f), kGoldDark}};
       }},
      {"tick",
       [] {
         // The strokes share the point (0.4, 0.78), where their round ends form the corner.
         return std::vector<Stroke>{{Line({0.14f, 0.52f}, {0.4f, 0.78f}, 0.16f), kGreen},
                                    {Line({0.4f, 0.78f}, {0.88f, 0.24f}, 0.16f), kGreen}};
       }},
      {"star", [] { return std::vector<Stroke>{{Polygon(StarPoints({0.5f, 0.54f}, 0.45f, 0.19f, 5)), kGold}}; }},
      {"pause",
       [] {
         return std::vector<Stroke>{{Box(0.24f, 0.18f, 0.42f, 0.82f, 0.03f), kWhite},
                                    {Box(0.58f, 0.18f, 0.76f, 0.82f, 0.03f), kWhite}};
       }},
      {"play", [] { return std::vector<Stroke>{{Polygon({{0.28f, 0.16f}, {0.84f, 0.5f}, {0.28f, 0.84f}}), kWhite}}; }},
      {"settings",
       [] {
         std::vector<Stroke> s;
         for (int i = 0; i < 8; ++i) {
           // An eighth of a turn per step, in radians.
           const float a = static_cast<float>(i) * 0.785398f;
           // Drawn from the centre outwards; the disc below covers the inner part, so only a tooth
           // beyond 0.3 shows. Its round end reaches 0.42 + 0.07 = 0.49, just inside the cell.
           s.push_back({Line({0.5f, 0.5f}, {0.5f + std::cos(a) * 0.42f, 0.5f + std::sin(a) * 0.42f}, 0.14f), kWhite});
         }
         s.push_back({Disc({0.5f, 0.5f}, 0.3f), kWhite});
         // Has to come after the spokes and the disc, as it clears both to open the hole.
         s.push_back({Disc({0.5f, 0.5f}, 0.13f), kClear});
         return s;
       }},
      {"close",
       [] {
         return std::vector<Stroke>{{Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.14f), kWhite},
                                    {Line({0.8f, 0.2f}, {0.2f, 0.8f}, 0.14f), kWhite}};
       }},
      {"back",
       [] {
         // The shaft starts at 0.4, inside the head that ends at 0.46, so the two join without a
         // gap.
         return std::vector<Stroke>{{Polygon({{0.12f, 0.5f}, {0.46f, 0.18f}, {0.46f, 0.82f}}), kWhite},
                                    {Box(0.4f, 0.4f, 0.88f, 0.6f), kWhite}};
       }},
      {"plus",
       [] {
         return std::vector<Stroke>{{Box(0.42f, 0.16f, 0.58f, 0.84f, 0.03f), kWhite},
                                    {Box(0.16f, 0.42f, 0.84f, 0.58f, 0.03f), kWhite}};
       }},
      {"skull",
       [] {
         // The bone comes first and the clear shapes cut eyes, nose and teeth out of it, so the
         // background shows through them.
         return std::vector<Stroke>{{Disc({0.5f, 0.42f}, 0.32f), kWhite},
                                    {Box(0.32f, 0.55f, 0.68f, 0.86f, 0.05f), kWhite},
                                    {Disc({0.37f, 0.44f}, 0.09f), kClear},
                                    {Disc({0.63f, 0.44f}, 0.09f), kClear},
                                    {Polygon({{0.5f, 0.56f}, {0.45f, 0.66f}, {0.55f, 0.66f}}), kClear},
                                    {Box(0.43f, 0.76f, 0.46f, 0.86f), kClear},
                                    {Box(0.54f, 0.76f, 0.57f, 0.86f), kClear}};
       }},
      {"clock",
       [] {
         // The clear disc empties the face and leaves a rim 0.08 wide. The hands follow it, or it
         // would wipe them out.
         return std::vector<Stroke>{{Disc({0.5f, 0.5f}, 0.42f), kWhite},
                                    {Disc({0.5f, 0.5f}, 0.34f), kClear},
                                    {Line({0.5f, 0.5f}, {0.5f, 0.26f}, 0.08f), kWhite},
                                    {Line({0.5f, 0.5f}, {0.68f, 0.6f}, 0.08f), kWhite}};
       }},
      {"gift",
       [] {
         return std::vector<Stroke>{{Box(0.14f, 0.38f, 0.86f, 0.88f, 0.03f), kRed},
                                    {Box(0.1f, 0.28f, 0.9f, 0.42f, 0.03f), kRed},
                                    {Box(0.44f, 0.28f, 0.56f, 0.88f), kGold},
                                    {Ring({0.38f, 0.2f}, 0.04f, 0.1f), kGold},
                                    {Ring({0.62f, 0.2f}, 0.04f, 0.1f), kGold}};
       }},
      {"wheel",
       [] {
         std::vector<Stroke> s{{Disc({0.5f, 0.5f}, 0.44f), kGold}, {Disc({0.5f, 0.5f}, 0.38f), kRed}};
         // Four lines are enough for eight sectors, because each passes through the centre and
         // reaches the rim on both sides.
         for (int i = 0; i < 4; ++i) {
           const float a = static_cast<float>(i) * 0.785398f;
           s.push_back({Line({0.5f - std::cos(a) * 0.38f, 0.5f - std::sin(a) * 0.38f},
                             {0.5f + std::cos(a) * 0.38f, 0.5f + std::sin(a) * 0.38f}, 0.05f),
                        kGold});
         }
         // Last, so that the hub covers the crossing of the lines.
         s.push_back({Disc({0.5f, 0.5f}, 0.08f), kWhite});
         return s;
       }},
      {"ready-dot",
       [] {
         return std::vector<Stroke>{{Disc({0.5f, 0.5f}, 0.4f), kWhite}, {Disc({0.5f, 0.5f}, 0.31f), kGreen}};
       }},
      {"pointer",
       [] {
         return std::vector<Stroke>{{Polygon({{0.14f, 0.08f}, {0.86f, 0.08f}, {0.5f, 0.94f}}), kGoldDark},
                                    {Polygon({{0.24f, 0.14f}, {0.76f, 0.14f}, {0.5f, 0.8f}}), kWhite},
                                    {Disc({0.5f, 0.3f}, 0.08f), kGoldDark}};
       }},
      {"marker",
       [] {
         return std::vector<Stroke>{{Polygon({{0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.62f}}), kGold},
                                    {Box(0.2f, 0.72f, 0.8f, 0.82f, 0.04f), kGold}};
       }},
      // The map's marks: the player's arrow, pointing the way it faces (up in its cell), and the
      // enemies' dots, both white to take the mark's colour, with a dark rim to stand off the map.
      {"map-hero",
       [] {
         return std::vector<Stroke>{{Polygon({{0.5f, 0.02f}, {0.94f, 0.96f}, {0.5f, 0.76f}, {0.06f, 0.96f}}), kDark},
                                    {Polygon({{0.5f, 0.14f}, {0.82f, 0.86f}, {0.5f, 0.68f}, {0.18f, 0.86f}}), kWhite}};
       }},
      {"dot", [] { return std::vector<Stroke>{{Disc({0.5f, 0.5f}, 0.46f), kDark}, {Disc({0.5f, 0.5f}, 0.34f), kWhite}}; }},
      {"map",
       [] {
         // The 0.03 between neighbouring panels stays clear and reads as the folds.
         return std::vector<Stroke>{{Polygon({{0.12f, 0.24f}, {0.38f, 0.14f}, {0.38f, 0.76f}, {0.12f, 0.86f}}), kWhite},
                                    {Polygon({{0.41f, 0.14f}, {0.59f, 0.24f}, {0.59f, 0.86f}, {0.41f, 0.76f}}), kSteel},
                                    {Polygon({{0.62f, 0.24f}, {0.88f, 0.14f}, {0.88f, 0.76f}, {0.62f, 0.86f}}), kWhite}};
       }},
      {"chevron",
       [] {
         return std::vector<Stroke>{{Line({0.34f, 0.2f}, {0.66f, 0.5f}, 0.12f), kWhite},
                                    {Line({0.66f, 0.5f}, {0.34f, 0.8f}, 0.12f), kWhite}};
       }},
      {"axe",
       [] {
         // The head comes after the handle and covers it where they cross.
         return std::vector<Stroke>{{Line({0.3f, 0.9f}, {0.62f, 0.14f}, 0.09f), kBrass},
                                    {Polygon({{0.52f, 0.12f}, {0.9f, 0.2f}, {0.86f, 0.52f}, {0.62f, 0.34f}}), kSteel}};
       }},
      {"gun-pistol",
       [] {
         // Drawn by hand, as Gun would give it a separate barrel and the long receiver of the
         // other guns.
         return std::vector<Stroke>{{Box(0.2f, 0.3f, 0.82f, 0.46f, 0.02f), kGunmetal},
                                    {Polygon({{0.22f, 0.44f}, {0.4f, 0.44f}, {0.36f, 0.8f}, {0.16f, 0.8f}}), kGunmetal},
                                    {Ring({0.46f, 0.5f}, 0.04f, 0.08f), kGunmetal}};
       }},
      {"gun-vector", [] { return Gun({0.86f, 0.36f, 0.52f, 0.12f, 0.3f, false, false, false}); }},
      {"gun-mp5", [] { return Gun({0.9f, 0.38f, 0.5f, 0.1f, 0.24f, true, false, false}); }},
      {"gun-famas", [] { return Gun({0.92f, 0.4f, 0.54f, 0.06f, 0.16f, false, false, true}); }},
      {"gun-m4", [] { return Gun({0.96f, 0.4f, 0.52f, 0.04f, 0.2f, false, false, true}); }},
      {"gun-ak", [] { return Gun({0.97f, 0.4f, 0.52f, 0.04f, 0.24f, true, false, false}); }},
      {"gun-m249", [] { return Gun({0.98f, 0.36f, 0.56f, 0.04f, 0.1f, false, true, false}); }},
      {"person",
       [] {
         return std::vector<Stroke>{{Disc({0.5f, 0.28f}, 0.16f), kWhite},
                                    {Polygon({{0.2f, 0.9f}, {0.28f, 0.52f}, {0.72f, 0.52f}, {0.8f, 0.9f}}), kWhite}};
       }},
      {"cart",
       [] {
         return std::vector<Stroke>{{Polygon({{0.12f, 0.22f}, {0.86f, 0.3f}, {0.78f, 0.62f}, {0.26f, 0.62f}}), kWhite},
                                    {Disc({0.32f, 0.78f}, 0.08f), kWhite},
                                    {Disc({0.72f, 0.78f}, 0.08f), kWhite}};
       }},
  };
  return set;
}

// One pixel: the colour of the last stroke over each of its samples, averaged.
Rgba Shade(const std::vector<Stroke>& strokes, int x, int y) {
  constexpr int kSamples = 4;
  float r = 0, g = 0, b = 0, a = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx) {
      // The half step centres the samples in their squares: 0.125, 0.375, 0.625 and 0.875 of a
      // pixel. Dividing by the cell's size then gives the fractions that the shapes are measured
      // in.
      const P p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / IconAtlas::kCell,
                (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / IconAtlas::kCell};
      Rgba c = kClear;
      // Runs through the whole list without stopping, since a later stroke replaces an earlier
      // one.
      for (const Stroke& s : strokes)
        if (s.inside(p)) c = s.colour;
      // Colours are weighted by alpha, so clear samples add nothing and do not darken an edge.
      // With 8 white samples and 8 clear ones, r and a both reach 8, and the result is pure white
      // at alpha 0.5.
      r += c.r * c.a;
      g += c.g * c.a;
      b += c.b * c.a;
      a += c.a;
    }
  // A pixel with nothing on it would otherwise divide zero by zero below.
  if (a <= 0) return kClear;
  return {r / a, g / a, b / a, a / (kSamples * kSamples)};
}

// Draw, Cell and PixelOf turn an index into a column and a row with this, so they have to share
// the one value.
constexpr int kColumns = 8;

}  // namespace

// Collected once from the table, in its order, and kept, so the reference stays valid between
// calls.
const std::vector<std::string>& IconAtlas::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, painter] : Set()) n.push_back(name);
    return n;
  }();
  return names;
}

// Gives the place in the table, which is also the cell's number, or -1 for an unknown name.
int IconAtlas::IndexOf(const std::string& name) {
  const auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Runs every painter and shades every pixel anew on each call, so the result is worth keeping.
IconAtlas IconAtlas::Draw() {
  IconAtlas atlas;
  atlas.names = Names();
  // Rounds up to whole rows: 37 icons give (37 + 7) / 8 = 5.
  const int rows = (static_cast<int>(atlas.names.size()) + kColumns - 1) / kColumns;
  atlas.width = kColumns * kCell;
  atlas.height = rows * kCell;
  // Four bytes a pixel, all zero, so the cells left over in the last row stay transparent.
  atlas.pixels.assign(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height) * 4, 0);
  // Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < Set().size(); ++i) {
    // The painter runs once per icon, and its strokes then serve all the pixels of the cell.
    const std::vector<Stroke> strokes = Set()[i].second();
    const int left = static_cast<int>(i % kColumns) * kCell, top = static_cast<int>(i / kColumns) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const Rgba c = Shade(strokes, x, y);
        // Rows follow one another from the top across the whole sheet, so a step down within a
        // cell is the full sheet's width.
        uint8_t* px = &atlas.pixels[(static_cast<size_t>(top + y) * static_cast<size_t>(atlas.width) +
                                     static_cast<size_t>(left + x)) * 4];
        px[0] = byte(c.r);
        px[1] = byte(c.g);
        px[2] = byte(c.b);
        px[3] = byte(c.a);
      }
  }
  return atlas;
}

// Gives the cell's corners as fractions of the sheet, v running down. "grenade" has index 5, so
// with 8 columns and 5 rows it gets u from 0.625 to 0.75 and v from 0 to 0.2. On false the four
// outputs are left as they were.
bool IconAtlas::Cell(const std::string& name, float* u0, float* v0, float* u1, float* v1) const {
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end() || width == 0 || height == 0) return false;
  const int i = static_cast<int>(it - names.begin());
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  *u0 = static_cast<float>(i % kColumns * kCell) / w;
  *v0 = static_cast<float>(i / kColumns * kCell) / h;
  *u1 = *u0 + static_cast<float>(kCell) / w;
  *v1 = *v0 + static_cast<float>(kCell) / h;
  return true;
}

// Counts x and y from the cell's top left corner and packs the pixel as red, green, blue, alpha
// from the highest byte down. An unknown name or a place outside the cell gives 0, which is also
// what a clear pixel gives.
uint32_t IconAtlas::PixelOf(const std::string& name, int x, int y) const {
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end() || x < 0 || y < 0 || x >= kCell || y >= kCell) return 0;
  const int i = static_cast<int>(it - names.begin());
  const size_t at = (static_cast<size_t>(i / kColumns * kCell + y) * static_cast<size_t>(width) +
                     static_cast<size_t>(i % kColumns * kCell + x)) * 4;
  // The widening comes before the shift: a byte would be promoted to int, and a red of 128 or more
  // moved up by 24 would not fit in its positive range.
  return static_cast<uint32_t>(pixels[at]) << 24 | static_cast<uint32_t>(pixels[at + 1]) << 16 |
         static_cast<uint32_t>(pixels[at + 2]) << 8 | pixels[at + 3];
}

}  // namespace outbreak
