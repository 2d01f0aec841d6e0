#pragma once
// Settings of the VR application template.
