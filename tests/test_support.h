// Shared fixture pieces for tests that run game code on the recording fake.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/globals.h"
#include "app/paths.h"
#include "platform/fake/fake.h"
#include "world/obj.h"

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }  // ends with '/'
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

// A one-screen scene (16 x 12 cells) with the player standing on a floor,
// as a level file's text.
std::string PlayerOnAFloor();

// Empties the object list (destroying owned objects), resets the fake and the
// main-loop state, and points both path roots at a fresh temporary folder.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempDir dir_;
};

// A plain object that counts its calls, for list and pass tests.
class Probe : public C_obj {
 public:
  explicit Probe(const std::string& n, int upd = 0, int drw = 0) {
    name = n;
    updateOrder = upd;
    drawOrder = drw;
  }
  void update() override;
  void draw() override;
  int updates = 0;
  int draws = 0;
  static std::string log;  // "u:name d:name ..." in call order
};
