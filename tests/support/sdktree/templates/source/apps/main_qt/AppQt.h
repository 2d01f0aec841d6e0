#pragma once

// The Qt application window that hosts the engine.
class AppQt;
