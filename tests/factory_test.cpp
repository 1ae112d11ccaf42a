#include "world/factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using FactoryTest = GameTest;

// Names are whole, case-sensitive words: anything else builds nothing.
TEST_F(FactoryTest, NamesThatAreNoWordBuildNothing) {
  const std::string names[] = {"Kikuo", "kikuo ", "kikuo1", " kikuo", "KIKUO",   "goal",
                               "goal5", "daihon", "",       "-1",     "kikuo\r", "title:"};
  for (const std::string& n : names) {
    SCOPED_TRACE("'" + n + "'");
    CreateObject(n, 48.0, 80.0);
    EXPECT_TRUE(g_objList.empty());
    EXPECT_EQ(g_player, nullptr);
  }
}

// What each word builds, front of the list first. Rows join as their classes land.
TEST_F(FactoryTest, WordsBuildTheirObjectsAtTheCellCentre) {
  struct Built {
    const char* name;
    double x, y;
  };
  struct Case {
    const char* word;
    std::vector<Built> front;  // g_objList from the front
  };
  const std::vector<Case> cases = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CreateObject(c.word, 48.0, 80.0);
    ASSERT_EQ(g_objList.size(), c.front.size());
    auto it = g_objList.begin();
    for (const Built& b : c.front) {
      EXPECT_EQ((*it)->name, b.name);
      EXPECT_EQ((*it)->x, b.x);
      EXPECT_EQ((*it)->y, b.y);
      ++it;
    }
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
  }
}

}  // namespace
