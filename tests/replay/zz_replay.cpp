// Plays a game headless from a seed and a key script and prints its boards;
// see tests/support/Replay.h for the script and the command line.
#include <iostream>
#include <string>
#include <vector>

#include "Replay.h"

int main(int argc, char** argv)
{
    return zz::ReplayCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
