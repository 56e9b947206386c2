/*
 * Writes a solution as timed lines of input text. Events append to Text and advance the shared
 * Frame, so calls must be made in the order in which they should play.
 */
#include "SolutionScript.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
std::string WorldPoint(double Radius, double YawDegrees)
{
    const double Yaw = YawDegrees * std::numbers::pi / 180.0;
    char Line[96];
    std::snprintf(Line, sizeof(Line), "mouse-world %.3f %.3f 0", Radius * std::cos(Yaw), Radius * std::sin(Yaw));
    return Line;
}
} // namespace

// Leaves Frame alone; callers advance it.
void FSolutionScript::Add(int64 AtFrame, const std::string& Event)
{
    Text += std::to_string(AtFrame) + " " + Event + "\n";
}

void FSolutionScript::Drags(const FLevelBoard& Board, const std::vector<int32>& Turns)
{
    // The board needs at least one slice.
    const double SliceAngle = 360.0 / Board.SliceAmount;
    for (int32 Ring = 0; Ring < static_cast<int32>(Turns.size()); ++Ring)
    {
        if (Turns[Ring] == 0)
            continue;
        // Ring 0 lies one margin from the centre, ring 1 two.
        const double Radius = (Ring + 1) * static_cast<double>(Board.OrbitMargin);
        const double Start = SliceAngle * 0.5;
        // A half turn would read as -180 as easily as +180; a quarter slice short still snaps to it.
        double Sweep = Turns[Ring] * SliceAngle;
        // With 8 slices, a turn of 4 sweeps 168.75 degrees instead of 180.
        if (std::abs(Sweep) >= 179.0)
            Sweep -= std::copysign(SliceAngle * 0.25, Sweep);
        // Steps stay within 10 degrees: a 45 degree sweep takes 5 steps of 9.
        const int32 Steps = std::max(2, static_cast<int32>(std::ceil(std::abs(Sweep) / 10.0)));

        // The cursor arrives a frame before the press, so the press finds it on the ring.
        Add(Frame++, WorldPoint(Radius, Start));
        Add(Frame++, "button left down");
        for (int32 Step = 1; Step <= Steps; ++Step)
            Add(Frame++, WorldPoint(Radius, Start + Sweep * Step / Steps));
        Add(Frame++, "button left up");
    }
}

void FSolutionScript::Press(const std::string& Key)
{
    Add(Frame++, "key " + Key + " down");
    Add(Frame++, "key " + Key + " up");
}
