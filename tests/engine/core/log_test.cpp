#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Log, StampsAndIndentsEveryLineOnceOpened)
{
    const Testing::TempFolder folder;
    CLog& log = CLog::Instance();
    log.WriteLine("too early");
    log.Open(folder.Path("game.log"), false);
    log.SetCloseAfterEachWrite(true);
    {
        const ScopedLogSection section("Sound");
        log.WriteLine("one\n%s", "two %s");
        log.Write("Opening : ");
        log.AppendLine("OK");
    }
    log.EndSection();
    log.SurveyInt("hidden", 1);
    log.EnableStatistics(true);
    log.SurveyFloat("time", 1.5f);
    log.EnableStatistics(false);

    std::string text = folder.ReadText("game.log");
    log.Close();
    std::ranges::replace_if(
        text, [](char character) { return character >= '0' && character <= '9'; }, '#');
    EXPECT_EQ(text, "\xEF\xBB\xBF"
                    "[##:##:##] [Sound begin]\n"
                    "[##:##:##]     one\n"
                    "[##:##:##]     two %s\n"
                    "[##:##:##]     Opening : OK\n"
                    "[##:##:##] [Sound end]\n"
                    "[##:##:##] SURVEY: time = #.######\n");
}

TEST(Log, WhatTheFileCannotTakeGoesToStandardError)
{
    const Testing::TempFolder folder;
    CLog& log = CLog::Instance();
    log.Open(folder.Path("game.log"), false);
    log.WriteLine("kept at once");
    EXPECT_NE(folder.ReadText("game.log").find("kept at once"), std::string::npos);

    // A disk that is full, and a folder in which the log cannot be made.
    for (const std::string& path : {std::string("/dev/full"), folder.Path("game.log/inside")})
    {
        log.Open(path, false);
        testing::internal::CaptureStderr();
        log.WriteLine("Cannot write file '%s'", "game.cfg");
        const std::string shown = testing::internal::GetCapturedStderr();
        log.Close();
        EXPECT_NE(shown.find("Cannot write file 'game.cfg'\n"), std::string::npos) << path;
    }
}
