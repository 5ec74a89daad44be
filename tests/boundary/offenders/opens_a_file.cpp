// The score file read past the untyped file.
#include <cstdio>
void Read() { std::fclose(std::fopen("pts.dat", "rb")); }
