/*
 * Keeps measured sizes in one array that is scanned linearly; entries are stamped with the frame
 * counter when added or hit, and BeginFrame advances that counter and expires by it.
 */
#include "Engine/Render/TextMeasureCache.h"

namespace
{
const char* PathOrEmpty(const FPaintFont& Font)
{
    // A null path and an empty one both mean "no path" to the font lookup.
    return Font.FontPath ? Font.FontPath : "";
}
} // namespace

// The result points into Entries, so use it before the next Add or BeginFrame, which may move the
// elements.
FTextMeasureCache::FEntry* FTextMeasureCache::Find(const FString& Text, const FPaintFont& Font)
{
    for (FEntry& Entry : Entries)
        if (Entry.FontSize == Font.Size && Entry.OutlineSize == Font.OutlineSize && Entry.Typeface == Font.Typeface
            && Entry.bHasFontObject == (Font.FontObject != nullptr) && Entry.FontObject.Get() == Font.FontObject
            && Entry.Text == Text && Entry.FontPath == PathOrEmpty(Font))
            return &Entry;
    return nullptr;
}

void FTextMeasureCache::Add(const FString& Text, const FPaintFont& Font, const FVector2D& Size)
{
    FEntry Entry;
    Entry.Text = Text;
    Entry.FontObject = Font.FontObject;
    Entry.bHasFontObject = Font.FontObject != nullptr;
    Entry.FontPath = PathOrEmpty(Font);
    Entry.Typeface = Font.Typeface;
    Entry.FontSize = Font.Size;
    Entry.OutlineSize = Font.OutlineSize;
    Entry.Measured = Size;
    Entry.LastUsedFrame = Frame;
    Entries.Add(std::move(Entry));
}

void FTextMeasureCache::BeginFrame()
{
    ++Frame;
    // An entry last used in frame 5 survives the start of frame 6 (6 < 6 is false) and goes at the
    // start of frame 7 unless frame 6 used it.
    std::erase_if(Entries, [this](const FEntry& Entry) { return Entry.LastUsedFrame + 1 < Frame; });
}
