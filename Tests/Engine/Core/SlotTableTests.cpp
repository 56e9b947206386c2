// The slot table under the object table, the physics bodies and the platform's resources: which
// slot an add takes, what a stale or zeroed handle finds, and what the generations do when they
// run out.
#include "Engine/Core/SlotTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
// One scripted operation on a table. The cases below are lists of these, replayed in order by a
// single loop. Value doubles as the key under which an added handle is remembered, so a case adds
// each value only once: a repeat would overwrite the earlier handle.
struct FStep
{
    // RemoveEven and Clear act on the table as a whole and ignore Value.
    enum EKind { Add, Remove, RemoveEven, Clear } Kind;
    int32 Value = 0; // Add: the value added; Remove: the value whose handle is removed
};

// Keeps the order in which ForEach visits, so comparing the result checks slot order as well as
// contents.
std::vector<int32> LiveValues(const TSlotTable<int32>& Table)
{
    std::vector<int32> Values;
    Table.ForEach([&](int32 Value) { Values.push_back(Value); });
    return Values;
}
} // namespace

TEST(SlotTable, AddsTakeFreedSlotsMostRecentFirstAndIterationVisitsLiveSlotsInOrder)
{
    struct FCase
    {
        const char* What;
        std::vector<FStep> Steps;
        // Needs one entry per Add step, since the whole list is compared.
        std::vector<uint32> SlotsOfAdds; // the slot each Add of the case took, in order
        std::vector<int32> Live;         // what ForEach visits afterwards
    };
    // In the second case slot 0 is freed, then slot 2. 40 therefore lands in slot 2 and 50 in slot
    // 0, and 60 grows the table to slot 3. Read by slot, that leaves 50, 20, 40, 60.
    const FCase Cases[] = {
        {"a freed slot is taken before the table grows",
            {{FStep::Add, 10}, {FStep::Add, 20}, {FStep::Add, 30}, {FStep::Remove, 20}, {FStep::Add, 40}},
            {0, 1, 2, 1}, {10, 40, 30}},
        {"the most recently freed slot is taken first",
            {{FStep::Add, 10}, {FStep::Add, 20}, {FStep::Add, 30}, {FStep::Remove, 10}, {FStep::Remove, 30},
                {FStep::Add, 40}, {FStep::Add, 50}, {FStep::Add, 60}},
            {0, 1, 2, 2, 0, 3}, {50, 20, 40, 60}},
        {"RemoveIf frees in slot order, so the highest freed slot is taken first",
            {{FStep::Add, 1}, {FStep::Add, 2}, {FStep::Add, 3}, {FStep::Add, 4}, {FStep::RemoveEven},
                {FStep::Add, 5}, {FStep::Add, 7}},
            {0, 1, 2, 3, 3, 1}, {1, 7, 3, 5}},
        {"Clear frees every slot, the highest taken first",
            {{FStep::Add, 1}, {FStep::Add, 2}, {FStep::Add, 3}, {FStep::Clear}, {FStep::Add, 4}},
            {0, 1, 2, 2}, {4}},
        {"removing a value twice frees its slot once",
            {{FStep::Add, 1}, {FStep::Add, 2}, {FStep::Remove, 1}, {FStep::Remove, 1}, {FStep::Add, 3}, {FStep::Add, 4}},
            {0, 1, 0, 2}, {3, 2, 4}},
    };
    for (const FCase& Case : Cases)
    {
        TSlotTable<int32> Table;
        // Entries stay after a removal, so a second Remove of the same value passes the stale
        // handle again.
        std::map<int32, FSlotHandle> Handles;
        std::vector<uint32> Slots;
        for (const FStep& Step : Case.Steps)
            switch (Step.Kind)
            {
            // The assignment yields the stored handle, so its slot is recorded in the same
            // expression.
            case FStep::Add: Slots.push_back((Handles[Step.Value] = Table.Add(Step.Value)).Slot); break;
            case FStep::Remove: Table.Remove(Handles[Step.Value]); break;
            // With 1 to 4 in slots 0 to 3 this frees slot 1, then slot 3, so the next add gets
            // slot 3.
            case FStep::RemoveEven: Table.RemoveIf([](int32 Value) { return Value % 2 == 0; }); break;
            case FStep::Clear: Table.Clear(); break;
            }
        EXPECT_EQ(Slots, Case.SlotsOfAdds) << Case.What;
        EXPECT_EQ(LiveValues(Table), Case.Live) << Case.What;
        EXPECT_EQ(Table.Num(), int32(Case.Live.size())) << Case.What;
    }
}

TEST(SlotTable, StaleAndZeroedHandlesFindNothing)
{
    TSlotTable<int32> Table;
    const FSlotHandle First = Table.Add(1);
    ASSERT_EQ(First.Slot, 0u) << "the zeroed handle below names a live slot";
    EXPECT_EQ(Table.Find(FSlotHandle{}), nullptr) << "generation 0 is never issued";

    EXPECT_TRUE(Table.Remove(First));
    EXPECT_EQ(Table.Find(First), nullptr) << "a removed value's handle is stale";
    EXPECT_FALSE(Table.Remove(First)) << "and removing through it again reports that";

    const FSlotHandle Second = Table.Add(2);
    // Unless the slot is reused, the stale lookup below would not show that the generation tells
    // the two values apart.
    ASSERT_EQ(Second.Slot, First.Slot);
    EXPECT_NE(Second.Generation, First.Generation);
    EXPECT_EQ(Table.Find(First), nullptr) << "a stale handle does not reach the slot's next value";
    ASSERT_NE(Table.Find(Second), nullptr);
    EXPECT_EQ(*Table.Find(Second), 2);
    // The generation is the live one, so only the slot number can make this lookup fail.
    EXPECT_EQ(Table.Find(FSlotHandle{Second.Slot + 1, Second.Generation}), nullptr) << "a slot past the end";
}

TEST(SlotTable, GenerationsSkipZeroWhenTheyWrap)
{
    // A narrow generation runs out after a few hundred reuses of one slot.
    struct FNarrowHandle
    {
        uint32 Slot = 0;
        uint8 Generation = 0;
    };
    TSlotTable<int32, FNarrowHandle> Table;
    FNarrowHandle Previous = Table.Add(0);
    EXPECT_EQ(Previous.Generation, 1);
    // Reuse 254 reaches generation 255 and reuse 255 returns to 1. 600 reuses therefore wrap twice
    // and end at generation 91.
    for (int32 Reuse = 1; Reuse <= 600; ++Reuse)
    {
        ASSERT_TRUE(Table.Remove(Previous)) << Reuse;
        const FNarrowHandle Next = Table.Add(Reuse);
        ASSERT_EQ(Next.Slot, 0u);
        ASSERT_NE(Next.Generation, 0) << "reuse " << Reuse << " issued a null handle";
        // The uint8 is promoted to int before the addition, so 255 + 1 would give 256 here; the
        // wrap has to be spelled out.
        ASSERT_EQ(Next.Generation, Previous.Generation == 255 ? 1 : Previous.Generation + 1) << Reuse;
        ASSERT_EQ(Table.Find(Previous), nullptr) << Reuse;
        Previous = Next;
    }
    // Slot 0 is live at this point, so it is the zero generation that must be refused.
    EXPECT_EQ(Table.Find(FNarrowHandle{}), nullptr);
}

TEST(SlotTable, EveryWayOfRemovingReleasesWhatTheValueHolds)
{
    // The mixer keeps sound buffers as shared pointers: a destroyed buffer's samples must go once
    // no voice plays them, so a freed slot may not keep a reference.
    using FTable = TSlotTable<std::shared_ptr<int32>>;
    struct FCase
    {
        const char* What;
        // All three removals share one signature; only Remove needs the handle.
        std::function<void(FTable&, FSlotHandle)> RemoveIt;
    };
    const FCase Cases[] = {
        {"Remove", [](FTable& Table, FSlotHandle Handle) { Table.Remove(Handle); }},
        {"RemoveIf", [](FTable& Table, FSlotHandle) { Table.RemoveIf([](const std::shared_ptr<int32>&) { return true; }); }},
        {"Clear", [](FTable& Table, FSlotHandle) { Table.Clear(); }},
    };
    for (const FCase& Case : Cases)
    {
        FTable Table;
        // This local reference keeps the integer alive, so the count reads 2 while the table holds
        // its copy and 1 once it has let go.
        const auto Value = std::make_shared<int32>(7);
        const FSlotHandle Handle = Table.Add(Value);
        ASSERT_EQ(Value.use_count(), 2) << Case.What;
        Case.RemoveIt(Table, Handle);
        // Checked while the table still exists, because its destruction would also drop a
        // reference left in a freed slot and hide it.
        EXPECT_EQ(Value.use_count(), 1) << Case.What;
        EXPECT_EQ(Table.Num(), 0) << Case.What;
    }
}
