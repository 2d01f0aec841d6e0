#include "AppQt.h"
