/*
 * Reads a recipe's shapes into a flat list and paints that list into RGBA pixels. ReadDrawing
 * turns each element into one shape, or one per visible glyph for text, reducing lines, arcs and
 * letters to polylines. RasteriseDrawing walks the list in order, so later shapes cover earlier
 * ones, and gets each pixel's coverage from a signed distance. DrawingWork estimates that cost
 * from the same bounds, so a caller can refuse a drawing before painting it.
 */
#include "Engine/Assets/VectorDrawing.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/StrokeFont.h"
#include "Engine/Core/JsonText.h"

#include <algorithm>
#include <cmath>

namespace
{
float Length(float X, float Y) { return std::sqrt(X * X + Y * Y); }

// Projects P on the line through A and B, then clamps to the segment. With A (0,0) and B (10,0), P
// (5,3) gives T 0.5 and distance 3, while P (13,4) gives T 1.3, clamped to 1, and distance 5.
float SegmentDistance(const FVector2D& P, const FVector2D& A, const FVector2D& B)
{
    const float Dx = B.X - A.X, Dy = B.Y - A.Y;
    const float Len2 = Dx * Dx + Dy * Dy;
    // When A equals B there is no direction to divide by; T = 0 measures to the point itself.
    float T = Len2 > 0.f ? ((P.X - A.X) * Dx + (P.Y - A.Y) * Dy) / Len2 : 0.f;
    T = std::clamp(T, 0.f, 1.f);
    return Length(P.X - (A.X + Dx * T), P.Y - (A.Y + Dy * T));
}

// Signed distance to an ellipse; exact for circles, close enough near the edge otherwise.
float EllipseDistance(const FVector2D& P, const FVector2D& C, const FVector2D& R)
{
    const float X = P.X - C.X, Y = P.Y - C.Y;
    // Besides being exact, this branch divides by nothing, so a circle of radius 0 works.
    if (std::fabs(R.X - R.Y) < 1e-3f)
        return Length(X, Y) - R.X;
    // K0 is 1 on the edge, less inside and more outside; K1 scales it back to pixels. With radii
    // (4,2) and P 6 to the right of the centre, K0 is 1.5, K1 is 0.375 and the result is 2.
    const float K0 = Length(X / R.X, Y / R.Y);
    const float K1 = Length(X / (R.X * R.X), Y / (R.Y * R.Y));
    // K1 is 0 at the exact centre, where the nearest edge is the smaller radius away.
    return K1 > 0.f ? K0 * (K0 - 1.f) / K1 : -std::min(R.X, R.Y);
}

// Distance in pixels from P to the shape's edge, negative inside. RasteriseDrawing relies on both
// the sign and the pixel scale.
float ShapeDistance(const FDrawingShape& S, const FVector2D& P)
{
    switch (S.Primitive)
    {
    case EDrawingPrimitive::Ellipse:
        return EllipseDistance(P, S.Center, S.Radii);
    case EDrawingPrimitive::Outline:
        // The absolute value measures from the edge line to either side. With radius 10 and width
        // 4, a point 11 from the centre gives 1 - 2 = -1, inside the ring.
        return std::fabs(EllipseDistance(P, S.Center, S.Radii)) - S.Width * 0.5f;
    case EDrawingPrimitive::Rect:
    {
        const float Cx = (S.Min.X + S.Max.X) * 0.5f, Cy = (S.Min.Y + S.Max.Y) * 0.5f;
        // The half size of the rectangle shrunk by its corner radius; subtracting the radius at
        // the end grows it back with round corners. ReadShape caps the radius at half the shorter
        // side, so neither value goes negative.
        const float Hx = (S.Max.X - S.Min.X) * 0.5f - S.CornerRadius, Hy = (S.Max.Y - S.Min.Y) * 0.5f - S.CornerRadius;
        const float Qx = std::fabs(P.X - Cx) - Hx, Qy = std::fabs(P.Y - Cy) - Hy;
        // For (0,0)-(20,10) with corner radius 2, the half sizes are 8 and 3. The edge point
        // (20,5) gives Q (2,-3) and distance 0; the corner (20,10) gives Q (2,2) and 2.83 - 2 =
        // 0.83, outside the rounding.
        return Length(std::max(Qx, 0.f), std::max(Qy, 0.f)) + std::min(std::max(Qx, Qy), 0.f) - S.CornerRadius;
    }
    case EDrawingPrimitive::Polygon:
    {
        float Best = 1e30f;
        bool bInside = false;
        const int32 N = S.Points.Num();
        // J starts at the last point, so the closing edge is measured without repeating the first
        // point.
        for (int32 I = 0, J = N - 1; I < N; J = I++)
        {
            const FVector2D& A = S.Points[I];
            const FVector2D& B = S.Points[J];
            Best = std::min(Best, SegmentDistance(P, A, B));
            // Counts the edges crossed by a ray from P towards +X; an odd count is inside, so an
            // area enclosed twice is a hole. The first test is false for a horizontal edge, which
            // keeps the division from meeting zero, and it counts a vertex shared by two edges
            // consistently.
            if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < (B.X - A.X) * (P.Y - A.Y) / (B.Y - A.Y) + A.X)
                bInside = !bInside;
        }
        return bInside ? -Best : Best;
    }
    case EDrawingPrimitive::Strokes:
    {
        float Best = 1e30f;
        for (const TArray<FVector2D>& Line : S.Polylines)
        {
            // A single point has no segment for the loop below; measured as a segment of no length
            // it becomes a round dot.
            if (Line.Num() == 1)
                Best = std::min(Best, SegmentDistance(P, Line[0], Line[0]));
            for (int32 I = 0; I + 1 < Line.Num(); ++I)
                Best = std::min(Best, SegmentDistance(P, Line[I], Line[I + 1]));
        }
        // Taking the nearest segment first means strokes that cross within one shape are not
        // blended twice. It also gives lines round ends and joints.
        return Best - S.Width * 0.5f;
    }
    }
    return 1e30f;
}

// The box that holds the shape, stroke width included but without the margin for soft edges, which
// both callers add.
void ShapeBounds(const FDrawingShape& S, float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    // Starts inside out, so a shape without points keeps Min above Max and both callers skip it.
    MinX = MinY = 1e30f;
    MaxX = MaxY = -1e30f;
    auto Add = [&](const FVector2D& P, float Pad) {
        MinX = std::min(MinX, P.X - Pad);
        MinY = std::min(MinY, P.Y - Pad);
        MaxX = std::max(MaxX, P.X + Pad);
        MaxY = std::max(MaxY, P.Y + Pad);
    };
    switch (S.Primitive)
    {
    case EDrawingPrimitive::Ellipse:
    case EDrawingPrimitive::Outline:
    {
        const float Pad = S.Primitive == EDrawingPrimitive::Outline ? S.Width * 0.5f : 0.f;
        Add(FVector2D(S.Center.X - S.Radii.X, S.Center.Y - S.Radii.Y), Pad);
        Add(FVector2D(S.Center.X + S.Radii.X, S.Center.Y + S.Radii.Y), Pad);
        break;
    }
    case EDrawingPrimitive::Rect:
        Add(S.Min, 0.f);
        Add(S.Max, 0.f);
        break;
    case EDrawingPrimitive::Polygon:
        for (const FVector2D& P : S.Points)
            Add(P, 0.f);
        break;
    case EDrawingPrimitive::Strokes:
        for (const TArray<FVector2D>& Line : S.Polylines)
            for (const FVector2D& P : Line)
                Add(P, S.Width * 0.5f);
        break;
    }
}

// Appends to Out as it goes, so after a failure Out may hold the points before the bad one.
bool ReadPoints(FAssetRecipe& Recipe, std::string_view Field, size_t MinCount, TArray<FVector2D>& Out)
{
    const nlohmann::json* V = Recipe.Raw(Field);
    bool bOk = V && V->is_array() && V->size() >= MinCount && V->size() <= size_t(FAssetRecipe::MaxListLength);
    for (size_t I = 0; bOk && I < V->size(); ++I)
    {
        const nlohmann::json& P = (*V)[I];
        // The size is checked as a double, before the conversion to float: a JSON number such as
        // 1e300 does not fit a float.
        bOk = P.is_array() && P.size() == 2 && P[0].is_number() && P[1].is_number() && std::fabs(P[0].get<double>()) <= 1e30
            && std::fabs(P[1].get<double>()) <= 1e30;
        if (bOk)
            Out.Add(FVector2D(P[0].get<float>(), P[1].get<float>()));
    }
    if (!bOk)
        Recipe.Fail(Field, V ? "value " + DescribeJsonValue(*V, 80) + " is not a list of points" : "is missing",
            "at least " + std::to_string(MinCount) + " points [[x, y], ...]");
    return bOk;
}

// One shape per glyph, so each pixel only measures the strokes of the glyph it is near.
bool ReadTextShape(FAssetRecipe& Recipe, const FDrawingShape& Style, TArray<FDrawingShape>& OutGlyphs)
{
    const std::string Text = Recipe.String("text");
    const FVector2D Origin = Recipe.Vector2("origin", FVector2D(0.f, 0.f));
    const float Size = Recipe.Float("size", 32.f, 1.f, 4096.f);  // capital height, pixels
    const int32 Align = Recipe.Choice("align", {"left", "center", "right"}, 0);
    const float Slant = Recipe.Float("slant", 0.f, -1.f, 1.f);    // X shift per unit of height
    const float Spacing = Recipe.Float("spacing", 0.f, -5.f, 20.f); // extra grid units between glyphs
    // Carries the colour and erase flag to every glyph.
    FDrawingShape Shape = Style;
    Shape.Width = Recipe.Float("width", Size * 0.12f, 0.1f, 1024.f);
    const float Measured = MeasureStrokeText(Text);
    if (Measured < 0.f)
    {
        // MeasureStrokeText only says that some character is missing; this finds the first one to
        // name it in the message.
        for (char C : Text)
            if (!FindStrokeGlyph(C))
            {
                Recipe.Fail("text", std::string("value \"") + Text + "\" holds the character '" + C + "' the stroke font lacks",
                    "letters, digits, space and . , ! ? - :");
                break;
            }
        return false;
    }
    // Capitals are 10 grid units high, so size 32 gives 3.2 pixels per unit.
    const float Scale = Size / 10.f;
    // Spacing counts between glyphs only. "Hi" at size 20 with spacing 1 is (8.8 + 1) * 2 = 19.6
    // pixels, so centred text starts 9.8 left of the origin. The length is made signed before
    // subtracting, or empty text would wrap to a huge count.
    const float Total = (Measured + Spacing * std::max<int32>(0, static_cast<int32>(Text.size()) - 1)) * Scale;
    float X = Origin.X - (Align == 1 ? Total * 0.5f : Align == 2 ? Total : 0.f);
    for (char C : Text)
    {
        // Not null here, as the measuring above has already found every character.
        const FStrokeGlyph* Glyph = FindStrokeGlyph(C);
        FDrawingShape GlyphShape = Shape;
        for (const TArray<FVector2D>& Stroke : Glyph->Strokes)
        {
            TArray<FVector2D> Line;
            // The font's Y points up and the picture's down, hence the minus. Slant is applied
            // before scaling, so points on the baseline stay put and tails below it shift the
            // other way.
            for (const FVector2D& P : Stroke)
                Line.Add(FVector2D(X + (P.X + P.Y * Slant) * Scale, Origin.Y - P.Y * Scale));
            GlyphShape.Polylines.Add(std::move(Line));
        }
        // A space has no lines, so it moves X on but adds no shape.
        if (!GlyphShape.Polylines.IsEmpty())
            OutGlyphs.Add(std::move(GlyphShape));
        // Advance already includes the font's own letter gap.
        X += (Glyph->Advance + Spacing) * Scale;
    }
    return Recipe.Ok();
}

bool ReadShape(FAssetRecipe& Recipe, TArray<FDrawingShape>& OutShapes)
{
    FDrawingShape Shape;
    // The result is the position in this list, and the case labels below depend on it: a new kind
    // goes at the end, or the cases must be renumbered.
    const int32 Kind = Recipe.Choice("kind", {"circle", "ellipse", "ring", "rect", "polygon", "line", "arc", "text"}, -1);
    if (!Recipe.Has("kind"))
        Recipe.Fail("kind", "is missing", "one of \"circle\", \"ellipse\", \"ring\", \"rect\", \"polygon\", \"line\", \"arc\", \"text\"");
    Shape.Color = Recipe.Color("color", FLinearColor::White);
    Shape.bErase = Recipe.Bool("erase", false);
    // Stops before reading the fields of a kind that may not be known.
    if (!Recipe.Ok())
        return false;
    switch (Kind)
    {
    case 0: // circle
    case 2: // ring
    {
        Shape.Primitive = Kind == 0 ? EDrawingPrimitive::Ellipse : EDrawingPrimitive::Outline;
        Shape.Center = Recipe.Vector2("center", FVector2D(0.f, 0.f));
        const float R = Recipe.Float("radius", 0.f, 0.f, 1e5f);
        Shape.Radii = FVector2D(R, R);
        if (Kind == 2)
            Shape.Width = Recipe.Float("width", 1.f, 0.01f, 1e5f);
        break;
    }
    case 1: // ellipse
        Shape.Primitive = EDrawingPrimitive::Ellipse;
        Shape.Center = Recipe.Vector2("center", FVector2D(0.f, 0.f));
        Shape.Radii = Recipe.Vector2("radii", FVector2D(1.f, 1.f));
        // EllipseDistance divides by both radii, so zero must not get through.
        if (Shape.Radii.X <= 0.f || Shape.Radii.Y <= 0.f)
            Recipe.Fail("radii", "has a radius that is not positive", "[rx, ry] above 0");
        else if (Shape.Radii.X > 1e5f || Shape.Radii.Y > 1e5f)
            Recipe.Fail("radii", "has a radius above the limit", "[rx, ry] up to 100000, as a circle's radius");
        // The presence of "width" alone turns a filled ellipse into an outline.
        if (Recipe.Has("width"))
        {
            Shape.Primitive = EDrawingPrimitive::Outline;
            Shape.Width = Recipe.Float("width", 1.f, 0.01f, 1e5f);
        }
        break;
    case 3: // rect
        Shape.Primitive = EDrawingPrimitive::Rect;
        Shape.Min = Recipe.Vector2("min", FVector2D(0.f, 0.f));
        Shape.Max = Recipe.Vector2("max", FVector2D(0.f, 0.f));
        Shape.CornerRadius = Recipe.Float("cornerRadius", 0.f, 0.f, 1e5f);
        if (Shape.Max.X < Shape.Min.X || Shape.Max.Y < Shape.Min.Y)
            Recipe.Fail("max", "lies above or left of \"min\"", "max >= min on both axes");
        // A 20 by 10 rectangle asking for radius 8 gets 5, so the round corners meet and never
        // overlap.
        Shape.CornerRadius = std::min({Shape.CornerRadius, (Shape.Max.X - Shape.Min.X) * 0.5f, (Shape.Max.Y - Shape.Min.Y) * 0.5f});
        break;
    case 4: // polygon
        Shape.Primitive = EDrawingPrimitive::Polygon;
        ReadPoints(Recipe, "points", 3, Shape.Points);
        break;
    case 5: // line
    {
        Shape.Primitive = EDrawingPrimitive::Strokes;
        Shape.Width = Recipe.Float("width", 1.f, 0.01f, 1e5f);
        TArray<FVector2D> Line;
        ReadPoints(Recipe, "points", 2, Line);
        // Repeating the first point adds the closing segment. The list is empty when the first
        // point already failed to read.
        if (Recipe.Bool("closed", false) && !Line.IsEmpty())
            Line.Add(Line[0]);
        Shape.Polylines.Add(std::move(Line));
        break;
    }
    case 6: // arc
    {
        Shape.Primitive = EDrawingPrimitive::Strokes;
        const FVector2D C = Recipe.Vector2("center", FVector2D(0.f, 0.f));
        const float R = Recipe.Float("radius", 0.f, 0.f, 1e5f);
        const float From = Recipe.Float("from", 0.f, -3600.f, 3600.f);  // degrees, clockwise from +X on screen
        const float To = Recipe.Float("to", 360.f, -3600.f, 3600.f);
        Shape.Width = Recipe.Float("width", 1.f, 0.01f, 1e5f);
        TArray<FVector2D> Line;
        // One segment per 4 degrees: a full circle takes 90. The floor of 2 still gives a short
        // arc a middle point, and the cap of 400 bounds several turns.
        const int32 Steps = std::clamp(static_cast<int32>(std::fabs(To - From) / 4.f), 2, 400);
        for (int32 I = 0; I <= Steps; ++I)
        {
            const float A = (From + (To - From) * I / Steps) * 3.14159265f / 180.f;
            Line.Add(FVector2D(C.X + R * std::cos(A), C.Y + R * std::sin(A)));
        }
        Shape.Polylines.Add(std::move(Line));
        break;
    }
    // Text leaves the switch here because ReadTextShape adds the glyph shapes itself; falling
    // through to the shared end would add the bare style shape as well.
    case 7:
        Shape.Primitive = EDrawingPrimitive::Strokes;
        ReadTextShape(Recipe, Shape, OutShapes);
        Recipe.CheckNoUnknownFields();
        return Recipe.Ok();
    default:
        break;
    }
    Recipe.CheckNoUnknownFields();
    // A shape with any failed field is dropped, so values read before the failure, such as a
    // negative corner radius, are not drawn.
    if (Recipe.Ok())
        OutShapes.Add(std::move(Shape));
    return Recipe.Ok();
}
} // namespace

namespace
{
// A whole-numbered coordinate as a pixel index, held within -1 .. Size (just outside the picture
// on either side). A shape's bounds may lie far outside it (a radius of 1e28 is a finite number),
// and converting such a float to an integer is undefined, so it is clamped as a float first.
int32 PixelIndex(float Coordinate, int32 Size)
{
    // Written as a negated test so that NaN, which fails every comparison, also returns -1 and
    // does not reach the cast.
    if (!(Coordinate > -1.f))
        return -1;
    return Coordinate >= static_cast<float>(Size) ? Size : static_cast<int32>(Coordinate);
}
} // namespace

bool ReadDrawing(FAssetRecipe& Recipe, TArray<FDrawingShape>& OutShapes)
{
    const int32 Count = Recipe.ArraySize("shapes");
    // Stops at the first element that fails; OutShapes may then hold the shapes read before it.
    for (int32 I = 0; I < Count && Recipe.Ok(); ++I)
    {
        FAssetRecipe Element = Recipe.Element("shapes", I);
        ReadShape(Element, OutShapes);
    }
    return Recipe.Ok();
}

void RasteriseDrawing(const TArray<FDrawingShape>& Shapes, int32 Width, int32 Height, const FLinearColor& Background,
    TArray<FColor>& OutPixels)
{
    // Premultiplied while painting, so "over" is one multiply-add per channel.
    struct FPremultiplied { float R, G, B, A; };
    const FPremultiplied Clear{Background.R * Background.A, Background.G * Background.A, Background.B * Background.A, Background.A};
    std::vector<FPremultiplied> Buffer(static_cast<size_t>(Width) * Height, Clear);
    for (const FDrawingShape& Shape : Shapes)
    {
        float MinX, MinY, MaxX, MaxY;
        ShapeBounds(Shape, MinX, MinY, MaxX, MaxY);
        // One pixel of margin on each side leaves room for the soft edge. For a shape wholly off
        // the picture the start ends up above the end, and the loops do not run.
        const int32 X0 = std::max(0, PixelIndex(std::floor(MinX - 1.f), Width));
        const int32 Y0 = std::max(0, PixelIndex(std::floor(MinY - 1.f), Height));
        const int32 X1 = std::min(Width - 1, PixelIndex(std::ceil(MaxX + 1.f), Width));
        const int32 Y1 = std::min(Height - 1, PixelIndex(std::ceil(MaxY + 1.f), Height));
        for (int32 Y = Y0; Y <= Y1; ++Y)
            for (int32 X = X0; X <= X1; ++X)
            {
                // Measures from the pixel's centre, hence the half.
                const float Distance = ShapeDistance(Shape, FVector2D(X + 0.5f, Y + 0.5f));
                // Turns distance into a one pixel wide ramp: 0.5 inside or deeper is full, the
                // edge itself is half, 0.5 outside or farther is none.
                const float Coverage = std::clamp(0.5f - Distance, 0.f, 1.f);
                if (Coverage <= 0.f)
                    continue;
                const float A = Shape.Color.A * Coverage;
                FPremultiplied& D = Buffer[static_cast<size_t>(Y) * Width + X];
                // Erasing scales all four channels down, alpha included, so the colour's alpha
                // sets how much goes and its red, green and blue have no effect.
                if (Shape.bErase)
                {
                    D = {D.R * (1.f - A), D.G * (1.f - A), D.B * (1.f - A), D.A * (1.f - A)};
                    continue;
                }
                // Half-transparent white over opaque black gives 0.5 in each colour channel and
                // 0.5 + 1 * 0.5 = 1 in alpha.
                D = {Shape.Color.R * A + D.R * (1.f - A), Shape.Color.G * A + D.G * (1.f - A),
                    Shape.Color.B * A + D.B * (1.f - A), A + D.A * (1.f - A)};
            }
    }
    OutPixels.resize(Buffer.size());
    // Clamped before the cast because a value outside a byte's range would be undefined; the added
    // 0.5 rounds, so 0.5 becomes 128.
    auto ToByte = [](float V) { return static_cast<uint8>(std::clamp(V, 0.f, 1.f) * 255.f + 0.5f); };
    for (size_t I = 0; I < Buffer.size(); ++I)
    {
        const FPremultiplied& P = Buffer[I];
        // Divides the alpha back out for straight-alpha output: red 0.25 at alpha 0.5 is stored as
        // 0.5. Where alpha is practically zero the colour becomes black, avoiding the division.
        const float Inv = P.A > 1e-6f ? 1.f / P.A : 0.f;
        OutPixels[I] = FColor{ToByte(P.R * Inv), ToByte(P.G * Inv), ToByte(P.B * Inv), ToByte(P.A)};
    }
}

// Pixels in each shape's clipped box times the points measured per pixel. The box must follow the
// one in RasteriseDrawing, or the estimate drifts from the real cost.
int64 DrawingWork(const TArray<FDrawingShape>& Shapes, int32 Width, int32 Height)
{
    int64 Work = 0;
    for (const FDrawingShape& Shape : Shapes)
    {
        float MinX, MinY, MaxX, MaxY;
        ShapeBounds(Shape, MinX, MinY, MaxX, MaxY);
        // Worked out in double and clipped to the picture, so even bounds of 1e30 are small
        // numbers by the time they become integers.
        const double X0 = std::max(0.0, std::floor(double(MinX) - 1.0)), Y0 = std::max(0.0, std::floor(double(MinY) - 1.0));
        const double X1 = std::min(double(Width) - 1.0, std::ceil(double(MaxX) + 1.0));
        const double Y1 = std::min(double(Height) - 1.0, std::ceil(double(MaxY) + 1.0));
        // Shapes off the picture cost nothing, as the rasteriser skips them too; the negated form
        // also drops NaN bounds.
        if (!(X1 >= X0 && Y1 >= Y0))
            continue;
        // The 1 covers shapes without points. A circle of radius 10 well inside the picture,
        // centred on whole pixels, spans 23 by 23 and costs 529; a four-point line with the same
        // box costs five times that.
        int64 Cost = 1 + int64(Shape.Points.Num());
        for (const TArray<FVector2D>& Line : Shape.Polylines)
            Cost += Line.Num();
        Work += int64((X1 - X0 + 1.0) * (Y1 - Y0 + 1.0)) * Cost;
        // Ending early keeps a long list from pushing the sum towards the int64 limit; the partial
        // total returned is already above 2^40.
        if (Work > (int64(1) << 40))
            break; // far past any budget
    }
    return Work;
}
