#include "Engine/World/PhysicsScene.h"

#include "Engine/Core/Assert.h"
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Core/SlotTable.h"
#include "Engine/World/Actor.h"
#include "Engine/World/PrimitiveComponent.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace
{
// Cell coordinates are kept in 21 bits each so a cell packs into one 64-bit key.
constexpr int32 CellCoordLimit = (1 << 20) - 1;

int32 CellCoord(float Value, float InvCellSize)
{
    const float Scaled = Value * InvCellSize;
    if (!(Scaled == Scaled))
        return 0;
    return int32(FMath::Clamp(std::floor(Scaled), float(-CellCoordLimit), float(CellCoordLimit)));
}

uint64 CellKey(int32 X, int32 Y, int32 Z)
{
    const uint64 Mask = (uint64(1) << 21) - 1;
    return ((uint64(X + CellCoordLimit + 1) & Mask) << 42) | ((uint64(Y + CellCoordLimit + 1) & Mask) << 21) |
        (uint64(Z + CellCoordLimit + 1) & Mask);
}

struct FCellRange
{
    int32 Min[3] = {0, 0, 0};
    int32 Max[3] = {-1, -1, -1};
    bool operator==(const FCellRange&) const = default;
    int64 Count() const
    {
        int64 N = 1;
        for (int32 I = 0; I < 3; ++I)
            N *= int64(Max[I]) - int64(Min[I]) + 1;
        return Max[0] < Min[0] ? 0 : N;
    }
};

// The grid's cells by key: open addressing with linear probing in a power-of-two table, removal
// by shifting the run back (no tombstones), so a lookup is a multiply and a short scan of one
// array. Nothing walks the table, so the order of its slots is never seen.
class FCellTable
{
public:
    TArray<int32>* Find(uint64 Key)
    {
        if (Slots.IsEmpty())
            return nullptr;
        for (size_t I = Home(Key);; I = (I + 1) & Mask())
        {
            FSlot& Slot = Slots[I];
            if (!Slot.bUsed)
                return nullptr;
            if (Slot.Key == Key)
                return &Slot.Bodies;
        }
    }
    const TArray<int32>* Find(uint64 Key) const { return const_cast<FCellTable*>(this)->Find(Key); }

    TArray<int32>& FindOrAdd(uint64 Key)
    {
        if (TArray<int32>* Found = Find(Key))
            return *Found;
        if ((NumUsed + 1) * 2 > Slots.size())
            Grow();
        size_t I = Home(Key);
        while (Slots[I].bUsed)
            I = (I + 1) & Mask();
        Slots[I].bUsed = true;
        Slots[I].Key = Key;
        if (!Spare.IsEmpty())
        {
            Slots[I].Bodies = std::move(Spare.Last());
            Spare.pop_back();
        }
        ++NumUsed;
        return Slots[I].Bodies;
    }

    void Remove(uint64 Key)
    {
        if (Slots.IsEmpty())
            return;
        size_t Hole = Home(Key);
        while (Slots[Hole].bUsed && Slots[Hole].Key != Key)
            Hole = (Hole + 1) & Mask();
        if (!Slots[Hole].bUsed)
            return;
        // A body moving on leaves cells and enters others every few frames: the storage of the
        // list it leaves serves the next new cell. There are never more spare lists than cells
        // were in use at once.
        Spare.Add(std::move(Slots[Hole].Bodies));
        Spare.Last().clear();
        // Move back every later entry of the run that may sit in the hole: one whose home is not
        // cyclically between the hole and its slot.
        for (size_t I = (Hole + 1) & Mask(); Slots[I].bUsed; I = (I + 1) & Mask())
        {
            const size_t H = Home(Slots[I].Key);
            const bool bStays = Hole < I ? (Hole < H && H <= I) : (Hole < H || H <= I);
            if (bStays)
                continue;
            Slots[Hole] = std::move(Slots[I]);
            Hole = I;
        }
        Slots[Hole] = FSlot{};
        --NumUsed;
    }

private:
    struct FSlot
    {
        uint64 Key = 0;
        bool bUsed = false;
        TArray<int32> Bodies;
    };

    size_t Mask() const { return Slots.size() - 1; }
    size_t Home(uint64 Key) const { return size_t((Key * 0x9E3779B97F4A7C15ull) >> Shift); }

    void Grow()
    {
        TArray<FSlot> Old;
        std::swap(Old, Slots);
        const size_t Capacity = Old.IsEmpty() ? 64 : Old.size() * 2;
        Slots.resize(Capacity);
        Shift = 64 - std::countr_zero(Capacity);
        NumUsed = 0;
        for (FSlot& Slot : Old)
            if (Slot.bUsed)
            {
                size_t I = Home(Slot.Key);
                while (Slots[I].bUsed)
                    I = (I + 1) & Mask();
                Slots[I] = std::move(Slot);
                ++NumUsed;
            }
    }

    TArray<FSlot> Slots;
    TArray<TArray<int32>> Spare; // emptied lists of removed cells, kept for their storage
    size_t NumUsed = 0;
    int32 Shift = 64;
};

using FActorPairKey = std::pair<const AActor*, const AActor*>;
struct FActorPairKeyHash
{
    size_t operator()(const FActorPairKey& Key) const noexcept
    {
        return std::hash<const void*>()(Key.first) * 31u ^ std::hash<const void*>()(Key.second);
    }
};

FActorPairKey MakePairKey(const AActor* A, const AActor* B) { return A < B ? FActorPairKey{A, B} : FActorPairKey{B, A}; }

// A primitive's shapes are its own (UPrimitiveComponent::GetCollisionGeometry). Out may be the
// scene's scratch, still holding an earlier primitive's shapes.
void BuildPrimitiveGeometry(const UPrimitiveComponent* Primitive, FCollisionGeometry& Out)
{
    Out.Shapes.clear();
    Primitive->GetCollisionGeometry(Out);
}
} // namespace

struct FPhysicsScene::FBody
{
    TObjectPtr<UPrimitiveComponent> Component;
    const UPrimitiveComponent* ComponentKey = nullptr; // identity even after the object is gone
    TObjectPtr<AActor> Owner;
    const AActor* OwnerKey = nullptr;
    FCollisionGeometry Geometry;
    FCollisionSettings Settings;
    FBox3 Bounds;
    FCellRange Cells;
    bool bOversized = false;
    bool bInGrid = false;
    TArray<int32> Overlaps; // bodies this one touches for overlap events (kept symmetric)
    mutable uint32 QueryStamp = 0;
};

struct FPhysicsScene::FImpl
{
    struct FActorPair
    {
        int32 Count = 0;        // touching component pairs
        uint32 Generation = 0;  // bumped on every begin and end
    };
    struct FEvent
    {
        bool bBegin = false;
        TObjectPtr<AActor> First;  // the actor whose primitive changed is told first
        TObjectPtr<AActor> Second;
        FActorPairKey Key;
        uint32 Generation = 0;
    };

    float CellSize;
    float InvCellSize;
    // Slot numbers are what the grid cells, the overlap lists and the id maps keep.
    TSlotTable<FBody> Bodies;
    FCellTable Grid;
    TArray<int32> Oversized;
    std::unordered_map<const UPrimitiveComponent*, int32> ByComponent;
    std::unordered_multimap<const AActor*, int32> ByActor;
    std::unordered_map<FActorPairKey, FActorPair, FActorPairKeyHash> ActorPairs;
    TArray<FEvent> PendingEvents;
    // The geometry a moving primitive is rebuilt into, kept so that a move allocates nothing: the
    // body's own copy reuses its storage too.
    FCollisionGeometry MoveScratch;
    // Working lists of the overlap refresh, kept for their storage. Nothing the refresh calls
    // refreshes again (events wait for Dispatch), so one set is enough.
    TArray<int32> NowScratch;
    TArray<int32> OldOverlapScratch;
    int32 DispatchDepth = 0;
    mutable uint32 Stamp = 0;

    explicit FImpl(float InCellSize) : CellSize(InCellSize), InvCellSize(1.f / InCellSize) {}

    // An index of -1 (no body) becomes a slot past the end, so it resolves to null.
    FBody* Resolve(FBodyId Id) { return Bodies.Find({uint32(Id.Index), Id.Generation}); }
    FBodyId IdOf(int32 Index) const { return FBodyId{Index, Bodies.HandleAt(uint32(Index)).Generation}; }

    uint32 NextStamp() const
    {
        if (++Stamp == 0)
        {
            Bodies.ForEach([](const FBody& Body) { Body.QueryStamp = 0; });
            Stamp = 1;
        }
        return Stamp;
    }

    FCellRange RangeOf(const FBox3& Box) const
    {
        FCellRange R;
        if (!Box.bValid)
            return R;
        const float Lo[3] = {Box.Min.X, Box.Min.Y, Box.Min.Z}, Hi[3] = {Box.Max.X, Box.Max.Y, Box.Max.Z};
        for (int32 I = 0; I < 3; ++I)
        {
            R.Min[I] = CellCoord(Lo[I], InvCellSize);
            R.Max[I] = CellCoord(Hi[I], InvCellSize);
        }
        return R;
    }

    template <class F>
    static void ForEachCell(const FCellRange& R, F&& Visit)
    {
        for (int32 X = R.Min[0]; X <= R.Max[0]; ++X)
            for (int32 Y = R.Min[1]; Y <= R.Max[1]; ++Y)
                for (int32 Z = R.Min[2]; Z <= R.Max[2]; ++Z)
                    Visit(CellKey(X, Y, Z));
    }

    void Unlink(int32 Index)
    {
        FBody& Body = Bodies[Index];
        if (!Body.bInGrid)
            return;
        if (Body.bOversized)
            Oversized.Remove(Index);
        else
            ForEachCell(Body.Cells, [&](uint64 Key) {
                TArray<int32>* Cell = Grid.Find(Key);
                if (!Cell)
                    return;
                const int32 At = Cell->Find(Index);
                if (At >= 0)
                {
                    (*Cell)[At] = Cell->Last();
                    Cell->pop_back();
                }
                if (Cell->IsEmpty())
                    Grid.Remove(Key);
            });
        Body.bInGrid = false;
    }

    void Link(int32 Index)
    {
        FBody& Body = Bodies[Index];
        Body.Bounds = Body.Geometry.GetBounds();
        if (!Body.Bounds.bValid)
            return; // no shapes: nothing to find
        Body.Cells = RangeOf(Body.Bounds);
        Body.bOversized = Body.Cells.Count() > FPhysicsScene::MaxCellsPerBody;
        if (Body.bOversized)
            Oversized.Add(Index);
        else
            ForEachCell(Body.Cells, [&](uint64 Key) { Grid.FindOrAdd(Key).Add(Index); });
        Body.bInGrid = true;
    }

    // Unlink and Link again after the body's geometry changed. When the body keeps its cells, each
    // cell's list is permuted exactly as an unlink (its last entry takes the body's place) and a
    // link (the body goes to the end) would leave it, without touching the grid's table: the
    // order of every cell, and so of every later query's candidates, is the same either way.
    void Relink(int32 Index)
    {
        FBody& Body = Bodies[Index];
        const FBox3 Bounds = Body.Geometry.GetBounds();
        if (!Body.bInGrid || Body.bOversized || !Bounds.bValid || RangeOf(Bounds) != Body.Cells)
        {
            Unlink(Index);
            Link(Index);
            return;
        }
        Body.Bounds = Bounds;
        ForEachCell(Body.Cells, [&](uint64 Key) {
            TArray<int32>* Cell = Grid.Find(Key);
            if (!Cell)
                return;
            const int32 At = Cell->Find(Index);
            if (At >= 0)
                std::swap((*Cell)[size_t(At)], Cell->Last());
        });
    }

    // Visits the bodies whose grid cells meet Box, each once (the oversized ones first). Visit
    // must not change the grid.
    template <class F>
    void ForEachCandidate(const FBox3& Box, F&& Visit) const
    {
        ForEachCandidate(RangeOf(Box), Visit);
    }

    template <class F>
    void ForEachCandidate(const FCellRange& Range, F&& Visit) const
    {
        const uint32 S = NextStamp();
        auto Take = [&](int32 Index) {
            const FBody& Body = Bodies[Index];
            if (Body.QueryStamp == S)
                return;
            Body.QueryStamp = S;
            Visit(Index);
        };
        for (int32 Index : Oversized)
            Take(Index);
        ForEachCell(Range, [&](uint64 Key) {
            if (const TArray<int32>* Cell = Grid.Find(Key))
                for (int32 Index : *Cell)
                    Take(Index);
        });
    }

    bool Touching(int32 A, int32 B) const
    {
        const FBody& X = Bodies[A];
        const FBody& Y = Bodies[B];
        if (A == B || !ShouldReportOverlap(X.Settings, Y.Settings))
            return false;
        return X.Bounds.Intersects(Y.Bounds) && GeometriesOverlap(X.Geometry, Y.Geometry);
    }

    void PairChanged(int32 Changed, int32 Other, bool bBegin)
    {
        const FBody& A = Bodies[Changed];
        const FBody& B = Bodies[Other];
        // Components of one actor touching each other are no event; bodies without actors have none.
        if (!A.OwnerKey || !B.OwnerKey || A.OwnerKey == B.OwnerKey)
            return;
        const FActorPairKey Key = MakePairKey(A.OwnerKey, B.OwnerKey);
        FActorPair& Pair = ActorPairs[Key];
        if (bBegin)
        {
            if (++Pair.Count != 1)
                return;
        }
        else
        {
            check(Pair.Count > 0);
            if (--Pair.Count != 0)
                return;
        }
        ++Pair.Generation;
        PendingEvents.Add(FEvent{bBegin, A.Owner, B.Owner, Key, Pair.Generation});
    }

    void SetOverlaps(int32 Index, const TArray<int32>& NewOverlaps)
    {
        // Marks instead of searching one list for each entry of the other: linear in both, however
        // many bodies touch (a level may stack thousands of bodies in one slot). The order of the
        // list and of the events is the same as before: kept ones in place, new ones appended.
        if (Bodies[Index].Overlaps == NewOverlaps)
            return; // nothing begins or ends, and the list stays as it is
        TArray<int32>& Old = OldOverlapScratch;
        Old.clear();
        std::swap(Old, Bodies[Index].Overlaps);
        const uint32 InNew = NextStamp();
        for (int32 Other : NewOverlaps)
            Bodies[Other].QueryStamp = InNew;
        for (int32 Other : Old)
        {
            if (Bodies[Other].QueryStamp == InNew)
            {
                Bodies[Index].Overlaps.Add(Other);
                continue;
            }
            RemoveOverlapEntry(Bodies[Other].Overlaps, Index);
            PairChanged(Index, Other, false);
        }
        const uint32 InOld = NextStamp();
        for (int32 Other : Old)
            Bodies[Other].QueryStamp = InOld;
        for (int32 Other : NewOverlaps)
            if (Bodies[Other].QueryStamp != InOld)
            {
                Bodies[Index].Overlaps.Add(Other);
                Bodies[Other].Overlaps.Add(Index);
                PairChanged(Index, Other, true);
            }
    }

    // Removes Index from a body's list, keeping the order of the rest. The list ends with the most
    // recent overlaps, which are the ones most often ended, so the search runs from the back.
    static void RemoveOverlapEntry(TArray<int32>& List, int32 Index)
    {
        for (int32 I = List.Num() - 1; I >= 0; --I)
            if (List[size_t(I)] == Index)
            {
                List.erase(List.begin() + I);
                return;
            }
    }

    void RefreshOverlaps(int32 Index)
    {
        TArray<int32>& Now = NowScratch;
        Now.clear();
        const FBody& Body = Bodies[Index];
        // A body in the grid keeps the cells of its bounds, oversized or not.
        if (Body.Settings.bGenerateOverlapEvents && Body.Settings.IsQueryEnabled() && Body.bInGrid)
            ForEachCandidate(Body.Cells, [&](int32 Other) {
                if (Touching(Index, Other))
                    Now.Add(Other);
            });
        SetOverlaps(Index, Now);
    }

    // Delivers queued events. Handlers may change the scene; their own events join the queue and
    // are delivered by this same loop, in order. An event whose pair changed again since it was
    // queued is stale and dropped, so an actor never hears a begin after the matching end.
    void Dispatch()
    {
        if (DispatchDepth > 0)
            return;
        ++DispatchDepth;
        for (int32 I = 0; I < PendingEvents.Num(); ++I)
        {
            const FEvent Event = PendingEvents[I]; // copy: handlers may grow the queue
            auto Current = [&] {
                auto It = ActorPairs.find(Event.Key);
                return It != ActorPairs.end() && It->second.Generation == Event.Generation;
            };
            for (int32 Side = 0; Side < 2; ++Side)
            {
                AActor* Self = Side == 0 ? Event.First.Get() : Event.Second.Get();
                AActor* Other = Side == 0 ? Event.Second.Get() : Event.First.Get();
                if (!Current() || !IsValid(Self) || !IsValid(Other))
                    break;
                if (Event.bBegin)
                    Self->NotifyActorBeginOverlap(Other);
                else
                    Self->NotifyActorEndOverlap(Other);
            }
        }
        PendingEvents.clear();
        --DispatchDepth;
    }
};

FPhysicsScene::FPhysicsScene(float InCellSize) : Impl(std::make_unique<FImpl>(InCellSize > 0.f ? InCellSize : DefaultCellSize)) {}
FPhysicsScene::~FPhysicsScene() = default;

FBodyId FPhysicsScene::AddBody(const FCollisionGeometry& Geometry, const FCollisionSettings& Settings, AActor* Owner)
{
    FBody Body;
    Body.Owner = Owner;
    Body.OwnerKey = Owner;
    Body.Geometry = Geometry;
    Body.Settings = Settings;
    const FSlotHandle Handle = Impl->Bodies.Add(std::move(Body));
    const int32 Index = int32(Handle.Slot);
    if (Owner)
        Impl->ByActor.emplace(Owner, Index);
    Impl->Link(Index);
    return FBodyId{Index, Handle.Generation};
}

void FPhysicsScene::UpdateBody(FBodyId Id, const FCollisionGeometry& Geometry, const FCollisionSettings& Settings)
{
    FBody* Body = Impl->Resolve(Id);
    if (!Body)
        return;
    ++BodyUpdates;
    // A body without shapes that stays without them is in no cell and touches nothing: the update
    // would change nothing (a mesh drawn without collision, moving with its actor).
    if (Geometry.Shapes.IsEmpty() && Body->Geometry.Shapes.IsEmpty() && !Body->bInGrid && Body->Overlaps.IsEmpty() &&
        Settings == Body->Settings)
        return;
    Body->Geometry = Geometry;
    Body->Settings = Settings;
    Impl->Relink(Id.Index);
    Impl->RefreshOverlaps(Id.Index);
    Impl->Dispatch();
}

void FPhysicsScene::RemoveBody(FBodyId Id)
{
    FBody* Body = Impl->Resolve(Id);
    if (!Body)
        return;
    Impl->SetOverlaps(Id.Index, {});
    Impl->Unlink(Id.Index);
    if (Body->OwnerKey)
    {
        auto Range = Impl->ByActor.equal_range(Body->OwnerKey);
        for (auto It = Range.first; It != Range.second; ++It)
            if (It->second == Id.Index)
            {
                Impl->ByActor.erase(It);
                break;
            }
    }
    if (Body->ComponentKey)
        Impl->ByComponent.erase(Body->ComponentKey);
    Impl->Bodies.Remove({uint32(Id.Index), Id.Generation});
    Impl->Dispatch();
}

int32 FPhysicsScene::NumBodies() const { return Impl->Bodies.Num(); }

void FPhysicsScene::AddPrimitive(UPrimitiveComponent* Primitive)
{
    if (!Primitive)
        return;
    if (HasPrimitive(Primitive))
    {
        UpdatePrimitive(Primitive);
        return;
    }
    FCollisionGeometry Geometry;
    BuildPrimitiveGeometry(Primitive, Geometry);
    AActor* Owner = Primitive->GetOwner();
    const FBodyId Id = AddBody(Geometry, Primitive->GetCollisionSettings(), Owner);
    FBody& Body = Impl->Bodies[Id.Index];
    Body.Component = Primitive;
    Body.ComponentKey = Primitive;
    Impl->ByComponent[Primitive] = Id.Index;
    // Before begin play overlaps wait for the actor's update after begin play; a component added
    // to an actor already in play touches what it touches at once.
    if (Owner && Owner->HasActorBegunPlay())
    {
        Impl->RefreshOverlaps(Id.Index);
        Impl->Dispatch();
    }
}

void FPhysicsScene::RemovePrimitive(UPrimitiveComponent* Primitive)
{
    auto It = Impl->ByComponent.find(Primitive);
    if (It == Impl->ByComponent.end())
        return;
    const int32 Index = It->second;
    RemoveBody(Impl->IdOf(Index));
}

void FPhysicsScene::UpdatePrimitive(UPrimitiveComponent* Primitive)
{
    auto It = Impl->ByComponent.find(Primitive);
    if (It == Impl->ByComponent.end())
        return;
    const int32 Index = It->second;
    // Read before anything the update dispatches can move another body and reuse the scratch.
    FCollisionGeometry& Geometry = Impl->MoveScratch;
    BuildPrimitiveGeometry(Primitive, Geometry);
    UpdateBody(Impl->IdOf(Index), Geometry, Primitive->GetCollisionSettings());
}

void FPhysicsScene::UpdateOverlapsForActor(AActor* Actor)
{
    if (!Actor)
        return;
    TArray<int32> Indices;
    auto Range = Impl->ByActor.equal_range(Actor);
    for (auto It = Range.first; It != Range.second; ++It)
        Indices.Add(It->second);
    std::sort(Indices.begin(), Indices.end());
    TArray<FBodyId> Ids;
    for (int32 Index : Indices)
        Ids.Add(Impl->IdOf(Index));
    for (const FBodyId& Id : Ids)
        if (Impl->Resolve(Id))
            Impl->RefreshOverlaps(Id.Index);
    Impl->Dispatch();
}

bool FPhysicsScene::HasPrimitive(const UPrimitiveComponent* Primitive) const { return Impl->ByComponent.count(Primitive) > 0; }

bool FPhysicsScene::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
    ECollisionChannel Channel, const FCollisionQueryParams& Params) const
{
    OutHit = FHitResult::Miss(Start, End);
    LastQueryCandidates = 0;
    const uint32 S = Impl->NextStamp();
    float BestTime = std::numeric_limits<float>::max();
    int32 BestBody = -1;
    FShapeHit BestHit;

    auto TestBody = [&](int32 Index) {
        const FBody& Body = Impl->Bodies[Index];
        if (Body.QueryStamp == S)
            return;
        Body.QueryStamp = S;
        ++LastQueryCandidates;
        if (!Body.Settings.BlocksTraceChannel(Channel))
            return;
        if (Body.OwnerKey && Params.IgnoredActors.Contains(Body.OwnerKey))
            return;
        if (Params.IgnoredBodies.Contains(Impl->IdOf(Index)))
            return;
        for (const FCollisionShape& Shape : Body.Geometry.Shapes)
        {
            FShapeHit Hit;
            if (RaycastShape(Shape, Start, End, Hit) && Hit.Time < BestTime)
            {
                BestTime = Hit.Time;
                BestHit = Hit;
                BestBody = Index;
            }
        }
    };

    for (int32 Index : Impl->Oversized)
        TestBody(Index);

    // Walk the grid cells the segment crosses, nearest first; stop once the best hit so far lies
    // before the cell being left, since any body hit later would have been in an earlier cell.
    const FVector Delta = End - Start;
    const float InvCell = Impl->InvCellSize;
    int32 Cell[3] = {CellCoord(Start.X, InvCell), CellCoord(Start.Y, InvCell), CellCoord(Start.Z, InvCell)};
    const int32 Last[3] = {CellCoord(End.X, InvCell), CellCoord(End.Y, InvCell), CellCoord(End.Z, InvCell)};
    const float P[3] = {Start.X, Start.Y, Start.Z}, D[3] = {Delta.X, Delta.Y, Delta.Z};
    int32 Step[3];
    float TMax[3], TDelta[3];
    for (int32 I = 0; I < 3; ++I)
    {
        Step[I] = D[I] > 0.f ? 1 : (D[I] < 0.f ? -1 : 0);
        if (Step[I] == 0)
        {
            TMax[I] = TDelta[I] = std::numeric_limits<float>::max();
            continue;
        }
        const float Boundary = float(Cell[I] + (Step[I] > 0 ? 1 : 0)) * Impl->CellSize;
        TMax[I] = (Boundary - P[I]) / D[I];
        TDelta[I] = Impl->CellSize / FMath::Abs(D[I]);
    }
    int64 Remaining = 3;
    for (int32 I = 0; I < 3; ++I)
        Remaining += FMath::Abs(int64(Last[I]) - int64(Cell[I]));
    while (Remaining-- > 0)
    {
        if (const TArray<int32>* Bodies = Impl->Grid.Find(CellKey(Cell[0], Cell[1], Cell[2])))
            for (int32 Index : *Bodies)
                TestBody(Index);
        if (Cell[0] == Last[0] && Cell[1] == Last[1] && Cell[2] == Last[2])
            break;
        const int32 Axis = TMax[0] <= TMax[1] ? (TMax[0] <= TMax[2] ? 0 : 2) : (TMax[1] <= TMax[2] ? 1 : 2);
        if (BestBody >= 0 && BestTime <= TMax[Axis])
            break;
        if (TMax[Axis] > 1.f)
            break;
        Cell[Axis] += Step[Axis];
        TMax[Axis] += TDelta[Axis];
    }

    if (BestBody < 0)
        return false;
    const FBody& Body = Impl->Bodies[BestBody];
    OutHit.bBlockingHit = true;
    OutHit.bStartPenetrating = BestHit.bStartPenetrating;
    OutHit.Time = BestHit.Time;
    OutHit.Location = Start + Delta * BestHit.Time;
    OutHit.ImpactPoint = OutHit.Location;
    OutHit.Normal = BestHit.Normal;
    OutHit.ImpactNormal = BestHit.Normal;
    OutHit.Distance = Delta.Size() * BestHit.Time;
    OutHit.Item = BestBody;
    OutHit.Actor = Body.Owner;
    OutHit.Component = Body.Component;
    return true;
}

void FPhysicsScene::GetOverlappingActors(const AActor* Actor, TArray<AActor*>& OutActors) const
{
    OutActors.clear();
    auto Range = Impl->ByActor.equal_range(Actor);
    for (auto It = Range.first; It != Range.second; ++It)
        for (int32 Other : Impl->Bodies[It->second].Overlaps)
        {
            AActor* OtherActor = Impl->Bodies[Other].Owner.Get();
            if (OtherActor && OtherActor != Actor)
                OutActors.AddUnique(OtherActor);
        }
}

bool FPhysicsScene::AreActorsOverlapping(const AActor* A, const AActor* B) const
{
    auto It = Impl->ActorPairs.find(MakePairKey(A, B));
    return It != Impl->ActorPairs.end() && It->second.Count > 0;
}
