/*
 * Sends agents over a 2 m gap joined by an OffMeshLink and watches how they cross, wait or stay
 * behind. Floors and link are laid out while the level root is switched off, and switching it on
 * builds the mesh, so a link has to be complete before SetActive(true). With automatic crossing
 * off, the game's part is to wait for isOnOffMeshLink, read the link data, move the object and
 * call CompleteOffMeshLink. Arrival is taken to be no pending path and no path left.
 */
#include "tests/platform/nav/nav_fixture.h"

namespace outbreak::nav_testing {
namespace {

const Vec3 kWest(-6, 0, 0), kEast(6, 0, 0);
const Vec3 kJumpFrom(-1, 0, 0), kJumpTo(1, 0, 0);

// Two platforms with a 2 m gap between x = -1 and x = 1, and a link across it.
class GapLevel : public NavFixture {
 protected:
  explicit GapLevel(bool bidirectional = true) {
    // Centre -5.5 and width 9 give x from -10 to -1, so the link's ends lie right on the platform
    // edges.
    Floor(Vec3(-5.5f, 0, 0), 9, 10);
    Floor(Vec3(5.5f, 0, 0), 9, 10);
    Link(kJumpFrom, kJumpTo, bidirectional);
    level.SetActive(true);
  }
};

TEST_F(GapLevel, WithoutAutomaticCrossingTheAgentWaitsOnTheLinkForTheGame) {
  NavMeshAgent& agent = Agent(kWest);
  agent.autoTraverseOffMeshLink = false;
  agent.SetDestination(kEast);
  ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10));
  // A copy taken now, because the agent's own data is no longer valid once the link is completed.
  const OffMeshLinkData link = agent.currentOffMeshLinkData();
  EXPECT_TRUE(link.valid);
  EXPECT_LT(glm::distance(link.startPos, kJumpFrom), 1.0f);
  EXPECT_LT(glm::distance(link.endPos, kJumpTo), 1.0f);
  const Vec3 waiting = agent.transform().position();
  EXPECT_LT(waiting.x, -1) << "still on the near side";
  EXPECT_LT(FlatDistance(waiting, link.startPos), 2.5f * agent.radius);

  RunFor(2);
  EXPECT_TRUE(agent.isOnOffMeshLink());
  EXPECT_EQ(agent.transform().position(), waiting) << "the agent leaves its object to the game";
  EXPECT_EQ(agent.velocity(), Vec3(0.0f));

  // The game carries it over (a jump) and hands it back.
  agent.transform().SetPosition(link.endPos);
  agent.CompleteOffMeshLink();
  EXPECT_FALSE(agent.isOnOffMeshLink());
  EXPECT_FALSE(agent.currentOffMeshLinkData().valid);
  ASSERT_TRUE(RunUntil([&] { return !agent.pathPending() && !agent.hasPath(); }, 10));
  EXPECT_LT(FlatDistance(agent.transform().position(), kEast), 0.1f) << "walks on to its destination";
}

TEST_F(GapLevel, DestinationsSetDuringAGameCrossingWaitForItsEnd) {
  NavMeshAgent& agent = Agent(kWest);
  agent.autoTraverseOffMeshLink = false;
  agent.SetDestination(kEast);
  ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10));
  const OffMeshLinkData link = agent.currentOffMeshLinkData();
  const Vec3 from = agent.transform().position();
  for (float t = 0; t < 1; t += 0.1f) {
    const Vec3 p = glm::mix(from, link.endPos, t);
    agent.transform().SetPosition(p);
    agent.SetDestination(p);  // stand still in the agent's view while sliding
    Frames(1);
  }
  // The loop's last step is at t of about 0.9, so the object still has to be put on the landing
  // itself.
  agent.transform().SetPosition(link.endPos);
  agent.CompleteOffMeshLink();
  RunFor(2);
  EXPECT_GT(agent.transform().position().x, 1) << "landed on the far side";
  // kEast is 5 m beyond the landing; had that first destination come back into force, the agent
  // would be walking off towards it.
  EXPECT_LT(FlatDistance(agent.transform().position(), link.endPos), 1.0f)
      << "its last destination was on the link, so it stays by the landing";
  EXPECT_FALSE(agent.isOnOffMeshLink());
}

struct Crossing {
  const char* label;
  bool bidirectional;
  Vec3 from, to;
  bool crosses;
};

class AutomaticCrossing : public GapLevel, public ::testing::WithParamInterface<Crossing> {
 protected:
  // GapLevel is constructed before the parameter interface, yet GetParam works here because it is
  // static and googletest sets the value before creating the fixture.
  AutomaticCrossing() : GapLevel(GetParam().bidirectional) {}
};

TEST_P(AutomaticCrossing, CrossesByItselfWhereTheLinkAllows) {
  const Crossing row = GetParam();
  NavMeshAgent& agent = Agent(row.from);
  agent.SetDestination(row.to);
  bool sawLink = false;
  int reached = 0;  // the calls a scene would hand the crossing over in, once on the link
  // The sum tells the ways of failing apart: one call on the link gives 1, two give 2, and a call
  // made off the link adds 100.
  agent.onOffMeshLinkReached.AddListener([&] { reached += agent.isOnOffMeshLink() ? 1 : 100; });
  RunUntil(
      [&] {
        sawLink |= agent.isOnOffMeshLink();
        return !agent.pathPending() && !agent.hasPath();
      },
      15);
  const Vec3 end = agent.transform().position();
  EXPECT_EQ(sawLink, row.crosses);
  EXPECT_EQ(reached, row.crosses ? 1 : 0);
  if (row.crosses) {
    EXPECT_LT(FlatDistance(end, row.to), 0.1f);
  } else {
    // The product is positive when both x have the same sign: starting at 6 and ending near 1.5
    // gives about 9, while a crossing would give a negative.
    EXPECT_GT(end.x * row.from.x, 0) << "stays on its own side";
    EXPECT_LT(std::abs(end.x), 2.5f) << "at the edge nearest the destination";
  }
  EXPECT_FALSE(agent.isOnOffMeshLink());
}

INSTANTIATE_TEST_SUITE_P(Directions, AutomaticCrossing,
                         ::testing::Values(Crossing{"BothWaysEast", true, kWest, kEast, true},
                                           Crossing{"BothWaysWest", true, kEast, kWest, true},
                                           Crossing{"OneWayWithIt", false, kWest, kEast, true},
                                           Crossing{"OneWayAgainstIt", false, kEast, kWest, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(GapLevel, AnAgentAddedAsAnotherLeavesALinkStaysWhereItIsPut) {
  NavMeshAgent& jumper = Agent(kWest);
  jumper.autoTraverseOffMeshLink = false;
  jumper.SetDestination(kEast);
  ASSERT_TRUE(RunUntil([&] { return jumper.isOnOffMeshLink(); }, 10));
  // Disabled while still on the link, without completing it; the other agent is given no
  // destination, so it has no reason of its own to move.
  jumper.SetEnabled(false);
  NavMeshAgent& other = Agent(Vec3(-6, 0, 3), "Other");
  const Vec3 placed = other.transform().position();
  RunFor(1);
  EXPECT_LT(glm::distance(other.transform().position(), placed), 0.01f)
      << "not pulled along the link the first agent left";
}

// The gap level with a bridge round the gap's far end (z > 5) as well as the jump.
class CostlyJump : public NavFixture, public ::testing::WithParamInterface<std::pair<float, bool>> {
 protected:
  CostlyJump() {
    Floor(Vec3(-5.5f, 0, 0), 9, 10);
    Floor(Vec3(5.5f, 0, 0), 9, 10);
    // Covers x from -5 to 5 and z from 5 to 10, meeting both platforms along their edge at z = 5.
    Floor(Vec3(0, 0, 7.5f), 10, 5);
    Link(kJumpFrom, kJumpTo).cost = GetParam().first;
    level.SetActive(true);
  }
};

TEST_P(CostlyJump, IsTakenOnlyWhileItIsTheCheaperWay) {
  NavMeshAgent& agent = Agent(kWest);
  agent.SetDestination(kEast);
  bool jumped = false, onTheBridge = false;
  RunUntil(
      [&] {
        jumped |= agent.isOnOffMeshLink();
        onTheBridge |= agent.transform().position().z > 5;
        return !agent.pathPending() && !agent.hasPath();
      },
      15);
  EXPECT_EQ(jumped, GetParam().second);
  EXPECT_EQ(onTheBridge, !GetParam().second);
  EXPECT_LT(FlatDistance(agent.transform().position(), kEast), 0.1f);
}

// The way over the bridge is at least 16 m (about 7.1 + 2 + 7.1) against 12 m straight across, so
// a cost of 1 keeps the jump cheaper and 50 makes it dearer.
INSTANTIATE_TEST_SUITE_P(Costs, CostlyJump,
                         ::testing::Values(std::pair{1.0f, true}, std::pair{50.0f, false}));

class LinkOffTheMesh : public NavFixture,
                       public ::testing::WithParamInterface<std::pair<Vec3, Vec3>> {};

TEST_P(LinkOffTheMesh, IsLeftOutAndReported) {
  Floor(Vec3(-5.5f, 0, 0), 9, 10);
  Floor(Vec3(5.5f, 0, 0), 9, 10);
  const auto [from, to] = GetParam();
  Link(from, to);
  level.SetActive(true);
  const bool startOff = from != kJumpFrom;
  const Vec3 off = startOff ? from : to;
  // The numbers are printed whole and z is fixed at 0, so rows need whole x and y and z = 0: the
  // first gives "its end (1, -5, 0)".
  EXPECT_TRUE(Logged("OffMeshLink on /Level/Jump: its " + std::string(startOff ? "start" : "end") +
                     " (" + std::to_string(static_cast<int>(off.x)) + ", " +
                     std::to_string(static_cast<int>(off.y)) +
                     ", 0) is not on the navigation "
                     "mesh; the link is left out"));
  NavMeshAgent& agent = Agent(kWest);
  agent.SetDestination(kEast);
  RunFor(6);
  EXPECT_LT(agent.transform().position().x, -1) << "no way over";
  EXPECT_FALSE(agent.isOnOffMeshLink());
}

INSTANTIATE_TEST_SUITE_P(Ends, LinkOffTheMesh,
                         ::testing::Values(std::pair{kJumpFrom, Vec3(1, -5, 0)},
                                           std::pair{Vec3(-1, 7, 0), kJumpTo},
                                           std::pair{Vec3(-30, 0, 0), kJumpTo}));

}  // namespace
}  // namespace outbreak::nav_testing
