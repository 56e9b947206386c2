// Whole runs of small boards, each built to show one behaviour, played by the executable under
// test with Space pressed on frame 1 and checked in its dumps.
#include "Engine/Core/CoreTypes.h"
#include "Tests/Scenarios/ScenarioRun.h"

namespace
{
using namespace Scenario;

const std::string StartOnFrameOne = "1 key SpaceBar down\n2 key SpaceBar up\n";

// Every dump was written and holds no script message beyond the development build's prints
// of Prints (in order, over the whole run, as the last dump shows them).
void ExpectCleanRun(const FRun& Run, std::vector<std::string> Prints = {})
{
    // Prints is taken by value because it is edited below. A failed ASSERT here leaves this helper
    // but not the test that called it.
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    for (const auto& [Frame, State] : Run.Dumps)
        ASSERT_FALSE(State.is_discarded()) << "the dump of frame " << Frame << " was not written by the script " << Run.Script;
    // A shipping build shows no prints, so the expected list becomes empty and any message at all
    // fails the comparison.
    if constexpr (GIsShipping)
        Prints.clear();
    std::vector<std::string> Seen;
    // The last dump holds the messages of the whole run, so it alone is read; the run must have
    // asked for at least one dump.
    for (const nlohmann::json& Message : Run.Dumps.rbegin()->second["messages"])
        Seen.push_back(Message["kind"].get<std::string>() + ": " + Message["text"].get<std::string>());
    // Brings the expected texts into the form of Seen: "Pressed" becomes "print: Pressed". A
    // message of another kind, such as an error, has a different prefix and so can never match.
    for (std::string& Print : Prints)
        Print = "print: " + Print;
    EXPECT_EQ(Seen, Prints);
}

TEST(BoardScenario, AClearLineLandsOnTheSunWinsAndEndsTheRun)
{
    // Frame 30 catches the projectile in flight, and frame 240 comes after the landing and the end
    // of the run.
    const FRun Run = Play("TestRunClearLine", StartOnFrameOne, {30, 240});
    ExpectCleanRun(Run);
    const nlohmann::json& Flying = Run.Dumps.at(30);
    EXPECT_EQ(Mode(Flying)["IsSimulating"], true);
    EXPECT_EQ(Mode(Flying)["SpitsNeeded"], 1);
    EXPECT_EQ(Mode(Flying)["SpitProjectiles"].size(), 1u);
    EXPECT_EQ(WidgetVisibility(Flying, "Button_47"), "Visible");

    const nlohmann::json& Won = Run.Dumps.at(240);
    EXPECT_EQ(Mode(Won)["SpitsLanded"], 1);
    // Input stays locked after a win. The runs below that end without one expect it to be allowed
    // again, so this flag tells the two endings apart.
    EXPECT_EQ(Mode(Won)["IsInputAllowed"], false);
    EXPECT_EQ(Mode(Won)["IsSimulating"], false) << "the last projectile gone ends the run";
    EXPECT_TRUE(Mode(Won)["SpitProjectiles"].empty());
    EXPECT_TRUE(ActorsOfClass(Won, "SpitProjectile_C").empty());
    const nlohmann::json* Sun = FindActor(Won, "Sun");
    // The pointer is null when the dump has no such actor, so the test must stop here before it is
    // dereferenced.
    ASSERT_NE(Sun, nullptr);
    EXPECT_FALSE(ComponentVisible(*Sun, "ChildActor")) << "the living face is gone";
    EXPECT_TRUE(ComponentVisible(*Sun, "DeadSun"));
    EXPECT_EQ(WidgetVisibility(Won, "Button_47"), "Hidden");
    EXPECT_EQ(WidgetVisibility(Won, "Border_41"), "Visible");
    EXPECT_EQ(WidgetVisibility(Won, "TextBlock_59"), "Visible");
}

TEST(BoardScenario, AnAsteroidInTheLineDestroysTheProjectileAndTheRunEndsWithoutALanding)
{
    const FRun Run = Play("TestRunAsteroid", StartOnFrameOne, {120});
    ExpectCleanRun(Run);
    const nlohmann::json& State = Run.Dumps.at(120);
    EXPECT_EQ(Mode(State)["IsSimulating"], false);
    EXPECT_EQ(Mode(State)["SpitsLanded"], 0);
    // The run is over but not won, so input is given back.
    EXPECT_EQ(Mode(State)["IsInputAllowed"], true);
    EXPECT_TRUE(ActorsOfClass(State, "SpitProjectile_C").empty());
    EXPECT_EQ(ActorsOfClass(State, "Asteroid_C").size(), 1u) << "the asteroid stays";
}

TEST(BoardScenario, OfTwoPlanetsWithOneBlockedOneLandsAndTheLevelIsNotWon)
{
    const FRun Run = Play("TestRunOneBlocked", StartOnFrameOne, {240});
    ExpectCleanRun(Run);
    const nlohmann::json& State = Run.Dumps.at(240);
    // Both planets count towards the need, including the blocked one: 1 landed of 2 needed ends
    // the run without a win, and the sun keeps its living face.
    EXPECT_EQ(Mode(State)["SpitsNeeded"], 2);
    EXPECT_EQ(Mode(State)["SpitsLanded"], 1);
    EXPECT_EQ(Mode(State)["IsSimulating"], false);
    EXPECT_EQ(Mode(State)["IsInputAllowed"], true);
    const nlohmann::json* Sun = FindActor(State, "Sun");
    ASSERT_NE(Sun, nullptr);
    EXPECT_TRUE(ComponentVisible(*Sun, "ChildActor"));
}

TEST(BoardScenario, AMagnetZoneSendsTheProjectileRoundTheAsteroidToTheSun)
{
    // Without the zone, the asteroid in front of the sun would take the projectile.
    const FRun Run = Play("TestRunMagnet", StartOnFrameOne, {80, 300});
    ExpectCleanRun(Run);
    const std::vector<const nlohmann::json*> Flying = ActorsOfClass(Run.Dumps.at(80), "SpitProjectile_C");
    // The size is asserted first because the lines below index the first element. The pointers
    // lead into Run.Dumps, so Run must stay alive while they are used.
    ASSERT_EQ(Flying.size(), 1u);
    const nlohmann::json& Target = (*Flying[0])["properties"]["NextLocation"];
    // The point (0, 400) lies at 90 degrees, a quarter turn from the X axis.
    EXPECT_LT(Distance2D(Target, 0.0, 400.0), 0.01) << "redirected to ring 1, two slices on: " << Target.dump();
    EXPECT_GT((*Flying[0])["location"][1].get<double>(), 100.0) << "off the straight line";

    const nlohmann::json& Won = Run.Dumps.at(300);
    EXPECT_EQ(Mode(Won)["SpitsLanded"], 1);
    EXPECT_EQ(Mode(Won)["IsInputAllowed"], false);
    EXPECT_EQ(ActorsOfClass(Won, "Asteroid_C").size(), 1u);
}

TEST(BoardScenario, AWormholePairCarriesTheProjectilePastTheAsteroid)
{
    const FRun Run = Play("TestRunWormhole", StartOnFrameOne, {30, 300});
    ExpectCleanRun(Run);
    const std::vector<const nlohmann::json*> Flying = ActorsOfClass(Run.Dumps.at(30), "SpitProjectile_C");
    ASSERT_EQ(Flying.size(), 1u);
    // The sun is at the origin, so a negative X puts the projectile on the partner's side. Flying
    // straight from the planet, it would not have got there without the jump.
    EXPECT_LT((*Flying[0])["location"][0].get<double>(), 0.0) << "it left from the partner, across the sun";

    const nlohmann::json& Won = Run.Dumps.at(300);
    EXPECT_EQ(Mode(Won)["SpitsLanded"], 1);
    EXPECT_EQ(Mode(Won)["IsInputAllowed"], false);
    EXPECT_EQ(Mode(Won)["IsSimulating"], false);
}

TEST(BoardScenario, DraggingTheInnerRingOneSliceMovesItsAsteroidOutOfTheLine)
{
    // The camera has eased in by frame 150; the cursor grabs ring 0 at 90 degrees and carries it
    // to 135 degrees, one slice on.
    const std::string Script = "150 mouse-world 0 200 0\n151 button left down\n152 mouse-world -50 193.6 0\n"
                               "153 mouse-world -100 173.2 0\n154 mouse-world -141.4 141.4 0\n156 button left up\n"
                               "201 key SpaceBar down\n202 key SpaceBar up\n";
    // The cursor path stays about 200 units from the centre, on ring 0: (-50, 193.6) is 199.95
    // away. The button is up by frame 156, the dump at 200 shows the settled ring, and Space
    // follows at 201, so the drag is checked before the run starts.
    const FRun Run = Play("TestRunDrag", Script, {200, 480});
    // The mouse press on the ring prints "Pressed" once; Space prints nothing, as the runs without
    // a drag show.
    ExpectCleanRun(Run, {"Pressed"});
    const std::vector<const nlohmann::json*> Asteroids = ActorsOfClass(Run.Dumps.at(200), "Asteroid_C");
    ASSERT_EQ(Asteroids.size(), 1u);
    EXPECT_EQ((*Asteroids[0])["properties"]["SliceIndex"], 1);
    // The ring turns by the angle dragged, not to the cursor: 90 to 135 degrees is 45, which takes
    // the asteroid from slice 0 to slice 1, at 200 * cos 45 = 141.42 on both axes.
    EXPECT_LT(Distance2D((*Asteroids[0])["location"], 141.42, 141.42), 1.0) << (*Asteroids[0])["location"].dump();

    const nlohmann::json& After = Run.Dumps.at(480);
    EXPECT_EQ(Mode(After)["SpitsLanded"], 1) << "the line to the sun is clear now";
    EXPECT_EQ(Mode(After)["IsInputAllowed"], false);
}
} // namespace
