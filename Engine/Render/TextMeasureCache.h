// FTextMeasureCache: the sizes of widget texts as the platform measured them, kept across frames.
//
// Layout measures every auto-sized text block every frame, and painting measures each text again
// to justify it, while the answer changes only with the text or its font. An entry is keyed on all
// that the measurement reads: the text, the font object (held weakly, so an entry for a freed
// font never answers for another object at its address), the font path, the typeface and the two
// pixel sizes. It is only valid for one platform, so the renderer that draws through that
// platform owns it, and it relies on what fonts already promise: a font asset and the file behind
// a typeface do not change once loaded. Entries that a frame did not use are dropped at the start
// of the next one, so texts that change every frame do not pile up.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/UMG/PaintContext.h"

class FTextMeasureCache
{
public:
    // The size Measure() gives for Text in Font, from the cache when this or the last frame
    // measured the same.
    template <class FMeasure>
    FVector2D FindOrMeasure(const FString& Text, const FPaintFont& Font, FMeasure&& Measure)
    {
        if (FEntry* Entry = Find(Text, Font))
        {
            Entry->LastUsedFrame = Frame;
            return Entry->Measured;
        }
        const FVector2D Size = Measure();
        Add(Text, Font, Size);
        return Size;
    }

    // Starts a frame: forgets the entries the frame before it did not use.
    void BeginFrame();
    int32 Num() const { return Entries.Num(); }

private:
    struct FEntry
    {
        FString Text;
        TObjectPtr<UObject> FontObject;
        bool bHasFontObject = false;  // tells a freed font (reads as null) from none
        FString FontPath;             // "" for none
        FName Typeface;
        float FontSize = 0.f;         // pixels
        float OutlineSize = 0.f;      // pixels
        FVector2D Measured;           // pixels
        uint64 LastUsedFrame = 0;
    };

    FEntry* Find(const FString& Text, const FPaintFont& Font);
    void Add(const FString& Text, const FPaintFont& Font, const FVector2D& Size);

    TArray<FEntry> Entries;
    uint64 Frame = 0;
};
