// Which tab an opened file goes to, with two tabs standing in for plug-ins.
#include "viewer/TabRouting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Two tabs in tab order: a replay tab that accepts "*.rpy" and a catch-all.
class TwoTabs : public TabRoute {
 public:
  int TabCount() const override { return 2; }
  int FindRow(int tab) override {
    auto found = rows[tab].find(file);
    return found == rows[tab].end() ? -1 : found->second;
  }
  bool AddRow(int tab) override {
    offers.push_back(tab);
    bool accepts = tab == 1 || (file.size() > 4 && file.compare(file.size() - 4, 4, ".rpy") == 0);
    if (!accepts) return false;
    int row = static_cast<int>(rows[tab].size());
    rows[tab][file] = row;
    return true;
  }

  RouteResult Open(const std::string& name, int& first) {
    file = name;
    offers.clear();
    return RouteToTabs(*this, first);
  }

  std::string file;
  std::map<std::string, int> rows[2];
  std::vector<int> offers;
};

TEST(TabRouting, AFileGoesToTheFirstTabThatAcceptsIt) {
  TwoTabs tabs;
  int first = -1;
  RouteResult result = tabs.Open("a.txt", first);
  EXPECT_EQ(result.tab, 1);
  EXPECT_EQ(tabs.offers, (std::vector<int>{0, 1}));
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(result.selectRow);

  result = tabs.Open("b.rpy", first);
  EXPECT_EQ(result.tab, 0);
  EXPECT_EQ(tabs.offers, (std::vector<int>{0}));
  EXPECT_EQ(first, 1);  // the first receiving tab of the operation stays
}

TEST(TabRouting, AListedFileIsFoundWhereItIsAndNotOfferedAgain) {
  TwoTabs tabs;
  tabs.rows[1]["c.rpy"] = 4;  // listed by the later tab (e.g. opened before a plug-in was on)
  int first = -1;
  RouteResult result = tabs.Open("c.rpy", first);
  EXPECT_EQ(result.tab, 1);
  EXPECT_EQ(result.row, 4);
  EXPECT_TRUE(result.selectRow);
  EXPECT_TRUE(tabs.offers.empty());
  EXPECT_EQ(first, 1);
  // Later in the same operation a found row is not selected again.
  tabs.rows[0]["d.rpy"] = 0;
  result = tabs.Open("d.rpy", first);
  EXPECT_EQ(result.tab, 0);
  EXPECT_FALSE(result.selectRow);
}

TEST(TabRouting, AFileNoTabAcceptsGetsNoRow) {
  class Refusing : public TabRoute {
   public:
    int TabCount() const override { return 2; }
    int FindRow(int) override { return -1; }
    bool AddRow(int) override { return false; }
  } tabs;
  int first = -1;
  EXPECT_EQ(RouteToTabs(tabs, first).tab, -1);
  EXPECT_EQ(first, -1);
}

}  // namespace
