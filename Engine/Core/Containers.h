// TArray: the engine's dynamic array, a std::vector with the engine's vocabulary.
//
// Game code reads arrays through `GetArrayItem` where a script would: an index outside the
// array reports "Attempted to access index %d from array of length %d!" on the script
// message channel and yields the element type's default instead of failing.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

template <class T>
class TArray : public std::vector<T>
{
public:
    using std::vector<T>::vector;
    TArray() = default;

    int32 Num() const { return static_cast<int32>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

    int32 Add(const T& Item) { this->push_back(Item); return Num() - 1; }
    int32 Add(T&& Item) { this->push_back(std::move(Item)); return Num() - 1; }

    // Adds Item unless an equal element is already there; returns the index of the element.
    int32 AddUnique(const T& Item)
    {
        const int32 Existing = Find(Item);
        return Existing >= 0 ? Existing : Add(Item);
    }

    int32 Find(const T& Item) const
    {
        const auto It = std::find(this->begin(), this->end(), Item);
        return It == this->end() ? -1 : static_cast<int32>(It - this->begin());
    }
    bool Contains(const T& Item) const { return Find(Item) >= 0; }

    // Removes every element equal to Item; returns how many were removed.
    int32 Remove(const T& Item)
    {
        const auto OldNum = Num();
        this->erase(std::remove(this->begin(), this->end(), Item), this->end());
        return OldNum - Num();
    }
    void RemoveAt(int32 Index) { this->erase(this->begin() + Index); }
    void Empty() { this->clear(); }

    T& Last() { return this->back(); }
    const T& Last() const { return this->back(); }
};

// Sorts Array by Less, keeping equal elements in their order. For the short lists sorted every
// frame (painting orders), which are mostly in order already: linear then, and unlike
// std::stable_sort it takes no temporary buffer.
template <class T, class FLess>
void StableInsertionSort(TArray<T>& Array, FLess Less)
{
    for (size_t I = 1; I < Array.size(); ++I)
    {
        T Item = std::move(Array[I]);
        size_t J = I;
        for (; J > 0 && Less(Item, Array[J - 1]); --J)
            Array[J] = std::move(Array[J - 1]);
        Array[J] = std::move(Item);
    }
}

// Reports the script error for an out-of-range read. Defined with the message channel.
void ReportArrayIndexError(int32 Index, int32 Length);

// The script array read: element Index, or T{} with the script error when out of range.
template <class T>
T GetArrayItem(const TArray<T>& Array, int32 Index)
{
    if (!Array.IsValidIndex(Index))
    {
        ReportArrayIndexError(Index, Array.Num());
        return T{};
    }
    return Array[Index];
}
