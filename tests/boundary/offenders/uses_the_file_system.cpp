// The data folder searched by hand.
#include <filesystem>
bool HasSheet() { return std::filesystem::exists("slot20.bmp"); }
