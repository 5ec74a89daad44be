// An outcome drawn from a generator of its own.
#include <random>
unsigned Draw() { std::mt19937 g(1); return g(); }
