// Shared platform code leaning on one backend: each header is a contract both keep.
#include "platform/qt/qt_backend.h"
