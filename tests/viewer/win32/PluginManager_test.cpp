// Binding and tab order with copies of the fake plug-in, each set up through
// its own environment variables (see tests/plugins/fake). Priorities come
// from the ini file, since folder scans list in the host's order.
#include "viewer/win32/PluginManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "viewer/ViewerSettings.h"
#include "viewer/util/TextUtil.h"

namespace {

// Each test gets a fresh temporary folder whose "plugin" sub-folder becomes gPluginFolder, plus an
// ini file opened through ViewerSettings; TearDown unloads every plug-in and clears every variable
// that Env set, so one test's fake-plug-in settings never reach the next.
class PluginManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any LoadOne or LoadAll, since bare names and folder scans are resolved against
    // it.
    gPluginFolder = root.MakeFolder("plugin");
    settings = std::make_unique<ViewerSettings>((root / "zorve.ini").c_str(), true);
  }

  void TearDown() override {
    // Unloads while the settings object still exists, because the tabs keep their ini sections in
    // it.
    PluginManager::UnloadAll();
    settings.reset();
    // A null value deletes the variable, undoing each Env call in turn.
    for (const std::string& variable : variables_) SetEnvironmentVariableA(variable.c_str(), nullptr);
  }

  // Copies a build of the fake plug-in into the plug-in folder as name; its
  // display name is its upper-case base name.
  std::string Install(const std::string& name, const char* variant = "fake") {
    std::string path = gPluginFolder + "\\" + name;
    // variant picks the build, so "fake_no_IsSupported" copies a library that lacks that export.
    std::string source = std::string(QDV_FAKE_PLUGIN_DIR) + "/" + variant + ".zpx";
    std::size_t slash = name.rfind('\\');
    // CopyFileA creates no folders, so a name such as "sub\\b.zpx" first needs "plugin\\sub".
    if (slash != std::string::npos) root.MakeFolder("plugin\\" + name.substr(0, slash));
    EXPECT_TRUE(CopyFileA(source.c_str(), path.c_str(), FALSE)) << source;
    // Base drops the folder and extension, so "sub\\b.zpx" gets QDV_FAKE_B_NAME=B and shows as tab
    // "B".
    Env(name, "NAME", Base(name).c_str());
    return path;
  }

  // Variables are keyed by base name only, so two installs with the same base name share their
  // settings; each name is recorded for TearDown.
  void Env(const std::string& name, const char* key, const char* value) {
    std::string variable = "QDV_FAKE_" + Base(name) + "_" + key;
    SetEnvironmentVariableA(variable.c_str(), value);
    variables_.push_back(variable);
  }

  static std::string Base(const std::string& name) { return ToUpperText(FileNameOf(name.c_str(), false).c_str()); }

  void Ini(const char* section, const char* key, const char* value) { settings->WriteText(section, key, value); }

  static std::vector<std::string> TabNames() {
    std::vector<std::string> names;
    for (int position : gTabOrder) names.push_back(gPluginTabs[position]->displayName);
    return names;
  }

  // -99 means no tab has that display name and matches none of the priorities the tests expect.
  static int PriorityOf(const char* displayName) {
    for (const PluginTabRef& tab : gPluginTabs) {
      if (tab->displayName == displayName) return tab->priority;
    }
    return -99;
  }

  TempFolder root;
  std::unique_ptr<ViewerSettings> settings;

 private:
  std::vector<std::string> variables_;
};

using Names = std::vector<std::string>;

// Revisions 0, 1 and 2 bind (result 0), with the image exports only at 2; 3 and -1 are refused
// with 2 and add no tab.
TEST_F(PluginManagerTest, RevisionsDecideTheBindingAndTheImageExports) {
  struct Case {
    const char* revision;
    int result;
    bool images;
  };
  const Case cases[] = {{"0", 0, false}, {"1", 0, false}, {"2", 0, true}, {"3", 2, false}, {"-1", 2, false}};
  for (const Case& c : cases) {
    // Gives file names such as "r3.zpx", and "rm1.zpx" for "-1".
    std::string name = std::string("r") + (c.revision[0] == '-' ? "m1" : c.revision) + ".zpx";
    std::string path = Install(name);
    Env(name, "REVISION", c.revision);
    Env(name, "EDIT", "0");
    ASSERT_EQ(PluginManager::LoadOne(path.c_str()), c.result) << c.revision;
    // A refused load adds no tab, so back() would still be an earlier case's tab.
    if (c.result != 0) continue;
    const PluginModule& module = gPluginTabs.back()->module;
    EXPECT_TRUE(module.entry.GetPluginRevision && module.entry.GetPluginInfo && module.entry.GetColumnInfo &&
                module.entry.IsSupported && module.entry.GetFileInfoList && module.entry.GetFileInfoText1 &&
                module.entry.GetFileInfoText2 && module.entry.ConfigDialog);
    EXPECT_EQ(module.entry.GetFileInfoImage1 != nullptr, c.images) << c.revision;
    EXPECT_EQ(module.entry.GetFileInfoImage2 != nullptr, c.images) << c.revision;
    ASSERT_NE(module.entry.EditDialog, nullptr);
    EXPECT_EQ(module.entry.EditDialog(nullptr, path.c_str()), kOk);
  }
  // One tab for each of revisions 0, 1 and 2.
  EXPECT_EQ(gPluginTabs.size(), 3u);
}

TEST_F(PluginManagerTest, ALibraryWithoutARequiredExportIsRefused) {
  for (const char* missing :
       {"GetPluginRevision", "GetPluginInfo", "GetColumnInfo", "IsSupported", "GetFileInfoList"}) {
    std::string variant = std::string("fake_no_") + missing;
    std::string path = Install(variant + ".zpx", variant.c_str());
    // Each library lacking one required export is refused with 2 and adds no tab.
    EXPECT_EQ(PluginManager::LoadOne(path.c_str()), 2) << missing;
  }
  EXPECT_TRUE(gPluginTabs.empty());
  // A non-library file with the plug-in extension is refused the same way.
  std::string notALibrary = root.Write("plugin\\text.zpx", "not a library");
  EXPECT_EQ(PluginManager::LoadOne(notALibrary.c_str()), 2);
}

TEST_F(PluginManagerTest, DisplayNames) {
  std::string unnamed = Install("abc.zpx");
  // Replaces the NAME that Install set, so the display name falls back to the file name with its
  // extension.
  Env("abc.zpx", "NAME", "");
  ASSERT_EQ(PluginManager::LoadOne(unnamed.c_str()), 0);
  EXPECT_EQ(gPluginTabs.back()->displayName, "abc.zpx");

  std::string failing = Install("bad.zpx");
  Env("bad.zpx", "NAME_FAIL", "1");
  // A failing name lookup returns 3 and drops the tab it had begun.
  EXPECT_EQ(PluginManager::LoadOne(failing.c_str()), 3);
  EXPECT_EQ(gPluginTabs.size(), 1u);
  // The discarded tab had read its section; nothing of it is written back.
  settings->Flush();
  // 99 is the default, so it proves that no Priority key exists for the dropped tab.
  EXPECT_EQ(settings->GetInt("bad.zpx", "Priority", 99), 99);
  // Without OrderTabs, the kept tab's unranked priority is written out as -1.
  EXPECT_EQ(settings->GetInt("abc.zpx", "Priority", 99), -1);
}

TEST_F(PluginManagerTest, APathIsLoadedOnceAndBareNamesAreInThePluginFolder) {
  std::string path = Install("a.zpx");
  ASSERT_EQ(PluginManager::LoadOne(path.c_str()), 0);
  // Paths compare without regard to case, so the upper-case path counts as already loaded (1).
  EXPECT_EQ(PluginManager::LoadOne(ToUpperText(path.c_str()).c_str()), 1);
  // A bare name is taken from the plug-in folder and matches the loaded a.zpx.
  EXPECT_EQ(PluginManager::LoadOne("a.zpx"), 1);
  int position = -1;
  EXPECT_TRUE(PluginManager::FindByPath("A.ZPX", &position));
  EXPECT_EQ(position, 0);
  EXPECT_FALSE(PluginManager::FindByPath("b.zpx", &position));
}

// Ranked tabs come first in ascending priority, with ties in load order; unranked tabs follow from
// the last loaded back. Then all are renumbered 0, 1, 2. For example, A=5, B none, C=2 gives C(0),
// A(1), B(2).
TEST_F(PluginManagerTest, TabsFollowPrioritiesThenTheUnrankedFromTheLastLoaded) {
  struct Case {
    const char* priorities[3];  // of A, B, C, loaded in that order; nullptr: no key
    Names tabs;
    int written[3];
  };
  const Case cases[] = {
      {{"5", nullptr, "2"}, {"C", "A", "B"}, {1, 2, 0}},
      {{nullptr, nullptr, nullptr}, {"C", "B", "A"}, {2, 1, 0}},
      {{"1", "1", "0"}, {"C", "A", "B"}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts empty; Install overwrites the copies and keys from the previous case.
    PluginManager::UnloadAll();
    const char* names[] = {"a.zpx", "b.zpx", "c.zpx"};
    for (int i = 0; i < 3; ++i) {
      std::string path = Install(names[i]);
      settings->WriteText(names[i], "Priority", c.priorities[i]);  // nullptr deletes the key
      ASSERT_EQ(PluginManager::LoadOne(path.c_str()), 0);
    }
    PluginManager::OrderTabs();
    EXPECT_EQ(TabNames(), c.tabs);
    EXPECT_EQ(PriorityOf("A"), c.written[0]);
    EXPECT_EQ(PriorityOf("B"), c.written[1]);
    EXPECT_EQ(PriorityOf("C"), c.written[2]);
  }
}

TEST_F(PluginManagerTest, APluginSwitchedOffKeepsItsPriorityButGetsNoTab) {
  const char* names[] = {"a.zpx", "b.zpx", "c.zpx"};
  for (int i = 0; i < 3; ++i) {
    Ini(names[i], "Priority", std::to_string(i).c_str());
    ASSERT_EQ(PluginManager::LoadOne(Install(names[i]).c_str()), 0);
  }
  Ini("a.zpx", "Load", "0");
  // Load is read by LoadOne, so the plug-ins are reloaded for the switch to take effect.
  PluginManager::UnloadAll();
  // LoadOne still returns 0 for the switched-off a.zpx and keeps its tab, but with no module.
  for (const char* name : names) ASSERT_EQ(PluginManager::LoadOne((gPluginFolder + "\\" + name).c_str()), 0);
  PluginManager::OrderTabs();
  EXPECT_EQ(TabNames(), (Names{"B", "C"}));
  const PluginTab& off = *gPluginTabs[0];
  EXPECT_EQ(off.module.Module(), nullptr);
  EXPECT_EQ(off.module.entry.GetPluginInfo, nullptr);
  EXPECT_EQ(off.priority, 0);
  EXPECT_EQ(off.tabIndex, -1);
  EXPECT_EQ(gPluginTabs[1]->tabIndex, 0);
  EXPECT_EQ(gPluginTabs[2]->tabIndex, 1);
  int position = -1;
  // TabPlugin maps a shown tab index to a position in gPluginTabs: tab 1 is position 2, because
  // a.zpx at position 0 has no tab.
  EXPECT_TRUE(PluginManager::TabPlugin(1, &position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(PluginManager::TabPlugin(2, &position));
  EXPECT_FALSE(PluginManager::TabPlugin(-1, &position));
}

// Only .zpx files directly in the folder or one level below are loaded, so readme.txt and
// sub\\deep\\c.zpx are skipped.
TEST_F(PluginManagerTest, LoadAllReadsThePluginFolderAndItsDirectSubFolders) {
  PluginManager::LoadAll();
  EXPECT_TRUE(gPluginTabs.empty());
  EXPECT_TRUE(gTabOrder.empty());

  Install("a.zpx");
  Install("sub\\b.zpx");
  Install("sub\\deep\\c.zpx");
  root.Write("plugin\\readme.txt", "x");
  Ini("a.zpx", "Priority", "7");
  // The ini section of a plug-in in a sub-folder is named by its path relative to the plug-in
  // folder.
  Ini("sub\\b.zpx", "Priority", "3");
  PluginManager::LoadAll();
  EXPECT_EQ(TabNames(), (Names{"B", "A"}));
  settings->Flush();
  // Priorities 3 and 7 are renumbered 0 and 1, and Load=1 is written alongside.
  EXPECT_EQ(settings->GetInt("sub\\b.zpx", "Priority", 99), 0);
  EXPECT_EQ(settings->GetInt("a.zpx", "Priority", 99), 1);
  EXPECT_EQ(settings->GetInt("a.zpx", "Load", 99), 1);

  gPluginFolder = root / "missing";
  PluginManager::UnloadAll();
  // A missing plug-in folder loads nothing and raises no error.
  PluginManager::LoadAll();
  EXPECT_TRUE(gTabOrder.empty());
}

// UnloadModule clears every entry point; ReloadModule binds again from the same path, and if the
// file is gone it fails and leaves the module and entry points null.
TEST_F(PluginManagerTest, UnloadingOrAFailedReloadLeavesNoEntryPoint) {
  std::string path = Install("a.zpx");
  ASSERT_EQ(PluginManager::LoadOne(path.c_str()), 0);
  PluginTab& tab = *gPluginTabs[0];
  tab.UnloadModule();
  EXPECT_EQ(tab.module.entry.IsSupported, nullptr);
  EXPECT_EQ(tab.module.entry.GetFileInfoText1, nullptr);
  ASSERT_TRUE(tab.ReloadModule());
  EXPECT_NE(tab.module.entry.IsSupported, nullptr);
  tab.UnloadModule();
  ASSERT_TRUE(MoveFileA(path.c_str(), (path + ".gone").c_str()));
  EXPECT_FALSE(tab.ReloadModule());
  EXPECT_EQ(tab.module.Module(), nullptr);
  EXPECT_EQ(tab.module.entry.GetPluginRevision, nullptr);
  EXPECT_EQ(tab.module.entry.GetFileInfoList, nullptr);
  EXPECT_EQ(tab.module.entry.ConfigDialog, nullptr);
}

}  // namespace
