// The plugin sample EngineGuiWindowPlugin.
