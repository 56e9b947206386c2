/*
 * Parses a table of short stroke texts into polylines, one set per character, and serves them by
 * lookup and by measuring. The first FindStrokeGlyph call builds the whole table into a static
 * array; later calls only index it. MeasureStrokeText goes through the same lookup, so a text it
 * can measure has a glyph for every character. Arcs are flattened to straight segments while
 * parsing, so callers handle nothing but points.
 */
#include "Engine/Assets/StrokeFont.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
// Each glyph: its width in grid units and its strokes. Strokes are separated by '|'; a stroke is
// points "x,y" and arcs "@cx,cy,rx,ry,from,to" (degrees, counter-clockwise from +X; a falling
// range runs clockwise), appended in order.
struct FGlyphSource
{
    // Must be below 128, since BuildGlyphs indexes its arrays with it unchecked, and must be
    // listed once: a second entry would add its strokes to those of the first.
    char Character;
    float Width;
    const char* Strokes;
};

// Neighbouring points in a stroke are joined by a straight line, arc ends included. In 'D' the arc
// begins at (2,10), where the point before it lies, and ends at (2,0), so the closing 0,0 draws
// the bottom edge. Tails such as that of 'p' use negative Y.
constexpr FGlyphSource GlyphSources[] = {
    {'A', 6, "0,0 3,10 6,0 | 1.1,3.5 4.9,3.5"},
    {'B', 6, "0,5 4,5 @4,7.5,2,2.5,-90,90 0,10 0,0 4,0 @4,2.5,2,2.5,-90,90"},
    {'C', 6, "@3.4,5,3.4,5,55,305"},
    {'D', 6, "0,0 0,10 2,10 @2,5,4,5,90,-90 0,0"},
    {'E', 5, "5,10 0,10 0,0 5,0 | 0,5 4,5"},
    {'F', 5, "5,10 0,10 0,0 | 0,5 4,5"},
    {'G', 6, "@3,5,3,5,50,360 3.4,5"},
    {'H', 6, "0,0 0,10 | 6,0 6,10 | 0,5 6,5"},
    {'I', 1, "0.5,0 0.5,10"},
    {'J', 5, "5,10 5,3 @2.5,3,2.5,3,0,-180"},
    {'K', 6, "0,0 0,10 | 6,10 0,3.6 | 2.1,5.8 6,0"},
    {'L', 5, "0,10 0,0 5,0"},
    {'M', 7, "0,0 0,10 3.5,3.5 7,10 7,0"},
    {'N', 6, "0,0 0,10 6,0 6,10"},
    {'O', 7, "@3.5,5,3.5,5,0,360"},
    {'P', 6, "0,0 0,10 3.5,10 @3.5,7.5,2.5,2.5,90,-90 0,5"},
    {'Q', 7, "@3.5,5,3.5,5,0,360 | 4.4,2 7,-0.6"},
    {'R', 6, "0,0 0,10 3.5,10 @3.5,7.5,2.5,2.5,90,-90 0,5 | 3,5 6,0"},
    {'S', 6, "@3,7.5,3,2.5,20,270 @3,2.5,3,2.5,90,-160"},
    {'T', 6, "0,10 6,10 | 3,10 3,0"},
    {'U', 6, "0,10 0,3 @3,3,3,3,180,360 6,10"},
    {'V', 6, "0,10 3,0 6,10"},
    {'W', 8, "0,10 2,0 4,7 6,0 8,10"},
    {'X', 6, "0,0 6,10 | 0,10 6,0"},
    {'Y', 6, "0,10 3,5 6,10 | 3,5 3,0"},
    {'Z', 6, "0,10 6,10 0,0 6,0"},
    {'a', 5, "@2.5,3,2.5,3,0,360 | 5,6 5,0"},
    {'b', 5, "0,10 0,0 | @2.5,3,2.5,3,0,360"},
    {'c', 5, "@3,3,3,3,45,315"},
    {'d', 5, "5,10 5,0 | @2.5,3,2.5,3,0,360"},
    {'e', 6, "0,3 6,3 @3,3,3,3,0,320"},
    {'f', 4, "@3,8.5,1.5,1.5,30,180 1.5,0 | 0,6 3.5,6"},
    {'g', 5, "@2.5,3,2.5,3,0,360 | 5,6 5,-1 @2.5,-1,2.5,2,0,-160"},
    {'h', 5, "0,10 0,0 | 0,3.5 @2.5,3.5,2.5,2.5,180,0 5,0"},
    {'i', 1, "0.5,0 0.5,6 | 0.5,8.4 0.5,8.6"},
    {'j', 3, "2.5,6 2.5,-1 @1,-1,1.5,2,0,-150 | 2.5,8.4 2.5,8.6"},
    {'k', 5, "0,10 0,0 | 5,6 0,2 | 1.6,3.3 5,0"},
    {'l', 1, "0.5,10 0.5,0"},
    {'m', 8, "0,6 0,0 | 0,4 @2,4,2,2,180,0 4,0 | 4,4 @6,4,2,2,180,0 8,0"},
    {'n', 5, "0,6 0,0 | 0,3.5 @2.5,3.5,2.5,2.5,180,0 5,0"},
    {'o', 6, "@3,3,3,3,0,360"},
    {'p', 5, "0,6 0,-3.5 | @2.5,3,2.5,3,0,360"},
    {'q', 5, "5,6 5,-3.5 | @2.5,3,2.5,3,0,360"},
    {'r', 4.5, "0,6 0,0 | 0,3 @3,3,3,3,180,60"},
    {'s', 5, "@2.5,4.5,2.5,1.5,20,270 @2.5,1.5,2.5,1.5,90,-160"},
    {'t', 4, "1.5,9 1.5,1 @3,1,1.5,1,180,300 | 0,6 4,6"},
    {'u', 5, "0,6 0,2.5 @2.5,2.5,2.5,2.5,180,360 5,6 | 5,6 5,0"},
    {'v', 5, "0,6 2.5,0 5,6"},
    {'w', 7, "0,6 1.75,0 3.5,5 5.25,0 7,6"},
    {'x', 5, "0,0 5,6 | 0,6 5,0"},
    {'y', 5, "0,6 2.5,0.5 | 5,6 1.2,-3.5"},
    {'z', 5, "0,6 5,6 0,0 5,0"},
    {'0', 5, "@2.5,5,2.5,5,0,360"},
    {'1', 3, "0,8 2,10 2,0"},
    {'2', 5, "@2.5,7.5,2.5,2.5,160,-30 0,0 5,0"},
    {'3', 5, "@2.5,7.5,2.5,2.5,160,-90 @2.5,2.5,2.5,2.5,90,-160"},
    {'4', 5, "4,0 4,10 0,3 5,3"},
    {'5', 5, "5,10 0.5,10 0.2,5.6 @2.5,3,2.5,3,125,-150"},
    {'6', 5, "4,10 0.4,4.2 | @2.5,3,2.5,3,0,360"},
    {'7', 5, "0,10 5,10 1.5,0"},
    {'8', 5, "@2.5,7.5,2,2.5,0,360 | @2.5,2.5,2.5,2.5,0,360"},
    {'9', 5, "@2.5,7,2.5,3,0,360 | 5,7 1,0"},
    {' ', 2, ""},
    {'!', 1, "0.5,10 0.5,3 | 0.5,0.2 0.5,0"},
    {'.', 1, "0.5,0.2 0.5,0"},
    {',', 1, "0.5,0.4 0,-1.5"},
    {'-', 4, "0,4 4,4"},
    {':', 1, "0.5,6 0.5,5.8 | 0.5,0.2 0.5,0"},
    {'?', 5, "@2.5,7.5,2.5,2.5,160,-90 2.5,3 | 2.5,0.2 2.5,0"},
};

constexpr float LetterGap = 1.8f; // grid units between one glyph's box and the next

// Token is one arc with its leading '@'. For "@4,7.5,2,2.5,-90,90" this appends 19 points running
// from (4,5) to (4,10).
void AppendArc(TArray<FVector2D>& Stroke, const std::string& Token)
{
    float V[6] = {};
    std::stringstream Stream(Token.substr(1));
    std::string Part;
    for (int I = 0; I < 6 && std::getline(Stream, Part, ','); ++I)
        V[I] = std::strtof(Part.c_str(), nullptr);
    const float From = V[4] * 3.14159265f / 180.f, To = V[5] * 3.14159265f / 180.f;
    // One step per 10 degrees and at least 4, so a half turn takes 18. The absolute value keeps
    // the count positive for a falling range, whose direction comes from the sign of To - From
    // below.
    const int32 Steps = std::max(4, static_cast<int32>(std::fabs(V[5] - V[4]) / 10.f));
    // Runs to Steps inclusive so that the arc's exact end point is added and the next point joins
    // on there.
    for (int32 I = 0; I <= Steps; ++I)
    {
        const float A = From + (To - From) * I / Steps;
        Stroke.Add(FVector2D(V[0] + V[2] * std::cos(A), V[1] + V[3] * std::sin(A)));
    }
}

std::array<FStrokeGlyph, 128> BuildGlyphs(std::array<bool, 128>& OutPresent)
{
    std::array<FStrokeGlyph, 128> Glyphs{};
    OutPresent.fill(false);
    for (const FGlyphSource& Source : GlyphSources)
    {
        FStrokeGlyph& Glyph = Glyphs[static_cast<unsigned char>(Source.Character)];
        // Kept apart from the strokes because a space is present yet has none; testing for strokes
        // would make it look like a missing character.
        OutPresent[static_cast<unsigned char>(Source.Character)] = true;
        Glyph.Advance = Source.Width + LetterGap;
        std::stringstream Strokes(Source.Strokes);
        std::string StrokeText;
        while (std::getline(Strokes, StrokeText, '|'))
        {
            TArray<FVector2D> Stroke;
            std::stringstream Tokens(StrokeText);
            std::string Token;
            // Blanks separate the points and arcs, so neither may hold a blank inside.
            while (Tokens >> Token)
            {
                if (Token[0] == '@')
                    AppendArc(Stroke, Token);
                else
                {
                    const size_t Comma = Token.find(',');
                    Stroke.Add(FVector2D(std::strtof(Token.substr(0, Comma).c_str(), nullptr),
                        std::strtof(Token.substr(Comma + 1).c_str(), nullptr)));
                }
            }
            // A piece with no points adds nothing, which keeps empty lines out of the glyph.
            if (!Stroke.IsEmpty())
                Glyph.Strokes.Add(std::move(Stroke));
        }
    }
    return Glyphs;
}
} // namespace

// The pointer leads into a static array, so it stays valid between calls and the caller must not
// free it.
const FStrokeGlyph* FindStrokeGlyph(char Character)
{
    // Static like Glyphs, because BuildGlyphs fills it just once, while Glyphs is initialised. It
    // must be declared first to be passed in.
    static std::array<bool, 128> Present;
    static const std::array<FStrokeGlyph, 128> Glyphs = BuildGlyphs(Present);
    // Where char is signed, a byte above 127 is negative; the cast turns it into 128..255, which
    // the range test below rejects before either array is indexed.
    const unsigned char Index = static_cast<unsigned char>(Character);
    return Index < 128 && Present[Index] ? &Glyphs[Index] : nullptr;
}

float MeasureStrokeText(std::string_view Text)
{
    float Width = 0.f;
    for (char C : Text)
    {
        const FStrokeGlyph* Glyph = FindStrokeGlyph(C);
        // No real width is negative, so -1 cannot be mistaken for one.
        if (!Glyph)
            return -1.f;
        Width += Glyph->Advance;
    }
    // The last glyph's gap is not part of the width: "Hi" gives 7.8 + 2.8 - 1.8 = 8.8. Empty text
    // is handled apart, as 0 - 1.8 would read as a missing character.
    return Text.empty() ? 0.f : Width - LetterGap;
}
