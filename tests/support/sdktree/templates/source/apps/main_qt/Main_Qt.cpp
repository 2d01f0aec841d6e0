// The Qt main loop of the engine application.
