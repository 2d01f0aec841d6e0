// The component system of older SDKs.
#include "ComponentSystem.h"
