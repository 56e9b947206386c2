// A scratch directory that belongs to one test of one process: made under the system's temporary
// directory with the process id, the test's full name and a counter in its name, so suites of
// several builds, or of several clones, can run side by side without touching each other's files.
// Made in a suite's set-up, it belongs to the suite. It is removed when the test passed and kept, with its path in the failure output, when it failed,
// so the scripts, dumps and pictures of a failure can be read afterwards.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

class FTestDirectory
{
public:
    FTestDirectory()
    {
        static std::atomic<int> Counter{0};
        const ::testing::UnitTest* Unit = ::testing::UnitTest::GetInstance();
        const ::testing::TestInfo* Test = Unit->current_test_info();
        const ::testing::TestSuite* Suite = Unit->current_test_suite();
        std::string Name = Test ? std::string(Test->test_suite_name()) + "." + Test->name()
                         : Suite ? std::string(Suite->name()) : "outside-a-test";
        for (char& C : Name)
            if (!std::isalnum(static_cast<unsigned char>(C)) && C != '.' && C != '-')
                C = '_';
        Dir = std::filesystem::temp_directory_path()
            / ("solvanta-" + std::to_string(::getpid()) + "-" + Name + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    ~FTestDirectory()
    {
        const ::testing::UnitTest* Unit = ::testing::UnitTest::GetInstance();
        const ::testing::TestInfo* Test = Unit->current_test_info();
        const ::testing::TestSuite* Suite = Unit->current_test_suite();
        if ((Test && Test->result()->Failed()) || (!Test && Suite && Suite->Failed()))
        {
            std::cerr << "[ kept     ] " << Dir.string() << "\n";
            return;
        }
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    }
    FTestDirectory(const FTestDirectory&) = delete;
    FTestDirectory& operator=(const FTestDirectory&) = delete;

    const std::filesystem::path& Root() const { return Dir; }
    // The path of Name inside this directory, as a string for the engine's options and scripts.
    std::string Path(const std::string& Name) const { return (Dir / Name).string(); }

private:
    std::filesystem::path Dir;
};
