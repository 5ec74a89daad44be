// A setting read from the environment.
#include <cstdlib>
const char* Home() { return std::getenv("HOME"); }
