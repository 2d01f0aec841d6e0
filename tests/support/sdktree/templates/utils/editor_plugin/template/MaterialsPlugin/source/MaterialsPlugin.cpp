// The plugin sample MaterialsPlugin.
