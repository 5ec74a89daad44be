// The score file read through a stream of its own.
#include <fstream>
bool HasScore() { return std::ifstream("pts.dat").good(); }
