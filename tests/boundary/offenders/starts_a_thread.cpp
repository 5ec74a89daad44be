// Work moved off the handler onto a thread.
#include <thread>
void Later() { std::thread([] {}).detach(); }
