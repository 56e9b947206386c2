/*
 * Keeps generated bytes on disk between runs, one file per key, and answers a failed read or check
 * with a miss. Load and Store both put the running build's identity before the key and hash the
 * result into a file name. An entry holds the magic line, key size, key, data size, data and
 * checksum, in that order. Store writes a temporary file, renames it into place and then trims the
 * directory. Load renews the time of an entry it uses and Trim deletes the oldest times first, so
 * entries unused for longest go first.
 */
#include "Engine/Assets/ContentCache.h"

#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace
{
constexpr std::string_view Magic = "solvanta content cache 1\n";

uint64 Fnv1a(std::string_view Text)
{
    uint64 Hash = 14695981039346656037ull;
    for (char C : Text)
        Hash = (Hash ^ static_cast<uint8>(C)) * 1099511628211ull;
    return Hash;
}

// A checksum over the entry's bytes, eight at a time: entries run to megabytes and are read at
// every start, so a byte-wise hash would cost as much as the read.
uint64 Checksum(std::span<const uint8> Bytes)
{
    // The length is mixed in first, so inputs that differ only in trailing zero bytes start from
    // different values.
    uint64 Hash = 0x9e3779b97f4a7c15ull ^ Bytes.size();
    size_t I = 0;
    for (; I + 8 <= Bytes.size(); I += 8)
    {
        uint64 Word;
        std::memcpy(&Word, Bytes.data() + I, 8);
        Hash = (Hash ^ Word) * 0xff51afd7ed558ccdull;
        Hash ^= Hash >> 32;
    }
    // Takes the bytes left after the last whole word: 19 bytes are two words and then three single
    // steps.
    for (; I < Bytes.size(); ++I)
        Hash = (Hash ^ Bytes[I]) * 1099511628211ull;
    return Hash;
}

// The main executable's GNU build id in hex; the executable's size and time when it has none.
std::string BuildIdentity()
{
    std::string Id;
    dl_iterate_phdr(
        [](dl_phdr_info* Info, size_t, void* Data) -> int {
            auto& Out = *static_cast<std::string*>(Data);
            for (int I = 0; I < Info->dlpi_phnum; ++I)
            {
                const ElfW(Phdr)& Header = Info->dlpi_phdr[I];
                if (Header.p_type != PT_NOTE)
                    continue;
                // dlpi_addr is the load offset, zero for an executable at a fixed address, so
                // adding p_vaddr gives the segment's place in memory in either case.
                const auto* Note = reinterpret_cast<const uint8*>(Info->dlpi_addr + Header.p_vaddr);
                const uint8* End = Note + Header.p_memsz;
                while (Note + sizeof(ElfW(Nhdr)) <= End)
                {
                    const auto* N = reinterpret_cast<const ElfW(Nhdr)*>(Note);
                    const uint8* Name = Note + sizeof(ElfW(Nhdr));
                    // Names and descriptors are padded to four bytes: a size of 4 stays 4 and a
                    // size of 5 takes 8. The same rounding below finds the next note.
                    const uint8* Desc = Name + ((N->n_namesz + 3) & ~3u);
                    if (N->n_type == NT_GNU_BUILD_ID && N->n_namesz == 4 && std::memcmp(Name, "GNU", 4) == 0)
                    {
                        for (uint32 B = 0; B < N->n_descsz; ++B)
                        {
                            // Two hex digits and the terminating zero.
                            char Hex[3];
                            std::snprintf(Hex, sizeof(Hex), "%02x", Desc[B]);
                            Out += Hex;
                        }
                        return 1;
                    }
                    Note = Desc + ((N->n_descsz + 3) & ~3u);
                }
            }
            return 1; // the first object is the executable itself
        },
        &Id);
    if (Id.empty())
    {
        std::error_code Error;
        const auto Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
        const auto Size = std::filesystem::file_size(Exe, Error);
        const auto Time = std::filesystem::last_write_time(Exe, Error).time_since_epoch().count();
        Id = Exe.string() + ":" + std::to_string(Size) + ":" + std::to_string(Time);
    }
    return Id;
}

// The identity is worked out once per run. As it is part of the key, a build with another identity
// misses these entries instead of reading data its own code might make differently.
std::string FullKey(std::string_view Key)
{
    static const std::string Build = BuildIdentity();
    return Build + "\n" + std::string(Key);
}

// Two keys may hash to one name. Load then sees the wrong stored key and misses, and a later Store
// replaces the entry. The name takes 16 digits plus ".bin", which fits the buffer.
std::filesystem::path EntryPath(const std::string& Directory, const std::string& Key)
{
    char Name[32];
    std::snprintf(Name, sizeof(Name), "%016llx.bin", static_cast<unsigned long long>(Fnv1a(Key)));
    return std::filesystem::path(Directory) / Name;
}

// Writes the value in the machine's own byte order, and ReadU64 expects the same.
void WriteU64(std::string& Out, uint64 Value) { Out.append(reinterpret_cast<const char*>(&Value), sizeof(Value)); }

// Takes eight bytes off the front of In. With fewer left it returns false and changes neither
// argument.
bool ReadU64(std::string_view& In, uint64& Value)
{
    if (In.size() < sizeof(Value))
        return false;
    std::memcpy(&Value, In.data(), sizeof(Value));
    In.remove_prefix(sizeof(Value));
    return true;
}
} // namespace

// The first usable variable wins and an empty one counts as unset. The two fallbacks must be
// absolute paths, while the explicit setting is taken as it is. An empty result turns the cache
// off: Load misses and Store returns at once.
std::string FContentCache::Directory()
{
    if (const char* Dir = std::getenv("SOLVANTA_CACHE_DIR"); Dir && *Dir)
        return Dir;
    if (const char* Xdg = std::getenv("XDG_CACHE_HOME"); Xdg && *Xdg == '/')
        return std::string(Xdg) + "/solvanta";
    if (const char* Home = std::getenv("HOME"); Home && *Home == '/')
        return std::string(Home) + "/.cache/solvanta";
    return {};
}

bool FContentCache::Load(std::string_view Key, std::vector<uint8>& OutBytes)
{
    const std::string Dir = Directory();
    if (Dir.empty())
        return false;
    const std::string Full = FullKey(Key);
    // Opened at the end so that tellg gives the file size; a failed tellg gives -1, which is
    // clamped to 0 below.
    std::ifstream Stream(EntryPath(Dir, Full), std::ios::binary | std::ios::ate);
    if (!Stream)
        return false;
    std::string File(static_cast<size_t>(std::max<std::streamoff>(Stream.tellg(), 0)), '\0');
    Stream.seekg(0);
    if (!Stream.read(File.data(), static_cast<std::streamsize>(File.size())))
        return false;
    std::string_view In = File;
    uint64 KeySize = 0, Size = 0, Sum = 0;
    if (!In.starts_with(Magic))
        return false;
    In.remove_prefix(Magic.size());
    // The whole key is compared, not just its hash, so an entry of another key with the same file
    // name is a miss.
    if (!ReadU64(In, KeySize) || In.size() < KeySize || In.substr(0, KeySize) != Full)
        return false;
    In.remove_prefix(KeySize);
    if (!ReadU64(In, Size) || In.size() != Size + sizeof(uint64))
        return false;
    const std::span<const uint8> Bytes(reinterpret_cast<const uint8*>(In.data()), Size);
    In.remove_prefix(Size);
    if (!ReadU64(In, Sum) || Sum != Checksum(Bytes))
        return false;
    // OutBytes is assigned only after the checks have passed, so a miss leaves the caller's vector
    // as it was.
    OutBytes.assign(Bytes.begin(), Bytes.end());
    std::error_code Ignored; // the entry's time is its last use, for Trim
    std::filesystem::last_write_time(EntryPath(Dir, Full), std::filesystem::file_time_type::clock::now(), Ignored);
    return true;
}

void FContentCache::Store(std::string_view Key, std::span<const uint8> Bytes)
{
    const std::string Dir = Directory();
    if (Dir.empty())
        return;
    std::error_code Error;
    // The error is not examined here: without a directory mkstemp fails and the store is dropped.
    std::filesystem::create_directories(Dir, Error);
    const std::string Full = FullKey(Key);
    const std::filesystem::path Target = EntryPath(Dir, Full);
    // mkstemp replaces the six X's in place with a unique suffix, so processes storing the same
    // key do not write into each other's file. The file sits beside its target because a rename
    // cannot cross file systems.
    std::string Temp = Target.string() + ".XXXXXX";
    const int Fd = mkstemp(Temp.data());
    if (Fd < 0)
        return;
    std::string Header(Magic);
    WriteU64(Header, Full.size());
    Header += Full;
    WriteU64(Header, Bytes.size());
    std::string Trailer;
    WriteU64(Trailer, Checksum(Bytes));
    bool bOk = true;
    for (std::span<const uint8> Part : {std::span<const uint8>(reinterpret_cast<const uint8*>(Header.data()), Header.size()), Bytes,
                                        std::span<const uint8>(reinterpret_cast<const uint8*>(Trailer.data()), Trailer.size())})
    {
        // write may take only part of the data, so the loop goes on from Done. A result of zero or
        // less ends the store, and the remaining parts are skipped.
        for (size_t Done = 0; bOk && Done < Part.size();)
        {
            const ssize_t Written = write(Fd, Part.data() + Done, Part.size() - Done);
            bOk = Written > 0;
            Done += bOk ? static_cast<size_t>(Written) : 0;
        }
    }
    // close stands first so that it runs even after a failed write; its own failure also discards
    // the entry.
    bOk = close(Fd) == 0 && bOk;
    // The rename replaces an older entry in one step, so a concurrent Load opens either the old
    // file or the complete new one.
    if (bOk)
        std::filesystem::rename(Temp, Target, Error);
    if (!bOk || Error)
        std::filesystem::remove(Temp, Error);
    Trim(Dir, DefaultBudgetBytes);
}

// Once the total exceeds the budget, deletes down to three quarters of it, so that the next few
// stores need not delete again. With a budget of 1000 and four entries of 300, the total of 1200
// drops to 900 and then 600, which is below 750, and two entries remain.
void FContentCache::Trim(const std::string& Directory, uint64 BudgetBytes)
{
    struct FEntry
    {
        std::filesystem::path Path;
        std::filesystem::file_time_type Time;
        uint64 Size;
    };
    std::vector<FEntry> Entries;
    uint64 Total = 0;
    std::error_code Error;
    for (const std::filesystem::directory_entry& Each : std::filesystem::directory_iterator(Directory, Error))
    {
        // Entries are "<hash>.bin"; "<hash>.bin.XXXXXX" is a write in progress, or one that died.
        if (!Each.is_regular_file(Error) || Each.path().filename().string().find(".bin") == std::string::npos)
            continue;
        const uint64 Size = Each.file_size(Error);
        const std::filesystem::file_time_type Time = Each.last_write_time(Error);
        if (Error)
            continue;
        Entries.push_back({Each.path(), Time, Size});
        Total += Size;
    }
    if (Total <= BudgetBytes)
        return;
    std::sort(Entries.begin(), Entries.end(), [](const FEntry& A, const FEntry& B) { return A.Time < B.Time; });
    for (const FEntry& Entry : Entries)
    {
        if (Total <= BudgetBytes / 4 * 3)
            break;
        // remove returns false when the file is already gone or cannot be deleted. Its size then
        // stays in the total and the loop moves on to the next oldest.
        if (std::filesystem::remove(Entry.Path, Error))
            Total -= Entry.Size;
    }
}
