// The SDK's Qt application: the window, the engine and the Qt main loop.
#include "AppQt.h"
