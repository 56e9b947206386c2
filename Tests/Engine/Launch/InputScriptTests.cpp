/*
 * Checks how FInputScript turns text into per-frame events and how it refuses text it cannot read.
 * One test parses a mixed script and looks the events up by frame, another feeds in one broken
 * line at a time and searches the error for position, reason and quoted line, and the last asks
 * for a path that does not exist. Every parse gets a fresh FInputScript and error string, so
 * nothing carries over between cases.
 */
#include "Engine/Launch/InputScript.h"

#include <gtest/gtest.h>

namespace
{
TEST(InputScriptTest, GoodLinesBecomeEventsInFrameOrderKeepingFileOrderWithinAFrame)
{
    // Frame 5 comes before frame 2, so the parser has to accept frames out of order, and the two
    // frame 5 lines lie apart, so the lookup has to gather them in file order. One line ends in
    // \r\n and another carries a trailing comment.
    const std::string Text =
        "# a comment\n"
        "\n"
        "5 key SpaceBar down   # trailing comment\n"
        "2 mouse 640 360\r\n"
        "2 button left down\n"
        "3 button right up\n"
        "4 mouse-world 0 -200.5 10\n"
        "5 wheel -1.5\n"
        "6 screenshot shot.png\n"
        "6 dump state.json\n"
        "7 key a up\n"
        "9 quit\n";
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Parse(Text, "in.txt", Error)) << Error;
    ASSERT_EQ(Script.GetEvents().size(), 10u);

    auto Two = Script.EventsAt(2);
    ASSERT_EQ(Two.size(), 2u);
    EXPECT_EQ(Two[0]->Type, EInputScriptEventType::Mouse);
    EXPECT_FLOAT_EQ(Two[0]->Position.X, 640.f);
    EXPECT_EQ(Two[1]->Key, EKeys::LeftMouseButton);
    EXPECT_TRUE(Two[1]->bDown);
    EXPECT_EQ(Script.EventsAt(3)[0]->Key, EKeys::RightMouseButton);
    EXPECT_FALSE(Script.EventsAt(3)[0]->bDown);
    EXPECT_FLOAT_EQ(Script.EventsAt(4)[0]->WorldPoint.Y, -200.5f);

    auto Five = Script.EventsAt(5);
    ASSERT_EQ(Five.size(), 2u);
    EXPECT_EQ(Five[0]->Key, EKeys::SpaceBar);
    EXPECT_EQ(Five[0]->Line, 3);
    EXPECT_FLOAT_EQ(Five[1]->WheelDelta, -1.5f);
    EXPECT_EQ(Script.EventsAt(6)[0]->File, "shot.png");
    EXPECT_EQ(Script.EventsAt(6)[1]->Type, EInputScriptEventType::Dump);
    EXPECT_EQ(Script.EventsAt(7)[0]->Key, EKeys::A);
    EXPECT_EQ(Script.EventsAt(9)[0]->Type, EInputScriptEventType::Quit);
    EXPECT_TRUE(Script.EventsAt(8).empty());
}

TEST(InputScriptTest, AMalformedLineIsRefusedWithFileLineAndText)
{
    struct FCase
    {
        const char* Line;
        const char* Why;
    };
    const FCase Cases[] = {
        {"key SpaceBar down", "frame number"},
        {"-1 quit", "frame number"},
        {"1.5 quit", "frame number"},
        {"3", "an event after"},
        {"3 jump", "unknown event 'jump'"},
        {"3 key Space down", "unknown key 'Space'"},
        {"3 key SpaceBar pressed", "'down' or 'up'"},
        {"3 key SpaceBar", "FRAME key NAME down|up"},
        {"3 key MouseWheelAxis down", "is an axis"},
        {"3 button up down", "'left', 'right' or 'middle'"},
        {"3 mouse 10", "FRAME mouse X Y"},
        {"3 mouse 10 abc", "window pixels"},
        {"3 mouse 10 inf", "window pixels"},
        {"3 mouse-world 1 2", "FRAME mouse-world X Y Z"},
        {"3 wheel", "FRAME wheel DELTA"},
        {"3 wheel up", "wheel notches"},
        {"3 dump", "FRAME dump FILE"},
        {"3 screenshot a.png b.png", "FRAME screenshot FILE"},
        {"3 quit now", "FRAME quit"},
    };
    for (const FCase& Case : Cases)
    {
        FInputScript Script;
        std::string Error;
        // The bad line comes third, after a valid event and a comment. The error must therefore
        // say 3, and the quit already read must be dropped as well.
        const std::string Text = "0 quit\n# fine\n" + std::string(Case.Line) + "\n";
        EXPECT_FALSE(Script.Parse(Text, "script.txt", Error)) << Case.Line;
        // With a start of 0, rfind can only match at the beginning, so this tests for a prefix.
        EXPECT_EQ(Error.rfind("script.txt:3: ", 0), 0u) << Error;
        EXPECT_NE(Error.find(Case.Why), std::string::npos) << Case.Line << " -> " << Error;
        EXPECT_NE(Error.find(std::string("'") + Case.Line + "'"), std::string::npos) << Error;
        EXPECT_TRUE(Script.GetEvents().empty()) << "a refused script keeps no events";
    }
}

TEST(InputScriptTest, AMissingFileIsNamed)
{
    FInputScript Script;
    std::string Error;
    EXPECT_FALSE(Script.LoadFile("/nonexistent/input.txt", Error));
    EXPECT_NE(Error.find("/nonexistent/input.txt"), std::string::npos);
}
} // namespace
