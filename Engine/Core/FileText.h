// Reading and writing the files a run is given (maps, configuration, recipes, input scripts,
// dumps, screenshots, logs) without blocking on a FIFO, reading a device for ever, or trusting a
// write that failed.
#pragma once

#include <cstddef>
#include <string>

// Reads the whole of Path into Out. False with OutWhy ("is a directory", "is not a regular file",
// "has 70000000 bytes, more than 67108864") when Path is not a regular file of at most MaxBytes
// or cannot be read; FIFOs, devices and directories are refused before they are opened.
bool ReadRegularFile(const std::string& Path, size_t MaxBytes, std::string& Out, std::string& OutWhy);

// Empty when Path may be written as a regular file (it does not exist yet, or is one); else why
// not ("is a directory", "is not a regular file"). Writing through a device such as /dev/full or
// /dev/null is refused here, so every failure of the write itself is a real one.
std::string DescribeUnwritableFile(const std::string& Path);
