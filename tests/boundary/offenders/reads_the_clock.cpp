// A rule that seeds from the wall clock itself.
#include <ctime>
int Seed() { return static_cast<int>(std::time(nullptr)); }
