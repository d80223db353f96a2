// The registration for the maker's update-check tool, in the Wine registry of
// the test prefix. HKEY_CURRENT_USER is redirected to a key of the test's own
// for the process, so a real HKCU\Software\Pollvex is never touched.
#include "viewer/win32/UpdateRegistration.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer/MakerAddresses.h"

namespace {

// Each run makes its own key under the real HKEY_CURRENT_USER, and RegOverridePredefKey points
// this process's HKEY_CURRENT_USER at it, so root_ and HKEY_CURRENT_USER name the same key until
// TearDown.
class UpdateRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = "Software\\QdvTests\\Registration" + std::to_string(GetCurrentProcessId());
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, base_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_, nullptr),
        ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, root_), ERROR_SUCCESS);
  }
  void TearDown() override {
    // The override is removed first, so the deletes below act on the real HKEY_CURRENT_USER rather
    // than on root_.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(root_);
    RegDeleteTreeA(HKEY_CURRENT_USER, base_.c_str());
    // RegDeleteKeyA fails on a key that still has sub-keys, so a shared parent that is still in
    // use is left in place.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\QdvTests");
  }

  // Makes a key below the redirected HKEY_CURRENT_USER.
  void MakeKey(const char* path, DWORD options = 0) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root_, path, 0, nullptr, options, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  bool HasKey(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
  // A text value with the NUL counted in its size; "(none)" when absent.
  std::string Text(const char* path, const char* name) {
    char text[1024] = {};
    DWORD size = sizeof text;
    DWORD type = 0;
    // RRF_RT_ANY accepts any type, so the check below catches a value that is not REG_SZ.
    if (RegGetValueA(root_, path, name, RRF_RT_ANY, &type, text, &size) != ERROR_SUCCESS) return "(none)";
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The stored size counts the terminating NUL, so "ZORVE" must be 6 bytes.
    EXPECT_EQ(size, std::string(text).size() + 1);
    return text;
  }
  DWORD Number(const char* path, const char* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegGetValueA(root_, path, name, RRF_RT_REG_DWORD, nullptr, &value, &size), ERROR_SUCCESS);
    return value;
  }

  static constexpr const char* kMaker = "Software\\Pollvex\\Qorvix";
  static constexpr const char* kProgram = "Software\\Pollvex\\Qorvix\\ZORVE";
  std::string base_;
  HKEY root_ = nullptr;
};

TEST_F(UpdateRegistrationTest, WithoutTheSharedKeyNothingIsWritten) {
  // It reports success even though nothing is written when Software\\Pollvex is absent.
  EXPECT_TRUE(RegisterForUpdateCheck("ZORVE", "ZORVE", 113, true));
  // Starts at 1, so a failed query also fails the checks below.
  DWORD subKeys = 1;
  DWORD values = 1;
  RegQueryInfoKeyA(root_, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  EXPECT_EQ(subKeys, 0u);
  EXPECT_EQ(values, 0u);
}

TEST_F(UpdateRegistrationTest, TheSharedKeyGetsTheMakerAndTheProgram) {
  MakeKey("Software\\Pollvex");
  ASSERT_TRUE(RegisterForUpdateCheck("ZORVE", "ZORVE", 113, true));
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  EXPECT_EQ(Text(kMaker, "Author"), "qorvix");
  EXPECT_EQ(Text(kMaker, "InfoURL"), kUpdateInfoUrl);
  EXPECT_EQ(Text(kMaker, "DisplayHost"), kMakerHost);
  EXPECT_EQ(Number(kProgram, "Build"), 113u);
  EXPECT_EQ(Text(kProgram, "DistinctName"), "ZORVE");
  EXPECT_EQ(Text(kProgram, "DisplayName"), "ZORVE");
  EXPECT_EQ(Text(kProgram, "FilePath"), exe);

  // A later start rewrites the path; without the flag it is left alone.
  const char old[] = "C:\\old\\ZORVE.exe";
  ASSERT_EQ(RegSetKeyValueA(root_, kProgram, "FilePath", REG_SZ, old, sizeof old), ERROR_SUCCESS);
  // Build is still updated, but FilePath is kept when the last argument is false.
  ASSERT_TRUE(RegisterForUpdateCheck("ZORVE", "ZORVE", 114, false));
  EXPECT_EQ(Text(kProgram, "FilePath"), "C:\\old\\ZORVE.exe");
  EXPECT_EQ(Number(kProgram, "Build"), 114u);
  ASSERT_TRUE(RegisterForUpdateCheck("ZORVE", "ZORVE", 113, true));
  EXPECT_EQ(Text(kProgram, "FilePath"), exe);
}

TEST_F(UpdateRegistrationTest, AProgramKeyThatCannotBeMadeFailsAfterTheMakerKey) {
  MakeKey("Software\\Pollvex");
  // A volatile key takes no lasting sub-key.
  MakeKey(kMaker, REG_OPTION_VOLATILE);
  // The maker's values are already written when the program key fails.
  EXPECT_FALSE(RegisterForUpdateCheck("ZORVE", "ZORVE", 113, true));
  EXPECT_EQ(Text(kMaker, "Author"), "qorvix");
  EXPECT_EQ(Text(kMaker, "DisplayHost"), kMakerHost);
  EXPECT_FALSE(HasKey(kProgram));
}

TEST_F(UpdateRegistrationTest, ALeadingSoftwareIsNotAddedTwice) {
  // RegKey puts "Software\\" before a path that lacks it, so Open("Pollvex") fails only until
  // Software\\Pollvex exists.
  RegKey key;
  EXPECT_FALSE(key.Open("Pollvex", HKEY_CURRENT_USER));
  EXPECT_EQ(key.Get(), nullptr);
  // The prefix test ignores case, so "sOFTWARE\\..." is not made into Software\\Software.
  ASSERT_TRUE(key.Create("sOFTWARE\\Pollvex\\X", HKEY_CURRENT_USER));
  EXPECT_TRUE(key.SetString("v", "1"));
  EXPECT_TRUE(HasKey("Software\\Pollvex\\X"));
  EXPECT_FALSE(HasKey("Software\\Software"));
  EXPECT_TRUE(key.Open("Pollvex", HKEY_CURRENT_USER));
  EXPECT_TRUE(key.Open("SOFTWARE\\Pollvex", HKEY_CURRENT_USER));
  // After Close, Get returns null.
  key.Close();
  EXPECT_EQ(key.Get(), nullptr);
}

}  // namespace
