// harvex: the puzzle file information extractor.
#include "harvex/gui/HarvexMain.h"

int main(int argc, char** argv) { return HarvexStart(argc, argv); }
