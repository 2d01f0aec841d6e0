// The plugin sample AssetsPlugin.
