// The headless backend talking to the X server: X11 belongs under Qt alone.
#include <xcb/xcb.h>
