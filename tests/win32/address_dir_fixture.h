// The fixture of the address-book tests: a data directory with its address
// directory, the registry value DIR naming it, the trace log, the transfer records
// zeroed, a recording seam and a dialog driver.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressbook/inyu.h"
#include "addressbook/personal.h"
#include "core/person_file.h"
#include "dialog_driver.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "test_env.h"
#include "test_seam.h"

class AddressDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistry();
    ProductKey = new TRegistWork(kProductKeyPath);
    ProductKey->WriteString("DIR", data.Path().c_str());
    TraceLog = new mirnowllog("YAVMORLOG");
    ::CreateDirectoryA(Dir().c_str(), nullptr);
    std::memset(&PersonalXfer, 0, sizeof PersonalXfer);
    std::memset(&InyuXfer, 0, sizeof InyuXfer);
  }
  void TearDown() override {
    delete TraceLog;
    TraceLog = nullptr;
    delete ProductKey;
    ProductKey = nullptr;
  }
  std::string Dir() const { return data.File("人名ライブラリ"); }
  std::string PersonPath(const std::string& name) const { return Dir() + "\\" + name + ".mrd"; }
  // The values of a person file (and its header).
  PersonValues Values(const std::string& name, MrdHeader* header = nullptr) {
    std::vector<unsigned char> bytes = ReadWholeFile(PersonPath(name));
    MrdHeader h;
    PersonValues v{};
    EXPECT_TRUE(DecodePersonFile(bytes.data(), bytes.size(), h, v)) << name;
    if (header) *header = h;
    return v;
  }

  TScratchDir data{"addr"};
  TTestSeam seam;
  TDialogDriver driver;
};
