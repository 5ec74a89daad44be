// A sound played on SDL itself.
extern "C" int Mix_PlayChannel(int, void*, int);
int Play() { return Mix_PlayChannel(-1, nullptr, 0); }
