// levelc <stage.tmx> <stage.csv>: compiles the stage's Tiled source into the
// game's level file. On bad input prints one line naming the file and the object
// or cell at fault, exits 1 and leaves the output as it was.
#include <cstdio>
#include <string>

#include "stage.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelc <stage.tmx> <stage.csv>\n");
    return 2;
  }
  std::string error;
  if (!levelc::CompileStage(argv[1], argv[2], levelc::Shape{}, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
