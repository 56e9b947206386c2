// The built-in stroke font: letters, digits and a little punctuation as centre lines.
//
// Glyphs are drawn on a grid where the baseline is 0, capitals are 10 high and lower case 6;
// a text shape scales them to its size and strokes them with round caps. Kept apart from the
// rasteriser so the glyph table can grow without touching the drawing code.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Vector2D.h"

#include <string_view>

struct FStrokeGlyph
{
    float Advance = 0.f;                  // grid units to the next glyph's origin
    TArray<TArray<FVector2D>> Strokes;    // grid units, Y up
};

// The glyph of Character; null for a character the font does not have.
const FStrokeGlyph* FindStrokeGlyph(char Character);

// Width of Text in grid units (sum of advances); -1 when a character is missing.
float MeasureStrokeText(std::string_view Text);
