// The renderer's cache of measured widget texts: what it tells apart, and how long it keeps them.
#include "Engine/Assets/Font.h"
#include "Engine/Core/Messages.h"
#include "Engine/Render/TextMeasureCache.h"

#include <gtest/gtest.h>

namespace
{
// Measures by counting: each call answers a new width, so a stale answer shows.
struct FCountingMeasure
{
    int32 Calls = 0;
    // The count goes up before it is returned, so the first width is 1 and a width also tells
    // which call produced it.
    FVector2D operator()() { return {static_cast<float>(++Calls), 1.f}; }
};

// The lambda holds the counter by reference, so calls made inside the cache are counted in the
// caller's object. A lookup the cache can answer leaves Calls unchanged.
FVector2D Measure(FTextMeasureCache& Cache, const FString& Text, const FPaintFont& Font, FCountingMeasure& Counter)
{
    return Cache.FindOrMeasure(Text, Font, [&] { return Counter(); });
}
} // namespace

TEST(RenderTextMeasureCache, MeasuresAgainWhenAnythingTheMeasurementReadsDiffers)
{
    FScopedEngineServices Services;
    UFont* FontA = NewObject<UFont>(nullptr);
    UFont* FontB = NewObject<UFont>(nullptr);
    FPaintFont Base;
    Base.FontObject = FontA;
    Base.Size = 24.f;

    // One lookup made after "Level 1" in the Base font has been measured. bMeasuresAgain is false
    // where the kept answer must serve, as for the outline's colour, which does not alter the size
    // of the text.
    struct FCase
    {
        const char* What;
        FString Text;
        FPaintFont Font;
        bool bMeasuresAgain;
    };
    // Changes a copy, so Base stays the same for the rows that follow and each row differs from it
    // only by what its lambda sets.
    auto With = [&](auto Change) {
        FPaintFont Font = Base;
        Change(Font);
        return Font;
    };
    const FCase Cases[] = {
        {"the same text and font", "Level 1", Base, false},
        {"the colour of the outline", "Level 1", With([](FPaintFont& F) { F.OutlineColor = FLinearColor::White; }), false},
        {"another text", "Level 2", Base, true},
        {"a longer text", "Level 1 ", Base, true},
        {"another size", "Level 1", With([](FPaintFont& F) { F.Size = 25.f; }), true},
        {"an outline", "Level 1", With([](FPaintFont& F) { F.OutlineSize = 2.f; }), true},
        {"another typeface", "Level 1", With([](FPaintFont& F) { F.Typeface = FName("Light"); }), true},
        {"another font object", "Level 1", With([&](FPaintFont& F) { F.FontObject = FontB; }), true},
        {"no font object", "Level 1", With([](FPaintFont& F) { F.FontObject = nullptr; }), true},
        {"no font object, another path", "Level 1", With([](FPaintFont& F) { F.FontObject = nullptr; F.FontPath = "/Game/Fonts/Other"; }), true},
        {"no font object, no path", "Level 1", With([](FPaintFont& F) { F.FontObject = nullptr; F.FontPath = nullptr; }), true},
    };
    for (const FCase& Case : Cases)
    {
        // A new cache for each row, so that no row is answered from an entry an earlier one left.
        FTextMeasureCache Cache;
        Cache.BeginFrame();
        FCountingMeasure Counter;
        const FVector2D First = Measure(Cache, "Level 1", Base, Counter);
        const FVector2D Second = Measure(Cache, Case.Text, Case.Font, Counter);
        EXPECT_EQ(Counter.Calls, Case.bMeasuresAgain ? 2 : 1) << Case.What;
        // Widths 1 and 2 tell a kept answer from a new one, which the call count alone would not:
        // the cache could measure again and still return the old size.
        EXPECT_EQ(Second == First, !Case.bMeasuresAgain) << Case.What;
        // A third measurement would return a width one higher than the last, so equality shows
        // that the lookup was answered from the cache.
        EXPECT_EQ(Measure(Cache, Case.Text, Case.Font, Counter), Second) << Case.What << ": the second answer is kept too";
    }
}

TEST(RenderTextMeasureCache, KeepsWhatTheLastFrameUsedAndForgetsTheRest)
{
    FScopedEngineServices Services;
    FTextMeasureCache Cache;
    FCountingMeasure Counter;
    const FPaintFont Font;

    Cache.BeginFrame();
    Measure(Cache, "Score 10", Font, Counter);
    Measure(Cache, "Paused", Font, Counter);
    EXPECT_EQ(Cache.Num(), 2);

    Cache.BeginFrame();
    Measure(Cache, "Score 20", Font, Counter); // the score changed; the pause text is still shown
    Measure(Cache, "Paused", Font, Counter);
    // Two measurements in the first frame and one for "Score 20"; "Paused" is answered from the
    // cache.
    EXPECT_EQ(Counter.Calls, 3);
    EXPECT_EQ(Cache.Num(), 3) << "nothing is dropped while a frame runs";

    Cache.BeginFrame();
    // "Score 10" was last used two frames back and goes when the new frame begins. "Score 20" and
    // "Paused" were used in the frame just ended and stay.
    EXPECT_EQ(Cache.Num(), 2) << "the text the last frame did not use is gone";
    Measure(Cache, "Paused", Font, Counter);
    EXPECT_EQ(Counter.Calls, 3) << "a text shown every frame is measured once";

    // The first call still keeps "Paused", which the frame just ended had used. The second closes
    // a frame without lookups, so nothing is left.
    Cache.BeginFrame();
    Cache.BeginFrame();
    EXPECT_EQ(Cache.Num(), 0) << "frames that measure nothing empty it";
}

TEST(RenderTextMeasureCache, AFreedFontAnswersForNoOtherFont)
{
    FScopedEngineServices Services;
    FTextMeasureCache Cache;
    FCountingMeasure Counter;
    Cache.BeginFrame();
    FPaintFont Font;
    Font.FontObject = NewObject<UFont>(nullptr);
    Measure(Cache, "Go", Font, Counter);

    // The entry for "Go" outlives its font here, so an address alone cannot identify the font it
    // was measured with.
    DestroyObject(Font.FontObject);
    // Often at the freed one's address; either way it is another font.
    Font.FontObject = NewObject<UFont>(nullptr);
    Measure(Cache, "Go", Font, Counter);
    // The freed font's entry must not pass for one without a font object either, so this lookup
    // needs its own, third measurement.
    Font.FontObject = nullptr;
    Measure(Cache, "Go", Font, Counter);
    EXPECT_EQ(Counter.Calls, 3);
}
