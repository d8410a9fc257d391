// What the program's windows stand on, set up without the application object and
// torn down in reverse: the program's registry key, clean; a scratch data
// directory that DIR names; the trace log in it; the loaded day, empty, behind
// TheDayRecord; and a recording seam.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/shared_records.h"
#include "test_env.h"
#include "test_seam.h"

// The clean registry key alone, open as ProductKey; a trace log that a test
// opens is closed at its end.
class ProductKeyFixture : public ::testing::Test {
 protected:
  explicit ProductKeyFixture(const char* tag) : data(tag) {}
  void SetUp() override {
    ResetRegistry();
    ProductKey = new TRegistWork(kProductKeyPath);
  }
  void TearDown() override {
    delete TraceLog;
    TraceLog = nullptr;
    delete ProductKey;
    ProductKey = nullptr;
    ResetRegistry();
  }
  // The trace log as written so far; the log is closed to read it.
  std::string LogText() {
    delete TraceLog;
    TraceLog = nullptr;
    std::vector<unsigned char> log = ReadWholeFile(data.File("YAVMORLOG"));
    return std::string(log.begin(), log.end());
  }

  TScratchDir data;
  TTestSeam seam;
};

// The whole set-up, as the application object makes it before its windows.
class DataDirFixture : public ProductKeyFixture {
 protected:
  explicit DataDirFixture(const char* tag = "予定表") : ProductKeyFixture(tag) {}
  void SetUp() override {
    ProductKeyFixture::SetUp();
    ProductKey->WriteString("DIR", data.Path().c_str());
    TraceLog = new mirnowllog("YAVMORLOG");
    TheLoadedDay.Reset();
    TheDayRecord = &TheLoadedDay.Record;
  }
  void TearDown() override {
    TheDayRecord = nullptr;
    ProductKeyFixture::TearDown();
  }
};
