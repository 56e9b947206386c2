/*
 * Reads whole regular files with a size cap, and tells beforehand why a path cannot be written as
 * one. Both functions look at the file type with stat before anything is opened, and describe a
 * refusal as a phrase that fits after the file's name.
 */
#include "Engine/Core/FileText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadRegularFile(const std::string& Path, size_t MaxBytes, std::string& Out, std::string& OutWhy)
{
    Out.clear();
    struct stat Info{};
    if (::stat(Path.c_str(), &Info) != 0)
    {
        OutWhy = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (S_ISDIR(Info.st_mode))
    {
        OutWhy = "is a directory, not a file";
        return false;
    }
    if (!S_ISREG(Info.st_mode))
    {
        OutWhy = "is not a regular file (a device, FIFO or socket)";
        return false;
    }
    if (static_cast<unsigned long long>(Info.st_size) > MaxBytes)
    {
        OutWhy = "has " + std::to_string(static_cast<long long>(Info.st_size)) + " bytes, more than the "
            + std::to_string(MaxBytes) + " it may have";
        return false;
    }
    // O_NONBLOCK: should the path have become a FIFO since stat, opening it must not wait.
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0)
    {
        OutWhy = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    // The path may name something else by now, so the type is checked again on the descriptor that
    // will be read.
    struct stat Opened{};
    if (::fstat(Fd, &Opened) != 0 || !S_ISREG(Opened.st_mode))
    {
        ::close(Fd);
        OutWhy = "is not a regular file (a device, FIFO or socket)";
        return false;
    }
    char Buffer[65536];
    while (true)
    {
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0)
        {
            // The error text is taken before close, which may change errno.
            OutWhy = std::string("cannot be read (") + std::strerror(errno) + ")";
            ::close(Fd);
            Out.clear();
            return false;
        }
        if (Got == 0)
            break;
        // The size from stat is not enough, as a file can grow while it is read. With MaxBytes
        // 100000, a first read of 65536 bytes fits; 40000 more would make 105536, so the file is
        // refused and Out emptied.
        if (Out.size() + size_t(Got) > MaxBytes)
        {
            OutWhy = "has more than the " + std::to_string(MaxBytes) + " bytes it may have";
            ::close(Fd);
            Out.clear();
            return false;
        }
        Out.append(Buffer, size_t(Got));
    }
    ::close(Fd);
    return true;
}

std::string DescribeUnwritableFile(const std::string& Path)
{
    if (Path.empty())
        return "is an empty path";
    struct stat Info{};
    if (::stat(Path.c_str(), &Info) != 0)
        return {}; // not there yet: opening it for writing tells whether the folder takes it
    if (S_ISDIR(Info.st_mode))
        return "is a directory, not a file";
    if (!S_ISREG(Info.st_mode))
        return "is not a regular file (a device, FIFO or socket)";
    // Permissions are not tested here, so an empty answer does not promise that opening for
    // writing succeeds.
    return {};
}
