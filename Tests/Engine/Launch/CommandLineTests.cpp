/*
 * Checks how command line words become launch options, how bad words are refused, what the usage
 * text mentions and which map names may become file paths. ParseCommandLine receives words that
 * are already split and returns the options together with an error text, so the tests look at Ok()
 * before they trust the options. The tests share no state, only the small Split helper.
 */
#include "Engine/Launch/CommandLine.h"
#include "Engine/Core/Paths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Splits at whitespace and knows no quotes. Runs of blanks vanish, so it never yields an empty
// word or a word with a space in it.
std::vector<std::string> Split(const std::string& Line)
{
    std::vector<std::string> Words;
    std::istringstream Stream(Line);
    for (std::string W; Stream >> W;)
        Words.push_back(W);
    return Words;
}

TEST(CommandLineTest, GoodCommandLinesFillTheOptions)
{
    const FCommandLineResult Empty = ParseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(Empty.Ok());
    EXPECT_EQ(Empty.Options.Display, ELaunchDisplay::Window);
    EXPECT_EQ(Empty.Options.Width, 1280);
    // Asks whether a value was given, not whether it is zero. The dereferences further down are
    // valid only because their options appear on the command line.
    EXPECT_FALSE(Empty.Options.FixedDeltaSeconds);

    const FCommandLineResult All = ParseCommandLine(Split(
        "--level Level_2 --offscreen --resolution 640x480 --fixed-dt 0.02 --frames 30 --input in.txt "
        "--dump-state out.json --screenshot s.png --seed 7 --log run.log"));
    ASSERT_TRUE(All.Ok()) << All.Error;
    const FLaunchOptions& O = All.Options;
    EXPECT_EQ(O.Level, "Level_2");
    EXPECT_EQ(O.Display, ELaunchDisplay::Offscreen);
    EXPECT_EQ(O.Width, 640);
    EXPECT_EQ(O.Height, 480);
    EXPECT_DOUBLE_EQ(*O.FixedDeltaSeconds, 0.02);
    EXPECT_EQ(*O.MaxFrames, 30);
    EXPECT_EQ(O.InputFile, "in.txt");
    EXPECT_EQ(O.DumpStateFile, "out.json");
    EXPECT_EQ(O.ScreenshotFile, "s.png");
    EXPECT_EQ(*O.Seed, 7u);
    EXPECT_EQ(O.LogFile, "run.log");

    // Covers the spelling with an equals sign: --frames=5 has to mean the same as --frames 5.
    const FCommandLineResult Inline = ParseCommandLine(Split("--headless --frames=5 --help"));
    ASSERT_TRUE(Inline.Ok()) << Inline.Error;
    EXPECT_EQ(Inline.Options.Display, ELaunchDisplay::Headless);
    EXPECT_EQ(*Inline.Options.MaxFrames, 5);
    EXPECT_TRUE(Inline.Options.bHelp);
}

TEST(CommandLineTest, BadArgumentsGiveOneLineNamingTheOption)
{
    struct FCase
    {
        const char* Line;
        const char* Mentions;
    };
    // Mentions is a part of the expected message, not all of it. The seed limit 4294967295 is 2^32
    // - 1, so 99999999999 has to be refused, not wrapped. The nan row needs a check of its own,
    // since comparing NaN with 0 is false whichever way it is asked.
    const FCase Cases[] = {
        {"--levle Menu", "--levle"},
        {"Menu", "'Menu'"},
        {"--level", "needs a value"},
        {"--level ../x", "letters, digits and underscores"},
        {"--level x/y", "letters, digits and underscores"},
        {"--level= ", "may not be empty"},
        {"--headless --offscreen", "exclude each other"},
        {"--frames 3 --frames 4", "more than once"},
        {"--resolution 1280", "WIDTHxHEIGHT"},
        {"--resolution 0x720", "WIDTHxHEIGHT"},
        {"--resolution 99999x720", "WIDTHxHEIGHT"},
        {"--fixed-dt 0", "more than 0"},
        {"--fixed-dt -1", "more than 0"},
        {"--fixed-dt abc", "seconds"},
        {"--fixed-dt nan", "seconds"},
        {"--frames 0", "at least 1"},
        {"--frames 2.5", "whole number"},
        {"--seed -1", "0 to 4294967295"},
        {"--seed 99999999999", "0 to 4294967295"},
        {"--headless=yes", "takes no value"},
        {"--headless --screenshot a.png", "--offscreen"},
        {"--input=", "file name is empty"},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<std::string> Args = Split(Case.Line);
        if (std::string(Case.Line) == "--level= ")
            Args = {"--level="};
        const FCommandLineResult Result = ParseCommandLine(Args);
        EXPECT_FALSE(Result.Ok()) << Case.Line;
        EXPECT_NE(Result.Error.find(Case.Mentions), std::string::npos) << Case.Line << " -> " << Result.Error;
        EXPECT_EQ(Result.Error.find('\n'), std::string::npos) << "one line: " << Result.Error;
    }
}

TEST(CommandLineTest, UsageNamesEveryOption)
{
    const std::string Usage = CommandLineUsage();
    // Kept by hand: a new option is covered only once it is added to this list.
    for (const char* Option : {"--level", "--headless", "--offscreen", "--resolution", "--fixed-dt", "--frames", "--input",
             "--dump-state", "--screenshot", "--seed", "--log", "--help"})
        EXPECT_NE(Usage.find(Option), std::string::npos) << Option;
}

TEST(MapNameTest, OnlyPlainNamesBecomeFilesInsideTheMapsFolder)
{
    for (const char* Good : {"Menu", "Level10", "Test_Actors", "a"})
    {
        EXPECT_TRUE(FPaths::IsValidMapName(Good)) << Good;
        // MapFilePath returns something that can be empty: a path for a plain name and nothing for
        // a bad one, so it may be dereferenced only for names that IsValidMapName accepts.
        EXPECT_EQ(*FPaths::MapFilePath(Good), FPaths::MapsDir() + "/" + Good + ".json");
    }
    // The last name holds bytes outside ASCII, which do not count as letters here.
    for (const char* Bad : {"", "../x", "x/y", "/etc/passwd", "Level 1", "Menu.json", "..", "x\\y", "Men\xc3\xbc"})
    {
        EXPECT_FALSE(FPaths::IsValidMapName(Bad)) << Bad;
        EXPECT_FALSE(FPaths::MapFilePath(Bad)) << Bad;
    }
    // Each character is allowed, so a name of 65 letters is refused for its length alone.
    EXPECT_FALSE(FPaths::IsValidMapName(std::string(65, 'a')));
}
} // namespace
