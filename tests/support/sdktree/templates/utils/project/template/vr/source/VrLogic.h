#pragma once
// The VR template's application logic.
