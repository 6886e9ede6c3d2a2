#pragma once
// A fresh folder under the system's temporary folder, deleted with its content
// when the test ends.
#include "common/Directory.h"

#include <gtest/gtest.h>
#include <string>

class TestTempFolder
{
public:
    TestTempFolder() : m_path(FileSystemUtils::CreateUniqueTempFolder(NSCommon::GetTempFolder()))
    {
        EXPECT_FALSE(m_path.empty());
    }
    ~TestTempFolder() { NSCommon::DeleteDirectory(m_path, true); }
    TestTempFolder(const TestTempFolder&) = delete;
    TestTempFolder& operator=(const TestTempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring operator/(const std::wstring& name) const { return m_path + L"/" + name; }

private:
    std::wstring m_path;
};
