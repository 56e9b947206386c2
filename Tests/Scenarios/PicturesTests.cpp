// Pictures of the real executable, drawn offscreen: the menu, a level at rest, a run in flight and
// the victory screen. Each picture is checked for what must be there (a body near where its slot
// projects, the icon, the band and its text) by sampling regions for colour and brightness, never
// pixel by pixel, so the look can change without breaking the checks.
//
// The executable draws; the expected screen positions come from the same map run headless in this
// process with the same script, step and seed, projected through the player's view.
#include "Engine/Launch/EngineLoop.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Object/Class.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"
#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace
{
constexpr int32 Width = 1280;
constexpr int32 Height = 720;
constexpr int64 RestFrame = 60;       // the camera has come in from its opening swing
constexpr int64 SpaceFrame = 62;
constexpr int64 FlightFrame = 88;     // the projectile is half way between its planet and the sun
constexpr int64 VictoryFrame = 170;   // the run landed about frame 98 and the camera has settled
constexpr int64 Frames = VictoryFrame + 2;

struct FRect
{
    float X = 0.f, Y = 0.f, W = 0.f, H = 0.f;
};

struct FRgb
{
    int R = 0, G = 0, B = 0;
    int Luma() const { return (R * 3 + G * 6 + B) / 10; }
};

using FPixelTest = std::function<bool(const FRgb&)>;

using GameRun::ReadFile;

FRgb PixelAt(const FImageRgba8& Image, int32 X, int32 Y)
{
    const uint8* P = Image.At(X, Y);
    return {P[0], P[1], P[2]};
}

// How many pixels of the rectangle (clipped to the image) pass Test, and how many were looked at.
std::pair<int, int> CountIn(const FImageRgba8& Image, const FRect& Rect, const FPixelTest& Test)
{
    int Passed = 0, Seen = 0;
    const int X0 = std::max(0, static_cast<int>(Rect.X)), Y0 = std::max(0, static_cast<int>(Rect.Y));
    const int X1 = std::min(Image.Width, static_cast<int>(Rect.X + Rect.W)), Y1 = std::min(Image.Height, static_cast<int>(Rect.Y + Rect.H));
    for (int Y = Y0; Y < Y1; ++Y)
        for (int X = X0; X < X1; ++X)
        {
            ++Seen;
            Passed += Test(PixelAt(Image, X, Y)) ? 1 : 0;
        }
    return {Passed, Seen};
}

FRect Around(FVector2D Center, float Half) { return {Center.X - Half, Center.Y - Half, 2.f * Half, 2.f * Half}; }

bool IsLight(const FRgb& C) { return C.R > 190 && C.G > 190 && C.B > 190; }
bool IsLit(const FRgb& C) { return C.Luma() > 45; }
bool IsSunYellow(const FRgb& C) { return C.R > 200 && C.G > 180 && C.B < 190 && C.R - C.B > 60; }
// The play icon's warm, pale tint.
bool IsIconTint(const FRgb& C) { return C.R > 220 && C.G > 210 && C.B > 120 && C.B < 225 && C.R - C.B > 25; }
// The projectile's green: no planet look, marker or sun comes near it.
bool IsSpitGreen(const FRgb& C) { return C.G > 215 && C.G - C.R > 55 && C.G - C.B > 80; }

FImageRgba8 LoadPicture(const std::string& Path)
{
    FImageRgba8 Image;
    std::string Error;
    EXPECT_TRUE(LoadPngFile(Path, Image, Error)) << Error;
    EXPECT_EQ(Image.Width, Width);
    EXPECT_EQ(Image.Height, Height);
    return Image;
}

std::optional<FRect> WidgetRect(const nlohmann::json& Dump, const std::string& Name)
{
    for (const nlohmann::json& Widget : Dump["viewport"])
        if (Widget["name"] == Name)
        {
            const nlohmann::json& R = Widget["rect"];
            return FRect{R[0].get<float>(), R[1].get<float>(), R[2].get<float>(), R[3].get<float>()};
        }
    return std::nullopt;
}

// The screen positions the bodies must be drawn at, from the map played headless in this process.
struct FExpected
{
    FVector2D Planet, Sun, Projectile;
    bool bPlanet = false, bSun = false, bProjectile = false;
};

void Project(const UWorld* World, const char* ClassName, FVector2D& Out, bool& bFound)
{
    const FSceneView View = FSceneRenderer::MakeView(World, FVector2D(Width, Height));
    for (const TObjectPtr<AActor>& Actor : World->GetActors())
        if (IsValid(Actor.Get()) && Actor->GetClass()->GetName() == ClassName)
            bFound = View.ProjectWorldToScreen(Actor->GetActorLocation(), Out);
}

class PicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dir = std::make_unique<FTestDirectory>();
        const std::string Keys = std::to_string(SpaceFrame) + " key SpaceBar down\n" + std::to_string(SpaceFrame + 2) + " key SpaceBar up\n";
        const std::vector<std::string> Common = {"--offscreen", "--resolution", "1280x720", "--fixed-dt",
            GameRun::FixedStepArgument(), "--seed", "11"};

        GameRun::FProcess Level;
        Level.Arguments = Common;
        Level.Arguments.insert(Level.Arguments.end(), {"--level", "TestPicture", "--dump-state", Temp("level.json")});
        Level.Script = Keys + std::to_string(RestFrame) + " screenshot " + Temp("rest.png") + "\n" + std::to_string(FlightFrame)
            + " screenshot " + Temp("flight.png") + "\n" + std::to_string(VictoryFrame) + " screenshot " + Temp("victory.png") + "\n";
        Level.ScriptName = "run.txt";
        Level.Frames = Frames;
        LevelRun = GameRun::Run(*Dir, Level);

        GameRun::FProcess Menu;
        Menu.Arguments = Common;
        Menu.Arguments.insert(Menu.Arguments.end(), {"--screenshot", Temp("menu.png"), "--dump-state", Temp("menu.json")});
        Menu.Frames = 8;
        MenuRun = GameRun::Run(*Dir, Menu);

        FLaunchOptions Options;
        Options.Level = "TestPicture";
        Options.Display = ELaunchDisplay::Headless;
        Options.FixedDeltaSeconds = GameRun::FixedStep;
        Options.Seed = 11;
        Options.InputFile = GameRun::WriteFile(*Dir, "keys.txt", Keys);
        Options.MaxFrames = Frames;
        FEngineLoop Loop(Options);
        std::string Error;
        if (!Loop.Init(Error))
        {
            ADD_FAILURE() << Error;
            return;
        }
        // After F + 1 ticks the world is what frame F drew.
        while (Loop.GetFrame() <= RestFrame && Loop.Tick()) {}
        Project(Loop.GetWorld(), "SpuckPlanet_C", Expected.Planet, Expected.bPlanet);
        Project(Loop.GetWorld(), "sun_BP_C", Expected.Sun, Expected.bSun);
        while (Loop.GetFrame() <= FlightFrame && Loop.Tick()) {}
        Project(Loop.GetWorld(), "SpitProjectile_C", Expected.Projectile, Expected.bProjectile);
        Loop.Shutdown();
    }

    static void TearDownTestSuite() { Dir.reset(); }
    static std::string Temp(const std::string& Name) { return Dir->Path(Name); }

    static inline std::unique_ptr<FTestDirectory> Dir;
    static inline GameRun::FProcessResult LevelRun, MenuRun;
    static inline FExpected Expected;
};

TEST_F(PicturesTest, TheMenuShowsTheTitlePictureAndThePrompt)
{
    ASSERT_EQ(MenuRun.ExitCode, 0) << MenuRun.Describe();
    const FImageRgba8 Menu = LoadPicture(Temp("menu.png"));
    const nlohmann::json Dump = GameRun::ReadJson(Temp("menu.json"));
    const std::optional<FRect> Title = WidgetRect(Dump, "Image_131"), Prompt = WidgetRect(Dump, "TextBlock_81");
    ASSERT_TRUE(Title && Prompt) << "the menu's title picture and prompt are laid out";

    const auto [TitleLit, TitleSeen] = CountIn(Menu, *Title, IsLit);
    EXPECT_GT(TitleLit, TitleSeen / 10) << "the title picture covers a good part of its slot";
    const auto [PromptLight, PromptSeen] = CountIn(Menu, *Prompt, IsLight);
    EXPECT_GT(PromptLight, 100) << "the prompt's letters are drawn light, of " << PromptSeen << " pixels";
    const auto [RightLit, RightSeen] = CountIn(Menu, {Width * 0.6f, 40.f, Width * 0.35f, 300.f}, IsLit);
    EXPECT_LT(RightLit, RightSeen / 100) << "the rest of the menu stays dark";
}

TEST_F(PicturesTest, ALevelAtRestShowsTheIconThePlanetAndTheSun)
{
    ASSERT_EQ(LevelRun.ExitCode, 0) << LevelRun.Describe();
    const FImageRgba8 Rest = LoadPicture(Temp("rest.png"));
    const nlohmann::json Dump = GameRun::ReadJson(Temp("level.json"));
    const std::optional<FRect> Icon = WidgetRect(Dump, "Button_47");
    ASSERT_TRUE(Icon.has_value());
    EXPECT_LT(Icon->X + Icon->W, Width / 4.f) << "the icon stands in the bottom-left corner";
    EXPECT_GT(Icon->Y, Height * 0.75f) << "the icon stands in the bottom-left corner";
    EXPECT_GT(CountIn(Rest, *Icon, IsIconTint).first, 150) << "the play icon is drawn in its warm tint";

    ASSERT_TRUE(Expected.bSun && Expected.bPlanet);
    EXPECT_NEAR(Expected.Sun.X, Width / 2.f, 4.f) << "the sun stands in the middle";
    const auto [SunYellow, SunSeen] = CountIn(Rest, Around(Expected.Sun, 20.f), IsSunYellow);
    EXPECT_GT(SunYellow, SunSeen * 6 / 10) << "the sun is drawn yellow where it projects";
    const auto [PlanetLit, PlanetSeen] = CountIn(Rest, Around(Expected.Planet, 12.f), IsLit);
    EXPECT_GT(PlanetLit, PlanetSeen * 8 / 10) << "a planet is drawn where its slot projects, at " << Expected.Planet.X << ", "
                                              << Expected.Planet.Y;
    EXPECT_LT(CountIn(Rest, {0.f, 0.f, float(Width), float(Height)}, IsSpitGreen).first, 20) << "no projectile before a run";
}

TEST_F(PicturesTest, ARunInFlightDrawsTheProjectile)
{
    ASSERT_EQ(LevelRun.ExitCode, 0) << LevelRun.Describe();
    ASSERT_TRUE(Expected.bProjectile) << "the run is in flight at frame " << FlightFrame;
    const FImageRgba8 Flight = LoadPicture(Temp("flight.png"));
    const auto [Green, Seen] = CountIn(Flight, Around(Expected.Projectile, 14.f), IsSpitGreen);
    EXPECT_GT(Green, Seen / 2) << "the projectile is drawn bright green where it flies, at " << Expected.Projectile.X << ", "
                               << Expected.Projectile.Y;
    const FRect Icon = WidgetRect(nlohmann::json::parse(ReadFile(Temp("level.json"))), "Button_47").value_or(FRect{});
    EXPECT_GT(CountIn(Flight, Icon, IsIconTint).first, 100) << "the stop icon shows while the run goes";
}

TEST_F(PicturesTest, TheVictoryScreenShowsTheBandAndTheTextAndHidesTheIcon)
{
    ASSERT_EQ(LevelRun.ExitCode, 0) << LevelRun.Describe();
    const FImageRgba8 Victory = LoadPicture(Temp("victory.png"));
    const nlohmann::json Dump = GameRun::ReadJson(Temp("level.json"));
    const std::optional<FRect> Band = WidgetRect(Dump, "Border_41"), Text = WidgetRect(Dump, "TextBlock_59"),
                               Icon = WidgetRect(Dump, "Button_47");
    ASSERT_TRUE(Band && Text && Icon);

    EXPECT_NEAR(Band->Y + Band->H / 2.f, Height / 2.f, 2.f) << "the band is centred on the middle";
    EXPECT_EQ(Band->W, float(Width)) << "the band spans the width";
    EXPECT_GT(CountIn(Victory, *Text, IsLight).first, 300) << "the victory text is drawn";
    EXPECT_NEAR(Text->X + Text->W / 2.f, Width / 2.f, 2.f) << "the victory text is centred";
    EXPECT_LT(CountIn(Victory, *Icon, IsIconTint).first, 5) << "the icon is gone";

    // The band dims what lies behind its top edge: compare the rows just above and below it
    // wherever the picture above is bright enough to show a difference.
    const int Top = static_cast<int>(std::lround(Band->Y));
    double Above = 0.0, Below = 0.0;
    int Columns = 0;
    for (int X = 0; X < Width; ++X)
    {
        const FRgb Over = PixelAt(Victory, X, Top - 3), Under = PixelAt(Victory, X, Top + 3);
        if (Over.Luma() > 60)
        {
            Above += Over.Luma();
            Below += Under.Luma();
            ++Columns;
        }
    }
    ASSERT_GT(Columns, 10) << "something bright stands behind the band's top edge";
    EXPECT_LT(Below / Above, 0.92) << "the band is a translucent dark over the scene";
    EXPECT_GT(Below / Above, 0.5) << "the band lets the scene show through";
}
} // namespace
