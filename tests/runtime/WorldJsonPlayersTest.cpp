/*
 * Fills a right-side world for player 2 with its own state, the ball and four players, then checks
 * the one JSON line WorldJson makes from it, with every number written to four decimals.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/WorldJson.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

TEST(WorldJsonPlayers, ListsEveryHeldPlayerWithAValidPosition)
{
    PerceivedWorld world('r', 2);
    world.Now(30);
    world.Me(Vector(-10, 5), 30, 90);
    PerceivedWorld::Place(world.m.Ball, Vector(1, 2), 30);
    PerceivedWorld::Place(*world.m.GetNewPlayer('r', 4), Vector(-20, 3), 30, 0.9f);
    PerceivedWorld::Place(*world.m.GetNewPlayer('l', 0), Vector(15, -6), 30);
    PerceivedWorld::Place(*world.m.GetNewPlayer('?', 0), Vector(40, 0), 30, 0.75f);
    PerceivedWorld::Place(*world.m.GetNewPlayer('l', 9), Vector(30, 0), 30, 0.2f);  // no longer valid

    // Only sent commands are passed here, so the decided list comes out empty.
    const std::string line = WorldJson(world.m, {"(dash 50.00)"});
    EXPECT_NE(line.find("\"me\":{\"x\":-10.0000,\"y\":5.0000,\"body\":90.0000,\"neck\":0.0000,\"conf\":1.0000}"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("\"ball\":{\"x\":1.0000,\"y\":2.0000,\"vx\":0.0000,\"vy\":0.0000,\"conf\":1.0000}"),
              std::string::npos)
        << line;
    // Players follow the order they were placed, unnumbered ones keep unum 0, and the player held
    // at confidence 0.2 is left out; no coordinate is mirrored for side 'r'.
    EXPECT_NE(line.find("\"players\":[{\"side\":\"r\",\"unum\":4,\"x\":-20.0000,\"y\":3.0000,\"conf\":0.9000},"
                        "{\"side\":\"l\",\"unum\":0,\"x\":15.0000,\"y\":-6.0000,\"conf\":1.0000},"
                        "{\"side\":\"?\",\"unum\":0,\"x\":40.0000,\"y\":0.0000,\"conf\":0.7500}],"
                        "\"sent\":[\"(dash 50.00)\"],\"decided\":[]}"),
              std::string::npos)
        << line;
}

} // namespace
