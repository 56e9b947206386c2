// The input script of --input: scripted key, mouse and control events, one per line.
//
//   # comment                 blank lines and everything after '#' are ignored
//   0 key SpaceBar down       FRAME EVENT; frames count from 0 across level travels
//   3 mouse 640 360           cursor in window pixels
//   3 mouse-world 0 200 0     cursor where that world point projects through the player's view
//   4 button left down        left|right|middle, down|up
//   5 wheel -1                wheel notches this frame (positive away from the user)
//   9 screenshot shot.png
//   9 dump state.json
//   10 quit
//
// Lines may come in any frame order; events of one frame keep their file order. A malformed
// line is refused with the file, the line number and the text, before the run starts.
#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Input/Keys.h"

#include <string>
#include <vector>

enum class EInputScriptEventType : uint8
{
    Key,        // Key, bDown
    Mouse,      // Position
    MouseWorld, // WorldPoint
    Wheel,      // WheelDelta
    Screenshot, // File
    Dump,       // File
    Quit,
};

struct FInputScriptEvent
{
    int64 Frame = 0;
    EInputScriptEventType Type = EInputScriptEventType::Quit;
    FKey Key;                                  // Key (buttons are their mouse-button keys)
    bool bDown = false;                        // Key
    FVector2D Position{0.f, 0.f};              // Mouse, window pixels
    FVector WorldPoint = FVector::ZeroVector;  // MouseWorld, world units
    float WheelDelta = 0.f;                    // Wheel
    std::string File;                          // Screenshot, Dump
    int32 Line = 0;                            // where it came from, for messages
};

class FInputScript
{
public:
    // False with OutError ("FILE:LINE: why: 'text'") on the first bad line.
    bool Parse(const std::string& Text, const std::string& SourceName, std::string& OutError);
    bool LoadFile(const std::string& Path, std::string& OutError);

    // The events of Frame, in file order.
    std::vector<const FInputScriptEvent*> EventsAt(int64 Frame) const;
    const std::vector<FInputScriptEvent>& GetEvents() const { return Events; }
    bool IsEmpty() const { return Events.empty(); }

private:
    std::vector<FInputScriptEvent> Events;  // sorted by frame, stable
};
