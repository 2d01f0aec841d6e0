#pragma once

// The window that the engine renders into.
class AppWindow;
