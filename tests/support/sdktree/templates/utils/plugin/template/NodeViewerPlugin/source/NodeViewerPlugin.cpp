// The plugin sample NodeViewerPlugin.
