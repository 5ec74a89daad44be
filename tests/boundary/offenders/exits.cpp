// Game over that ends the program itself.
#include <cstdlib>
void Quit() { std::exit(0); }
