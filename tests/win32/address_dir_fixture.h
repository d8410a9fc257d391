// The fixture of the address-book tests: the data directory with its address
// directory, the transfer records zeroed and a driver of the modal dialogs.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressbook/inyu.h"
#include "addressbook/personal.h"
#include "core/person_file.h"
#include "data_dir_fixture.h"
#include "modal_driver.h"
#include "test_env.h"

class AddressDirTest : public DataDirFixture {
 protected:
  AddressDirTest() : DataDirFixture("addr") {}
  void SetUp() override {
    DataDirFixture::SetUp();
    ::CreateDirectoryA(Dir().c_str(), nullptr);
    std::memset(&PersonalXfer, 0, sizeof PersonalXfer);
    std::memset(&InyuXfer, 0, sizeof InyuXfer);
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

  TModalDriver driver;
};
