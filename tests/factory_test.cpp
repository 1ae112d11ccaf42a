/*
 * Tests the object factory: CreateObject turns a word into objects placed around the given cell
 * centre and adds them to g_objList, building nothing for other names. The first test feeds names
 * that differ from a word by case, spacing, suffix, a carriage return or emptiness, and expects an
 * empty list and no player. The second compares each built object's name and position, front of
 * the list first, and empties the list after each word.
 */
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
    // The list is not cleared between names here, so it has to stay empty after every call.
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
  // The ktekyum and ktekyuh words build the ball first, then seven hefect objects at the cell
  // centre behind it.
  const std::vector<Built> chain(7, Built{"hefect", 48.0, 80.0});
  auto withChain = [&](Built ball) {
    std::vector<Built> v{ball};
    v.insert(v.end(), chain.begin(), chain.end());
    return v;
  };
  const std::vector<Case> cases = {
      // The cell centre is (48, 80); "floor" hazards stand on the cell's bottom (y 96).
      {"mogura", {{"mogura", 48, 80}}},
      {"mogura2", {{"mogura", 48, 116}}},  // starts hidden, 36 lower
      {"mogura3", {{"mogura", 48, 116}}},
      {"banana", {{"banana", 48, 88}}},
      {"syoka", {{"syoka", 48, 80}}},
      {"sakka", {{"sakka", 48, 86}}},
      {"sakka2", {{"sakka", 48, 86}}},
      {"maruta", {{"maruta", 48, 80}}},
      {"sakana", {{"sakana", 48, 80}}},
      {"ueki", {{"ueki", 48, 86}}},
      {"ueki2", {{"ueki", 48, 86}}},
      {"hato", {{"hato", 48, 80}}},
      {"hato2", {{"hato", 48, 80}}},
      {"hato3", {{"hato", 48, 80}}},
      {"hato4", {{"hato", 48, 80}}},
      {"ktekyum", withChain({"ktekyu", 48, 80})},
      {"ktekyuh", withChain({"ktekyu", 48, 80})},
      {"ctekyu", {{"ctekyu", 48, 80}}},
      {"ctekyu2", {{"ctekyu", 48, 80}}},
      {"kaede", {{"kaede", 48, 63}}},
      {"goal1", {{"goal", 60, 60}}},
      {"goal2", {{"goal", 64, 52}}},
      {"goal3", {{"goal", 40, 46}}},
      {"goal4", {{"goal", 47, 56}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CreateObject(c.word, 48.0, 80.0);
    // This ASSERT ends the case before the walk below could step past the end of the list.
    ASSERT_EQ(g_objList.size(), c.front.size());
    auto it = g_objList.begin();
    for (const Built& b : c.front) {
      EXPECT_EQ((*it)->name, b.name);
      EXPECT_EQ((*it)->x, b.x);
      EXPECT_EQ((*it)->y, b.y);
      ++it;
    }
    // Deleting and clearing here means the next word's list holds only its own objects.
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
  }
}

}  // namespace
