// The VR template's application logic.
#include "VrLogic.h"
