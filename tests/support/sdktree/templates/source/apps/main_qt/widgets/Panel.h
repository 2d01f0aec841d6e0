#pragma once

// A dockable panel of the application window.
class Panel;
