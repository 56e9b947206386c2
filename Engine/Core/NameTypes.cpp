/*
 * Interns names by looking up a lower-cased key in a shared table under a lock; the index found or
 * added is the name's whole identity.
 */
#include "Engine/Core/NameTypes.h"

#include <cctype>
#include <mutex>
#include <unordered_map>
#include <deque>

namespace
{
struct FNameTable
{
    std::mutex Lock;
    std::deque<std::string> Display{""}; // index 0: None; a deque keeps returned references stable
    std::unordered_map<std::string, int32> ByKey{{"", 0}, {"none", 0}};
};

FNameTable& Table()
{
    static FNameTable Instance; // process-wide and append-only: names outlive every engine context
    return Instance;
}
} // namespace

FName::FName(std::string_view Text)
{
    std::string Key(Text);
    for (char& C : Key)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    const auto It = T.ByKey.find(Key);
    if (It != T.ByKey.end())
    {
        // The first spelling wins: after "Player", the name "PLAYER" gets the same index and also
        // prints as "Player".
        Index = It->second;
        return;
    }
    // Taken before the append, so it is the new entry's position; both containers must grow under
    // the same lock.
    Index = static_cast<int32>(T.Display.size());
    T.Display.emplace_back(Text);
    T.ByKey.emplace(std::move(Key), Index);
}

const std::string& FName::ToString() const
{
    static const std::string None = "None";
    if (Index == 0)
        return None;
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    return T.Display[static_cast<size_t>(Index)];
}
