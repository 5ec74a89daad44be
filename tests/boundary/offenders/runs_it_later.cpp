// A count-out run on a thread of the standard library's own.
#include <future>
void Later() { (void)std::async([] {}); }
